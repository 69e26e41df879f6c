/*
 * Merges two edited versions of a text line by line over the base they share, and prints unified
 * diffs. Each side is split into lines that keep their breaks and is compared with the base, which
 * gives a sorted list of hunks; the two lists are then walked together in base order. Hunks that
 * touch the same base lines grow into one region, which ends as our lines, their lines or a marked
 * conflict, and base lines between regions are copied as they are. Lines travel as views into the
 * input texts until they are appended to an output string.
 */
#include "merge/LineMerge.h"

#include <dtl/dtl.hpp>

#include <algorithm>

namespace {

using Lines = std::vector<std::string_view>;

// Lines start..end of the base replaced by lines sideStart..sideEnd of one side; an insertion
// has an empty base range.
struct Hunk {
    size_t BaseStart, BaseEnd, SideStart, SideEnd;
};

// Walks the edit script with b and s as the next line of base and side. A run of deletions and
// additions, in whatever order, becomes one hunk and only a common line closes it, so the hunks
// come out sorted, with at least one unchanged base line between neighbours.
std::vector<Hunk> Changes(const Lines& base, const Lines& side)
{
    dtl::Diff<std::string_view, Lines> diff(base, side);
    diff.compose();
    std::vector<Hunk> hunks;
    size_t b = 0, s = 0;
    bool open = false;
    for (const auto& [line, info] : diff.getSes().getSequence()) {
        if (info.type == dtl::SES_COMMON) {
            open = false;
            ++b;
            ++s;
            continue;
        }
        if (!open)
            hunks.push_back({b, b, s, s});
        open = true;
        if (info.type == dtl::SES_DELETE)
            hunks.back().BaseEnd = ++b;
        else
            hunks.back().SideEnd = ++s;
    }
    return hunks;
}

// Whether a change of the base lines start..end meets the region from..to: ranges that share a
// line, an insertion strictly inside a range, or two insertions at the same place.
bool Meets(size_t start, size_t end, size_t from, size_t to)
{
    if (start == end && from == to)
        return start == from;
    // An insertion at the edge of a range does not meet it: one at 3 stays apart from 1..3 and
    // from 3..5 but joins 2..5. At an edge both changes can be applied one after the other.
    if (start == end)
        return from < start && start < to;
    if (from == to)
        return start < from && from < end;
    return start < to && from < end;
}

// What one side made of the base lines from..to with its hunks there.
Lines SideOf(const Lines& base, const Lines& side, const std::vector<Hunk>& hunks, size_t first, size_t last,
             size_t from, size_t to)
{
    Lines out;
    // The base is dealt with up to at; what lies between it and the next hunk is taken unchanged.
    // For base lines a b c d, the region 1..3 and a hunk that turns b into x, the result is x c;
    // without hunks it is b c.
    size_t at = from;
    for (size_t i = first; i < last; ++i) {
        out.insert(out.end(), base.begin() + long(at), base.begin() + long(hunks[i].BaseStart));
        out.insert(out.end(), side.begin() + long(hunks[i].SideStart), side.begin() + long(hunks[i].SideEnd));
        at = hunks[i].BaseEnd;
    }
    out.insert(out.end(), base.begin() + long(at), base.begin() + long(to));
    return out;
}

bool EndsLine(std::string_view line) { return !line.empty() && line.back() == '\n'; }

void Append(std::string& text, const Lines& lines)
{
    for (std::string_view line : lines)
        text += line;
}

} // namespace

std::vector<std::string_view> SplitLines(std::string_view text)
{
    Lines lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // The break stays with its line. A text that ends in a break gets no empty line after it,
        // and an empty text gives no lines.
        const size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

std::string WithLineBreaksOf(std::string_view text, std::string_view model)
{
    const bool lfOnly = model.find('\n') != std::string_view::npos && model.find("\r\n") == std::string_view::npos;
    std::string out;
    out.reserve(text.size());
    for (std::string_view line : SplitLines(text)) {
        if (!EndsLine(line)) {
            out += line;
            break;
        }
        // CR LF goes as two bytes, a lone LF as one. The size test keeps a line that is only LF
        // from being read before its start.
        line.remove_suffix(line.size() >= 2 && line[line.size() - 2] == '\r' ? 2 : 1);
        out += line;
        out += lfOnly ? "\n" : "\r\n";
    }
    return out;
}

MergeResult MergeLines(std::string_view baseText, std::string_view oursText, std::string_view theirsText,
                       const MergeLabels& labels)
{
    const Lines base = SplitLines(baseText), ours = SplitLines(oursText), theirs = SplitLines(theirsText);
    const std::vector<Hunk> oursHunks = Changes(base, ours), theirsHunks = Changes(base, theirs);
    // The break that ends the conflict markers: one LF rewritten in the style of theirs, or of
    // ours when theirs is empty.
    const std::string lineBreak = WithLineBreaksOf("\n", theirsText.empty() ? oursText : theirsText);

    MergeResult result;
    result.Text.reserve(std::max(oursText.size(), theirsText.size()));
    size_t i = 0, j = 0, at = 0;
    // Lines theirs has more than the base before the place reached.
    long long theirsShift = 0;
    // Lines of the merged text up to the byte counted.
    size_t mergedLines = 0, counted = 0;
    while (i < oursHunks.size() || j < theirsHunks.size()) {
        // The earliest change opens a region; every change that meets it joins, which may widen it.
        auto starts = [](const Hunk& h) { return std::pair(h.BaseStart, h.BaseEnd != h.BaseStart); };
        // At the same base line an insertion sorts before a change of that line, because false is
        // less than true. An insertion at 3 thus becomes a region of its own ahead of a
        // replacement of 3..5.
        const bool oursFirst =
            j == theirsHunks.size() || (i < oursHunks.size() && starts(oursHunks[i]) <= starts(theirsHunks[j]));
        const Hunk opening = oursFirst ? oursHunks[i] : theirsHunks[j];
        size_t from = opening.BaseStart, to = opening.BaseEnd;
        const size_t oursFrom = i, theirsFrom = j;
        // The opening hunk meets its own range, so the first pass takes at least one hunk and the
        // outer loop ends. With ours 2..4 and 5..7 and theirs 3..6, the first pass widens the
        // region to 2..6, the second finds that 5..7 now meets it, and the region ends as 2..7.
        for (bool grew = true; grew;) {
            grew = false;
            while (i < oursHunks.size() && Meets(oursHunks[i].BaseStart, oursHunks[i].BaseEnd, from, to)) {
                to = std::max(to, oursHunks[i++].BaseEnd);
                grew = true;
            }
            while (j < theirsHunks.size() && Meets(theirsHunks[j].BaseStart, theirsHunks[j].BaseEnd, from, to)) {
                to = std::max(to, theirsHunks[j++].BaseEnd);
                grew = true;
            }
        }
        for (size_t k = at; k < from; ++k)
            result.Text += base[k];
        const Lines oursSide = SideOf(base, ours, oursHunks, oursFrom, i, from, to);
        const Lines theirsSide = SideOf(base, theirs, theirsHunks, theirsFrom, j, from, to);
        const size_t theirsLine = size_t(static_cast<long long>(from) + theirsShift) + 1;
        for (size_t k = theirsFrom; k < j; ++k)
            theirsShift += static_cast<long long>(theirsHunks[k].SideEnd - theirsHunks[k].SideStart) -
                           static_cast<long long>(theirsHunks[k].BaseEnd - theirsHunks[k].BaseStart);
        // When both sides made the same change it goes in once and counts as ours alone.
        if (theirsFrom == j || oursSide == theirsSide) {
            Append(result.Text, oursSide);
            result.OursApplied += i - oursFrom;
        } else if (oursFrom == i) {
            Append(result.Text, theirsSide);
            result.TheirsKept += j - theirsFrom;
        } else {
            // Counts only the text added since the last conflict, and does so before the marker is
            // appended, so that mergedLines + 1 is the marker's own line.
            mergedLines += size_t(std::count(result.Text.begin() + long(counted), result.Text.end(), '\n'));
            counted = result.Text.size();
            MergeConflict conflict{theirsLine, mergedLines + 1,
                                   Lines(base.begin() + long(from), base.begin() + long(to)), oursSide, theirsSide};
            auto section = [&](const Lines& lines) {
                Append(result.Text, lines);
                // Without this, a last line that lacks its break would run into the marker after
                // it.
                if (!lines.empty() && !EndsLine(lines.back()))
                    result.Text += lineBreak;
            };
            result.Text += "<<<<<<< " + labels.Ours + lineBreak;
            section(oursSide);
            result.Text += "=======" + lineBreak;
            section(theirsSide);
            result.Text += ">>>>>>> " + labels.Theirs + lineBreak;
            result.Conflicts.push_back(std::move(conflict));
        }
        at = to;
    }
    for (size_t k = at; k < base.size(); ++k)
        result.Text += base[k];
    return result;
}

std::string UnifiedDiff(std::string_view beforeText, std::string_view afterText, const std::string& beforeName,
                        const std::string& afterName)
{
    const Lines before = SplitLines(beforeText), after = SplitLines(afterText);
    dtl::Diff<std::string_view, Lines> diff(before, after);
    diff.compose();
    if (diff.getEditDistance() == 0)
        return {};
    diff.composeUnifiedHunks();
    std::string out = "--- " + beforeName + "\n+++ " + afterName + "\n";
    // Text lines bring their own breaks, a CR included. One that lacks a break gets an LF and the
    // customary note, so the next mark still starts a line.
    auto line = [&out](char mark, std::string_view text) {
        out += mark;
        out += text;
        if (!EndsLine(text))
            out += "\n\\ No newline at end of file\n";
    };
    for (const auto& hunk : diff.getUniHunks()) {
        out += "@@ -" + std::to_string(hunk.a) + "," + std::to_string(hunk.b) + " +" + std::to_string(hunk.c) + "," +
               std::to_string(hunk.d) + " @@\n";
        for (const auto& [text, info] : hunk.common[0])
            line(' ', text);
        for (const auto& [text, info] : hunk.change)
            line(info.type == dtl::SES_ADD ? '+' : info.type == dtl::SES_DELETE ? '-' : ' ', text);
        for (const auto& [text, info] : hunk.common[1])
            line(' ', text);
    }
    return out;
}

/*
 * Holds an INI file as a list of raw lines and edits it in place, so that comments, blank lines
 * and order survive a write. Parse splits the text and notes its line ending, and Text joins the
 * lines again for Save. Nothing is indexed: each lookup scans for the section first, then for the
 * key within the section's range of lines. Names compare trimmed and without regard to case, and
 * the first match wins for sections and keys alike.
 */
#include "platform/win/ProfileDocument.h"

#include "platform/rtl/FileAccess.h"
#include "platform/rtl/SysUtils.h"

#include <iostream>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool IsSectionLine(std::string_view trimmed) { return !trimmed.empty() && trimmed[0] == '['; }

// Expects a line that IsSectionLine accepted, as it drops the first character unseen. "[ Main ] x"
// gives "Main"; without a ']' the rest of the line is the name.
std::string SectionName(std::string_view trimmed)
{
    trimmed.remove_prefix(1);
    return Trim(trimmed.substr(0, trimmed.find(']')));
}

// A key line: anything inside a section that is neither blank nor a comment.
// A line without '=' is a key without a value, as Windows reads it.
bool SplitKeyLine(std::string_view line, std::string& key, std::string* value)
{
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == ';' || IsSectionLine(trimmed))
        return false;
    // Only the first '=' divides: "a = b = c" is key "a" with value "b = c". With no '=' the
    // substr takes the whole line as the key.
    size_t eq = trimmed.find('=');
    key = Trim(std::string_view(trimmed).substr(0, eq));
    if (value)
        *value = eq == std::string::npos ? std::string() : Trim(std::string_view(trimmed).substr(eq + 1));
    return true;
}

// Takes off one matching outer pair, single or double. A lone quote character is kept, which is
// why the size must be at least 2.
std::string Unquote(std::string value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

TProfileDocument TProfileDocument::Parse(std::string_view text)
{
    TProfileDocument doc;
    // The first line break tells how the file ends its lines. With bare line feeds a
    // carriage return before one is the line's own, so that it is written back as it was.
    const size_t firstBreak = text.find('\n');
    // A break at position 0 has no character before it, so that case is tested ahead of the look
    // at firstBreak - 1.
    if (firstBreak != std::string_view::npos && (firstBreak == 0 || text[firstBreak - 1] != '\r'))
        doc.FLineEnd = "\n";
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (doc.FLineEnd == "\r\n" && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        doc.FLines.emplace_back(line);
        if (nl == std::string_view::npos)
            break;
        // A final line break adds no empty line: "a\nb\n" gives two lines, since start then equals
        // the size and the loop ends.
        start = nl + 1;
    }
    return doc;
}

// A missing file is an empty document with no failure, so that a first write can create it. Any
// other trouble also gives an empty document but fills failure.
TProfileDocument TProfileDocument::Load(const fs::path& path, std::string& failure)
{
    failure.clear();
    TFileReadResult file = ReadFileWhole(path, SettingsFileLimit, TFileKinds::RegularOnly);
    if (file.Missing)
        return TProfileDocument();
    // The search for a NUL runs only on data that was read without trouble, so it cannot replace
    // an earlier failure message.
    if (file.Failure.empty() && file.Data.find('\0') != std::string::npos)
        file.Failure = "Cannot read file \"" + path.string() + "\": it is binary, not text";
    failure = file.Failure;
    return failure.empty() ? Parse(file.Data) : TProfileDocument();
}

TProfileDocument TProfileDocument::Load(const fs::path& path)
{
    std::string failure;
    TProfileDocument doc = Load(path, failure);
    if (!failure.empty()) {
        // Read as empty, as an unreadable profile always was; said once for each file and
        // reason, since every profile call reads the file again.
        static std::set<std::string> told;
        if (told.insert(failure).second)
            std::cerr << "Settings file ignored: " << EscapeForTerminal(failure) << "\n";
    }
    return doc;
}

// The range runs from the header line up to, but not including, the next header or the end of the
// file. If a section name appears twice, only the first block is found.
std::optional<TProfileDocument::TRange> TProfileDocument::FindSection(std::string_view section) const
{
    for (size_t i = 0; i < FLines.size(); ++i) {
        std::string trimmed = Trim(FLines[i]);
        if (!IsSectionLine(trimmed) || !SameText(SectionName(trimmed), Trim(section)))
            continue;
        size_t end = i + 1;
        while (end < FLines.size() && !IsSectionLine(Trim(FLines[end])))
            ++end;
        return TRange{i, end};
    }
    return std::nullopt;
}

// Starts after the header and stops before End, so a key of the same name in another section is
// not seen.
std::optional<size_t> TProfileDocument::FindKey(const TRange& range, std::string_view key) const
{
    std::string name;
    for (size_t i = range.Header + 1; i < range.End; ++i)
        if (SplitKeyLine(FLines[i], name, nullptr) && SameText(name, Trim(key)))
            return i;
    return std::nullopt;
}

bool TProfileDocument::HasSection(std::string_view section) const { return FindSection(section).has_value(); }

// Lists headers as they stand in the file, so a repeated section appears as often as it is
// written.
std::vector<std::string> TProfileDocument::SectionNames() const
{
    std::vector<std::string> names;
    for (const std::string& line : FLines) {
        std::string trimmed = Trim(line);
        if (IsSectionLine(trimmed))
            names.push_back(SectionName(trimmed));
    }
    return names;
}

std::vector<std::string> TProfileDocument::KeyNames(std::string_view section) const
{
    std::vector<std::string> names;
    for (TEntry& entry : Entries(section))
        names.push_back(std::move(entry.Key));
    return names;
}

std::vector<TProfileDocument::TEntry> TProfileDocument::Entries(std::string_view section) const
{
    std::vector<TEntry> entries;
    auto range = FindSection(section);
    if (!range)
        return entries;
    std::set<std::string> seen; // upper-cased: a later spelling of a key is the same key
    std::string name, value;
    // The order of the two tests matters: SplitKeyLine fills name before it goes into the set. The
    // first of several equal keys is kept, which agrees with what Value answers.
    for (size_t i = range->Header + 1; i < range->End; ++i)
        if (SplitKeyLine(FLines[i], name, &value) && seen.insert(UpperCase(name)).second)
            entries.push_back({name, Unquote(value)});
    return entries;
}

std::optional<std::string> TProfileDocument::Value(std::string_view section, std::string_view key) const
{
    auto range = FindSection(section);
    if (!range)
        return std::nullopt;
    auto line = FindKey(*range, key);
    if (!line)
        return std::nullopt;
    std::string name, value;
    // The result can be ignored, because FindKey has already split this same line with success.
    SplitKeyLine(FLines[*line], name, &value);
    return Unquote(value);
}

void TProfileDocument::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    auto range = FindSection(section);
    if (!range) {
        // Parts the new section from the text above with one blank line, unless the file is empty
        // or already ends in one.
        if (!FLines.empty() && !Trim(FLines.back()).empty())
            FLines.emplace_back();
        FLines.push_back("[" + std::string(section) + "]");
        FLines.push_back(std::string(key) + "=" + std::string(value));
        return;
    }
    if (auto line = FindKey(*range, key)) {
        std::string name;
        SplitKeyLine(FLines[*line], name, nullptr);
        // Keeps the key's spelling from the file, not the caller's, but rewrites the line without
        // its indentation or the blanks around '='.
        FLines[*line] = name + "=" + std::string(value);
        return;
    }
    // A new key goes after the section's last entry, before the blank lines that part it
    // from the next section.
    size_t insertAt = range->End;
    // With "[A]", "x=1", a blank line and "[B]", End is 3 and the new key goes in at 2. The lower
    // bound keeps it below the header when the section is empty.
    while (insertAt > range->Header + 1 && Trim(FLines[insertAt - 1]).empty())
        --insertAt;
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::string(key) + "=" + std::string(value));
}

void TProfileDocument::DeleteKey(std::string_view section, std::string_view key)
{
    auto range = FindSection(section);
    if (!range)
        return;
    if (auto line = FindKey(*range, key))
        FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(*line));
}

// The whole range goes, so comments and blank lines up to the next header are removed with the
// section.
void TProfileDocument::DeleteSection(std::string_view section)
{
    if (auto range = FindSection(section))
        FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(range->Header),
                     FLines.begin() + static_cast<std::ptrdiff_t>(range->End));
}

// Puts the line ending after the last line too, so a file that lacked one gains it when saved.
std::string TProfileDocument::Text() const
{
    std::string text;
    for (const std::string& line : FLines)
        text += line + FLineEnd;
    return text;
}

bool TProfileDocument::Save(const fs::path& path) const
{
    std::error_code ec;
    // The error code keeps create_directories from throwing; it is not looked at, and the answer
    // rests on the replacement alone, which returns a value only when it fails.
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    return !ReplaceFileAtomically(path, Text()).has_value();
}

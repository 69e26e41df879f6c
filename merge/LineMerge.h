// A three-way merge of lines: what changed from a common base to ours and from the base to
// theirs, both applied to the base. A line is compared with its line break, so a text keeps its
// bytes exactly; the texts know nothing of what language they hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The text cut after each line break (LF, or CR LF); the last line may lack one.
std::vector<std::string_view> SplitLines(std::string_view text);

// The text with its line breaks made those of model: LF alone when model has line breaks and
// none of them is CR LF, CR LF otherwise.
std::string WithLineBreaksOf(std::string_view text, std::string_view model);

// Where ours and theirs changed the same lines of the base differently.
struct MergeConflict {
    size_t TheirsLine = 0; // the first line of theirs it covers, from 1 (for lines theirs
                           // deleted, the line that follows them)
    size_t MergedLine = 0; // the line of its "<<<<<<<" in the merged text, from 1
    std::vector<std::string_view> Base, Ours, Theirs;
};

struct MergeResult {
    // The merged text; each conflict stands in it as "<<<<<<< ours", our lines, "=======",
    // their lines, ">>>>>>> theirs", with the labels given.
    std::string Text;
    std::vector<MergeConflict> Conflicts;
    size_t OursApplied = 0; // changes of ours in the text
    size_t TheirsKept = 0;  // changes of theirs in the text that ours did not make too
};

struct MergeLabels {
    std::string Ours = "ours";
    std::string Theirs = "theirs";
};

// The views of the result refer to the three texts, which must outlive it.
MergeResult MergeLines(std::string_view base, std::string_view ours, std::string_view theirs,
                       const MergeLabels& labels = {});

// The unified diff (three lines of context) that turns before into after, under the two
// names; empty when they are the same.
std::string UnifiedDiff(std::string_view before, std::string_view after, const std::string& beforeName,
                        const std::string& afterName);

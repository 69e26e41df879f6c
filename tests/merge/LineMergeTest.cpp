// The three-way merge of lines: clean merges of changes that keep apart, conflicts where both
// sides change the same lines differently, and the unified diff.
#include "merge/LineMerge.h"

#include <gtest/gtest.h>

namespace {

// Feeds small literal texts to MergeLines and compares the whole merged text, conflict markers
// included, so a change in marker format shows up in many cases at once. Each row of a table
// becomes a test of its own, checked for text and number of conflicts. Separate tests look deeper
// into a result, at conflict positions, marker line breaks and change counts, and the last ones
// exercise WithLineBreaksOf and UnifiedDiff by themselves. No test depends on another.
struct MergeCase {
    const char* Name;
    const char* Base;
    const char* Ours;
    const char* Theirs;
    const char* Merged;
    size_t Conflicts;
};

// Changes that only touch merge cleanly: x inserted before b and b turned into B give x, B. An
// insertion strictly inside a changed range conflicts, and then each side shows its whole range,
// so theirs lists the unchanged b and c around x.
const MergeCase Cases[] = {
    {"nothing changed", "a\nb\n", "a\nb\n", "a\nb\n", "a\nb\n", 0},
    {"only ours changed", "a\nb\nc\n", "a\nB\nc\n", "a\nb\nc\n", "a\nB\nc\n", 0},
    {"only theirs changed", "a\nb\nc\n", "a\nb\nc\n", "a\nb\nc\nd\n", "a\nb\nc\nd\n", 0},
    {"changes apart", "a\nb\nc\nd\ne\n", "a\nB\nc\nd\ne\n", "a\nb\nc\nD\ne\n", "a\nB\nc\nD\ne\n", 0},
    {"changes on neighbouring lines", "a\nb\nc\nd\n", "a\nB\nc\nd\n", "a\nb\nC\nd\n", "a\nB\nC\nd\n", 0},
    {"an insertion right before a changed line", "a\nb\nc\n", "a\nB\nc\n", "a\nx\nb\nc\n", "a\nx\nB\nc\n", 0},
    {"an insertion right after a changed line", "a\nb\nc\n", "a\nB\nc\n", "a\nb\nx\nc\n", "a\nB\nx\nc\n", 0},
    {"the same change on both sides", "a\nb\nc\n", "a\nB\nc\n", "a\nB\nc\n", "a\nB\nc\n", 0},
    {"the same insertion on both sides", "a\nc\n", "a\nb\nc\n", "a\nb\nc\n", "a\nb\nc\n", 0},
    {"both delete the same line", "a\nb\nc\n", "a\nc\n", "a\nc\n", "a\nc\n", 0},
    {"deletions apart", "a\nb\nc\nd\ne\n", "a\nc\nd\ne\n", "a\nb\nc\nd\n", "a\nc\nd\n", 0},
    {"the same line changed differently", "a\nb\nc\n", "a\nB\nc\n", "a\nX\nc\n",
     "a\n<<<<<<< ours\nB\n=======\nX\n>>>>>>> theirs\nc\n", 1},
    {"different insertions at one place", "a\nc\n", "a\nb\nc\n", "a\nx\nc\n",
     "a\n<<<<<<< ours\nb\n=======\nx\n>>>>>>> theirs\nc\n", 1},
    {"a deletion against a change", "a\nb\nc\n", "a\nc\n", "a\nX\nc\n",
     "a\n<<<<<<< ours\n=======\nX\n>>>>>>> theirs\nc\n", 1},
    {"an insertion inside a changed range", "a\nb\nc\nd\n", "a\nB\nC\nd\n", "a\nb\nx\nc\nd\n",
     "a\n<<<<<<< ours\nB\nC\n=======\nb\nx\nc\n>>>>>>> theirs\nd\n", 1},
    {"the last line without a line break", "a\nEnd.", "a\nEnd.", "a\nb\nEnd.", "a\nb\nEnd.", 0},
    {"a conflict on the last line", "a\nEnd.", "a\nEnd!", "a\nEnd?",
     "a\n<<<<<<< ours\nEnd!\n=======\nEnd?\n>>>>>>> theirs\n", 1},
    {"CR LF kept byte for byte", "a\r\nb\r\n", "a\r\nB\r\n", "x\r\na\r\nb\r\n", "x\r\na\r\nB\r\n", 0},
    {"an empty base", "", "a\n", "a\n", "a\n", 0},
};

class Merge : public testing::TestWithParam<MergeCase> {};

TEST_P(Merge, GivesTheExpectedText)
{
    const MergeCase& c = GetParam();
    const MergeResult result = MergeLines(c.Base, c.Ours, c.Theirs);
    EXPECT_EQ(result.Text, c.Merged);
    // The list of conflicts is kept apart from the text, so the markers alone would not prove it
    // right.
    EXPECT_EQ(result.Conflicts.size(), c.Conflicts);
}

INSTANTIATE_TEST_SUITE_P(Cases, Merge, testing::ValuesIn(Cases), [](const auto& info) {
    // GoogleTest wants unique names without blanks or punctuation, so two rows must not differ
    // only in such characters.
    std::string name;
    // The cast matters because isalnum is undefined for negative char values.
    for (const char* c = info.param.Name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

TEST(MergeConflicts, NameTheirLineInTheirsAndWhatEachSideHas)
{
    // Theirs has two more lines before the conflict than the base, ours one.
    const MergeResult result =
        MergeLines("a\nb\nc\nd\n", "a\nb\nO\nc\nD1\n", "x\ny\na\nb\nc\nD2\n", {"description", "UNIT.pas"});
    // An assertion that stops the test, since the next line indexes the first conflict.
    ASSERT_EQ(result.Conflicts.size(), 1u);
    const MergeConflict& conflict = result.Conflicts[0];
    EXPECT_EQ(conflict.TheirsLine, 6u);
    EXPECT_EQ(conflict.MergedLine, 7u); // after theirs' two lines and our one
    EXPECT_EQ(conflict.Base, std::vector<std::string_view>{"d\n"});
    EXPECT_EQ(conflict.Ours, std::vector<std::string_view>{"D1\n"});
    EXPECT_EQ(conflict.Theirs, std::vector<std::string_view>{"D2\n"});
    EXPECT_NE(result.Text.find("<<<<<<< description\nD1\n=======\nD2\n>>>>>>> UNIT.pas\n"), std::string::npos);
}

TEST(MergeConflicts, MarkersTakeTheLineBreaksOfTheirs)
{
    const MergeResult result = MergeLines("a\r\nb\r\n", "a\r\nB\r\n", "a\r\nX\r\n");
    EXPECT_EQ(result.Text, "a\r\n<<<<<<< ours\r\nB\r\n=======\r\nX\r\n>>>>>>> theirs\r\n");
}

TEST(MergeCounts, SayWhatEachSideBrought)
{
    // The unchanged d separates C from E, so theirs counts two changes.
    const MergeResult result = MergeLines("a\nb\nc\nd\ne\nf\n", "A\nb\nc\nd\ne\nf\n", "a\nb\nC\nd\nE\nf\n");
    EXPECT_EQ(result.OursApplied, 1u);
    EXPECT_EQ(result.TheirsKept, 2u);
    EXPECT_TRUE(result.Conflicts.empty());
}

TEST(LineBreaks, FollowTheModel)
{
    EXPECT_EQ(WithLineBreaksOf("a\r\nb\r\nEnd.", "x\ny\n"), "a\nb\nEnd.");
    // A model with both kinds gives CR LF here, where CR LF comes first.
    EXPECT_EQ(WithLineBreaksOf("a\nb\r\nEnd.", "x\r\ny\n"), "a\r\nb\r\nEnd.");
    EXPECT_EQ(WithLineBreaksOf("a\nb\n", "no line break"), "a\r\nb\r\n");
}

TEST(Unified, DiffShowsTheChangeWithItsContext)
{
    EXPECT_EQ(UnifiedDiff("a\nb\n", "a\nb\n", "x", "y"), "");
    EXPECT_EQ(UnifiedDiff("1\n2\n3\n4\n5\n6\n7\n8\n", "1\n2\n3\n4\nfive\n6\n7\n8\n", "before", "after"),
              "--- before\n+++ after\n@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+five\n 6\n 7\n 8\n");
    EXPECT_EQ(UnifiedDiff("a\nEnd.", "a\nb\nEnd.", "x", "y"),
              "--- x\n+++ y\n@@ -1,2 +1,3 @@\n a\n+b\n End.\n\\ No newline at end of file\n");
}

} // namespace

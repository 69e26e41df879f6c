// The "Exit status:" section of --help, as every program writes it from its list.
#include "commandline/ExitStatus.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ExitStatus, TheSectionListsEachStatusWithItsNameAndWrapsItsText)
{
    constexpr TExitStatus own{3, "conflict"};
    const std::string longText(30, 'x');
    EXPECT_EQ(ExitStatusSection({{ExitDone, ""},
                                 {ExitFailed, "a file could not be read"},
                                 {ExitBadInput, longText + " " + longText + " " + longText + " " + longText},
                                 {own, "nothing was written"}}),
              "Exit status:\n"
              "  0  done\n"
              "  1  failed: a file could not be read\n"
              "  2  bad usage or bad input: " +
                  longText + " " + longText +
                  "\n"
                  "     " +
                  longText + " " + longText +
                  "\n"
                  "  3  conflict: nothing was written");
}

// 0, 1 and 2 mean the same in every program: a program can neither rename one nor give it to
// an outcome of its own, and lists its statuses in order.
TEST(ExitStatus, AProgramKeepsTheSharedStatusesAndItsOwnComeAfter)
{
    const std::vector<std::vector<TExitStatusHelp>> wrong = {
        {{TExitStatus{1, "crashed"}, ""}},    {{TExitStatus{2, "failed"}, ""}}, {{ExitFailed, ""}, {ExitDone, ""}},
        {{ExitFailed, ""}, {ExitFailed, ""}}, {{TExitStatus{3, ""}, ""}},       {{TExitStatus{-1, "negative"}, ""}},
    };
    for (const auto& statuses : wrong)
        EXPECT_THROW(ExitStatusSection(statuses), std::logic_error) << statuses[0].Status.Name;
}

} // namespace

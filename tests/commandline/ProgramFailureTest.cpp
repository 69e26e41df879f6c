// The failure that ends a program: where it is said to stand, how it reaches the terminal and
// the status it ends the program with.
#include "commandline/ProgramFailure.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(ProgramFailure, ALocatedFailureNamesItsPlaceAndAnyOtherTheProgram)
{
    struct Case {
        EProgramFailure failure;
        std::string shown;
    } cases[] = {
        {EProgramFailure(ExitBadInput, {"bad.json", 3, 68, "Properties[2].Read"}, "expected \"No\""),
         "bad.json:3:68: Properties[2].Read: expected \"No\""},
        {EProgramFailure(ExitBadInput, {"run.script", 2}, "unknown command \"x\""),
         "run.script:2: unknown command \"x\""},
        {EProgramFailure(ExitFailed, {"run.script"}, "the script ended"), "run.script: the script ended"},
        {EProgramFailure(ExitFailed, "Cannot open file \"a\""), "tool: Cannot open file \"a\""},
        // Whatever comes from outside, the file's name too, cannot steer the terminal.
        {EProgramFailure(ExitBadInput, {"\x1b]0;x\x07.json", 1, 2}, "bad \x9b key"),
         "\\x1B]0;x\\x07.json:1:2: bad \\x9B key"},
        {EProgramFailure(ExitFailed, "C:\\ \x1b[2J"), "tool: C:\\\\ \\x1B[2J"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.failure.Shown("tool"), c.shown);
}

TEST(ProgramFailure, EveryWayAProgramEndsGivesItsStatus)
{
    struct Case {
        std::function<int()> work;
        int status;
        std::string errors;
    } cases[] = {
        {[] { return 0; }, 0, ""},
        {[] { return 3; }, 3, ""},
        {[]() -> int {
             throw EProgramFailure(ExitBadInput, {"f.txt", 4}, "no form");
         },
         2, "f.txt:4: no form\n"},
        // An error no one classified is a failure, and so is running out of memory.
        {[]() -> int { throw EInvalidOperation("stray \x1b"); }, 1, "tool: stray \\x1B\n"},
        {[]() -> int { throw std::bad_alloc(); }, 1, "tool: out of memory\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream errors;
        EXPECT_EQ(RunToExitStatus("tool", errors, c.work), c.status) << c.errors;
        EXPECT_EQ(errors.str(), c.errors);
    }
}

} // namespace

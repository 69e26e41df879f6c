// Module names from experts: only plain file names may become files in the project folder.
#include "host/ModuleName.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

namespace {

// An empty problem means that the name is accepted. The bounds are tried on both sides, 255
// characters and 256, and dots are refused only where they are the whole name.
TEST(ModuleName, OnlyAPlainFileNameIsAccepted)
{
    // The names are std::string with a length where needed, because a plain literal would end at
    // its zero byte.
    struct Case {
        std::string name;
        std::string problem;
    } cases[] = {
        {"Blinker.Pas", ""},
        {"a..b.Pas", ""},
        {"caf\xE9.pas", ""},
        {"", "it is empty"},
        {"../x.Pas", "it holds a folder separator"},
        {"a/b.Pas", "it holds a folder separator"},
        {"/tmp/x.Pas", "it holds a folder separator"},
        {"..\\x.Pas", "it holds a folder separator"},
        {"x\x01.Pas", "it holds a control character"},
        {"x\x7F.Pas", "it holds a control character"},
        {std::string("x\0.Pas", 6), "it holds a control character"},
        {"..", "it names a folder"},
        {".", "it names a folder"},
        {std::string(256, 'a'), "it is longer than 255 characters"},
        {std::string(255, 'a'), ""},
    };
    // Names with control characters are escaped before they reach the failure message.
    for (const Case& c : cases)
        EXPECT_EQ(ModuleNameProblem(c.name), c.problem) << EscapeForTerminal(c.name);
}

} // namespace

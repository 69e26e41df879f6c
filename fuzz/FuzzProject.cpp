// libFuzzer target: the IDE's project reader. The input's first line is the file name of a
// unit to add, the rest a project file. Any bytes read as a project or fail with the parser's
// error; a project that reads keeps reading once the unit is added, with exactly that unit
// more, whenever the file name can stand in a Pascal string.
#include "host/Project.h"
#include "platform/rtl/SysUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "project reader broken: %s\n", what);
    std::abort();
}

constexpr const char* Added = "Added";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    const std::string fileName = lineEnd == std::string::npos ? input : input.substr(0, lineEnd);
    const std::string text = lineEnd == std::string::npos ? std::string() : input.substr(lineEnd + 1);
    std::vector<std::string> units;
    try {
        units = TProject::UsesClause(text);
    } catch (const EParserError&) {
        return 0;
    }
    bool named = false;
    for (const std::string& unit : units)
        named = named || SameText(unit, Added);
    std::string changed;
    try {
        changed = TProject::WithUnit(text, Added, fileName);
    } catch (const EParserError&) {
        // Refused rather than written: right only for a file name that ends its string.
        if (fileName.find_first_of("\r\n") == std::string::npos)
            Fail("adding a unit to a project that reads was refused");
        return 0;
    }
    std::vector<std::string> expected = units;
    if (!named)
        expected.push_back(Added);
    try {
        if (TProject::UsesClause(changed) != expected)
            Fail("the project with the unit added does not name exactly one unit more");
    } catch (const EParserError&) {
        Fail("the project with the unit added does not read");
    }
    if (named && changed != text)
        Fail("a unit named already changed the text");
    return 0;
}

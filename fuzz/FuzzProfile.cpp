// libFuzzer target: the profile (INI) reader. Any bytes read as a document without failing;
// writing it out and reading that again changes nothing, and a key set is read back.
#include "platform/win/ProfileDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "profile reader broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TProfileDocument doc = TProfileDocument::Parse(text);
    const std::string written = doc.Text();
    if (TProfileDocument::Parse(written).Text() != written)
        Fail("text -> document -> text changed the text");
    for (const std::string& section : doc.SectionNames())
        for (const std::string& key : doc.KeyNames(section))
            if (!doc.Value(section, key))
                Fail("a listed key has no value");
    doc.SetValue("Tamrix ToolKit", "RCIncludePath", "C:\\INCLUDE");
    if (doc.Value("tamrix toolkit", "rcincludepath") != "C:\\INCLUDE")
        Fail("a key set is not read back");
    // The key set is the one of the first section of that name: deleting that section takes it.
    const std::vector<std::string> before = doc.SectionNames();
    doc.DeleteSection("Tamrix ToolKit");
    if (doc.SectionNames().size() + 1 != before.size())
        Fail("deleting a section did not take exactly one section");
    return 0;
}

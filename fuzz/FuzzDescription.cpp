// libFuzzer target: the description reader of tamrix-gen. Any bytes either read as a
// description or are refused as a bad one (no other failure, no crash); a description that
// reads always gives a unit whose every line ends with CR LF and which ends with "End.".
#include "generator/UnitText.h"
#include "tests/generator/CaptureStream.h"
#include "tools/tamrix-gen/DescriptionFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "description reader broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<CatalogueMessage> catalogue = MessageCatalogue();
    ComponentDescription description;
    try {
        description = ReadDescription(std::string_view(reinterpret_cast<const char*>(data), size), catalogue);
    } catch (const EDescriptionError& e) {
        if (e.Line() == 0 || e.Column() == 0)
            Fail("a bad description without its place");
        if (e.Message().size() > 1000)
            Fail("a message that quotes too much");
        return 0;
    }
    CaptureStream unit;
    WriteUnitText(unit, description, [] { return std::string("3/14/96"); });
    if (!unit.Bytes.ends_with("\r\nEnd."))
        Fail("the unit does not end with End.");
    for (size_t i = 0; i < unit.Bytes.size(); ++i) {
        const char c = unit.Bytes[i];
        if (c == '\0' || (c == '\n' && (i == 0 || unit.Bytes[i - 1] != '\r')) ||
            (c == '\r' && (i + 1 == unit.Bytes.size() || unit.Bytes[i + 1] != '\n')))
            Fail("a line of the unit is broken by a byte from the description");
    }
    return 0;
}

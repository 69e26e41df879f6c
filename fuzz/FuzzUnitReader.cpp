// libFuzzer target: the reader that takes a generated unit, as a person has edited it, back to
// its description. Any bytes either read as a unit or are refused as none the generator wrote
// (no other failure, no crash, no hang); whatever reads gives a description whose unit reads
// back as the same description, with the same banner dates, and writes the same unit again.
#include "generator/UnitReader.h"
#include "generator/UnitText.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "unit reader broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DescribedUnit read;
    try {
        read = DescribeUnit(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const ENotAGeneratedUnit&) {
        return 0;
    }
    const std::string unit = UnitTextOf(read.Description, read.CreatedOn, read.LastUpdate);
    DescribedUnit again;
    try {
        again = DescribeUnit(unit);
    } catch (const ENotAGeneratedUnit&) {
        Fail("the unit written from a description is no generated unit");
    }
    if (!(again.Description == read.Description))
        Fail("the written unit reads back as another description");
    if (again.CreatedOn != read.CreatedOn || again.LastUpdate != read.LastUpdate)
        Fail("the written unit reads back with other banner dates");
    if (UnitTextOf(again.Description, again.CreatedOn, again.LastUpdate) != unit)
        Fail("the description read back writes another unit");
    return 0;
}

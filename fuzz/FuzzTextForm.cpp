// libFuzzer target: the text form parser.
#include "fuzz/FormRoundTrip.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    formfuzz::CheckTextForm(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

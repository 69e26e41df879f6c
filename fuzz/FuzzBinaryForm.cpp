// libFuzzer target: the binary form stream reader, as a converter and as a component reader.
#include "fuzz/FormRoundTrip.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    formfuzz::CheckBinaryForm(input);
    formfuzz::CheckComponentRead(input);
    return 0;
}

// libFuzzer target: the binary form stream reader.
#include "fuzz/FormRoundTrip.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    formfuzz::CheckBinaryForm(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

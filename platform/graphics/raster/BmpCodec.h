// Windows BMP files: reading every form Windows writes (core and info headers; 1, 4, 8, 16,
// 24 and 32 bits per pixel; RLE compression; bottom-up and top-down rows) and writing 1, 4,
// 8 and 24 bits per pixel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/raster/PixelBuffer.h"
#include "platform/rtl/Export.h"

struct DecodedBmp {
    PixelBuffer Pixels;
    int BitsPerPixel = 24;
};

// Raises EInvalidGraphic for anything that is not a whole, valid BMP file.
TAMRIX_PLATFORM_EXPORT DecodedBmp DecodeBmp(std::span<const uint8_t> file);

// A BMP file of the given depth (1, 4, 8 or 24). A picture with more colours than the depth
// holds is mapped onto the nearest colours of the standard palette of that depth.
TAMRIX_PLATFORM_EXPORT std::vector<uint8_t> EncodeBmp(const PixelBuffer& pixels, int bitsPerPixel);

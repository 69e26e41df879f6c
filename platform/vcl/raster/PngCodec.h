// PNG files of a pixel surface (8-bit RGB), written through libpng.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/vcl/raster/PixelBuffer.h"

// Raises EInvalidGraphicOperation for an empty surface, which PNG cannot hold.
std::vector<uint8_t> EncodePng(const PixelBuffer& pixels);

// PNG files of a pixel surface (8-bit RGB), written through libpng.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/raster/PixelBuffer.h"
#include "platform/rtl/Export.h"

// How the rows are filtered before zlib compresses them, and how hard zlib works. Pictures
// of forms are flat areas and sharp edges: unfiltered rows at zlib's default level write
// them in about half the time of libpng's own choice (every filter tried on every row), and
// smaller; bench/platform/display/SnapshotBench.cpp measures the choices side by side.
struct PngSettings {
    bool FilterRows = false;  // true: libpng's adaptive choice of filter per row
    int CompressionLevel = 6; // zlib's 0 to 9
};

// Raises EInvalidGraphicOperation for an empty surface, which PNG cannot hold.
TAMRIX_PLATFORM_EXPORT std::vector<uint8_t> EncodePng(const PixelBuffer& pixels, const PngSettings& settings = {});

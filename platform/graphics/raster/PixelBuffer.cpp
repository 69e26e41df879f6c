/*
 * Resizes and fills the pixel store, keeping the vector's size equal to width times height, which
 * Row relies on.
 */
#include "platform/graphics/raster/PixelBuffer.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

void PixelBuffer::Resize(int width, int height, COLORREF fill)
{
    // The area test binds before the sides do: 8192 x 8192 is exactly MaxPixels and passes, 8193 x
    // 8192 fails.
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide || int64_t(width) * height > MaxPixels)
        throw EInvalidGraphicOperation("Invalid bitmap size " + std::to_string(width) + " x " + std::to_string(height));
    if (width == FWidth && height == FHeight)
        return;
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), fill);
    int keepWidth = std::min(width, FWidth);
    int keepHeight = std::min(height, FHeight);
    // Row still steps by the old width here, so the fields change after the copy.
    for (int y = 0; y < keepHeight; ++y)
        std::copy_n(Row(y), keepWidth, pixels.data() + size_t(y) * size_t(width));
    FPixels = std::move(pixels);
    FWidth = width;
    FHeight = height;
}

void PixelBuffer::Fill(COLORREF color) { std::fill(FPixels.begin(), FPixels.end(), color); }

// A 32-bit pixel surface: each pixel is a COLORREF (red in the low byte, high byte zero),
// rows top to bottom without padding.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/Export.h"
#include "platform/win/WinTypes.h"

class TAMRIX_PLATFORM_EXPORT PixelBuffer {
public:
    // Larger sides than a 16-bit coordinate can reach are refused by Resize, and so are
    // surfaces of more than MaxPixels (256 MB of pixels).
    static constexpr int MaxSide = 32767;
    static constexpr int64_t MaxPixels = int64_t(1) << 26;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    TRect Bounds() const { return TRect{0, 0, FWidth, FHeight}; }

    uint32_t* Row(int y) { return FPixels.data() + size_t(y) * size_t(FWidth); }
    const uint32_t* Row(int y) const { return FPixels.data() + size_t(y) * size_t(FWidth); }
    uint32_t Pixel(int x, int y) const { return Row(y)[x]; }

    // New size; one side may be 0 while the other keeps its value, as a bitmap's may.
    // What fits of the old picture stays at the top-left, new pixels take fill.
    // Raises EInvalidGraphicOperation for a negative or oversized side or area.
    void Resize(int width, int height, COLORREF fill);
    void Fill(COLORREF color);

    friend bool operator==(const PixelBuffer&, const PixelBuffer&) = default;

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<uint32_t> FPixels;
};

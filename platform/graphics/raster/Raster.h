// Drawing primitives on a pixel surface, in device coordinates. Every primitive writes only
// inside both the clip rectangle and the surface; a rectangle excludes its right column and
// bottom row, as Windows' rectangles do.
#pragma once

#include <cstdint>
#include <span>

#include "platform/graphics/raster/PixelBuffer.h"

namespace raster {

// A pen as the line drawer sees it. Dashes are run lengths, on and off in turn, repeated;
// an empty list draws solid. Widths above 1 draw solid, as styled pens do only when thin.
struct LinePen {
    COLORREF Color = 0;
    int Width = 1;
    std::span<const uint8_t> Dashes;
};

void FillRect(PixelBuffer& surface, const TRect& rect, const TRect& clip, COLORREF color);

// The line from `from` towards `to`, leaving out `to` itself. A wide pen paints a square of
// its width centred on each point.
void DrawLine(PixelBuffer& surface, TPoint from, TPoint to, const TRect& clip, const LinePen& pen);

// A ternary raster operation (the high word of a copy mode such as 0x00CC0020 is the truth
// table over pattern, source and destination) applied to each bit of three colours.
uint32_t ApplyRop3(uint32_t rop, uint32_t pattern, uint32_t source, uint32_t destination);

// Copies source's srcRect onto destRect, stretching or shrinking by picking the nearest source
// pixel, mirroring when the two rectangles run in opposite directions. Source pixels outside
// the source surface leave the destination as it was. Source and destination may be one
// surface, with overlapping rectangles.
void StretchCopy(PixelBuffer& dest, const TRect& destRect, const TRect& clip, const PixelBuffer& source,
                 const TRect& srcRect, uint32_t rop, COLORREF pattern);

// Paints color through an 8-bit coverage mask (0 leaves the pixel, 255 replaces it) whose
// top-left corner lands at (x, y).
void BlendMask(PixelBuffer& surface, int x, int y, const uint8_t* mask, int width, int height, int pitch,
               const TRect& clip, COLORREF color);

} // namespace raster

/*
 * Draws rectangles, lines, scaled copies and coverage masks straight into a surface's rows. Areas
 * are first cut to the clip and the surface, so the inner loops index pixels without further
 * checks. StretchCopy turns its geometry into one source map per axis and then combines pixels,
 * through ApplyRop3 when the operation is not a plain copy. Wide and straight lines are painted as
 * rectangles by FillRect.
 */
#include "platform/graphics/raster/Raster.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace raster {
namespace {

constexpr uint32_t RgbMask = 0x00FFFFFF;
constexpr uint32_t SrcCopyTable = 0xCC;

TRect VisiblePart(const PixelBuffer& surface, const TRect& rect, const TRect& clip)
{
    return IntersectRect(IntersectRect(rect, clip), surface.Bounds());
}

// Where each destination position along one axis takes its source from; -1 where the source
// position lies outside the source surface.
std::vector<int> SourceMap(int destStart, int destLength, int visibleStart, int visibleEnd, int srcStart, int srcLength,
                           int srcLimit, bool mirrored)
{
    std::vector<int> map;
    map.reserve(size_t(std::max(0, visibleEnd - visibleStart)));
    for (int d = visibleStart; d < visibleEnd; ++d) {
        // Counted from the unclipped start, so clipping hides part of the picture without shifting
        // or rescaling the rest.
        int64_t i = d - destStart;
        if (mirrored)
            i = destLength - 1 - i;
        // The product is taken in 64 bits. With 2 source pixels over 4 destination pixels, i = 0,
        // 1, 2, 3 gives offsets 0, 0, 1, 1; mirrored, 1, 1, 0, 0.
        int s = srcStart + int(i * srcLength / destLength);
        map.push_back(s >= 0 && s < srcLimit ? s : -1);
    }
    return map;
}

// Turns a backward span into a forward one over the same pixels: start 10, length -6 becomes start
// 4, length 6. The direction is lost, so callers must note it beforehand.
void Normalise(int& start, int& length)
{
    if (length < 0) {
        start += length;
        length = -length;
    }
}

} // namespace

void FillRect(PixelBuffer& surface, const TRect& rect, const TRect& clip, COLORREF color)
{
    TRect r = VisiblePart(surface, rect, clip);
    for (int y = r.Top; y < r.Bottom; ++y)
        std::fill(surface.Row(y) + r.Left, surface.Row(y) + r.Right, color);
}

void DrawLine(PixelBuffer& surface, TPoint from, TPoint to, const TRect& clip, const LinePen& pen)
{
    int dx = std::abs(to.X - from.X), dy = std::abs(to.Y - from.Y);
    int stepX = from.X < to.X ? 1 : -1, stepY = from.Y < to.Y ? 1 : -1;
    int steps = std::max(dx, dy);
    int width = std::max(1, pen.Width);
    bool dashed = width == 1 && !pen.Dashes.empty();
    TRect visible = IntersectRect(clip, surface.Bounds());
    if (!dashed && (dx == 0 || dy == 0)) {
        // Straight lines are a band: one rectangle covers the points and the pen's width.
        int x1, x2, y1, y2;
        // The half-open band must keep `from` and drop `to` in both directions: y from 5 to 2
        // covers 3, 4 and 5, hence the bounds 3 and 6.
        if (dx == 0) {
            x1 = from.X, x2 = from.X + 1;
            y1 = stepY > 0 ? from.Y : to.Y + 1;
            y2 = stepY > 0 ? to.Y : from.Y + 1;
        } else {
            y1 = from.Y, y2 = from.Y + 1;
            x1 = stepX > 0 ? from.X : to.X + 1;
            x2 = stepX > 0 ? to.X : from.X + 1;
        }
        // Widens the band to match the squares a wide pen paints point by point: at width 3, the
        // single column 5 to 6 becomes 4 to 7.
        int grow = width / 2;
        FillRect(surface, TRect{x1 - grow, y1 - grow, x2 - grow + width - 1, y2 - grow + width - 1}, visible,
                 pen.Color);
        return;
    }
    size_t dash = 0;
    int dashLeft = dashed ? pen.Dashes[0] : 0;
    int x = from.X, y = from.Y;
    // Bresenham's error term, which serves all directions because the signs live in stepX and
    // stepY. From (0,0) to (4,2) it starts at 2 and the points painted are (0,0), (1,0), (2,1) and
    // (3,1).
    int error = dx - dy;
    for (int i = 0; i < steps; ++i) {
        bool on = !dashed || dash % 2 == 0;
        if (on) {
            if (width == 1) {
                if (visible.Contains(x, y))
                    surface.Row(y)[x] = pen.Color;
            } else {
                int grow = width / 2;
                FillRect(surface, TRect{x - grow, y - grow, x - grow + width, y - grow + width}, visible, pen.Color);
            }
        }
        // Clipped points use up the dash too, so the pattern does not depend on the clip. Dashes
        // of 3 and 1 paint points 0 to 2, skip 3 and paint again from 4.
        if (dashed && --dashLeft == 0) {
            dash = (dash + 1) % pen.Dashes.size();
            dashLeft = pen.Dashes[dash];
        }
        // Taken once, before either step, so that both tests judge the same error and a diagonal
        // move can happen in one pass.
        int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            x += stepX;
        }
        if (twice < dx) {
            error += dx;
            y += stepY;
        }
    }
}

uint32_t ApplyRop3(uint32_t rop, uint32_t pattern, uint32_t source, uint32_t destination)
{
    uint32_t table = (rop >> 16) & 0xFF;
    if (table == SrcCopyTable)
        return source & RgbMask;
    uint32_t result = 0;
    // Each set table bit adds one combination of inputs, with pattern as 4, source as 2 and
    // destination as 1. Table 0x66 has bits 1, 2, 5 and 6 set, which makes source xor destination.
    for (uint32_t term = 0; term < 8; ++term) {
        if ((table >> term) & 1)
            result |= ((term & 4) ? pattern : ~pattern) & ((term & 2) ? source : ~source) &
                      ((term & 1) ? destination : ~destination);
    }
    // The complements set the unused high byte, which must stay zero in a pixel.
    return result & RgbMask;
}

void StretchCopy(PixelBuffer& dest, const TRect& destRect, const TRect& clip, const PixelBuffer& source,
                 const TRect& srcRect, uint32_t rop, COLORREF pattern)
{
    int dl = destRect.Left, dw = destRect.Width(), dt = destRect.Top, dh = destRect.Height();
    int sl = srcRect.Left, sw = srcRect.Width(), st = srcRect.Top, sh = srcRect.Height();
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0)
        return;
    // Must be read before Normalise removes the signs. Two rectangles that both run backwards
    // cancel out and copy unmirrored.
    bool mirrorX = (dw < 0) != (sw < 0), mirrorY = (dh < 0) != (sh < 0);
    Normalise(dl, dw), Normalise(dt, dh), Normalise(sl, sw), Normalise(st, sh);
    TRect visible = VisiblePart(dest, TRect{dl, dt, dl + dw, dt + dh}, clip);
    if (visible.IsEmpty())
        return;
    // Copying within one surface reads from a snapshot so that overlapping areas stay intact.
    PixelBuffer snapshot;
    const PixelBuffer* from = &source;
    if (&dest == &source) {
        snapshot = source;
        from = &snapshot;
    }
    std::vector<int> columns = SourceMap(dl, dw, visible.Left, visible.Right, sl, sw, from->Width(), mirrorX);
    std::vector<int> rows = SourceMap(dt, dh, visible.Top, visible.Bottom, st, sh, from->Height(), mirrorY);
    bool plainCopy = ((rop >> 16) & 0xFF) == SrcCopyTable;
    // Unscaled, unmirrored copies from inside the source move whole rows.
    bool wholeRows = plainCopy && !mirrorX && dw == sw && columns.front() >= 0 && columns.back() >= 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r] < 0)
            continue;
        const uint32_t* in = from->Row(rows[r]);
        uint32_t* out = dest.Row(visible.Top + int(r)) + visible.Left;
        // An unmirrored map at equal widths rises by one each column, so two valid ends prove the
        // columns between valid and contiguous.
        if (wholeRows) {
            std::copy_n(in + columns.front(), columns.size(), out);
            continue;
        }
        for (size_t c = 0; c < columns.size(); ++c) {
            if (columns[c] < 0)
                continue;
            uint32_t s = in[columns[c]];
            out[c] = plainCopy ? s : ApplyRop3(rop, pattern, s, out[c]);
        }
    }
}

void BlendMask(PixelBuffer& surface, int x, int y, const uint8_t* mask, int width, int height, int pitch,
               const TRect& clip, COLORREF color)
{
    TRect r = VisiblePart(surface, TRect{x, y, x + width, y + height}, clip);
    const uint32_t cr = GetRValue(color), cg = GetGValue(color), cb = GetBValue(color);
    for (int py = r.Top; py < r.Bottom; ++py) {
        // Rows and columns of the mask count from its own corner, so a mask clipped at the left or
        // top starts part-way in.
        const uint8_t* coverage = mask + size_t(py - y) * size_t(pitch);
        uint32_t* out = surface.Row(py);
        for (int px = r.Left; px < r.Right; ++px) {
            uint32_t a = coverage[px - x];
            if (a == 0)
                continue;
            if (a == 255) {
                out[px] = color;
                continue;
            }
            uint32_t d = out[px];
            // Weighted mean rounded to nearest: 200 over 100 at coverage 128 is (25600 + 12700 +
            // 127) / 255 = 150. It cannot exceed 255, so no channel spills into the next.
            auto mix = [a](uint32_t fg, uint32_t bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
            out[px] = mix(cr, GetRValue(d)) | (mix(cg, GetGValue(d)) << 8) | (mix(cb, GetBValue(d)) << 16);
        }
    }
}

} // namespace raster

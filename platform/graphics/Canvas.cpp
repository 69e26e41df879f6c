/*
 * Draws lines, shapes, text and pictures into a pixel buffer that the canvas borrows. Callers'
 * coordinates are shifted by FOrigin into surface coordinates, clipped to DeviceClip and handed to
 * the raster functions. DeviceClip also obtains the surface, so a drawing method must call it
 * before it touches FSurface. Changing and Changed enclose the drawing, and a missing surface
 * throws before either is called. The font face is looked up on demand and kept until the font
 * reports a change.
 */
#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <array>

#include "platform/classes/TypInfo.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/raster/FontLibrary.h"
#include "platform/graphics/raster/PixelBuffer.h"
#include "platform/graphics/raster/Raster.h"
#include "platform/rtl/SysUtils.h"

// What SaveState keeps. Surface, origin and bounds are not part of it, so restoring never moves
// the canvas to another place.
struct TCanvas::State {
    TPen Pen;
    TBrush Brush;
    TFont Font;
    TCopyMode CopyMode = cmSrcCopy;
    TPoint PenPos;
    TRect ClipRect;
    bool ClipSet = false;
};

namespace {

// Dash lengths of the styled pens, on and off in turn.
constexpr std::array<uint8_t, 2> DashPattern = {18, 6};
constexpr std::array<uint8_t, 2> DotPattern = {3, 3};
// Read as 9 on, 6 off, 3 on, 6 off. An even number of entries ends the pattern on a gap.
constexpr std::array<uint8_t, 4> DashDotPattern = {9, 6, 3, 6};
constexpr std::array<uint8_t, 6> DashDotDotPattern = {9, 3, 3, 3, 3, 3};

raster::LinePen LinePenOf(TPen& pen)
{
    raster::LinePen line;
    line.Color = ColorToRGB(pen.Color());
    // A width of 0 or less still draws a line one pixel wide.
    line.Width = std::max(1, pen.Width());
    switch (pen.Style()) {
    case psDash: line.Dashes = DashPattern; break;
    case psDot: line.Dashes = DotPattern; break;
    case psDashDot: line.Dashes = DashDotPattern; break;
    case psDashDotDot: line.Dashes = DashDotDotPattern; break;
    // Other styles leave Dashes empty, which is how Rectangle tells a banded outline from a dashed
    // one.
    default: break;
    }
    return line;
}

// Accepts the corners in any order: (10, 2) and (4, 8) give left 4, top 2, right 10, bottom 8.
TRect Normalised(int x1, int y1, int x2, int y2)
{
    return TRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

} // namespace

TCanvas::TCanvas()
    : FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()), FFont(std::make_unique<TFont>())
{
    // Without this, text would go on being measured and drawn with the previous font's face.
    FFont->OnChange = [this](TObject*) { FFace = nullptr; };
}

TCanvas::~TCanvas() = default;

TClass TCanvas::StaticClassType()
{
    static const TClassInfo info(
        "TCanvas", "Graphics", TPersistent::StaticClassType(), FactoryOf<TCanvas>(),
        {
            Property("Brush", TBrushTypeInfo, &TCanvas::Brush, &TCanvas::SetBrush),
            Property("CopyMode", TCopyModeTypeInfo, &TCanvas::CopyMode, &TCanvas::SetCopyMode, DefaultValue(cmSrcCopy)),
            Property("Font", TFontTypeInfo, &TCanvas::Font, &TCanvas::SetFont),
            Property("Pen", TPenTypeInfo, &TCanvas::Pen, &TCanvas::SetPen),
        });
    return &info;
}

// Keeps only the pointer, so the buffer must outlive its use here. The origin is where the
// canvas's (0, 0) lies on the surface; the bounds are in canvas coordinates.
void TCanvas::SetSurface(PixelBuffer* surface, TPoint origin, const TRect& bounds)
{
    FSurface = surface;
    FOrigin = origin;
    FBounds = bounds;
}

void TCanvas::ShareSurface(TCanvas& other, TPoint offset, const TRect& bounds)
{
    PixelBuffer& surface = other.RequireSurface();
    // The other canvas's clip, seen from this one: with offset (5, 5), a clip of (0, 0, 100, 50)
    // becomes (-5, -5, 95, 45). It goes into FBounds, so a later SetClipRect here cannot draw
    // beyond it.
    TRect limit = OffsetRect(other.ClipRect(), -offset.X, -offset.Y);
    SetSurface(&surface, TPoint{other.FOrigin.X + offset.X, other.FOrigin.Y + offset.Y}, IntersectRect(bounds, limit));
    // A clip set earlier was in the coordinates of the previous surface.
    FClipSet = false;
}

// A clip rectangle can only narrow the bounds, never widen them.
TRect TCanvas::ClipRect() const { return FClipSet ? IntersectRect(FClipRect, FBounds) : FBounds; }

void TCanvas::SetClipRect(const TRect& value)
{
    FClipRect = value;
    FClipSet = true;
}

PixelBuffer& TCanvas::RequireSurface()
{
    // CreateHandle is the chance to supply a surface on demand; a canvas still without one
    // afterwards cannot be drawn on.
    if (!FSurface)
        CreateHandle();
    if (!FSurface)
        throw EInvalidOperation("Canvas does not allow drawing");
    return *FSurface;
}

// The result is in surface coordinates. Cutting it to the surface's own bounds matters for
// SetPixels, which writes straight into a row after testing against this rectangle alone.
TRect TCanvas::DeviceClip()
{
    PixelBuffer& surface = RequireSurface();
    return IntersectRect(OffsetRect(ClipRect(), FOrigin.X, FOrigin.Y), surface.Bounds());
}

void TCanvas::Changing()
{
    if (OnChanging)
        OnChanging(this);
}

void TCanvas::Changed()
{
    if (OnChange)
        OnChange(this);
}

TColor TCanvas::Pixels(int x, int y)
{
    TRect clip = DeviceClip();
    int dx = x + FOrigin.X, dy = y + FOrigin.Y;
    // A point outside the clip reads as -1, even where the surface has a pixel.
    return clip.Contains(dx, dy) ? TColor(FSurface->Pixel(dx, dy)) : TColor(-1);
}

void TCanvas::SetPixels(int x, int y, TColor color)
{
    TRect clip = DeviceClip();
    Changing();
    int dx = x + FOrigin.X, dy = y + FOrigin.Y;
    if (clip.Contains(dx, dy))
        FSurface->Row(dy)[dx] = ColorToRGB(color);
    Changed();
}

void TCanvas::MoveTo(int x, int y) { FPenPos = TPoint{x, y}; }

void TCanvas::LineTo(int x, int y)
{
    TRect clip = DeviceClip();
    Changing();
    // A clear pen draws nothing, but the position still moves and the change is still reported.
    if (FPen->Style() != psClear)
        raster::DrawLine(*FSurface, TPoint{FPenPos.X + FOrigin.X, FPenPos.Y + FOrigin.Y},
                         TPoint{x + FOrigin.X, y + FOrigin.Y}, clip, LinePenOf(*FPen));
    FPenPos = TPoint{x, y};
    Changed();
}

// Each segment is a LineTo of its own with its own notifications: four points report three
// changes, a single point none. The pen position is put back afterwards.
void TCanvas::Polyline(std::span<const TPoint> points)
{
    if (points.empty())
        return;
    TPoint saved = FPenPos;
    MoveTo(points[0].X, points[0].Y);
    for (const TPoint& p : points.subspan(1))
        LineTo(p.X, p.Y);
    FPenPos = saved;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    TRect clip = DeviceClip();
    TRect r = OffsetRect(Normalised(x1, y1, x2, y2), FOrigin.X, FOrigin.Y);
    if (r.IsEmpty())
        return;
    Changing();
    COLORREF fill = ColorToRGB(FBrush->Color());
    TPenStyle style = FPen->Style();
    if (style == psClear) {
        // Without an outline the fill stops one pixel short on the right and at the bottom.
        if (FBrush->Style() == bsSolid)
            raster::FillRect(*FSurface, TRect{r.Left, r.Top, r.Right - 1, r.Bottom - 1}, clip, fill);
        Changed();
        return;
    }
    // Filled before the outline, which then covers the edge pixels.
    if (FBrush->Style() == bsSolid)
        raster::FillRect(*FSurface, r, clip, fill);
    raster::LinePen pen = LinePenOf(*FPen);
    if (!pen.Dashes.empty()) {
        // Right and bottom are exclusive, so the lines run along Right - 1 and Bottom - 1. The
        // first corner is repeated to close the shape.
        TPoint corners[] = {{r.Left, r.Top},
                            {r.Right - 1, r.Top},
                            {r.Right - 1, r.Bottom - 1},
                            {r.Left, r.Bottom - 1},
                            {r.Left, r.Top}};
        for (int i = 0; i < 4; ++i)
            raster::DrawLine(*FSurface, corners[i], corners[i + 1], clip, pen);
        Changed();
        return;
    }
    // Solid outlines are four bands of the pen's width: centred on the rectangle's edge
    // pixels, or wholly inside the rectangle for an inside-frame pen.
    int w = pen.Width;
    // For a rectangle from 0 to 10 and a pen of 3, outer runs from -1 to 11: the left band covers
    // pixels -1 to 1, around 0, and the right band 8 to 10, around 9. With a pen of 1, outer
    // equals the rectangle.
    TRect outer = style == psInsideFrame
                      ? r
                      : TRect{r.Left - w / 2, r.Top - w / 2, r.Right - 1 - w / 2 + w, r.Bottom - 1 - w / 2 + w};
    raster::FillRect(*FSurface, TRect{outer.Left, outer.Top, outer.Right, outer.Top + w}, clip, pen.Color);
    raster::FillRect(*FSurface, TRect{outer.Left, outer.Bottom - w, outer.Right, outer.Bottom}, clip, pen.Color);
    raster::FillRect(*FSurface, TRect{outer.Left, outer.Top, outer.Left + w, outer.Bottom}, clip, pen.Color);
    raster::FillRect(*FSurface, TRect{outer.Right - w, outer.Top, outer.Right, outer.Bottom}, clip, pen.Color);
    Changed();
}

void TCanvas::FillRect(const TRect& rect)
{
    TRect clip = DeviceClip();
    Changing();
    if (FBrush->Style() == bsSolid)
        raster::FillRect(*FSurface, OffsetRect(rect, FOrigin.X, FOrigin.Y), clip, ColorToRGB(FBrush->Color()));
    Changed();
}

// The frame is one pixel wide, inside the rectangle, and takes the brush's colour; the pen plays
// no part.
void TCanvas::FrameRect(const TRect& rect)
{
    TRect clip = DeviceClip();
    TRect r = OffsetRect(rect, FOrigin.X, FOrigin.Y);
    Changing();
    if (FBrush->Style() == bsSolid && !r.IsEmpty()) {
        COLORREF c = ColorToRGB(FBrush->Color());
        raster::FillRect(*FSurface, TRect{r.Left, r.Top, r.Right, r.Top + 1}, clip, c);
        raster::FillRect(*FSurface, TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom}, clip, c);
        raster::FillRect(*FSurface, TRect{r.Left, r.Top, r.Left + 1, r.Bottom}, clip, c);
        raster::FillRect(*FSurface, TRect{r.Right - 1, r.Top, r.Right, r.Bottom}, clip, c);
    }
    Changed();
}

// Keeps a pointer to the library's face without owning it. Colour, underline and strike-out are
// not in the request because DrawText applies them itself.
FontFace& TCanvas::Face()
{
    if (!FFace) {
        FontRequest request;
        request.Name = FFont->Name();
        request.Height = FFont->Height();
        request.Bold = FFont->Style().Contains(fsBold);
        request.Italic = FFont->Style().Contains(fsItalic);
        request.FixedPitch = FFont->Pitch() == fpFixed;
        FFace = &FindFontFace(request);
    }
    return *FFace;
}

int TCanvas::TextWidth(const std::string& text) { return Face().TextWidth(text); }

// The height of the font's cell whatever the text, so an empty string has a height too.
int TCanvas::TextHeight(const std::string&) { return Face().CellHeight(); }

// Uses FSurface directly and reports no change: the caller must have called DeviceClip and must
// enclose this in Changing and Changed. Each byte of the text is one glyph.
void TCanvas::DrawText(int x, int y, const std::string& text, const TRect& deviceClip)
{
    FontFace& face = Face();
    COLORREF color = ColorToRGB(FFont->Color());
    // y is the top of the text cell, while glyphs are placed from the baseline: with the baseline
    // at 20, a glyph whose Top is 12 starts at row 8.
    int left = x + FOrigin.X, baseline = y + FOrigin.Y + face.Ascent();
    int penX = left;
    for (char ch : text) {
        const Glyph& glyph = face.GlyphOf(uint8_t(ch));
        raster::BlendMask(*FSurface, penX + glyph.Left, baseline - glyph.Top, glyph.Mask.data(), glyph.Width,
                          glyph.Height, glyph.Width, deviceClip, color);
        penX += glyph.Advance;
    }
    if (FFont->Style().Contains(fsUnderline)) {
        // UnderlinePosition is the middle of the line: baseline 20, position 2 and thickness 3
        // give top 21, so rows 21 to 23 around 22.
        int top = baseline + face.UnderlinePosition() - (face.UnderlineThickness() - 1) / 2;
        raster::FillRect(*FSurface, TRect{left, top, penX, top + face.UnderlineThickness()}, deviceClip, color);
    }
    if (FFont->Style().Contains(fsStrikeOut)) {
        // Measured upwards from the baseline to the line's top edge, unlike the underline.
        int top = baseline - face.StrikeOutPosition();
        raster::FillRect(*FSurface, TRect{left, top, penX, top + face.StrikeOutThickness()}, deviceClip, color);
    }
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    TRect clip = DeviceClip();
    FontFace& face = Face();
    int width = face.TextWidth(text);
    Changing();
    if (FBrush->Style() == bsSolid)
        raster::FillRect(*FSurface, Bounds(x + FOrigin.X, y + FOrigin.Y, width, face.CellHeight()), clip,
                         ColorToRGB(FBrush->Color()));
    DrawText(x, y, text, clip);
    // The pen ends at the right of the text, so that output can continue there; TextRect leaves
    // the pen where it was.
    FPenPos = TPoint{x + width, y};
    Changed();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const std::string& text)
{
    // The rectangle limits both text and background, and a solid brush fills all of it, not just
    // the text's cell as TextOut does.
    TRect clip = IntersectRect(DeviceClip(), OffsetRect(rect, FOrigin.X, FOrigin.Y));
    Changing();
    if (FBrush->Style() == bsSolid)
        raster::FillRect(*FSurface, clip, clip, ColorToRGB(FBrush->Color()));
    DrawText(x, y, text, clip);
    Changed();
}

// dest is in canvas coordinates, sourceRect in the source buffer's own. The brush's colour is
// passed on even when the brush is clear.
void TCanvas::StretchFrom(const TRect& dest, const PixelBuffer& source, const TRect& sourceRect)
{
    TRect clip = DeviceClip();
    Changing();
    raster::StretchCopy(*FSurface, OffsetRect(dest, FOrigin.X, FOrigin.Y), clip, source, sourceRect,
                        uint32_t(FCopyMode), ColorToRGB(FBrush->Color()));
    Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source)
{
    if (!canvas)
        return;
    PixelBuffer& from = canvas->RequireSurface();
    // Only the source rectangle is shifted here, by the source canvas's origin; StretchFrom shifts
    // dest itself. The source canvas's clip does not limit what is read.
    StretchFrom(dest, from, OffsetRect(source, canvas->FOrigin.X, canvas->FOrigin.Y));
}

void TCanvas::Draw(int x, int y, TGraphic* graphic)
{
    if (graphic && !graphic->Empty())
        graphic->Draw(this, Bounds(x, y, graphic->Width(), graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& rect, TGraphic* graphic)
{
    if (graphic && !graphic->Empty())
        graphic->Draw(this, rect);
}

// Copies values into objects of the state's own, so later changes to the live pen, brush or font
// do not reach it. States nest, last saved first restored.
void TCanvas::SaveState()
{
    State& state = *FSavedStates.emplace_back(std::make_unique<State>());
    state.Pen.Assign(FPen.get());
    state.Brush.Assign(FBrush.get());
    state.Font.Assign(FFont.get());
    state.CopyMode = FCopyMode;
    state.PenPos = FPenPos;
    state.ClipRect = FClipRect;
    state.ClipSet = FClipSet;
}

bool TCanvas::RestoreState()
{
    if (FSavedStates.empty())
        return false;
    State& state = *FSavedStates.back();
    // Assigned into the live objects instead of replacing them, so pointers to this canvas's pen,
    // brush and font stay valid.
    FPen->Assign(&state.Pen);
    FBrush->Assign(&state.Brush);
    FFont->Assign(&state.Font);
    FCopyMode = state.CopyMode;
    FPenPos = state.PenPos;
    FClipRect = state.ClipRect;
    FClipSet = state.ClipSet;
    // Popped last, since state refers to the object this destroys.
    FSavedStates.pop_back();
    return true;
}

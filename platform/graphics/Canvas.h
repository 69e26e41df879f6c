// TCanvas: drawing with a pen, a brush and a font onto a pixel surface, by Windows' rules:
// rectangles leave out their right column and bottom row, LineTo leaves out its end point,
// TextOut puts the text cell's top-left corner at its point, and nothing is written outside
// the clip rectangle or the surface.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/Brush.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Pen.h"
#include "platform/rtl/Export.h"
#include "platform/win/WinTypes.h"

class FontFace;
class PixelBuffer;
class TGraphic;

// Raster operations for copying: the destination's new colour from pattern (the brush),
// source and destination.
using TCopyMode = int32_t;
constexpr TCopyMode cmBlackness = 0x00000042;
constexpr TCopyMode cmDstInvert = 0x00550009;
constexpr TCopyMode cmMergeCopy = 0x00C000CA;
constexpr TCopyMode cmMergePaint = 0x00BB0226;
constexpr TCopyMode cmNotSrcCopy = 0x00330008;
constexpr TCopyMode cmNotSrcErase = 0x001100A6;
constexpr TCopyMode cmPatCopy = 0x00F00021;
constexpr TCopyMode cmPatInvert = 0x005A0049;
constexpr TCopyMode cmPatPaint = 0x00FB0A09;
constexpr TCopyMode cmSrcAnd = 0x008800C6;
constexpr TCopyMode cmSrcCopy = 0x00CC0020;
constexpr TCopyMode cmSrcErase = 0x00440328;
constexpr TCopyMode cmSrcInvert = 0x00660046;
constexpr TCopyMode cmSrcPaint = 0x00EE0086;
constexpr TCopyMode cmWhiteness = 0x00FF0062;

inline constexpr TTypeInfo TCopyModeTypeInfo{tkInteger, "TCopyMode", "Graphics", otSLong, INT32_MIN, INT32_MAX};

class TAMRIX_PLATFORM_EXPORT TCanvas : public TPersistent {
public:
    TCanvas();
    ~TCanvas() override;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TPen* Pen() const { return FPen.get(); }
    void SetPen(TPen* value) { FPen->Assign(value); }
    TBrush* Brush() const { return FBrush.get(); }
    void SetBrush(TBrush* value) { FBrush->Assign(value); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* value) { FFont->Assign(value); }
    TCopyMode CopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode value) { FCopyMode = value; }
    TPoint PenPos() const { return FPenPos; }
    void SetPenPos(TPoint value) { FPenPos = value; }

    // Where drawing reaches, in canvas coordinates: the clip set last, within the canvas's
    // surface. SetClipRect replaces the clip; RestoreState brings an earlier one back.
    TRect ClipRect() const;
    void SetClipRect(const TRect& value);

    // A pixel's colour, or -1 outside the clip rectangle; writes outside it are dropped.
    TColor Pixels(int x, int y);
    void SetPixels(int x, int y, TColor color);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(std::span<const TPoint> points);
    // Outlined with the pen, filled with the brush, right column and bottom row left out.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void FillRect(const TRect& rect);
    void FrameRect(const TRect& rect);

    // Draws text with its cell's top-left corner at (x, y), on the brush colour when the
    // brush is solid, and moves the pen position to the cell's top-right corner.
    void TextOut(int x, int y, const std::string& text);
    // Text clipped to rect; a solid brush fills the whole of rect behind it.
    void TextRect(const TRect& rect, int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);

    // Copies source's rectangle onto dest, stretching it to fit, through CopyMode.
    void CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source);
    void Draw(int x, int y, TGraphic* graphic);
    void StretchDraw(const TRect& rect, TGraphic* graphic);

    // Saves pen, brush, font, copy mode, pen position and clip rectangle; RestoreState brings
    // back the last state saved and answers false when none is left.
    void SaveState();
    bool RestoreState();

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    // Makes the canvas draw onto surface: canvas point (0, 0) is the surface's origin, and
    // bounds (in canvas coordinates) limit every drawing. A null surface cannot be drawn on.
    void SetSurface(PixelBuffer* surface, TPoint origin, const TRect& bounds);
    // Makes the canvas draw onto other's surface: this canvas's (0, 0) is offset in other's
    // coordinates, and drawing stays within bounds (this canvas's coordinates) and other's
    // clip. A control's canvas draws so onto the picture of its window.
    void ShareSurface(TCanvas& other, TPoint offset, const TRect& bounds);
    // Called before drawing when there is no surface; a descendant may attach one here.
    virtual void CreateHandle() {}
    virtual void Changing();
    virtual void Changed();

private:
    friend class TBitmap;

    struct State;

    PixelBuffer& RequireSurface();
    TRect DeviceClip();
    FontFace& Face();
    void DrawText(int x, int y, const std::string& text, const TRect& deviceClip);
    void StretchFrom(const TRect& dest, const PixelBuffer& source, const TRect& sourceRect);

    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TFont> FFont;
    TCopyMode FCopyMode = cmSrcCopy;
    TPoint FPenPos;
    TRect FClipRect;
    bool FClipSet = false;
    PixelBuffer* FSurface = nullptr;
    TPoint FOrigin;
    TRect FBounds;
    FontFace* FFace = nullptr;
    std::vector<std::unique_ptr<State>> FSavedStates;
};

inline constexpr TTypeInfo TCanvasTypeInfo{
    tkClass, "TCanvas", "Graphics", otSLong, 0, 0, {}, nullptr, &TCanvas::StaticClassType};

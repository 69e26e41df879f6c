// The class library's Buttons unit: buttons with a picture. TBitBtn is a push button with a
// glyph beside its caption and kinds that bring their own caption, glyph and modal result;
// TSpeedButton is a windowless button that shows pressed while held.
#pragma once

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/StdCtrls.h"

#include <memory>

enum TBitBtnKind : uint8_t { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
// How many images a glyph holds side by side: up, disabled, pressed, latched.
using TNumGlyphs = int16_t;

inline constexpr std::string_view BitBtnKindNames[] = {"bkCustom", "bkOK",    "bkCancel", "bkHelp",
                                                       "bkYes",    "bkNo",    "bkClose",  "bkAbort",
                                                       "bkRetry",  "bkIgnore", "bkAll"};
inline constexpr std::string_view ButtonLayoutNames[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
inline constexpr TTypeInfo TBitBtnKindTypeInfo{tkEnumeration, "TBitBtnKind", otUByte, 0, 10, BitBtnKindNames};
inline constexpr TTypeInfo TButtonLayoutTypeInfo{tkEnumeration, "TButtonLayout", otUByte, 0, 3, ButtonLayoutNames};
inline constexpr TTypeInfo TNumGlyphsTypeInfo{tkInteger, "TNumGlyphs", otSWord, 1, 4};

// A glyph with its layout, shared by both buttons: where the picture and the caption go
// within a face, and drawing the image that fits the button's state.
class TButtonGlyph {
public:
    TButtonGlyph();
    TBitmap* Glyph() const { return FGlyph.get(); }
    // The setters answer whether the value changed, so that the button repaints.
    TNumGlyphs NumGlyphs() const { return FNumGlyphs; }
    // Values outside 1 to 4 are brought into that range.
    bool SetNumGlyphs(TNumGlyphs value);
    TButtonLayout Layout() const { return FLayout; }
    bool SetLayout(TButtonLayout value);
    // From the side the layout names; -1 centres picture and caption together.
    int16_t Margin() const { return FMargin; }
    bool SetMargin(int16_t value);
    int16_t Spacing() const { return FSpacing; }
    bool SetSpacing(int16_t value);
    // Draws the glyph and the caption in face. The bottom-left pixel's colour is
    // transparent, as in the class library's glyphs.
    void Draw(TCanvas& canvas, TRect face, const std::string& caption, bool enabled, bool down) const;

private:
    std::unique_ptr<TBitmap> FGlyph;
    TNumGlyphs FNumGlyphs = 1;
    TButtonLayout FLayout = blGlyphLeft;
    int16_t FMargin = -1;
    int16_t FSpacing = 4;
};

// The glyph properties of a button class: the picture, its images and where it goes.
template <typename Base>
class TGlyphButton : public Base {
public:
    using Base::Base;

    TBitmap* Glyph() const { return FGlyph.Glyph(); }
    void SetGlyph(TBitmap* value) { FGlyph.Glyph()->Assign(value); }
    TNumGlyphs NumGlyphs() const { return FGlyph.NumGlyphs(); }
    void SetNumGlyphs(TNumGlyphs value) { RepaintIf(FGlyph.SetNumGlyphs(value)); }
    TButtonLayout Layout() const { return FGlyph.Layout(); }
    void SetLayout(TButtonLayout value) { RepaintIf(FGlyph.SetLayout(value)); }
    int16_t Margin() const { return FGlyph.Margin(); }
    void SetMargin(int16_t value) { RepaintIf(FGlyph.SetMargin(value)); }
    int16_t Spacing() const { return FGlyph.Spacing(); }
    void SetSpacing(int16_t value) { RepaintIf(FGlyph.SetSpacing(value)); }

protected:
    TButtonGlyph FGlyph;

private:
    void RepaintIf(bool changed)
    {
        if (changed)
            this->Invalidate();
    }
};

class TBitBtn : public TGlyphButton<TButton> {
public:
    explicit TBitBtn(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // A kind other than bkCustom sets the caption, the modal result, Default (OK, Yes) or
    // Cancel (Cancel, No) and a glyph of two images of its own.
    TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind value);

protected:
    void PaintFace(TRect face, bool down) override;

private:

    TBitBtnKind FKind = bkCustom;
};

class TSpeedButton : public TGlyphButton<TGraphicControl> {
public:
    explicit TSpeedButton(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // Shown pressed: while the left button holds it with the mouse over it.
    bool Pressed() const { return FPressed; }

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;
    void MouseMove(TShiftState shift, int16_t x, int16_t y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;

private:
    void SetPressed(bool value);

    bool FPressed = false;
};

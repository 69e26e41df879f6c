// The class library's Buttons unit: buttons with a glyph (bit buttons, which are push
// buttons, and speed buttons, which are graphic controls that can stay down).
#pragma once

#include "platform/controls/StdCtrls.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Export.h"

#include <memory>

enum TButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
// The images of a glyph, side by side in this order: up, disabled, pressed, down (stays down).
enum TButtonState : uint8_t { bsUp, bsDisabled, bsDown, bsExclusive };
enum TBitBtnKind : uint8_t {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};
using TNumGlyphs = int16_t;

inline constexpr std::string_view ButtonLayoutNames[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
inline constexpr std::string_view BitBtnKindNames[] = {"bkCustom", "bkOK",    "bkCancel", "bkHelp",   "bkYes", "bkNo",
                                                       "bkClose",  "bkAbort", "bkRetry",  "bkIgnore", "bkAll"};
inline constexpr TTypeInfo TButtonLayoutTypeInfo{tkEnumeration,    "TButtonLayout", "Buttons", otUByte, 0, 3,
                                                 ButtonLayoutNames};
inline constexpr TTypeInfo TBitBtnKindTypeInfo{tkEnumeration,  "TBitBtnKind", "Buttons", otUByte, 0, 10,
                                               BitBtnKindNames};
inline constexpr TTypeInfo TNumGlyphsTypeInfo{tkInteger, "TNumGlyphs", "Buttons", otSByte, 1, 4};

// The caption, glyph and modal result that a bit button of each kind starts with.
TAMRIX_PLATFORM_EXPORT const std::string& BitBtnCaption(TBitBtnKind kind);
TModalResult BitBtnModalResult(TBitBtnKind kind);
// Two images, up and disabled; empty for bkCustom.
void KindGlyph(TBitBtnKind kind, TBitmap& glyph);

// A glyph with its images, and the layout of glyph and caption on a button's face.
class TAMRIX_PLATFORM_EXPORT TButtonGlyph {
public:
    TButtonGlyph();
    ~TButtonGlyph();
    TBitmap* Glyph() const { return FGlyph.get(); }
    // A picture whose width is a multiple (up to 4) of its height brings that many images.
    void SetGlyph(TBitmap* value);
    TNumGlyphs NumGlyphs() const { return FNumGlyphs; }
    // Values outside 1 .. 4 are taken as 1 and 4.
    void SetNumGlyphs(TNumGlyphs value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout value);
    // The gap from the edge to the glyph; -1 centres glyph and caption together.
    int16_t Margin() const { return FMargin; }
    void SetMargin(int16_t value);
    // The gap between glyph and caption; -1 spreads them evenly.
    int16_t Spacing() const { return FSpacing; }
    void SetSpacing(int16_t value);
    // Paints glyph and caption inside client.
    void Paint(TCanvas* canvas, const TRect& client, const std::string& caption, TButtonState state);
    // Told whenever the glyph changes.
    TNotifyEvent OnChange;

private:
    void DrawImage(TCanvas* canvas, int x, int y, TButtonState state);
    void Changed();
    std::unique_ptr<TBitmap> FGlyph;
    TNumGlyphs FNumGlyphs = 1;
    TButtonLayout FLayout = blGlyphLeft;
    int16_t FMargin = -1, FSpacing = 4;
};

// A push button with a glyph beside its caption. A Kind other than bkCustom gives the
// button that kind's caption, glyph and modal result, and makes OK the default button and
// Cancel the cancel button.
class TAMRIX_PLATFORM_EXPORT TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);
    ~TBitBtn() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // bkCustom once the button no longer matches its kind (another glyph, default, cancel
    // or modal result).
    TBitBtnKind Kind() const;
    void SetKind(TBitBtnKind value);
    TBitmap* Glyph() const { return FGlyph.Glyph(); }
    void SetGlyph(TBitmap* value);
    TNumGlyphs NumGlyphs() const { return FGlyph.NumGlyphs(); }
    void SetNumGlyphs(TNumGlyphs value);
    TButtonLayout Layout() const { return FGlyph.Layout(); }
    void SetLayout(TButtonLayout value) { FGlyph.SetLayout(value); }
    int16_t Margin() const { return FGlyph.Margin(); }
    void SetMargin(int16_t value) { FGlyph.SetMargin(value); }
    int16_t Spacing() const { return FGlyph.Spacing(); }
    void SetSpacing(int16_t value) { FGlyph.SetSpacing(value); }

    bool IsCustomCaption() const { return Caption() != BitBtnCaption(FKind); }
    // What a stored form keeps of default, cancel, modal result and glyph: only a custom
    // button's, a kind brings its own.
    bool IsCustom() const { return Kind() == bkCustom; }

protected:
    void PaintFace(TRect face, bool down) override;

private:
    TButtonGlyph FGlyph;
    TBitBtnKind FKind = bkCustom;
    bool FModifiedGlyph = false;
};

// A flat-faced button for tool bars. With a GroupIndex it stays down when clicked, and
// pressing one button of a group (same parent, same index) lets the others up.
class TAMRIX_PLATFORM_EXPORT TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value);
    int16_t GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int16_t value);
    // Only a button of a group can be down; in a group without AllowAllUp one stays down.
    bool Down() const { return FDown; }
    void SetDown(bool value);
    TBitmap* Glyph() const { return FGlyph.Glyph(); }
    void SetGlyph(TBitmap* value) { FGlyph.SetGlyph(value); }
    TNumGlyphs NumGlyphs() const { return FGlyph.NumGlyphs(); }
    void SetNumGlyphs(TNumGlyphs value) { FGlyph.SetNumGlyphs(value); }
    TButtonLayout Layout() const { return FGlyph.Layout(); }
    void SetLayout(TButtonLayout value) { FGlyph.SetLayout(value); }
    int16_t Margin() const { return FGlyph.Margin(); }
    void SetMargin(int16_t value) { FGlyph.SetMargin(value); }
    int16_t Spacing() const { return FGlyph.Spacing(); }
    void SetSpacing(int16_t value) { FGlyph.SetSpacing(value); }
    void Click() override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;
    void MouseMove(TShiftState shift, int16_t x, int16_t y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;

private:
    void ReleaseOthers();

    TButtonGlyph FGlyph;
    bool FAllowAllUp = false, FDown = false;
    int16_t FGroupIndex = 0;
    bool FPressed = false; // held down by the mouse, over the button
    bool FTracking = false;
};

/*
 * Lays out and draws a picture beside a caption, for a push button and for a windowless button.
 * Both hand their face, caption and state to TButtonGlyph::Draw, which shares no state between the
 * two classes. Its setters answer whether a value changed, and the buttons invalidate themselves
 * on that answer. Choosing a kind on the push button fills in its caption, result and a two-image
 * glyph painted here. The windowless button turns mouse events into a pressed flag, which its
 * Paint reads.
 */
#include "platform/vcl/Buttons.h"

#include "platform/vcl/Forms.h"

#include <algorithm>

namespace {

// Side of one image in pixels; a kind's bitmap holds two side by side and so is 32 by 16.
constexpr int GlyphSize = 16;
// The glyphs' background, left out when they are drawn (their bottom-left pixel).
constexpr TColor GlyphBackground = clOlive;

struct TKindInfo {
    const char* Caption;
    TModalResult Result;
    enum { None, Check, Cross } Mark;
};

// By TBitBtnKind.
constexpr TKindInfo Kinds[] = {
    {"", mrNone, TKindInfo::None},       {"OK", mrOk, TKindInfo::Check},        {"Cancel", mrCancel, TKindInfo::Cross},
    {"&Help", mrNone, TKindInfo::None},  {"&Yes", mrYes, TKindInfo::Check},     {"&No", mrNo, TKindInfo::Cross},
    {"&Close", mrNone, TKindInfo::Cross}, {"Abort", mrAbort, TKindInfo::Cross}, {"&Retry", mrRetry, TKindInfo::None},
    {"&Ignore", mrIgnore, TKindInfo::None}, {"&All", mrAll, TKindInfo::Check},
};

// A kind's glyph: the mark in its colour, then the same in grey for the disabled button.
void PaintKindGlyph(TBitmap& glyph, decltype(TKindInfo::Mark) mark)
{
    // The size is set before any drawing, and the fill covers both images. The marks stay clear of
    // the bottom-left pixel (0, 15), which must keep the background colour because Draw reads the
    // transparent colour there.
    glyph.SetWidth(2 * GlyphSize);
    glyph.SetHeight(GlyphSize);
    TCanvas& canvas = *glyph.Canvas();
    canvas.Brush()->SetColor(GlyphBackground);
    canvas.FillRect(TRect{0, 0, 2 * GlyphSize, GlyphSize});
    canvas.Pen()->SetWidth(2);
    for (int image = 0; image < 2; ++image) {
        const int x = image * GlyphSize;
        // The second image is grey whatever the mark; only the first tells a check (green) from a
        // cross (red).
        canvas.Pen()->SetColor(image == 1 ? clGray : mark == TKindInfo::Check ? clGreen : clRed);
        if (mark == TKindInfo::Check) {
            // For the second image x is 16, so the check runs (19, 8), (22, 11), (29, 4).
            const TPoint points[] = {{x + 3, 8}, {x + 6, 11}, {x + 13, 4}};
            canvas.Polyline(points);
        } else {
            canvas.MoveTo(x + 4, 4);
            canvas.LineTo(x + 12, 12);
            canvas.MoveTo(x + 11, 4);
            canvas.LineTo(x + 3, 12);
        }
    }
}

// What every setter does: nothing when the value is held, else store and answer true.
template <typename T>
bool Change(T& field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// A disabled parent at any level disables the control for painting and pressing, though its own
// Enabled() may still be true.
bool EnabledWithParents(const TControl* control)
{
    for (const TControl* c = control; c; c = c->Parent())
        if (!c->Enabled())
            return false;
    return true;
}

} // namespace

// TButtonGlyph --------------------------------------------------------------------------

TButtonGlyph::TButtonGlyph() : FGlyph(std::make_unique<TBitmap>()) {}

// The value is clamped before it is compared, so setting 9 while 4 is held changes nothing and
// causes no repaint. Draw divides by this count and relies on it being at least 1.
bool TButtonGlyph::SetNumGlyphs(TNumGlyphs value) { return Change(FNumGlyphs, std::clamp<TNumGlyphs>(value, 1, 4)); }
bool TButtonGlyph::SetLayout(TButtonLayout value) { return Change(FLayout, value); }
// Values below -1 are refused and answer false, which leaves -1 as the one value that means
// centred.
bool TButtonGlyph::SetMargin(int16_t value) { return value >= -1 && Change(FMargin, value); }
bool TButtonGlyph::SetSpacing(int16_t value) { return Change(FSpacing, value); }

// Works out positions relative to the face first, then draws the glyph and the caption over it.
// The caller must have set the canvas font and its colour, since the text is measured and drawn
// with them.
void TButtonGlyph::Draw(TCanvas& canvas, TRect face, const std::string& caption, bool enabled, bool down) const
{
    const TButtonLayout layout = FLayout;
    const int margin = FMargin;
    int spacing = FSpacing;
    const bool hasGlyph = !FGlyph->Empty();
    // The width of one image: a bitmap 32 wide with two images gives 16. Columns left over by the
    // division are not drawn.
    const int gw = hasGlyph ? FGlyph->Width() / FNumGlyphs : 0, gh = hasGlyph ? FGlyph->Height() : 0;
    // Measured without the accelerator marks, which take no room, while the caption drawn below
    // still has them.
    const std::string plain = StripAccelChars(caption);
    const int tw = plain.empty() ? 0 : canvas.TextWidth(plain), th = plain.empty() ? 0 : canvas.TextHeight("0");
    // A gap makes sense only between two things; without this, a lone caption or glyph would sit
    // off centre.
    if (!hasGlyph || plain.empty())
        spacing = 0;
    const int fw = face.Width(), fh = face.Height();
    int gx = 0, gy = 0, tx = 0, ty = 0;
    if (layout == blGlyphLeft || layout == blGlyphRight) {
        // With a face 75 wide, a glyph of 16, spacing 4 and text of 30, start is (75 - 50) / 2 =
        // 12. Glyph on the left: gx 12, tx 32. Glyph on the right: gx 75 - 12 - 16 = 47, tx 47 - 4
        // - 30 = 13.
        const int start = margin < 0 ? (fw - (gw + spacing + tw)) / 2 : margin;
        gx = layout == blGlyphLeft ? start : fw - start - gw;
        tx = layout == blGlyphLeft ? gx + gw + spacing : gx - spacing - tw;
        gy = (fh - gh) / 2;
        ty = (fh - th) / 2;
    } else {
        // The same sum with heights: a face of 40, glyph 16, spacing 4 and text 13 give start 3,
        // so the glyph on top has gy 3 and ty 23.
        const int start = margin < 0 ? (fh - (gh + spacing + th)) / 2 : margin;
        gy = layout == blGlyphTop ? start : fh - start - gh;
        ty = layout == blGlyphTop ? gy + gh + spacing : gy - spacing - th;
        gx = (fw - gw) / 2;
        tx = (fw - tw) / 2;
    }
    const int shift = down ? 1 : 0;
    if (hasGlyph) {
        // Disabled wins over pressed. A glyph with too few images falls back to the first, so one
        // with two images has no picture of its own for pressed.
        const int image = !enabled && FNumGlyphs >= 2 ? 1 : down && FNumGlyphs >= 3 ? 2 : 0;
        TCanvas& source = *FGlyph->Canvas();
        // Read from the first image and applied to whichever image is drawn, so all images must
        // share one background colour.
        const TColor transparent = source.Pixels(0, gh - 1);
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x) {
                const TColor pixel = source.Pixels(image * gw + x, y);
                if (pixel != transparent)
                    canvas.SetPixels(face.Left + gx + x + shift, face.Top + gy + y + shift, pixel);
            }
    }
    if (!plain.empty()) {
        // A clear brush keeps the text from painting a box over the face. Afterwards the style
        // becomes solid, whatever it was before; SetStyle leaves the colour alone.
        canvas.Brush()->SetStyle(bsClear);
        DrawAccelText(&canvas, face.Left + tx + shift, face.Top + ty + shift, caption);
        canvas.Brush()->SetStyle(bsSolid);
    }
}

// TBitBtn -------------------------------------------------------------------------------

TBitBtn::TBitBtn(TComponent* AOwner) : TGlyphButton(AOwner)
{
    // SetGlyph does not invalidate by itself, so repainting after a new picture depends on this
    // handler. Capturing this is sound because the bitmap belongs to the button's own FGlyph.
    FGlyph.Glyph()->OnChange = [this](TObject*) { Invalidate(); };
}

// Built once, on the first call. The defaults repeat the initial values of the fields, such as -1
// for the margin and 4 for the spacing, and must change with them.
TClass TBitBtn::StaticClassType()
{
    static const TClassInfo info(
        "TBitBtn", "Buttons", TButton::StaticClassType(), FactoryOf<TBitBtn>(),
        {
            Property("Glyph", TBitmapTypeInfo, &TBitBtn::Glyph, &TBitBtn::SetGlyph),
            Property("Kind", TBitBtnKindTypeInfo, &TBitBtn::Kind, &TBitBtn::SetKind, DefaultValue(bkCustom)),
            Property("Layout", TButtonLayoutTypeInfo, &TBitBtn::Layout, &TBitBtn::SetLayout,
                     DefaultValue(blGlyphLeft)),
            Property("Margin", IntegerTypeInfo, &TBitBtn::Margin, &TBitBtn::SetMargin, DefaultValue(-1)),
            Property("NumGlyphs", TNumGlyphsTypeInfo, &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs, DefaultValue(1)),
            Property("Spacing", IntegerTypeInfo, &TBitBtn::Spacing, &TBitBtn::SetSpacing, DefaultValue(4)),
        });
    return &info;
}

void TBitBtn::SetKind(TBitBtnKind value)
{
    // The upper check keeps the value within the eleven entries of Kinds, which it indexes below.
    if (value == FKind || value > bkAll)
        return;
    FKind = value;
    if (value != bkCustom) {
        const TKindInfo& kind = Kinds[value];
        SetCaption(kind.Caption);
        SetModalResult(kind.Result);
        // Set for both answers, so going from bkOK to bkCancel turns Default off as well as Cancel
        // on.
        SetDefault(value == bkOK || value == bkYes);
        SetCancel(value == bkCancel || value == bkNo);
        if (kind.Mark != TKindInfo::None) {
            PaintKindGlyph(*FGlyph.Glyph(), kind.Mark);
            FGlyph.SetNumGlyphs(2);
        }
    }
    // Needed for kinds without a mark and for bkCustom, which do not touch the glyph.
    Invalidate();
}






void TBitBtn::PaintFace(TRect face, bool down)
{
    TCanvas* canvas = Canvas();
    const bool enabled = EnabledWithParents(this);
    canvas->Font()->SetColor(enabled ? Font()->Color() : clGrayText);
    FGlyph.Draw(*canvas, face, Caption(), enabled, down);
}

// TSpeedButton --------------------------------------------------------------------------

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGlyphButton(AOwner)
{
    // Replaces the whole set from TControl; leaving out csSetCaption stops the caption from
    // following the name.
    SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks});
    SetBounds(0, 0, 25, 25);
    FGlyph.Glyph()->OnChange = [this](TObject*) { Invalidate(); };
}

TClass TSpeedButton::StaticClassType()
{
    static const TClassInfo info(
        "TSpeedButton", "Buttons", TGraphicControl::StaticClassType(), FactoryOf<TSpeedButton>(),
        TPublishedList()
            .Inherited({"Caption", "Enabled", "Font"})
            .Add(Property("Glyph", TBitmapTypeInfo, &TSpeedButton::Glyph, &TSpeedButton::SetGlyph))
            .Add(Property("Layout", TButtonLayoutTypeInfo, &TSpeedButton::Layout, &TSpeedButton::SetLayout,
                          DefaultValue(blGlyphLeft)))
            .Add(Property("Margin", IntegerTypeInfo, &TSpeedButton::Margin, &TSpeedButton::SetMargin,
                          DefaultValue(-1)))
            .Add(Property("NumGlyphs", TNumGlyphsTypeInfo, &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs,
                          DefaultValue(1)))
            .Inherited({"ParentFont", "ParentShowHint", "ShowHint"})
            .Add(Property("Spacing", IntegerTypeInfo, &TSpeedButton::Spacing, &TSpeedButton::SetSpacing,
                          DefaultValue(4)))
            .Inherited({"Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .List());
    return &info;
}






void TSpeedButton::SetPressed(bool value)
{
    // MouseMove calls this for each move while held, so without the check every move would
    // repaint.
    if (value == FPressed)
        return;
    FPressed = value;
    Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    // Set before the inherited handler, so code run from there already sees Pressed() true;
    // MouseUp likewise clears it first.
    if (button == mbLeft && EnabledWithParents(this))
        SetPressed(true);
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseMove(TShiftState shift, int16_t x, int16_t y)
{
    // Held down, it shows pressed only while the mouse is over it.
    if (MouseCapture() && shift.Contains(ssLeft))
        SetPressed(ClientRect().Contains(x, y));
    TGraphicControl::MouseMove(shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    if (button == mbLeft)
        SetPressed(false);
    TGraphicControl::MouseUp(button, shift, x, y);
}

void TSpeedButton::Paint()
{
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->Rectangle(r);
    // Leaves the one-pixel outline uncovered: a 25 by 25 button goes on with 1 to 24. Pressed
    // swaps the edge colours, putting the shadow at top and left so that the button looks sunken.
    r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    if (FPressed)
        Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
    else
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(r);
    const bool enabled = EnabledWithParents(this);
    canvas->Font()->SetColor(enabled ? Font()->Color() : clGrayText);
    FGlyph.Draw(*canvas, r, Caption(), enabled, FPressed);
}

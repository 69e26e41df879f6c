/*
 * Runs a button that can click once or stay down as one of a group. FPressed follows the mouse
 * during a press, while FDown is the lasting state, and Paint combines the two. MouseDown starts
 * tracking, MouseMove updates the pressed look, and MouseUp ends tracking, changes FDown for a
 * grouped button and then clicks. A group has no object of its own: it is the speed buttons under
 * one parent with the same non-zero GroupIndex, found by walking the parent's controls.
 */
#include "platform/controls/Buttons.h"

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner)
{
    // It clicks from its own release, after its Down state has changed.
    SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks});
    SetBounds(0, 0, 25, 25);
    // A change inside the glyph does not pass through a setter here, so the handler asks for the
    // repaint.
    FGlyph.OnChange = [this](TObject*) { Invalidate(); };
}

// The handler captures this. It is cleared before the glyph is destroyed, so nothing the glyph
// does then can reach a control that is half gone.
TSpeedButton::~TSpeedButton() { FGlyph.OnChange = nullptr; }

TClass TSpeedButton::StaticClassType()
{
    static const TClassInfo info(
        "TSpeedButton", "Buttons", TGraphicControl::StaticClassType(), FactoryOf<TSpeedButton>(),
        TPublishedList()
            .Add(Property("AllowAllUp", BooleanTypeInfo, &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp,
                          DefaultValue(0)))
            .Add(Property("GroupIndex", IntegerTypeInfo, &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex,
                          DefaultValue(0)))
            .Add(Property("Down", BooleanTypeInfo, &TSpeedButton::Down, &TSpeedButton::SetDown, DefaultValue(0)))
            .Inherited({"Caption", "Enabled", "Font"})
            .Add(Property("Glyph", TBitmapTypeInfo, &TSpeedButton::Glyph, &TSpeedButton::SetGlyph))
            .Add(Property("Layout", TButtonLayoutTypeInfo, &TSpeedButton::Layout, &TSpeedButton::SetLayout,
                          DefaultValue(blGlyphLeft)))
            .Add(Property("Margin", IntegerTypeInfo, &TSpeedButton::Margin, &TSpeedButton::SetMargin, DefaultValue(-1)))
            .Add(Property("NumGlyphs", TNumGlyphsTypeInfo, &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs,
                          DefaultValue(1)))
            .Inherited({"ParentFont", "ParentShowHint", "ShowHint"})
            .Add(Property("Spacing", IntegerTypeInfo, &TSpeedButton::Spacing, &TSpeedButton::SetSpacing,
                          DefaultValue(4)))
            .Inherited({"Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .List());
    return &info;
}

// Writes the field of the other buttons directly; going through their setters would make each one
// walk the group again.
void TSpeedButton::SetAllowAllUp(bool value)
{
    if (value == FAllowAllUp)
        return;
    FAllowAllUp = value;
    // The whole group follows.
    if (FGroupIndex != 0 && Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
                other && other != this && other->FGroupIndex == FGroupIndex)
                other->FAllowAllUp = value;
}

void TSpeedButton::SetGroupIndex(int16_t value)
{
    if (value == FGroupIndex)
        return;
    FGroupIndex = value;
    // A button outside a group cannot stay down, so index 0 brings it up. One that moves to
    // another group while down stays down and releases the button that was down there.
    if (FGroupIndex == 0 && FDown) {
        FDown = false;
        Invalidate();
    } else if (FDown) {
        ReleaseOthers();
    }
}

// Without AllowAllUp, a click on the button that is down asks for false and changes nothing,
// though MouseUp still calls Click. While csLoading is set the refusal is lifted, so a value being
// loaded can take effect.
void TSpeedButton::SetDown(bool value)
{
    if (FGroupIndex == 0)
        value = false;
    if (value == FDown)
        return;
    // In a group without AllowAllUp a button goes up only when another goes down.
    if (FDown && !FAllowAllUp && !ComponentState().Contains(csLoading))
        return;
    FDown = value;
    Invalidate();
    if (FDown)
        ReleaseOthers();
}

// Clears FDown directly because SetDown(false) would refuse to raise a button in a group without
// AllowAllUp.
void TSpeedButton::ReleaseOthers()
{
    if (!Parent())
        return;
    for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
            other && other != this && other->FGroupIndex == FGroupIndex && other->FDown) {
            other->FDown = false;
            other->Invalidate();
        }
}

void TSpeedButton::Click() { TGraphicControl::Click(); }

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button != mbLeft || !IsEnabledChain(this))
        return;
    // FTracking lasts until the left button is released; FPressed may go off and on as the pointer
    // leaves and returns.
    FTracking = true;
    FPressed = true;
    Invalidate();
}

void TSpeedButton::MouseMove(TShiftState shift, int16_t x, int16_t y)
{
    TGraphicControl::MouseMove(shift, x, y);
    if (!FTracking)
        return;
    bool inside = ClientRect().Contains(x, y);
    // Repaints only when the pointer crosses the edge, not on every move.
    if (inside != FPressed) {
        FPressed = inside;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    TGraphicControl::MouseUp(button, shift, x, y);
    if (button != mbLeft || !FTracking)
        return;
    // Both flags are cleared before SetDown and Click, so code run by the click finds the press
    // finished and Down at its new value.
    FTracking = false;
    bool inside = ClientRect().Contains(x, y);
    FPressed = false;
    Invalidate();
    if (!inside)
        return;
    if (FGroupIndex != 0)
        SetDown(!FDown);
    Click();
}

void TSpeedButton::Paint()
{
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    // A press looks the same whether or not the button was already down.
    bool sunk = FPressed || FDown;
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->Rectangle(r);
    r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    if (sunk) {
        Frame3D(canvas, r, clBtnShadow, clBtnFace, 1);
    } else {
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
        // A second frame inside the first gives a raised button a thicker edge. Frame3D shrinks r,
        // so at 25 by 25 the face runs from 3 to 22 when raised and from 2 to 23 when sunk.
        Frame3D(canvas, r, clBtnFace, clBtnShadow, 1);
    }
    if (FDown && !FPressed) {
        // A button that stays down shows a checkered face.
        TColor light = ColorToRGB(clBtnHighlight), face = ColorToRGB(clBtnFace);
        // Neighbouring pixels differ in the parity of x + y: (3, 3) gets the face colour and (4,
        // 3) the light one. This comes before the glyph, which is drawn over it.
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                canvas->SetPixels(x, y, (x + y) % 2 ? light : face);
    }
    canvas->Font()->SetColor(Font()->Color());
    // The order decides: disabled wins over the rest, and a press under way wins over the lasting
    // down state.
    TButtonState state = !IsEnabledChain(this) ? bsDisabled : FPressed ? bsDown : FDown ? bsExclusive : bsUp;
    FGlyph.Paint(canvas, r, Caption(), state);
}

// The push button: pressing by mouse and keyboard, the default button's outline, and the
// modal result it gives its form.
#include "platform/controls/StdCtrls.h"

#include "platform/controls/Forms.h"
#include "platform/win/VirtualKeys.h"

TClass TButtonControl::StaticClassType()
{
    // The static is built on the first call, after the parent's info that its arguments ask for,
    // so the order in which files initialise does not matter.
    static const TClassInfo info("TButtonControl", "StdCtrls", TWinControl::StaticClassType(),
                                 FactoryOf<TButtonControl>(), {});
    return &info;
}

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner)
{
    // A second quick press clicks again, as a push button of the window system does.
    SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption});
    SetBounds(0, 0, 89, 33);
    SetTabStop(true);
    SetColor(clBtnFace);
}

TClass TButton::StaticClassType()
{
    static const TClassInfo info(
        "TButton", "StdCtrls", TButtonControl::StaticClassType(), FactoryOf<TButton>(),
        TPublishedList()
            .Add(Property("Cancel", BooleanTypeInfo, &TButton::Cancel, &TButton::SetCancel, DefaultValue(0)))
            .Inherited({"Caption"})
            .Add(Property("Default", BooleanTypeInfo, &TButton::Default, &TButton::SetDefault, DefaultValue(0)))
            .Inherited({"DragCursor", "DragMode", "Enabled", "Font"})
            .Add(Property("ModalResult", SmallintTypeInfo, &TButton::ModalResult, &TButton::SetModalResult,
                          DefaultValue(0)))
            .Inherited({"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible",
                        "OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                        "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .Default("TabStop", 1)
            .List());
    return &info;
}

// Stores the flag and asks for a repaint; Paint then decides whether the outline shows.
void TButton::SetDefault(bool value)
{
    if (value == FDefault)
        return;
    FDefault = value;
    Invalidate();
}

void TButton::Click()
{
    // The result first, so that a handler may still change it.
    if (FModalResult != mrNone)
        if (TCustomForm* form = GetParentForm())
            form->SetModalResult(FModalResult);
    // Runs even without a form or a modal result, so a plain button still clicks.
    TButtonControl::Click();
}

void TButton::AccelPressed(bool alone)
{
    // When the press is not this button's alone, it only moves the focus and nothing is clicked.
    if (alone)
        Click();
    else if (CanFocus())
        SetFocus();
}

void TButton::KeyDown(uint16_t& key, TShiftState shift)
{
    // Space only shows the button pressed; the click waits for KeyUp. Key repeat sets the same
    // flag again.
    if (key == VK_SPACE) {
        FDown = true;
        Invalidate();
    }
}

void TButton::KeyUp(uint16_t& key, TShiftState shift)
{
    // The FDown test ignores a Space that was pressed in another control and released here.
    if (key == VK_SPACE && FDown) {
        FDown = false;
        Invalidate();
        // Click comes last, with the button already up, so the handler's work does not leave it
        // looking pressed.
        Click();
    }
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    if (button == mbLeft) {
        if (CanFocus() && !Focused())
            SetFocus();
        FDown = true;
        Invalidate();
    }
    TButtonControl::MouseDown(button, shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    // FDown is already false here if MouseMove saw the mouse leave the button, so there is nothing
    // to redraw.
    if (button == mbLeft && FDown) {
        FDown = false;
        Invalidate();
    }
    TButtonControl::MouseUp(button, shift, x, y);
}

void TButton::MouseMove(TShiftState shift, int16_t x, int16_t y)
{
    // Held down, the button shows pressed only while the mouse is over it.
    if (MouseCapture()) {
        bool inside = ClientRect().Contains(x, y);
        // Repaints only on crossing the edge: dragging out clears FDown, dragging back in sets it
        // again.
        if (inside != FDown) {
            FDown = inside;
            Invalidate();
        }
    }
    TButtonControl::MouseMove(shift, x, y);
}

void TButton::Paint()
{
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    TCustomForm* form = GetParentForm();
    // The outline follows the focus among push buttons. With OK as Default and Cancel focused,
    // Cancel draws it and OK does not; with an edit box focused, OK draws it again.
    bool isDefault = FDefault || Focused();
    if (form && Focused() == false && form->ActiveControl() && dynamic_cast<TButton*>(form->ActiveControl()))
        isDefault = false;
    // A black outline, thicker for the button that Enter presses.
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->Rectangle(r);
    r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    if (isDefault) {
        // The clear brush keeps the second rectangle to its outline; solid is put back for the
        // fill below.
        canvas->Brush()->SetStyle(bsClear);
        canvas->Rectangle(r);
        canvas->Brush()->SetStyle(bsSolid);
        r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    // A pressed face gets one frame in shadow colour on both sides, a raised one two frames of
    // light and shadow.
    if (FDown)
        Frame3D(canvas, r, clBtnShadow, clBtnShadow, 1);
    else {
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
    }
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(r);
    // Virtual: TBitBtn replaces only this step and keeps the frame and focus mark drawn here.
    PaintFace(r, FDown);
    if (Focused()) {
        TRect focus{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
        PaintFocusRect(canvas, focus);
    }
}

void TButton::PaintFace(TRect face, bool down)
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetStyle(bsClear);
    // Measured without accelerator marks, because they take no room on screen; DrawAccelText still
    // gets the full caption.
    std::string plain = StripAccelChars(Caption());
    int tw = canvas->TextWidth(plain), th = canvas->TextHeight("0");
    // A 30-pixel text on a face 80 wide starts 25 from its left, or 26 when down, so the caption
    // moves with the press.
    int x = face.Left + (face.Width() - tw) / 2 + (down ? 1 : 0);
    int y = face.Top + (face.Height() - th) / 2 + (down ? 1 : 0);
    canvas->Font()->SetColor(IsEnabledChain(this) ? Font()->Color() : clGrayText);
    DrawAccelText(canvas, x, y, Caption());
    canvas->Brush()->SetStyle(bsSolid);
}

// The check box and the radio button: their states, how a click changes them, and their marks.
#include "platform/controls/StdCtrls.h"

// Starts as a tab stop 97 by 17 in size, which leaves 2 pixels above the 13-pixel mark.
TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner)
{
    // A second quick press toggles again.
    SetControlStyle(ControlStyle() - TControlStyle{csDoubleClicks});
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

TClass TCustomCheckBox::StaticClassType()
{
    static const TClassInfo info("TCustomCheckBox", "StdCtrls", TButtonControl::StaticClassType(),
                                 FactoryOf<TCustomCheckBox>(), {});
    return &info;
}

// The one place where a state change turns into a click. The new state is stored before the click,
// so a handler already reads it.
void TCustomCheckBox::SetState(TCheckBoxState value)
{
    if (value == FState)
        return;
    FState = value;
    Invalidate();
    // Loading a form sets states without clicks. FInClick stops recursion: a handler that sets the
    // state again changes and repaints the box but causes no second click.
    if (!ComponentState().Contains(csLoading) && !FInClick) {
        FInClick = true;
        try {
            // Named with its class on purpose: the virtual Click would toggle the state again.
            TButtonControl::Click();
        } catch (...) {
            // Cleared on an exception too, or later state changes would never click again.
            FInClick = false;
            throw;
        }
        FInClick = false;
    }
}

// With AllowGrayed the cycle is unchecked, checked, grayed, unchecked; without it a box that was
// set to grayed still leaves that state on the next click.
void TCustomCheckBox::Toggle()
{
    switch (FState) {
    case cbUnchecked: SetState(cbChecked); break;
    case cbChecked: SetState(FAllowGrayed ? cbGrayed : cbUnchecked); break;
    case cbGrayed: SetState(cbUnchecked); break;
    }
}

void TCustomCheckBox::Click()
{
    // The focus moves first, so the click's handlers run after the focus change.
    if (CanFocus() && !Focused())
        SetFocus();
    // The state change clicks; a click that changes nothing clicks on its own.
    TCheckBoxState before = FState;
    Toggle();
    // A radio button that is already checked, for instance, keeps its state in Toggle, so SetState
    // makes no click and this one stands in.
    if (FState == before)
        TButtonControl::Click();
}

void TCustomCheckBox::AccelPressed(bool alone)
{
    // A shared accelerator only moves the focus here and leaves the state alone.
    if (alone)
        Click();
    else if (CanFocus())
        SetFocus();
}

void TCustomCheckBox::KeyPress(char& key)
{
    // Space acts as soon as its character arrives, unlike TButton, which waits for the key's
    // release.
    if (key == ' ')
        Click();
}

void TCustomCheckBox::PaintMark(TRect box)
{
    TCanvas* canvas = Canvas();
    canvas->Pen()->SetColor(clWindowFrame);
    // Grayed differs from checked by colours alone: a face-coloured box and a shadow-coloured
    // cross.
    canvas->Brush()->SetColor(FState == cbGrayed ? clBtnFace : clWindow);
    canvas->Rectangle(box);
    if (FState == cbUnchecked)
        return;
    canvas->Pen()->SetColor(FState == cbGrayed ? clBtnShadow : clWindowText);
    // The cross of a Windows 3.1 check box.
    canvas->MoveTo(box.Left + 2, box.Top + 2);
    // In a 13-pixel box at 0, 0 this stroke runs from 2, 2 towards 11, 11, and the other from 10,
    // 2 towards 1, 11.
    canvas->LineTo(box.Right - 2, box.Bottom - 2);
    canvas->MoveTo(box.Right - 3, box.Top + 2);
    canvas->LineTo(box.Left + 1, box.Bottom - 2);
}

void TCustomCheckBox::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    constexpr int size = 13;
    int top = (Height() - size) / 2;
    // The alignment is that of the text: right-justified text has the mark at its left.
    bool markLeft = FAlignment == taRightJustify;
    TRect box = markLeft ? Bounds(0, top, size, size) : Bounds(Width() - size, top, size, size);
    // Virtual, so the radio button changes the mark while background, caption and focus mark stay
    // shared.
    PaintMark(box);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->SetColor(IsEnabledChain(this) ? Font()->Color() : clGrayText);
    int th = canvas->TextHeight("0");
    // Text at the right starts at 13 + 4 = 17, otherwise at the left edge.
    int x = markLeft ? size + 4 : 0;
    int y = (Height() - th) / 2;
    DrawAccelText(canvas, x, y, Caption());
    if (Focused()) {
        // The focus mark encloses the text only, one pixel wider on each side, so the width is
        // taken without accelerator marks.
        int tw = canvas->TextWidth(StripAccelChars(Caption()));
        PaintFocusRect(canvas, TRect{x - 1, y, x + tw + 1, y + th});
    }
    canvas->Brush()->SetStyle(bsSolid);
}

TClass TCheckBox::StaticClassType()
{
    static const TClassInfo info(
        "TCheckBox", "StdCtrls", TCustomCheckBox::StaticClassType(), FactoryOf<TCheckBox>(),
        TPublishedList()
            .Add(Property("Alignment", TAlignmentTypeInfo, &TCheckBox::Alignment, &TCheckBox::SetAlignment,
                          DefaultValue(taRightJustify)))
            .Add(Property("AllowGrayed", BooleanTypeInfo, &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed,
                          DefaultValue(0)))
            .Inherited({"Caption"})
            .Add(Property("Checked", BooleanTypeInfo, &TCheckBox::Checked, &TCheckBox::SetChecked, DefaultValue(0)))
            .Inherited({"Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor", "ParentCtl3D",
                        "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"})
            .Add(Property("State", TCheckBoxStateTypeInfo, &TCheckBox::State, &TCheckBox::SetState,
                          DefaultValue(cbUnchecked)))
            .Inherited({"TabOrder", "TabStop", "Visible", "OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
                        "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .Default("TabStop", 1)
            .List());
    return &info;
}

// TRadioButton ---------------------------------------------------------------------------------

void TRadioButton::Toggle()
{
    // A radio button is checked by a click, never cleared by one.
    if (FState == cbChecked)
        return;
    // The group is the radio buttons directly on the same parent. The others are cleared before
    // this one is checked, so this method never leaves two checked at once, even while handlers
    // run.
    if (Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i)); other && other != this)
                other->SetChecked(false);
    SetChecked(true);
}

// Layout and caption come from the base class, which calls back the PaintMark below.
void TRadioButton::Paint() { TCustomCheckBox::Paint(); }

void TRadioButton::PaintMark(TRect box)
{
    TCanvas* canvas = Canvas();
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Brush()->SetColor(clWindow);
    // A circle of the 13 x 13 box, drawn by rows.
    int cx = box.Left + 6, cy = box.Top + 6;
    for (int y = -6; y <= 6; ++y)
        for (int x = -6; x <= 6; ++x) {
            // The squared distance from the centre picks the part: 26 to 42 is the ring, less is
            // the inside, and more is left as background. So 6, 0 (36) is ring, 5, 0 (25) inside
            // and 6, 3 (45) outside. When checked, up to 6 is the dot, which takes in 2, 1 (5) but
            // not 2, 2 (8).
            int d = x * x + y * y;
            if (d <= 42 && d >= 26)
                canvas->SetPixels(cx + x, cy + y, ColorToRGB(clWindowFrame));
            else if (d < 26)
                canvas->SetPixels(cx + x, cy + y, ColorToRGB(FState == cbChecked && d <= 6 ? clWindowText : clWindow));
        }
}

TClass TRadioButton::StaticClassType()
{
    // State and AllowGrayed, published by TCheckBox, are left out, so Checked is the property that
    // holds a radio button's state.
    static const TClassInfo info(
        "TRadioButton", "StdCtrls", TCustomCheckBox::StaticClassType(), FactoryOf<TRadioButton>(),
        TPublishedList()
            .Add(Property("Alignment", TAlignmentTypeInfo, &TRadioButton::Alignment, &TRadioButton::SetAlignment,
                          DefaultValue(taRightJustify)))
            .Inherited({"Caption"})
            .Add(Property("Checked", BooleanTypeInfo, &TRadioButton::Checked, &TRadioButton::SetChecked,
                          DefaultValue(0)))
            .Inherited({"Color",       "Ctl3D",       "DragCursor",  "DragMode",       "Enabled",    "Font",
                        "ParentColor", "ParentCtl3D", "ParentFont",  "ParentShowHint", "PopupMenu",  "ShowHint",
                        "TabOrder",    "TabStop",     "Visible",     "OnClick",        "OnDblClick", "OnDragDrop",
                        "OnDragOver",  "OnEndDrag",   "OnEnter",     "OnExit",         "OnKeyDown",  "OnKeyPress",
                        "OnKeyUp",     "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .Default("TabStop", 1)
            .List());
    return &info;
}

// A windowed control's messages: the mouse passed on to the graphic child under it, the
// keyboard with the form's dialog keys and open menu list, the focus, and the wheel.
#include "platform/controls/Controls.h"

#include "platform/controls/ControlsInternal.h"
#include "platform/controls/Forms.h"
#include "platform/win/VirtualKeys.h"

using controls_internal::CaptureControl;

// Hands the message straight to WndProc, the same entry that ChildMouse uses for a graphic child.
void TWinControl::MainWndProc(TMessage& message) { WndProc(message); }

// Mouse messages are offered to ChildMouse before the switch, so a graphic child gets them ahead
// of this control. Whatever no case takes falls through to TControl::Dispatch.
void TWinControl::Dispatch(TMessage& message)
{
    // The messages of a move, which come by the hundred when many children move as a batch,
    // are the control's own: straight there.
    if (message.Msg == WM_MOVE || message.Msg == WM_SIZE) {
        TControl::Dispatch(message);
        return;
    }
    if (message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST && ChildMouse(message))
        return;
    switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        TWMKey m{message};
        WMKeyDown(m);
        return;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        TWMKey m{message};
        WMKeyUp(m);
        return;
    }
    case WM_CHAR: {
        TWMKey m{message};
        WMChar(m);
        return;
    }
    case WM_SYSCHAR: {
        TWMKey m{message};
        WMSysChar(m);
        return;
    }
    case WM_SETFOCUS: WMSetFocus(message); return;
    case WM_KILLFOCUS: WMKillFocus(message); return;
    case WM_PAINT: WMPaint(message); return;
    case WM_MOUSEWHEEL: WMMouseWheel(message); return;
    // With the handle zeroed, DefaultHandler no longer calls DefWindowProc for a window that is
    // gone.
    case WM_NCDESTROY: FHandle = 0; return;
    case CM_ENTER: DoEnter(); return;
    case CM_EXIT: DoExit(); return;
    default: TControl::Dispatch(message);
    }
}

// True means a child has handled the message and Dispatch must stop; false leaves it to this
// control.
bool TWinControl::ChildMouse(TMessage& message)
{
    // Mouse messages over a graphic child (or for the one holding the mouse) are its own.
    TControl* child = nullptr;
    // While a control holds the mouse there is no hit test. If the holder is not a child of this
    // control, child stays null and the message is handled here.
    if (CaptureControl && CaptureControl->Parent() == this)
        child = CaptureControl;
    else if (!CaptureControl) {
        // The int16_t casts keep negative coordinates: 0xFFFB is -5, not 65531.
        TControl* at = ControlAtPos(TPoint{int16_t(message.LParamLo()), int16_t(message.LParamHi())});
        if (at && !dynamic_cast<TWinControl*>(at))
            child = at;
    }
    if (!child)
        return false;
    // A copy is sent, so the caller's message keeps its own coordinates and takes back only the
    // Result.
    TMessage forwarded = message;
    // The child sees the point from its own corner: (50, 30) over a child at (40, 20) arrives as
    // (10, 10).
    int16_t x = int16_t(message.LParamLo()) - child->Left(), y = int16_t(message.LParamHi()) - child->Top();
    forwarded.LParam = MakeLong(uint16_t(x), uint16_t(y));
    child->WndProc(forwarded);
    message.Result = forwarded.Result;
    return true;
}

void TWinControl::DefaultHandler(TMessage& message)
{
    if (FHandle)
        message.Result = DefWindowProc(FHandle, message);
}

void TWinControl::WMKeyDown(TWMKey& message)
{
    // A local copy, handed to the event by reference so that a handler can change the key or set
    // it to 0.
    uint16_t key = message.CharCode();
    TShiftState shift = KeyboardShiftState();
    // Cleared at each key down; otherwise a skip left by a key that sent no WM_CHAR would swallow
    // the next typed character.
    FSkipChar = false;
    // An open menu list has the keyboard; a key it moves or chooses with types nothing.
    if (TCustomForm* form = GetParentForm(); form && form->MenuDropDown()) {
        FSkipChar = form->MenuListKey(key);
        return;
    }
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
    // A handler that set the key to 0 has used it up, so the WM_CHAR that follows is dropped too.
    if (key == 0) {
        FSkipChar = true;
        return;
    }
    bool dialogKey = key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE;
    // WantsKey lets a control keep Tab, Enter or Esc for itself, before the form can take them as
    // dialog keys.
    if (dialogKey && !WantsKey(key)) {
        if (TCustomForm* form = GetParentForm(); form && form->DialogKey(key, shift)) {
            FSkipChar = true;
            return;
        }
    }
    KeyDown(key, shift);
    // System keys go on to the default handling even when KeyDown has set key to 0.
    if (message.Message.Msg == WM_SYSKEYDOWN)
        DefaultHandler(message.Message);
}

void TWinControl::WMKeyUp(TWMKey& message)
{
    // No menu check here: releases reach OnKeyUp even while a menu list is open.
    uint16_t key = message.CharCode();
    TShiftState shift = KeyboardShiftState();
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
    if (key)
        KeyUp(key, shift);
}

void TWinControl::WMChar(TWMKey& message)
{
    // The flag drops one character only, and is tested before the menu so that a key the list has
    // used does not also reach it as a character.
    if (FSkipChar) {
        FSkipChar = false;
        return;
    }
    char key = char(message.CharCode());
    if (TCustomForm* form = GetParentForm(); form && form->MenuDropDown()) {
        form->MenuListChar(key, false);
        return;
    }
    if (OnKeyPress)
        OnKeyPress(this, key);
    if (key)
        KeyPress(key);
}

void TWinControl::WMSysChar(TWMKey& message)
{
    // An open menu list takes the character first, then the form's DialogChar; only what both
    // leave goes to the default handling.
    TCustomForm* form = GetParentForm();
    if (form && form->MenuDropDown()) {
        form->MenuListChar(char(message.CharCode()), true);
        return;
    }
    if (form && form->DialogChar(char(message.CharCode())))
        return;
    DefaultHandler(message.Message);
}

void TWinControl::WMMouseWheel(TMessage& message)
{
    // The low word of WParam is read as signed, so both wheel directions survive. An unused turn
    // goes to the parent, whose result becomes this one's; without a parent Result is left as it
    // was.
    if (DoMouseWheel(int16_t(message.WParam), KeyboardShiftState()))
        message.Result = 1;
    else if (Parent())
        message.Result = Parent()->Perform(message.Msg, message.WParam, message.LParam);
}

// Empty here: WMKeyDown calls it last, after the menu list, the event handler and the dialog keys.
void TWinControl::KeyDown(uint16_t& key, TShiftState shift) {}
void TWinControl::KeyUp(uint16_t& key, TShiftState shift) {}
void TWinControl::KeyPress(char& key) {}

void TWinControl::WMSetFocus(TMessage& message)
{
    // The form is told which control has the focus, except when the control is itself that form.
    if (TCustomForm* form = GetParentForm(); form && form != this)
        form->FocusControl(this);
    Invalidate();
}

void TWinControl::WMKillFocus(TMessage& message) { Invalidate(); }

// Reached through CM_ENTER, not WM_SETFOCUS, which only tells the form and repaints.
void TWinControl::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit)
        OnExit(this);
}

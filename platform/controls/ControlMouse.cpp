// A control's messages and the mouse: the dispatch to the message handlers, presses, clicks
// and double clicks, and the control that holds the mouse.
#include "platform/controls/Controls.h"

#include "platform/controls/ControlsInternal.h"
#include "platform/win/VirtualKeys.h"

namespace controls_internal {

// Carries a message from Perform or a window through WndProc, which drops input for a disabled
// control, to Dispatch and its handlers. Mouse messages branch off to DispatchMouse, and plain
// presses and releases of the three buttons meet in HandleMouse, which turns them into MouseDown,
// Click and MouseUp. A press and its release are linked by two pieces of state: the csClicked flag
// in the control and this pointer, shared by all controls, to the one that holds the mouse. The
// pointer is needed because a windowless control captures through its parent's window, which alone
// would not tell which control is meant.
constinit TControl* CaptureControl = nullptr;

} // namespace controls_internal

using controls_internal::CaptureControl;

TShiftState KeysToShiftState(uint16_t keys)
{
    TShiftState shift;
    if (keys & MK_SHIFT)
        shift.Include(ssShift);
    if (keys & MK_CONTROL)
        shift.Include(ssCtrl);
    if (keys & MK_LBUTTON)
        shift.Include(ssLeft);
    if (keys & MK_RBUTTON)
        shift.Include(ssRight);
    if (keys & MK_MBUTTON)
        shift.Include(ssMiddle);
    // The MK_ bits of a mouse message have none for Alt, so its state is asked of the keyboard. A
    // negative result means the key is down.
    if (GetKeyState(VK_MENU) < 0)
        shift.Include(ssAlt);
    return shift;
}

TShiftState KeyboardShiftState() { return KeysToShiftState(MouseKeys()); }

// Runs the handlers before it returns, without the message queue. Result starts at 0, so a message
// that is dropped or that no handler answers gives 0.
intptr_t TControl::Perform(uint16_t msg, uint16_t wParam, intptr_t lParam)
{
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

// Input is stopped before Dispatch, so the handlers need no test of their own for Enabled. Other
// messages, such as size and move, still reach a disabled control.
void TControl::WndProc(TMessage& message)
{
    bool mouse = message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST;
    // A disabled control takes no mouse or key input.
    if (!FEnabled && (mouse || (message.Msg >= WM_KEYFIRST && message.Msg <= WM_KEYLAST)))
        return;
    Dispatch(message);
}

void TControl::Dispatch(TMessage& message)
{
    if (message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST) {
        DispatchMouse(message);
        return;
    }
    switch (message.Msg) {
    case WM_SIZE: {
        TWMSize m{message};
        WMSize(m);
        return;
    }
    case WM_MOVE: {
        TWMMove m{message};
        WMMove(m);
        return;
    }
    case WM_NCHITTEST: {
        TWMNCHitTest m{message};
        WMNCHitTest(m);
        return;
    }
    default: DefaultHandler(message);
    }
}

void TControl::DispatchMouse(TMessage& message)
{
    switch (message.Msg) {
    case WM_MOUSEMOVE: {
        TWMMouse m{message};
        WMMouseMove(m);
        return;
    }
    case WM_LBUTTONDOWN: {
        TWMMouse m{message};
        WMLButtonDown(m);
        return;
    }
    case WM_LBUTTONUP: {
        TWMMouse m{message};
        WMLButtonUp(m);
        return;
    }
    case WM_LBUTTONDBLCLK: {
        TWMMouse m{message};
        WMLButtonDblClk(m);
        return;
    }
    case WM_RBUTTONDOWN: {
        TWMMouse m{message};
        WMRButtonDown(m);
        return;
    }
    // Right and middle double clicks share one path. Without csDoubleClicks the second press is an
    // ordinary one; with it, MouseDown gets ssDouble, but DblClick is not called, as that belongs
    // to the left button.
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
        TWMMouse m{message};
        TMouseButton button = message.Msg == WM_RBUTTONDBLCLK ? mbRight : mbMiddle;
        if (!FControlStyle.Contains(csDoubleClicks))
            HandleMouse(m, button, true);
        else {
            if (FControlStyle.Contains(csCaptureMouse))
                SetMouseCapture(true);
            MouseDown(button, KeysToShiftState(m.Keys()) + TShiftState{ssDouble}, m.XPos(), m.YPos());
        }
        return;
    }
    case WM_RBUTTONUP: {
        TWMMouse m{message};
        WMRButtonUp(m);
        return;
    }
    case WM_MBUTTONDOWN: {
        TWMMouse m{message};
        WMMButtonDown(m);
        return;
    }
    case WM_MBUTTONUP: {
        TWMMouse m{message};
        WMMButtonUp(m);
        return;
    }
    default: DefaultHandler(message);
    }
}

void TControl::WMMouseMove(TWMMouse& message)
{
    MouseMove(KeysToShiftState(message.Keys()), message.XPos(), message.YPos());
}

// A click is a left press and release on the same control, with the release inside its client
// area. The order on release is fixed: capture ends, then Click, then MouseUp.
void TControl::HandleMouse(TWMMouse& message, TMouseButton button, bool down)
{
    TShiftState shift = KeysToShiftState(message.Keys());
    int16_t x = message.XPos(), y = message.YPos();
    if (down) {
        // Taken before MouseDown runs, so the handler already finds the mouse held, and the
        // release arrives here even when the pointer has left the control.
        if (FControlStyle.Contains(csCaptureMouse))
            SetMouseCapture(true);
        if (button == mbLeft && FControlStyle.Contains(csClickEvents))
            FControlState.Include(csClicked);
        MouseDown(button, shift, x, y);
        return;
    }
    // Given up before Click, whose handler may open another window that needs the mouse.
    if (MouseCapture())
        SetMouseCapture(false);
    // The flag is read and cleared before Click runs, so a release handled inside that handler
    // cannot click again for the same press.
    bool clicked = button == mbLeft && FControlState.Contains(csClicked);
    FControlState.Exclude(csClicked);
    // With a client area of 75 by 25, a release at (80, 10) gives no Click, though MouseUp still
    // follows.
    if (clicked && ClientRect().Contains(x, y))
        Click();
    MouseUp(button, shift, x, y);
}

void TControl::WMLButtonDown(TWMMouse& message) { HandleMouse(message, mbLeft, true); }
void TControl::WMLButtonUp(TWMMouse& message) { HandleMouse(message, mbLeft, false); }
void TControl::WMRButtonDown(TWMMouse& message) { HandleMouse(message, mbRight, true); }
void TControl::WMRButtonUp(TWMMouse& message) { HandleMouse(message, mbRight, false); }
void TControl::WMMButtonDown(TWMMouse& message) { HandleMouse(message, mbMiddle, true); }
void TControl::WMMButtonUp(TWMMouse& message) { HandleMouse(message, mbMiddle, false); }

void TControl::WMLButtonDblClk(TWMMouse& message)
{
    // Without csDoubleClicks the second press is a press like the first.
    if (!FControlStyle.Contains(csDoubleClicks)) {
        WMLButtonDown(message);
        return;
    }
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    // DblClick comes before the press is reported. This path does not set csClicked, so the
    // release that ends a double click brings MouseUp without a second Click.
    DblClick();
    MouseDown(mbLeft, KeysToShiftState(message.Keys()) + TShiftState{ssDouble}, message.XPos(), message.YPos());
}

// Empty here because a control without a window has its bounds set directly; windowed controls
// override both to read them from their window.
void TControl::WMSize(TWMSize& message) {}
void TControl::WMMove(TWMMove& message) {}
void TControl::WMNCHitTest(TWMNCHitTest& message) { DefaultHandler(message.Message); }

// The event is tested first because calling an empty std::function throws. An override that leaves
// out the inherited call silences the event.
void TControl::MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int16_t x, int16_t y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

// A windowless control borrows its parent's window, and Handle creates that window if it does not
// exist yet. Without a parent just the pointer is set. Releasing does nothing unless this control
// is the holder, so one control cannot end another's capture.
void TControl::SetMouseCapture(bool value)
{
    auto* self = dynamic_cast<TWinControl*>(this);
    TWinControl* window = self ? self : FParent;
    if (value) {
        CaptureControl = this;
        if (window)
            SetCapture(window->Handle());
    } else if (CaptureControl == this) {
        CaptureControl = nullptr;
        ReleaseCapture();
    }
}

bool TControl::MouseCapture() const { return CaptureControl == this; }

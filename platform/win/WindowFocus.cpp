// The focus, the active window and the mouse capture.
#include "platform/win/WinUser.h"

#include "platform/win/WinUserInternal.h"

using namespace winuser_internal;

// Keeps the focus, the active top-level window and the capture as three handles in the shared
// state. SetFocus activates the window's top-level window before it moves the focus, and
// SetActiveWindow drops a focus that lay inside the window losing activity. Both store the new
// handle before they send messages, and compare it again afterwards, since a handler may have
// changed it.
HWND SetFocus(HWND window)
{
    TWindowSystem& s = System();
    HWND old = s.Focus;
    if (window && !Find(window))
        return 0;
    if (window) {
        HWND top = GetTopLevelWindow(window);
        if (s.Active != top)
            SetActiveWindow(top);
        // The activation messages may have destroyed the window.
        if (!IsWindow(window))
            return old;
    }
    if (s.Focus == window)
        return old;
    HWND losing = s.Focus;
    s.Focus = window;
    if (losing)
        SendMessage(losing, WM_KILLFOCUS, window, 0);
    if (window && s.Focus == window)
        SendMessage(window, WM_SETFOCUS, losing, 0);
    return old;
}

HWND GetFocus() { return System().Focus; }

HWND SetActiveWindow(HWND window)
{
    TWindowSystem& s = System();
    HWND old = s.Active;
    window = GetTopLevelWindow(window);
    if (window == old)
        return old;
    s.Active = window;
    if (window) {
        BringWindowToTop(window);
        Notify(window, [&](TWindowObserver& o) { o.WindowActivated(window); });
    }
    if (old) {
        if (IsWithin(s.Focus, old))
            s.Focus = 0;
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, window);
    }
    if (window && s.Active == window)
        SendMessage(window, WM_ACTIVATE, WA_ACTIVE, old);
    return old;
}

HWND GetActiveWindow() { return System().Active; }

HWND SetCapture(HWND window)
{
    TWindowSystem& s = System();
    HWND old = s.Capture;
    // A handle that names no window ends the capture instead of being stored.
    s.Capture = Find(window) ? window : 0;
    return old;
}

void ReleaseCapture() { System().Capture = 0; }

HWND GetCapture() { return System().Capture; }

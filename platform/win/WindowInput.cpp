// Mouse and keyboard input: the window under a point, routing to the capture, the focus or
// the window clicked (with double clicks and frame dragging), key states and input sources.
#include "platform/win/WinUser.h"

#include "platform/win/SystemMetrics.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/WinUserInternal.h"

#include <chrono>
#include <cstdlib>

using namespace winuser_internal;

namespace {

// Turns queued mouse and key entries into messages for a particular window. PostMouseInput and
// PostKeyInput only append entries that name no window; RouteMouse and RouteKey choose it when an
// entry is taken, so the capture, focus and window order of that moment count. A mouse entry first
// updates the button states, then feeds a running frame drag or goes to the capture window or the
// one WindowFromPoint finds, as a client or non-client message. When routing answers false, the
// entry has no window to go to.
HWND ChildFromPoint(TWindow& parent, TPoint screen)
{
    TPoint client = ScreenToClient(parent.Handle, screen);
    TRect clientRect = GetClientRect(parent.Handle);
    if (!clientRect.Contains(client.X, client.Y))
        return parent.Handle;
    // Children are stored bottom first, so the walk runs backwards: the topmost visible child
    // containing the point decides, and siblings beneath it are not tried.
    for (auto it = parent.Children.rbegin(); it != parent.Children.rend(); ++it) {
        TWindow* child = Find(*it);
        if (!child || !(child->Style & WS_VISIBLE) || !child->Bounds.Contains(client.X, client.Y))
            continue;
        // A disabled window takes no input, nor do its children: the click stays with the parent.
        if (child->Style & WS_DISABLED)
            return parent.Handle;
        return ChildFromPoint(*child, screen);
    }
    return parent.Handle;
}

// Keeps the message's distance from WM_MOUSEMOVE, which works because the non-client mouse
// messages follow WM_NCMOUSEMOVE in the same order.
uint16_t NonClientMessage(uint16_t msg) { return uint16_t(msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE); }

void Track(TPoint screen)
{
    TTracking& t = System().Tracking;
    TWindow* w = Find(t.Window);
    if (!w)
        return;
    int dx = screen.X - t.Start.X, dy = screen.Y - t.Start.Y;
    // Each move starts again from the bounds at the press, so limiting the size on one move leaves
    // nothing behind for the next.
    TRect b = t.StartBounds;
    switch (t.Code) {
    case HTCAPTION: b = OffsetRect(b, dx, dy); break;
    case HTLEFT: b.Left += dx; break;
    case HTRIGHT: b.Right += dx; break;
    case HTTOP: b.Top += dy; break;
    case HTBOTTOM: b.Bottom += dy; break;
    case HTTOPLEFT:
        b.Left += dx;
        b.Top += dy;
        break;
    case HTTOPRIGHT:
        b.Right += dx;
        b.Top += dy;
        break;
    case HTBOTTOMLEFT:
        b.Left += dx;
        b.Bottom += dy;
        break;
    case HTBOTTOMRIGHT:
        b.Right += dx;
        b.Bottom += dy;
        break;
    default: return;
    }
    // A window is never sized below its frame, nor turned inside out.
    int minW = w->Frame.Left + w->Frame.Right, minH = w->Frame.Top + w->Frame.Bottom;
    // The dragged edge gives way and the opposite one stays. With frame widths of 4 and 4 and a
    // window from 100 to 300, a left edge dragged to 310 is put back at 292.
    if (b.Width() < minW) {
        if (b.Left != t.StartBounds.Left)
            b.Left = b.Right - minW;
        else
            b.Right = b.Left + minW;
    }
    if (b.Height() < minH) {
        if (b.Top != t.StartBounds.Top)
            b.Top = b.Bottom - minH;
        else
            b.Bottom = b.Top + minH;
    }
    MoveWindow(t.Window, int16_t(b.Left), int16_t(b.Top), int16_t(b.Width()), int16_t(b.Height()));
}

} // namespace

namespace winuser_internal {

// Gives a mouse entry its window and message; false when it goes nowhere.
bool RouteMouse(TEntry& entry)
{
    TWindowSystem& s = System();
    s.Cursor = entry.Screen;
    uint16_t msg = entry.Msg.Message.Msg;
    // Done before any return below, so the button states stay right even when the message reaches
    // no window.
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: s.KeysDown[VK_LBUTTON] = true; break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: s.KeysDown[VK_RBUTTON] = true; break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: s.KeysDown[VK_MBUTTON] = true; break;
    case WM_LBUTTONUP: s.KeysDown[VK_LBUTTON] = false; break;
    case WM_RBUTTONUP: s.KeysDown[VK_RBUTTON] = false; break;
    case WM_MBUTTONUP: s.KeysDown[VK_MBUTTON] = false; break;
    }
    // A drag consumes every mouse entry: moves reposition the window, the left button's release
    // ends the drag, and the rest are dropped.
    if (s.Tracking.Window) {
        if (msg == WM_MOUSEMOVE)
            Track(entry.Screen);
        else if (msg == WM_LBUTTONUP) {
            s.Tracking = {};
            ReleaseCapture();
        }
        return false;
    }
    HWND target = s.Capture ? s.Capture : WindowFromPoint(entry.Screen);
    if (!target)
        return false;
    TMessage& m = entry.Msg.Message;
    int16_t hit = HTCLIENT;
    // With a capture no hit test is sent and the answer stays HTCLIENT, even for a point outside
    // the window.
    if (!s.Capture)
        hit =
            int16_t(SendMessage(target, WM_NCHITTEST, 0, MakeLong(uint16_t(entry.Screen.X), uint16_t(entry.Screen.Y))));
    if (!IsWindow(target) || hit == HTNOWHERE || hit == HTERROR || hit == HTTRANSPARENT)
        return false;
    bool press = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK ||
                 msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
    if (press && !s.Capture) {
        HWND top = GetTopLevelWindow(target);
        if (top != s.Active)
            SetActiveWindow(top);
        // Activation runs window procedures, which may have destroyed the target.
        if (!IsWindow(target))
            return false;
    }
    entry.Msg.Window = target;
    if (hit == HTCLIENT && (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN)) {
        TLastPress& last = s.LastPress;
        TWindow* w = Find(target);
        auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(entry.Time - last.Time).count();
        // The metrics give the full size of an area centred on the first press, hence the halves:
        // a metric of 4 allows 2 pixels either way.
        bool near = std::abs(entry.Screen.X - last.Screen.X) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                    std::abs(entry.Screen.Y - last.Screen.Y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        // The limit itself is too late: at 500 milliseconds a gap of 499 counts and 500 does not.
        // A negative gap, possible when presses are stamped by different clocks, never counts.
        if (w && (w->ClassStyle & CS_DBLCLKS) && last.Window == target && last.Msg == msg && near && gap >= 0 &&
            gap < s.DoubleClickTime) {
            // The step from press to double click is the same for all three buttons.
            m.Msg = uint16_t(msg + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN));
            last = {}; // a third press starts again
        } else {
            last = TLastPress{target, msg, entry.Screen, entry.Time};
        }
    }
    if (hit == HTCLIENT) {
        TPoint client = ScreenToClient(target, entry.Screen);
        // Coordinates can be negative under a capture; the cast keeps their low 16 bits, so -5
        // travels as 0xFFFB.
        m.LParam = MakeLong(uint16_t(client.X), uint16_t(client.Y));
    } else {
        m.Msg = NonClientMessage(msg);
        // The hit code replaces the key flags, and the point stays in screen coordinates.
        m.WParam = uint16_t(hit);
        m.LParam = MakeLong(uint16_t(entry.Screen.X), uint16_t(entry.Screen.Y));
    }
    return true;
}

bool RouteKey(TEntry& entry)
{
    TWindowSystem& s = System();
    TMessage& m = entry.Msg.Message;
    bool down = m.Msg == WM_KEYDOWN || m.Msg == WM_SYSKEYDOWN;
    bool up = m.Msg == WM_KEYUP || m.Msg == WM_SYSKEYUP;
    // Recorded even if no window takes the key; WM_CHAR changes no state. The mask keeps the index
    // within the 256 entries.
    if (down || up)
        s.KeysDown[m.WParam & 0xFF] = down;
    HWND target = s.Focus ? s.Focus : s.Active;
    if (!target || !IsWindowEnabled(target))
        return false;
    entry.Msg.Window = target;
    return true;
}

} // namespace winuser_internal

HWND WindowFromPoint(TPoint screen)
{
    for (HWND handle : System().TopLevels) {
        TWindow* w = Find(handle);
        if (!w || !(w->Style & WS_VISIBLE) || (w->Style & WS_MINIMIZE) || !w->Bounds.Contains(screen.X, screen.Y))
            continue;
        // A disabled window (the owner of a modal one) swallows the point.
        if (w->Style & WS_DISABLED)
            return 0;
        return ChildFromPoint(*w, screen);
    }
    return 0;
}

void PostMouseInput(uint16_t msg, TPoint screen, uint16_t keys)
{
    PostMouseInput(msg, screen, keys, std::chrono::steady_clock::now());
}

void PostMouseInput(uint16_t msg, TPoint screen, uint16_t keys, TInputTime time)
{
    System().Queue.push_back(TEntry{TEntryKind::ekMouse, TMsg{0, TMessage{msg, keys, 0, 0}}, screen, time});
}

void SetDoubleClickTime(uint16_t milliseconds) { System().DoubleClickTime = milliseconds; }

uint16_t GetDoubleClickTime() { return System().DoubleClickTime; }

void PostKeyInput(uint16_t msg, uint16_t code, int32_t keyData)
{
    // Key entries carry no point or time, as RouteKey reads neither.
    System().Queue.push_back(TEntry{TEntryKind::ekKey, TMsg{0, TMessage{msg, code, keyData, 0}}, {}, {}});
}

// -128 sets the sign bit, which callers test with a comparison below zero.
int16_t GetKeyState(uint16_t virtualKey) { return System().KeysDown[virtualKey & 0xFF] ? int16_t(-128) : int16_t(0); }

TPoint GetCursorPos() { return System().Cursor; }

uint16_t MouseKeys()
{
    // Routing updates these states as entries are taken, so input still waiting in the queue does
    // not show here.
    const auto& down = System().KeysDown;
    uint16_t keys = 0;
    if (down[VK_LBUTTON])
        keys |= MK_LBUTTON;
    if (down[VK_RBUTTON])
        keys |= MK_RBUTTON;
    if (down[VK_MBUTTON])
        keys |= MK_MBUTTON;
    if (down[VK_SHIFT])
        keys |= MK_SHIFT;
    if (down[VK_CONTROL])
        keys |= MK_CONTROL;
    return keys;
}

void AddInputSource(TInputSource* source)
{
    auto& list = System().Sources;
    // Adding a source again keeps its old place in the asking order.
    if (!Contains(list, source))
        list.push_back(source);
}

void RemoveInputSource(TInputSource* source) { std::erase(System().Sources, source); }

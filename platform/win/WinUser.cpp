#include "platform/win/WinUser.h"

#include "platform/vcl/SysUtils.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

namespace {

struct TWindow {
    HWND Handle = 0;
    HWND Parent = 0;
    HWND Owner = 0;
    TWindowProcedure* Proc = nullptr;
    uint32_t Style = 0;
    uint16_t ClassStyle = 0;
    TRect Bounds;
    TRect Frame;
    std::string Text;
    std::vector<HWND> Children; // bottom of the order first
    TRect Update;               // top-level windows: what needs painting
    bool NeedsPaint = false;
};

enum class TEntryKind : uint8_t { ekPosted, ekMouse, ekKey };

struct TEntry {
    TEntryKind Kind = TEntryKind::ekPosted;
    TMsg Msg;
    TPoint Screen;
    std::chrono::steady_clock::time_point Time;
};

// The last press, which a second one may make a double click.
struct TLastPress {
    HWND Window = 0;
    uint16_t Msg = 0;
    TPoint Screen;
    std::chrono::steady_clock::time_point Time;
};

// Dragging at a non-client answer: the window follows the mouse until the button is up.
struct TTracking {
    HWND Window = 0;
    int16_t Code = HTNOWHERE;
    TPoint Start;
    TRect StartBounds;
};

// Where a window's client area shows on its top-level window: what invalidating part of it
// needs, kept for the window last asked about, since an arrangement of children asks for one
// parent hundreds of times in a row. Valid while Layout is the window system's.
struct TClientOnTop {
    HWND Window = 0;
    uint64_t Layout = 0;
    TWindow* Top = nullptr;
    bool Visible = false; // the window and every ancestor
    TPoint Offset;        // of the client origin from the top-level window's corner
    TRect Shown;          // the part of the client area within the top-level window
};

struct TWindowSystem {
    // Indexed by handle, grown as handles are handed out: every message, paint request and
    // coordinate mapping finds its windows with one look each.
    std::vector<std::unique_ptr<TWindow>> Windows;
    std::vector<HWND> TopLevels; // top of the order first
    HWND LastHandle = 0;
    std::deque<TEntry> Queue;
    HWND Focus = 0, Active = 0, Capture = 0;
    TTracking Tracking;
    std::vector<TWindowObserver*> Observers;
    std::vector<TInputSource*> Sources;
    bool Exhausted = false; // the last wait found that no input can come
    std::array<bool, 256> KeysDown{};
    TPoint Cursor;
    TLastPress LastPress;
    uint16_t DoubleClickTime = 500;
    // Counts the changes of any window's place, frame or visibility and the windows that
    // came or went.
    uint64_t Layout = 1;
    TClientOnTop LastClientOnTop;
};

TWindowSystem& System()
{
    static TWindowSystem system;
    return system;
}

void LayoutChanged() { ++System().Layout; }

// Handle 0 names no window: its slot stays empty.
TWindow* Find(HWND handle)
{
    const auto& windows = System().Windows;
    return handle < windows.size() ? windows[handle].get() : nullptr;
}

TWindow& Require(HWND handle)
{
    TWindow* window = Find(handle);
    if (!window)
        throw EInvalidOperation("Invalid window handle " + std::to_string(handle));
    return *window;
}

template <typename F>
void Notify(HWND window, F&& tell)
{
    TWindow* w = Find(window);
    if (!w || w->Parent)
        return;
    // A copy: an observer may remove itself.
    std::vector<TWindowObserver*> observers = System().Observers;
    for (TWindowObserver* observer : observers)
        tell(*observer);
}

TRect Union(const TRect& a, const TRect& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom)};
}

// The screen position of the window's top-left corner (frame included).
TPoint WindowOrigin(const TWindow& window)
{
    if (!window.Parent)
        return TPoint{window.Bounds.Left, window.Bounds.Top};
    TPoint client = ClientToScreen(window.Parent, TPoint{0, 0});
    return TPoint{client.X + window.Bounds.Left, client.Y + window.Bounds.Top};
}

template <typename T>
bool Contains(const std::vector<T>& list, T item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool IsWithin(HWND window, HWND ancestor)
{
    for (TWindow* w = Find(window); w; w = Find(w->Parent))
        if (w->Handle == ancestor)
            return true;
    return false;
}

// Where a window's client area lies on the screen, whether it shows (itself and every
// ancestor visible) and its top-level window: one walk up its parents, since every paint
// request needs all three.
struct TPlacement {
    TWindow* Top = nullptr;
    TPoint ClientOrigin;
    bool Visible = true;
};

TPlacement PlacementOf(TWindow& window)
{
    TPlacement place;
    for (TWindow* w = &window; w; w = Find(w->Parent)) {
        place.Visible = place.Visible && (w->Style & WS_VISIBLE);
        place.ClientOrigin.X += w->Bounds.Left + w->Frame.Left;
        place.ClientOrigin.Y += w->Bounds.Top + w->Frame.Top;
        place.Top = w->Parent ? nullptr : w;
    }
    return place;
}

TRect ClientRectOf(const TWindow& w)
{
    int width = w.Bounds.Width() - w.Frame.Left - w.Frame.Right;
    int height = w.Bounds.Height() - w.Frame.Top - w.Frame.Bottom;
    return TRect{0, 0, std::max(width, 0), std::max(height, 0)};
}

// Adds a rectangle of the top-level window (within it) to what it must paint. Always
// inlined: as a call it takes the rectangle through memory, which costs a paint request
// during an arrangement as much again (bench/elastic).
[[gnu::always_inline]] inline void AddToUpdate(TWindow& top, TRect local)
{
    if (local.IsEmpty())
        return;
    bool was = top.NeedsPaint;
    top.Update = Union(top.Update, local);
    top.NeedsPaint = true;
    if (!was && (top.Style & WS_VISIBLE))
        Notify(top.Handle, [&](TWindowObserver& o) { o.WindowNeedsPainting(top.Handle); });
}

// Adds a rectangle given in screen coordinates to what the top-level window must paint.
void InvalidateOnTop(TWindow* top, const TRect& screen)
{
    if (top)
        AddToUpdate(*top, IntersectRect(OffsetRect(screen, -top->Bounds.Left, -top->Bounds.Top),
                                        TRect{0, 0, top->Bounds.Width(), top->Bounds.Height()}));
}

const TClientOnTop& ClientOnTop(HWND window)
{
    TWindowSystem& s = System();
    TClientOnTop& c = s.LastClientOnTop;
    if (c.Window == window && c.Layout == s.Layout)
        return c;
    c = TClientOnTop{window, s.Layout};
    if (TWindow* w = Find(window)) {
        const TPlacement place = PlacementOf(*w);
        c.Visible = place.Visible;
        if ((c.Top = place.Top)) {
            c.Offset = TPoint{place.ClientOrigin.X - c.Top->Bounds.Left, place.ClientOrigin.Y - c.Top->Bounds.Top};
            c.Shown = IntersectRect(ClientRectOf(*w), Bounds(-c.Offset.X, -c.Offset.Y, c.Top->Bounds.Width(),
                                                             c.Top->Bounds.Height()));
        }
    }
    return c;
}

// Invalidates a rectangle given in screen coordinates on the top-level window of window.
void InvalidateScreenRect(HWND window, const TRect& screen)
{
    if (TWindow* w = Find(window))
        InvalidateOnTop(PlacementOf(*w).Top, screen);
}

void InvalidateWhole(HWND window)
{
    if (IsWindowVisible(window))
        InvalidateScreenRect(window, GetWindowRect(window));
}

HWND ChildFromPoint(TWindow& parent, TPoint screen)
{
    TPoint client = ScreenToClient(parent.Handle, screen);
    TRect clientRect = GetClientRect(parent.Handle);
    if (!clientRect.Contains(client.X, client.Y))
        return parent.Handle;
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

uint16_t NonClientMessage(uint16_t msg) { return uint16_t(msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE); }

void Track(TPoint screen)
{
    TTracking& t = System().Tracking;
    TWindow* w = Find(t.Window);
    if (!w)
        return;
    int dx = screen.X - t.Start.X, dy = screen.Y - t.Start.Y;
    TRect b = t.StartBounds;
    switch (t.Code) {
    case HTCAPTION: b = OffsetRect(b, dx, dy); break;
    case HTLEFT: b.Left += dx; break;
    case HTRIGHT: b.Right += dx; break;
    case HTTOP: b.Top += dy; break;
    case HTBOTTOM: b.Bottom += dy; break;
    case HTTOPLEFT: b.Left += dx; b.Top += dy; break;
    case HTTOPRIGHT: b.Right += dx; b.Top += dy; break;
    case HTBOTTOMLEFT: b.Left += dx; b.Bottom += dy; break;
    case HTBOTTOMRIGHT: b.Right += dx; b.Bottom += dy; break;
    default: return;
    }
    // A window is never sized below its frame, nor turned inside out.
    int minW = w->Frame.Left + w->Frame.Right, minH = w->Frame.Top + w->Frame.Bottom;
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

// Gives a mouse entry its window and message; false when it goes nowhere.
bool RouteMouse(TEntry& entry)
{
    TWindowSystem& s = System();
    s.Cursor = entry.Screen;
    uint16_t msg = entry.Msg.Message.Msg;
    switch (msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: s.KeysDown[VK_LBUTTON] = true; break;
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: s.KeysDown[VK_RBUTTON] = true; break;
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: s.KeysDown[VK_MBUTTON] = true; break;
    case WM_LBUTTONUP: s.KeysDown[VK_LBUTTON] = false; break;
    case WM_RBUTTONUP: s.KeysDown[VK_RBUTTON] = false; break;
    case WM_MBUTTONUP: s.KeysDown[VK_MBUTTON] = false; break;
    }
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
    if (!s.Capture)
        hit = int16_t(SendMessage(target, WM_NCHITTEST, 0,
                                  MakeLong(uint16_t(entry.Screen.X), uint16_t(entry.Screen.Y))));
    if (!IsWindow(target) || hit == HTNOWHERE || hit == HTERROR || hit == HTTRANSPARENT)
        return false;
    bool press = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN ||
                 msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
    if (press && !s.Capture) {
        HWND top = GetTopLevelWindow(target);
        if (top != s.Active)
            SetActiveWindow(top);
        if (!IsWindow(target))
            return false;
    }
    entry.Msg.Window = target;
    if (hit == HTCLIENT && (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN)) {
        TLastPress& last = s.LastPress;
        TWindow* w = Find(target);
        auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(entry.Time - last.Time).count();
        bool near = std::abs(entry.Screen.X - last.Screen.X) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                    std::abs(entry.Screen.Y - last.Screen.Y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        if (w && (w->ClassStyle & CS_DBLCLKS) && last.Window == target && last.Msg == msg && near && gap >= 0 &&
            gap < s.DoubleClickTime) {
            m.Msg = uint16_t(msg + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN));
            last = {}; // a third press starts again
        } else {
            last = TLastPress{target, msg, entry.Screen, entry.Time};
        }
    }
    if (hit == HTCLIENT) {
        TPoint client = ScreenToClient(target, entry.Screen);
        m.LParam = MakeLong(uint16_t(client.X), uint16_t(client.Y));
    } else {
        m.Msg = NonClientMessage(msg);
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
    if (down || up)
        s.KeysDown[m.WParam & 0xFF] = down;
    HWND target = s.Focus ? s.Focus : s.Active;
    if (!target || !IsWindowEnabled(target))
        return false;
    entry.Msg.Window = target;
    return true;
}

bool NextPaint(TMsg& msg)
{
    TWindowSystem& s = System();
    for (HWND handle : s.TopLevels) {
        TWindow* w = Find(handle);
        if (w && w->NeedsPaint && (w->Style & WS_VISIBLE)) {
            msg.Window = handle;
            msg.Message = TMessage{WM_PAINT, 0, 0, 0};
            return true;
        }
    }
    return false;
}

void DestroyTree(HWND handle)
{
    TWindow* w = Find(handle);
    if (!w)
        return;
    SendMessage(handle, WM_DESTROY, 0, 0);
    if (!(w = Find(handle)))
        return;
    std::vector<HWND> children = w->Children;
    for (HWND child : children)
        DestroyTree(child);
    SendMessage(handle, WM_NCDESTROY, 0, 0);
}

} // namespace

HWND CreateWindowEx(const TCreateParams& params)
{
    TWindowSystem& s = System();
    if (params.Parent && !Find(params.Parent))
        throw EInvalidOperation("Parent window does not exist");
    HWND handle = s.LastHandle;
    for (int tries = 0;; ++tries) {
        if (tries == 0xFFFF)
            throw EOutOfResources("Error creating window: no window handle left");
        handle = handle == 0xFFFF ? 1 : HWND(handle + 1);
        if (!Find(handle))
            break;
    }
    s.LastHandle = handle;
    auto window = std::make_unique<TWindow>();
    window->Handle = handle;
    window->Parent = params.Parent;
    window->Owner = params.Parent ? HWND(0) : params.Owner;
    window->Proc = params.Proc;
    window->Style = params.Style | (params.Parent ? uint32_t(WS_CHILD) : 0u);
    window->ClassStyle = params.ClassStyle;
    window->Bounds = params.Bounds;
    window->Frame = params.Frame;
    window->Text = params.Text;
    if (s.Windows.size() <= handle)
        s.Windows.resize(size_t(handle) + 1);
    s.Windows[handle] = std::move(window);
    LayoutChanged();
    if (params.Parent)
        Find(params.Parent)->Children.push_back(handle);
    else
        s.TopLevels.insert(s.TopLevels.begin(), handle);
    if (params.Style & WS_VISIBLE) {
        InvalidateWhole(handle);
        Notify(handle, [&](TWindowObserver& o) { o.WindowShown(handle); });
    }
    return handle;
}

bool DestroyWindow(HWND handle)
{
    TWindowSystem& s = System();
    if (!Find(handle))
        return false;
    bool topLevel = !Find(handle)->Parent;
    if (topLevel)
        Notify(handle, [&](TWindowObserver& o) { o.WindowDestroyed(handle); });
    if (IsWindowVisible(handle) && !topLevel)
        InvalidateScreenRect(handle, GetWindowRect(handle));
    DestroyTree(handle);

    // Gather the whole tree before the records go.
    std::vector<HWND> gone{handle};
    for (size_t i = 0; i < gone.size(); ++i)
        if (TWindow* w = Find(gone[i]))
            gone.insert(gone.end(), w->Children.begin(), w->Children.end());
    HWND owner = 0;
    if (TWindow* w = Find(handle)) {
        owner = w->Owner;
        if (TWindow* parent = Find(w->Parent)) {
            // From the end: child windows usually go newest first.
            auto& siblings = parent->Children;
            auto it = std::find(siblings.rbegin(), siblings.rend(), handle);
            if (it != siblings.rend())
                siblings.erase(std::next(it).base());
        }
    }
    bool wasActive = false;
    for (HWND h : gone) {
        if (s.Focus == h)
            s.Focus = 0;
        if (s.Capture == h)
            s.Capture = 0;
        if (s.Tracking.Window == h)
            s.Tracking = {};
        if (s.Active == h) {
            s.Active = 0;
            wasActive = true;
        }
        std::erase(s.TopLevels, h);
        s.Windows[h].reset();
    }
    LayoutChanged();
    std::erase_if(s.Queue, [&](const TEntry& e) { return e.Msg.Window && Contains(gone, e.Msg.Window); });
    // The owner of an active window that goes becomes active again, as a dialog's owner does.
    if (wasActive && IsWindowVisible(owner))
        SetActiveWindow(owner);
    return true;
}

bool IsWindow(HWND window) { return Find(window) != nullptr; }

HWND GetParent(HWND window)
{
    TWindow* w = Find(window);
    return w ? w->Parent : 0;
}

HWND GetWindowOwner(HWND window)
{
    TWindow* w = Find(window);
    return w ? w->Owner : 0;
}

HWND GetTopLevelWindow(HWND window)
{
    TWindow* w = Find(window);
    while (w && w->Parent)
        w = Find(w->Parent);
    return w ? w->Handle : 0;
}

TWindowProcedure* GetWindowProc(HWND window)
{
    TWindow* w = Find(window);
    return w ? w->Proc : nullptr;
}

uint32_t GetWindowStyle(HWND window)
{
    TWindow* w = Find(window);
    return w ? w->Style : 0;
}

void SetWindowStyle(HWND window, uint32_t style)
{
    TWindow& w = Require(window);
    // Visibility, enabling and minimising go through their own calls and messages.
    constexpr uint32_t kept = WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_CHILD;
    w.Style = (w.Style & kept) | (style & ~kept);
    LayoutChanged();
    InvalidateWhole(window);
}

void SetWindowFrame(HWND window, const TRect& frame)
{
    TWindow& w = Require(window);
    if (w.Frame == frame)
        return;
    w.Frame = frame;
    LayoutChanged();
    InvalidateWhole(window);
    TRect client = GetClientRect(window);
    SendMessage(window, WM_SIZE, SIZE_RESTORED, MakeLong(uint16_t(client.Right), uint16_t(client.Bottom)));
}

bool ShowWindow(HWND window, int16_t command)
{
    TWindow* w = Find(window);
    if (!w)
        return false;
    bool wasVisible = w->Style & WS_VISIBLE;
    bool show = command != SW_HIDE;
    bool minimize = command == SW_MINIMIZE || command == SW_SHOWMINIMIZED;
    bool wasMinimized = w->Style & WS_MINIMIZE;
    if (show != wasVisible) {
        if (!show)
            InvalidateWhole(window); // what it covered in its parent
        SendMessage(window, WM_SHOWWINDOW, show, 0);
        if (!(w = Find(window)))
            return wasVisible;
        w->Style = show ? (w->Style | WS_VISIBLE) : (w->Style & ~WS_VISIBLE);
        LayoutChanged();
        if (!show) {
            TWindowSystem& s = System();
            if (IsWithin(s.Focus, window))
                s.Focus = 0;
            if (IsWithin(s.Capture, window))
                s.Capture = 0;
        }
    }
    if (show && (minimize != wasMinimized || command == SW_RESTORE)) {
        w->Style = minimize ? (w->Style | WS_MINIMIZE) : (w->Style & ~WS_MINIMIZE);
        LayoutChanged();
        if (minimize != wasMinimized) {
            TRect client = GetClientRect(window);
            SendMessage(window, WM_SIZE, minimize ? SIZE_MINIMIZED : SIZE_RESTORED,
                        MakeLong(uint16_t(client.Right), uint16_t(client.Bottom)));
        }
    }
    if (!(w = Find(window)))
        return wasVisible;
    if (show && !wasVisible) {
        InvalidateWhole(window);
        Notify(window, [&](TWindowObserver& o) { o.WindowShown(window); });
    } else if (!show && wasVisible) {
        Notify(window, [&](TWindowObserver& o) { o.WindowHidden(window); });
    } else if (show && minimize != wasMinimized) {
        Notify(window, [&](TWindowObserver& o) { o.WindowMoved(window); });
    }
    return wasVisible;
}

bool IsWindowVisible(HWND window)
{
    TWindow* w = Find(window);
    if (!w)
        return false;
    for (; w; w = Find(w->Parent))
        if (!(w->Style & WS_VISIBLE))
            return false;
    return true;
}

bool IsIconic(HWND window)
{
    TWindow* w = Find(window);
    return w && (w->Style & WS_MINIMIZE);
}

bool EnableWindow(HWND window, bool enable)
{
    TWindow* w = Find(window);
    if (!w)
        return false;
    bool wasDisabled = w->Style & WS_DISABLED;
    if (wasDisabled != !enable) {
        w->Style = enable ? (w->Style & ~WS_DISABLED) : (w->Style | WS_DISABLED);
        TWindowSystem& s = System();
        if (!enable && IsWithin(s.Focus, window))
            s.Focus = 0;
        SendMessage(window, WM_ENABLE, enable, 0);
    }
    return wasDisabled;
}

bool IsWindowEnabled(HWND window)
{
    TWindow* w = Find(window);
    if (!w)
        return false;
    for (; w; w = Find(w->Parent))
        if (w->Style & WS_DISABLED)
            return false;
    return true;
}

bool MoveWindow(HWND window, int16_t x, int16_t y, int16_t width, int16_t height)
{
    TWindow* w = Find(window);
    if (!w)
        return false;
    TRect bounds = Bounds(x, y, std::max<int16_t>(width, 0), std::max<int16_t>(height, 0));
    if (bounds == w->Bounds)
        return true;
    TRect before = w->Bounds;
    bool visible = IsWindowVisible(window);
    if (visible && w->Parent)
        InvalidateScreenRect(window, GetWindowRect(window));
    w->Bounds = bounds;
    LayoutChanged();
    if (visible)
        InvalidateScreenRect(window, GetWindowRect(window));
    bool moved = before.Left != bounds.Left || before.Top != bounds.Top;
    bool sized = before.Width() != bounds.Width() || before.Height() != bounds.Height();
    if (moved)
        SendMessage(window, WM_MOVE, 0,
                    MakeLong(uint16_t(bounds.Left + w->Frame.Left), uint16_t(bounds.Top + w->Frame.Top)));
    if (sized && (w = Find(window))) {
        TRect client = GetClientRect(window);
        SendMessage(window, WM_SIZE, IsIconic(window) ? SIZE_MINIMIZED : SIZE_RESTORED,
                    MakeLong(uint16_t(client.Right), uint16_t(client.Bottom)));
    }
    Notify(window, [&](TWindowObserver& o) { o.WindowMoved(window); });
    return true;
}

TRect GetWindowRect(HWND window)
{
    TWindow* w = Find(window);
    if (!w)
        return {};
    TPoint origin = WindowOrigin(*w);
    return Bounds(origin.X, origin.Y, w->Bounds.Width(), w->Bounds.Height());
}

TRect GetClientRect(HWND window)
{
    TWindow* w = Find(window);
    return w ? ClientRectOf(*w) : TRect{};
}

TPoint ClientToScreen(HWND window, TPoint point)
{
    TWindow* w = Find(window);
    if (!w)
        return point;
    TPoint origin = WindowOrigin(*w);
    return TPoint{origin.X + w->Frame.Left + point.X, origin.Y + w->Frame.Top + point.Y};
}

TPoint ScreenToClient(HWND window, TPoint point)
{
    TPoint origin = ClientToScreen(window, TPoint{0, 0});
    return TPoint{point.X - origin.X, point.Y - origin.Y};
}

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

HWND GetTopWindow()
{
    const auto& tops = System().TopLevels;
    return tops.empty() ? 0 : tops.front();
}

HWND GetNextWindow(HWND window)
{
    const auto& tops = System().TopLevels;
    auto it = std::find(tops.begin(), tops.end(), window);
    return it == tops.end() || it + 1 == tops.end() ? 0 : *(it + 1);
}

void BringWindowToTop(HWND window)
{
    HWND top = GetTopLevelWindow(window);
    auto& tops = System().TopLevels;
    if (!top || tops.front() == top)
        return;
    std::erase(tops, top);
    tops.insert(tops.begin(), top);
    // Windows it owns stay above it.
    std::vector<HWND> owned;
    for (HWND h : tops)
        if (GetWindowOwner(h) == top)
            owned.push_back(h);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        std::erase(tops, *it);
        tops.insert(tops.begin(), *it);
    }
    InvalidateWhole(top);
}

void SetWindowText(HWND window, const std::string& text)
{
    TWindow* w = Find(window);
    if (!w || w->Text == text)
        return;
    w->Text = text;
    Notify(window, [&](TWindowObserver& o) { o.WindowTextChanged(window); });
}

std::string GetWindowText(HWND window)
{
    TWindow* w = Find(window);
    return w ? w->Text : std::string();
}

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
    if (window)
        BringWindowToTop(window);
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
    s.Capture = Find(window) ? window : 0;
    return old;
}

void ReleaseCapture() { System().Capture = 0; }

HWND GetCapture() { return System().Capture; }

void InvalidateRect(HWND window, const TRect* rect)
{
    if (!rect) {
        InvalidateWhole(window);
        return;
    }
    const TClientOnTop& c = ClientOnTop(window);
    if (c.Visible && c.Top)
        AddToUpdate(*c.Top, OffsetRect(IntersectRect(*rect, c.Shown), c.Offset.X, c.Offset.Y));
}

bool GetUpdateRect(HWND window, TRect& rect)
{
    TWindow* top = Find(GetTopLevelWindow(window));
    if (!top || !top->NeedsPaint)
        return false;
    rect = top->Update;
    return true;
}

void ValidateRect(HWND window)
{
    TWindow* top = Find(GetTopLevelWindow(window));
    if (!top || !top->NeedsPaint)
        return;
    TRect painted = top->Update;
    top->NeedsPaint = false;
    top->Update = {};
    HWND handle = top->Handle;
    Notify(handle, [&](TWindowObserver& o) { o.WindowPainted(handle, painted); });
}

void UpdateWindow(HWND window)
{
    HWND top = GetTopLevelWindow(window);
    TWindow* w = Find(top);
    if (!w || !w->NeedsPaint || !IsWindowVisible(top))
        return;
    TMsg msg{top, TMessage{WM_PAINT, 0, 0, 0}};
    DispatchMessage(msg);
}

bool PostMessage(HWND window, uint16_t msg, uint16_t wParam, intptr_t lParam)
{
    if (!Find(window))
        return false;
    System().Queue.push_back(TEntry{TEntryKind::ekPosted, TMsg{window, TMessage{msg, wParam, lParam, 0}}, {}});
    return true;
}

intptr_t SendMessage(HWND window, uint16_t msg, uint16_t wParam, intptr_t lParam)
{
    TMessage message{msg, wParam, lParam, 0};
    return SendMessage(window, message);
}

intptr_t SendMessage(HWND window, TMessage& message)
{
    TWindow* w = Find(window);
    if (!w)
        return 0;
    if (w->Proc)
        w->Proc->MainWndProc(message);
    else
        message.Result = DefWindowProc(window, message);
    return message.Result;
}

void PostQuitMessage(int16_t exitCode)
{
    System().Queue.push_back(TEntry{TEntryKind::ekPosted, TMsg{0, TMessage{WM_QUIT, uint16_t(exitCode), 0, 0}}, {}});
}

bool PeekMessage(TMsg& msg, bool remove)
{
    TWindowSystem& s = System();
    while (!s.Queue.empty()) {
        TEntry& front = s.Queue.front();
        if (front.Kind == TEntryKind::ekPosted) {
            msg = front.Msg;
            if (remove)
                s.Queue.pop_front();
            return true;
        }
        // Input is routed when it is taken, so that capture and focus set by the messages
        // before it count.
        TEntry entry = front;
        s.Queue.pop_front();
        bool routed = entry.Kind == TEntryKind::ekMouse ? RouteMouse(entry) : RouteKey(entry);
        if (!routed)
            continue;
        msg = entry.Msg;
        if (!remove)
            s.Queue.push_front(TEntry{TEntryKind::ekPosted, entry.Msg, {}});
        return true;
    }
    return NextPaint(msg);
}

void WaitMessage()
{
    TWindowSystem& s = System();
    TMsg msg;
    while (!PeekMessage(msg, false)) {
        // Newest first; a source that is exhausted stays so and is not asked again here.
        std::vector<TInputSource*> sources = s.Sources;
        bool any = false;
        for (auto it = sources.rbegin(); it != sources.rend() && !any; ++it) {
            if (!Contains(s.Sources, *it))
                continue;
            TInputState state = (*it)->PumpInput();
            if (state == TInputState::isDelivered)
                any = true;
            else if (state == TInputState::isIdle)
                any = true;
        }
        if (!any) {
            s.Exhausted = true;
            throw EInputExhausted("No more input can come: every window waits for input that no one will give");
        }
    }
    s.Exhausted = false;
}

bool InputExhausted() { return System().Exhausted; }

bool GetMessage(TMsg& msg)
{
    WaitMessage();
    PeekMessage(msg, true);
    return msg.Message.Msg != WM_QUIT;
}

intptr_t DispatchMessage(TMsg& msg)
{
    if (!msg.Window)
        return 0;
    intptr_t result = SendMessage(msg.Window, msg.Message);
    // A window that paints nothing must not be asked again and again.
    if (msg.Message.Msg == WM_PAINT)
        ValidateRect(msg.Window);
    return result;
}

intptr_t DefWindowProc(HWND window, TMessage& message)
{
    TWindow* w = Find(window);
    if (!w)
        return 0;
    switch (message.Msg) {
    case WM_NCHITTEST: {
        TPoint p{int16_t(message.LParamLo()), int16_t(message.LParamHi())};
        TRect r = GetWindowRect(window);
        if (!r.Contains(p.X, p.Y))
            return HTNOWHERE;
        TPoint c = ScreenToClient(window, p);
        if (GetClientRect(window).Contains(c.X, c.Y))
            return HTCLIENT;
        int x = p.X - r.Left, y = p.Y - r.Top;
        if ((w->Style & WS_THICKFRAME) && !(w->Style & WS_MINIMIZE)) {
            int edge = GetSystemMetrics(SM_CXFRAME);
            bool left = x < edge, right = x >= r.Width() - edge, top = y < edge, bottom = y >= r.Height() - edge;
            if (top && left) return HTTOPLEFT;
            if (top && right) return HTTOPRIGHT;
            if (bottom && left) return HTBOTTOMLEFT;
            if (bottom && right) return HTBOTTOMRIGHT;
            if (left) return HTLEFT;
            if (right) return HTRIGHT;
            if (top) return HTTOP;
            if (bottom) return HTBOTTOM;
        }
        if ((w->Style & WS_CAPTION) == WS_CAPTION && y >= w->Frame.Top - GetSystemMetrics(SM_CYCAPTION) &&
            y < w->Frame.Top) {
            int box = GetSystemMetrics(SM_CXSIZE);
            if ((w->Style & WS_SYSMENU) && x >= w->Frame.Left && x < w->Frame.Left + box)
                return HTSYSMENU;
            return HTCAPTION;
        }
        return HTBORDER;
    }
    case WM_NCLBUTTONDOWN: {
        int16_t code = int16_t(message.WParam);
        if (code == HTCAPTION || (code >= HTLEFT && code <= HTBOTTOMRIGHT)) {
            TWindowSystem& s = System();
            if (!w->Parent)
                SetActiveWindow(window);
            s.Tracking = TTracking{window, code, {int16_t(message.LParamLo()), int16_t(message.LParamHi())},
                                   Find(window)->Bounds};
            SetCapture(window);
        }
        return 0;
    }
    case WM_NCLBUTTONDBLCLK:
        if (int16_t(message.WParam) == HTSYSMENU)
            SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSKEYDOWN:
        if (message.WParam == VK_F4)
            SendMessage(GetTopLevelWindow(window), WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSCOMMAND:
        switch (message.WParam & 0xFFF0) {
        case SC_CLOSE: SendMessage(window, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
        case SC_RESTORE: ShowWindow(window, SW_RESTORE); break;
        }
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_ACTIVATE:
        if (message.WParam != WA_INACTIVE && !IsWithin(System().Focus, window))
            SetFocus(window);
        return 0;
    case WM_PAINT:
        ValidateRect(window);
        return 0;
    default:
        return 0;
    }
}

void PostMouseInput(uint16_t msg, TPoint screen, uint16_t keys)
{
    System().Queue.push_back(
        TEntry{TEntryKind::ekMouse, TMsg{0, TMessage{msg, keys, 0, 0}}, screen, std::chrono::steady_clock::now()});
}

void SetDoubleClickTime(uint16_t milliseconds) { System().DoubleClickTime = milliseconds; }

uint16_t GetDoubleClickTime() { return System().DoubleClickTime; }

void PostKeyInput(uint16_t msg, uint16_t code, int32_t keyData)
{
    System().Queue.push_back(TEntry{TEntryKind::ekKey, TMsg{0, TMessage{msg, code, keyData, 0}}, {}});
}

int16_t GetKeyState(uint16_t virtualKey)
{
    return System().KeysDown[virtualKey & 0xFF] ? int16_t(-128) : int16_t(0);
}

TPoint GetCursorPos() { return System().Cursor; }

uint16_t MouseKeys()
{
    const auto& down = System().KeysDown;
    uint16_t keys = 0;
    if (down[VK_LBUTTON]) keys |= MK_LBUTTON;
    if (down[VK_RBUTTON]) keys |= MK_RBUTTON;
    if (down[VK_MBUTTON]) keys |= MK_MBUTTON;
    if (down[VK_SHIFT]) keys |= MK_SHIFT;
    if (down[VK_CONTROL]) keys |= MK_CONTROL;
    return keys;
}

void AddWindowObserver(TWindowObserver* observer)
{
    auto& list = System().Observers;
    if (!Contains(list, observer))
        list.push_back(observer);
}

void RemoveWindowObserver(TWindowObserver* observer) { std::erase(System().Observers, observer); }

void AddInputSource(TInputSource* source)
{
    auto& list = System().Sources;
    if (!Contains(list, source))
        list.push_back(source);
}

void RemoveInputSource(TInputSource* source) { std::erase(System().Sources, source); }

void ResetWindowSystem()
{
    TWindowSystem& s = System();
    s = TWindowSystem{};
}

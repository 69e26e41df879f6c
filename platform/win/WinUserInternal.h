// The window system's state and the helpers its files share (windows, painting, focus, input,
// the queue and the default window procedure); no other file includes this.
#pragma once

#include "platform/win/WinUser.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

// Hidden: the window system's own names, not among those the library exports.
namespace [[gnu::visibility("hidden")]] winuser_internal {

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

// The screen position of a window's client origin, kept for the window last asked about:
// the children of one parent ask for their parent's in turn, each as it moves. Valid while
// Layout is the window system's.
struct TClientOrigin {
    HWND Window = 0;
    uint64_t Layout = 0;
    TPoint Origin;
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
    TClientOrigin LastClientOrigin;
};

// Never destroyed: whatever is torn down at exit (a module's application and its forms, in
// whatever order the process ends) still finds its windows.
inline TWindowSystem& System()
{
    static TWindowSystem& system = *new TWindowSystem;
    return system;
}

inline void LayoutChanged() { ++System().Layout; }

// Handle 0 names no window: its slot stays empty.
inline TWindow* Find(HWND handle)
{
    const auto& windows = System().Windows;
    return handle < windows.size() ? windows[handle].get() : nullptr;
}

// A message handed to a window found already: its procedure, or the default one.
inline intptr_t Deliver(TWindow& w, TMessage& message)
{
    if (w.Proc)
        w.Proc->MainWndProc(message);
    else
        message.Result = DefWindowProc(w.Handle, message);
    return message.Result;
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

template <typename T>
bool Contains(const std::vector<T>& list, T item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

inline bool IsWithin(HWND window, HWND ancestor)
{
    for (TWindow* w = Find(window); w; w = Find(w->Parent))
        if (w->Handle == ancestor)
            return true;
    return false;
}

inline TRect ClientRectOf(const TWindow& w)
{
    int width = w.Bounds.Width() - w.Frame.Left - w.Frame.Right;
    int height = w.Bounds.Height() - w.Frame.Top - w.Frame.Bottom;
    return TRect{0, 0, std::max(width, 0), std::max(height, 0)};
}

// In WindowPainting.cpp.
void InvalidateScreenRect(HWND window, const TRect& screen);
void InvalidateWhole(HWND window);

// In WindowInput.cpp, for the queue, which routes input when it is taken.
bool RouteMouse(TEntry& entry);
bool RouteKey(TEntry& entry);

} // namespace winuser_internal

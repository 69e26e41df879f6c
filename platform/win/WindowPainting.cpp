// Painting requests: what each top-level window must paint, gathered from every window in it,
// and the WM_PAINT that asks for it.
#include "platform/win/WinUser.h"

#include "platform/win/WinUserInternal.h"

#include <algorithm>

using namespace winuser_internal;

namespace {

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

// Adds a rectangle of the top-level window (within it) to what it must paint. Always
// inlined: as a call it takes the rectangle through memory, which costs a paint request
// during an arrangement as much again (bench/elastic).
[[gnu::always_inline]] inline void AddToUpdate(TWindow& top, TRect local)
{
    if (local.IsEmpty())
        return;
    bool was = top.NeedsPaint;
    top.Update = UnionRect(top.Update, local);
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
    c = TClientOnTop{};
    c.Window = window;
    c.Layout = s.Layout;
    if (TWindow* w = Find(window)) {
        const TPlacement place = PlacementOf(*w);
        c.Visible = place.Visible;
        if ((c.Top = place.Top)) {
            c.Offset = TPoint{place.ClientOrigin.X - c.Top->Bounds.Left, place.ClientOrigin.Y - c.Top->Bounds.Top};
            c.Shown = IntersectRect(ClientRectOf(*w),
                                    Bounds(-c.Offset.X, -c.Offset.Y, c.Top->Bounds.Width(), c.Top->Bounds.Height()));
        }
    }
    return c;
}

} // namespace

namespace winuser_internal {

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

} // namespace winuser_internal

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

bool IsWindowWatched(HWND window)
{
    const HWND top = GetTopLevelWindow(window);
    for (TWindowObserver* observer : System().Observers)
        if (observer->ShowsWindow(top))
            return true;
    return false;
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

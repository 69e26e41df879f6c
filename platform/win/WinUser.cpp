// Windows: creating and destroying them, their parents, owners and order, styles, frames,
// visibility and enabling, place and size, text, and those who watch the top-level ones.
#include "platform/win/WinUser.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win/WinUserInternal.h"
#include "platform/win/WinUserTesting.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace winuser_internal;

namespace {

// For callers that cannot go on without the window: throws where Find gives null. The reference
// dies with the window, so do not use it after sending a message whose handler may destroy it.
TWindow& Require(HWND handle)
{
    TWindow* window = Find(handle);
    if (!window)
        throw EInvalidOperation("Invalid window handle " + std::to_string(handle));
    return *window;
}

// The screen position of the window's top-left corner (frame included).
TPoint WindowOrigin(const TWindow& window)
{
    if (!window.Parent)
        return TPoint{window.Bounds.Left, window.Bounds.Top};
    // ClientToScreen calls back here for the parent, so the recursion climbs to the top-level
    // window. A child at Left 10 in a parent whose client area starts at screen 100 lands at 110.
    TPoint client = ClientToScreen(window.Parent, TPoint{0, 0});
    return TPoint{client.X + window.Bounds.Left, client.Y + window.Bounds.Top};
}

// Sends the destruction messages and frees nothing itself: WM_DESTROY goes to a parent before its
// children, WM_NCDESTROY after them. DestroyWindow drops the records afterwards.
void DestroyTree(HWND handle)
{
    TWindow* w = Find(handle);
    if (!w)
        return;
    SendMessage(handle, WM_DESTROY, 0, 0);
    // The handler may have destroyed the window already, which would leave w dangling, so it is
    // looked up again.
    if (!(w = Find(handle)))
        return;
    // Walks a copy, since handlers may change the child list meanwhile; a child gone by its turn
    // is skipped by the check at the top.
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
    // The search goes on from the last handle given, so a freed one is not reused at once. After
    // 0xFFFF comes 1, as 0 stands for no window; 0xFFFF failed tries mean each possible handle is
    // in use.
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
    // A window has a parent or an owner, not both: with a parent given, params.Owner is ignored
    // and WS_CHILD is forced on.
    window->Owner = params.Parent ? HWND(0) : params.Owner;
    window->Proc = params.Proc;
    window->Style = params.Style | (params.Parent ? uint32_t(WS_CHILD) : 0u);
    window->ClassStyle = params.ClassStyle;
    window->Bounds = params.Bounds;
    window->Frame = params.Frame;
    window->Text = params.Text;
    // The table is indexed by handle, so it must reach that slot before the record is stored.
    if (s.Windows.size() <= handle)
        s.Windows.resize(size_t(handle) + 1);
    s.Windows[handle] = std::move(window);
    LayoutChanged();
    // A new child goes last among its siblings, while a new top-level window goes to the front,
    // where GetTopWindow looks.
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

// Works in two stages: observers and window procedures are told while the records still exist,
// then whatever refers to the tree is cleared and the records are freed.
bool DestroyWindow(HWND handle)
{
    TWindowSystem& s = System();
    if (!Find(handle))
        return false;
    bool topLevel = !Find(handle)->Parent;
    if (topLevel)
        Notify(handle, [&](TWindowObserver& o) { o.WindowDestroyed(handle); });
    // Has to come before the teardown, because the screen rectangle is worked out from the records
    // of the window and its parents.
    if (IsWindowVisible(handle) && !topLevel)
        InvalidateScreenRect(handle, GetWindowRect(handle));
    DestroyTree(handle);

    // Gather the whole tree before the records go.
    std::vector<HWND> gone{handle};
    // The list grows while it is walked, so each window's children are visited in turn. An index
    // is used because insert may reallocate and invalidate iterators.
    for (size_t i = 0; i < gone.size(); ++i)
        if (TWindow* w = Find(gone[i]))
            gone.insert(gone.end(), w->Children.begin(), w->Children.end());
    HWND owner = 0;
    // A handler may have destroyed the window during DestroyTree; then there is no owner to
    // activate and no sibling entry to remove.
    if (TWindow* w = Find(handle)) {
        owner = w->Owner;
        if (TWindow* parent = Find(w->Parent)) {
            // From the end: child windows usually go newest first.
            auto& siblings = parent->Children;
            auto it = std::find(siblings.rbegin(), siblings.rend(), handle);
            // std::next(it).base() turns the reverse iterator into a forward one at the same
            // element: for 7 in {5, 6, 7} it points at the 7.
            if (it != siblings.rend())
                siblings.erase(std::next(it).base());
        }
    }
    bool wasActive = false;
    // Handles are given out again in time, so a focus, capture, tracking or active entry left
    // behind could later name an unrelated window.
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
    // Queued messages for the tree go too, for the same reason; those without a window stay.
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

// Follows parents, not owners, so an owned window without a parent is its own top-level window.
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
    // The kept bits come from the old style and the rest from the new one: passing 0 for a visible
    // child leaves WS_VISIBLE | WS_CHILD.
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
    // Read after the new frame is stored, so that WM_SIZE reports the new client size although the
    // window's bounds have not changed.
    TRect client = GetClientRect(window);
    SendMessage(window, WM_SIZE, SIZE_RESTORED, MakeLong(uint16_t(client.Right), uint16_t(client.Bottom)));
}

// Answers whether the window was visible before, not whether the call succeeded; false also stands
// for an unknown handle.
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
        // WM_SHOWWINDOW is sent before the style changes, and its handler may destroy the window,
        // so the pointer is fetched anew.
        if (!(w = Find(window)))
            return wasVisible;
        w->Style = show ? (w->Style | WS_VISIBLE) : (w->Style & ~WS_VISIBLE);
        LayoutChanged();
        if (!show) {
            TWindowSystem& s = System();
            // Focus or capture inside a window being hidden is simply cleared.
            if (IsWithin(s.Focus, window))
                s.Focus = 0;
            if (IsWithin(s.Capture, window))
                s.Capture = 0;
        }
    }
    // Any showing command but the two minimising ones restores a minimised window. SW_RESTORE on
    // one that is not minimised enters here too, but sends no WM_SIZE.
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
    // Observers get at most one call: a hidden window shown minimised reports WindowShown, and
    // WindowMoved is left for one that stayed visible while it was minimised or restored.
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

// The window and each of its parents must have WS_VISIBLE; owners do not count.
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

// Answers whether the window was disabled before, so enabling a disabled one gives true. WM_ENABLE
// is sent only on a change, once the style is already set.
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

// A disabled parent disables everything inside it, without the children's own WS_DISABLED bits
// being touched.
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
    // Negative sizes become 0. Bounds equal to the present ones count as success, with no message
    // and no observer call.
    TRect bounds = Bounds(x, y, std::max<int16_t>(width, 0), std::max<int16_t>(height, 0));
    if (bounds == w->Bounds)
        return true;
    TRect before = w->Bounds;
    bool visible = IsWindowVisible(window);
    // A child's old place is invalidated before its bounds change, and the new place afterwards,
    // as GetWindowRect reads the current bounds.
    if (visible && w->Parent)
        InvalidateScreenRect(window, GetWindowRect(window));
    w->Bounds = bounds;
    LayoutChanged();
    if (visible)
        InvalidateScreenRect(window, GetWindowRect(window));
    bool moved = before.Left != bounds.Left || before.Top != bounds.Top;
    bool sized = before.Width() != bounds.Width() || before.Height() != bounds.Height();
    // WM_MOVE carries the corner of the client area, not of the window: Left 10 with a frame of 4
    // gives 14.
    if (moved)
        SendMessage(window, WM_MOVE, 0,
                    MakeLong(uint16_t(bounds.Left + w->Frame.Left), uint16_t(bounds.Top + w->Frame.Top)));
    // The WM_MOVE handler may have destroyed the window, in which case no WM_SIZE follows.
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

// For a child these are coordinates in its parent's client area, whereas GetWindowRect gives
// screen coordinates.
TRect GetWindowBounds(HWND window)
{
    TWindow* w = Find(window);
    return w ? w->Bounds : TRect{};
}

TRect GetClientRect(HWND window)
{
    TWindow* w = Find(window);
    return w ? ClientRectOf(*w) : TRect{};
}

TPoint ClientToScreen(HWND window, TPoint point)
{
    TWindowSystem& s = System();
    TClientOrigin& last = s.LastClientOrigin;
    // The last origin found is reused for the same window while s.Layout is unchanged. Whatever
    // alters a window's bounds or frame must therefore change s.Layout, or a stale origin comes
    // back.
    if (last.Window != window || last.Layout != s.Layout) {
        TWindow* w = Find(window);
        if (!w)
            return point;
        // Must be finished before last is assigned: for a child, WindowOrigin calls ClientToScreen
        // again and overwrites the same cache entry with the parent's origin.
        const TPoint origin = WindowOrigin(*w);
        last = TClientOrigin{window, s.Layout, TPoint{origin.X + w->Frame.Left, origin.Y + w->Frame.Top}};
    }
    return TPoint{last.Origin.X + point.X, last.Origin.Y + point.Y};
}

// For an unknown window the origin comes back as 0, 0, so the point is returned unchanged.
TPoint ScreenToClient(HWND window, TPoint point)
{
    TPoint origin = ClientToScreen(window, TPoint{0, 0});
    return TPoint{point.X - origin.X, point.Y - origin.Y};
}

HWND GetTopWindow()
{
    const auto& tops = System().TopLevels;
    return tops.empty() ? 0 : tops.front();
}

// Goes from front to back; gives 0 for the last window and for one that is not top-level.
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
    // Put in front in reverse, so the owned windows keep their order: with A before B, B is moved
    // first, then A, giving A, B, top.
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

// Adding an observer twice has no effect. The list holds bare pointers, so an observer must be
// removed before it is destroyed.
void AddWindowObserver(TWindowObserver* observer)
{
    auto& list = System().Observers;
    if (!Contains(list, observer))
        list.push_back(observer);
}

void RemoveWindowObserver(TWindowObserver* observer) { std::erase(System().Observers, observer); }

// Replaces the whole state at once, observers and queue included, without sending WM_DESTROY or
// telling observers; handles given out before must not be used afterwards.
void ResetWindowSystem()
{
    TWindowSystem& s = System();
    s = TWindowSystem{};
}

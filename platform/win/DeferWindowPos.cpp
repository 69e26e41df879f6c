// Deferred window positioning: batches of new places for child windows of one parent, taken
// in one pass.
#include "platform/win/DeferWindowPos.h"

#include "platform/win/WinUserInternal.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

using namespace winuser_internal;

namespace {

struct TDeferred {
    HWND Window = 0;
    TRect Bounds;
    bool Moved = false, Sized = false;
};

enum class TBatchState : uint8_t { bsFree, bsOpen, bsEnding };

struct TBatch {
    TBatchState State = TBatchState::bsFree;
    bool HasParent = false;
    HWND Parent = 0;
    std::vector<TDeferred> Entries;
};

// Batches by handle - 1, each in memory of its own so that a batch begun by a handler while
// another ends leaves the ending one where it is. A batch that ends keeps its memory for the
// next.
std::vector<std::unique_ptr<TBatch>>& Batches()
{
    static std::vector<std::unique_ptr<TBatch>> batches;
    return batches;
}

TBatch* OpenBatch(HDWP info)
{
    const std::vector<std::unique_ptr<TBatch>>& batches = Batches();
    if (info == 0 || info > batches.size())
        return nullptr;
    TBatch* batch = batches[info - 1].get();
    return batch->State == TBatchState::bsOpen ? batch : nullptr;
}

// A batch is free again however its end goes, a handler's exception included.
struct TFreeAtEnd {
    TBatch& Batch;
    ~TFreeAtEnd() { Batch.State = TBatchState::bsFree; }
};

// Children of one parent: every window takes its place first, with the parent's screen origin
// found once and one repaint asked for all that the moving windows covered and cover (within
// the top-level window, as the repaint requests of each would be: the smallest rectangle that
// holds their parts in it); then the windows that moved or changed size hear of it, in the
// order they were deferred.
void PlaceChildren(TBatch& batch)
{
    const HWND parent = batch.Parent;
    const TPoint origin = ClientToScreen(parent, TPoint{0, 0});
    const bool parentShown = IsWindowVisible(parent);
    const TWindow* topLevel = Find(GetTopLevelWindow(parent));
    // In the parent's client coordinates: the top-level window, and what is to be repainted.
    const TRect screen = topLevel ? OffsetRect(topLevel->Bounds, -origin.X, -origin.Y) : TRect{};
    // The smallest rectangle holding every one that has a part within the top-level window
    // (as the repaint request of each would count only those); empty while there is none.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    auto add = [&](const TRect& r) {
        if (std::max(r.Left, screen.Left) < std::min(r.Right, screen.Right) &&
            std::max(r.Top, screen.Top) < std::min(r.Bottom, screen.Bottom)) {
            left = std::min(left, r.Left);
            top = std::min(top, r.Top);
            right = std::max(right, r.Right);
            bottom = std::max(bottom, r.Bottom);
        }
    };
    bool placed = false;
    for (TDeferred& d : batch.Entries) {
        d.Moved = d.Sized = false;
        TWindow* w = Find(d.Window);
        if (!w || w->Parent != parent || d.Bounds == w->Bounds)
            continue;
        if (parentShown && (w->Style & WS_VISIBLE)) {
            add(w->Bounds);
            add(d.Bounds);
        }
        d.Moved = d.Bounds.Left != w->Bounds.Left || d.Bounds.Top != w->Bounds.Top;
        d.Sized = d.Bounds.Width() != w->Bounds.Width() || d.Bounds.Height() != w->Bounds.Height();
        w->Bounds = d.Bounds;
        placed = true;
    }
    if (!placed)
        return;
    LayoutChanged();
    if (left < right)
        InvalidateScreenRect(parent,
                             OffsetRect(IntersectRect(TRect{left, top, right, bottom}, screen), origin.X, origin.Y));
    // The entries stay as they are: a handler may defer windows of its own, but in another
    // batch, since this one is not free until it ends. A handler may destroy any window, so
    // each is looked up again before each message.
    for (const TDeferred& d : batch.Entries) {
        TWindow* w = d.Moved || d.Sized ? Find(d.Window) : nullptr;
        if (!w)
            continue;
        if (d.Moved) {
            TMessage move{WM_MOVE, 0,
                          MakeLong(uint16_t(d.Bounds.Left + w->Frame.Left), uint16_t(d.Bounds.Top + w->Frame.Top)), 0};
            Deliver(*w, move);
        }
        if (d.Sized && (w = Find(d.Window))) {
            const TRect client = ClientRectOf(*w);
            TMessage size{WM_SIZE, uint16_t((w->Style & WS_MINIMIZE) ? SIZE_MINIMIZED : SIZE_RESTORED),
                          MakeLong(uint16_t(client.Right), uint16_t(client.Bottom)), 0};
            Deliver(*w, size);
        }
    }
}

} // namespace

HDWP BeginDeferWindowPos(int16_t numWindows)
{
    if (numWindows < 0)
        return 0;
    std::vector<std::unique_ptr<TBatch>>& batches = Batches();
    auto free = std::find_if(batches.begin(), batches.end(),
                             [](const std::unique_ptr<TBatch>& b) { return b->State == TBatchState::bsFree; });
    if (free == batches.end()) {
        if (batches.size() == 0xFFFF)
            return 0;
        batches.push_back(std::make_unique<TBatch>());
        free = batches.end() - 1;
    }
    TBatch& batch = **free;
    batch.State = TBatchState::bsOpen;
    batch.HasParent = false;
    batch.Parent = 0;
    batch.Entries.clear();
    batch.Entries.reserve(size_t(numWindows));
    return HDWP(free - batches.begin() + 1);
}

HDWP DeferWindowPos(HDWP winPosInfo, HWND window, int16_t x, int16_t y, int16_t width, int16_t height)
{
    TBatch* batch = OpenBatch(winPosInfo);
    if (!batch)
        return 0;
    const TWindow* w = Find(window);
    if (!w || (batch->HasParent && w->Parent != batch->Parent)) {
        batch->State = TBatchState::bsFree;
        return 0;
    }
    batch->HasParent = true;
    batch->Parent = w->Parent;
    batch->Entries.push_back(
        TDeferred{window, Bounds(x, y, std::max<int16_t>(width, 0), std::max<int16_t>(height, 0))});
    return winPosInfo;
}

bool EndDeferWindowPos(HDWP winPosInfo)
{
    TBatch* batch = OpenBatch(winPosInfo);
    if (!batch)
        return false;
    batch->State = TBatchState::bsEnding;
    TFreeAtEnd free{*batch};
    if (batch->HasParent && batch->Parent) {
        PlaceChildren(*batch);
    } else {
        // Top-level windows each tell the observers of their own move.
        for (size_t i = 0; i < batch->Entries.size(); ++i) {
            const TDeferred d = batch->Entries[i];
            MoveWindow(d.Window, int16_t(d.Bounds.Left), int16_t(d.Bounds.Top), int16_t(d.Bounds.Width()),
                       int16_t(d.Bounds.Height()));
        }
    }
    return true;
}

void AbandonDeferWindowPos(HDWP winPosInfo)
{
    if (TBatch* batch = OpenBatch(winPosInfo))
        batch->State = TBatchState::bsFree;
}

// The windowed control: its children, its window, bounds taken from the window, the alignment
// of its children, the focus and the tab order.
#include "platform/controls/Controls.h"

#include "platform/controls/ControlsInternal.h"
#include "platform/controls/Forms.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>

using controls_internal::CaptureControl;

TClass TWinControlClass() { return TWinControl::StaticClassType(); }

TWinControl* FindControl(HWND handle) { return dynamic_cast<TWinControl*>(GetWindowProc(handle)); }

TWinControl::~TWinControl()
{
    Destroying();
    // Leaves the parent while still windowed, so that the parent's tab order lets it go too.
    SetParent(nullptr);
    while (!FControls.empty())
        FControls.back()->SetParent(nullptr);
    DestroyHandle();
}

TClass TWinControl::StaticClassType()
{
    static const TClassInfo info("TWinControl", "Controls", TControl::StaticClassType(), FactoryOf<TWinControl>(),
                                 {
                                     Property("HelpContext", THelpContextTypeInfo, &TWinControl::HelpContext,
                                              &TWinControl::SetHelpContext, DefaultValue(0)),
                                     Public(Property("Focused", BooleanTypeInfo, &TWinControl::Focused)),
                                 });
    return &info;
}

TControl* TWinControl::Controls(int index) const
{
    if (index < 0 || index >= ControlCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FControls[size_t(index)];
}

void TWinControl::InsertControl(TControl* control)
{
    if (control->FParent == this)
        return;
    if (control->FParent)
        control->FParent->RemoveControl(control);
    FControls.push_back(control);
    control->FParent = this;
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        int16_t at = win->FPendingTabOrder;
        if (at >= 0 && size_t(at) < FTabList.size())
            FTabList.insert(FTabList.begin() + at, win);
        else
            FTabList.push_back(win);
        if (HandleAllocated())
            win->CreateHandle();
    }
    control->TakeParentFont();
    control->TakeParentColor();
    if (control->FAlign != alNone)
        Realign();
    control->Invalidate();
}

void TWinControl::RemoveControl(TControl* control)
{
    // Searched from the end: a parent's children go newest first when their owner is freed,
    // so freeing a form costs in proportion to its controls.
    auto it = std::find(FControls.rbegin(), FControls.rend(), control);
    if (it == FControls.rend())
        return;
    control->Invalidate();
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        auto tab = std::find(FTabList.rbegin(), FTabList.rend(), win);
        win->FPendingTabOrder = tab == FTabList.rend() ? int16_t(-1) : int16_t(FTabList.rend() - tab - 1);
        if (tab != FTabList.rend())
            FTabList.erase(std::next(tab).base());
        win->DestroyHandle();
    }
    if (CaptureControl == control)
        CaptureControl = nullptr;
    FControls.erase(std::find(FControls.rbegin(), FControls.rend(), control).base() - 1);
    control->FParent = nullptr;
    if (control->FAlign != alNone)
        Realign();
}

TControl* TWinControl::ControlAtPos(TPoint point, bool allowDisabled) const
{
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (c->FVisible && (allowDisabled || c->FEnabled) && c->BoundsRect().Contains(point.X, point.Y))
            return c;
    }
    return nullptr;
}

void TWinControl::GetChildren(const std::function<void(TComponent* child)>& proc)
{
    for (TControl* control : FControls)
        proc(control);
}

HWND TWinControl::Handle()
{
    if (!FHandle)
        CreateHandle();
    return FHandle;
}

void TWinControl::CreateParams(TCreateParams& params)
{
    params.Proc = this;
    // Every window of the class library asks for double clicks; a control without
    // csDoubleClicks takes the second press as a press (TControl::WMLButtonDblClk).
    params.ClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    params.Parent = Parent() ? Parent()->Handle() : 0;
    params.Style = (Visible() && !ComponentState().Contains(csDesigning) ? WS_VISIBLE : 0u) |
                   (Enabled() ? 0u : uint32_t(WS_DISABLED));
    params.Bounds = BoundsRect();
    params.Text = Text();
}

void TWinControl::CreateHandle()
{
    if (FHandle)
        return;
    TCreateParams params;
    CreateParams(params);
    if (FHandle) // a parent's handle, made on the way, made this one too
        return;
    FHandle = CreateWindowEx(params);
    FChildWindow = params.Parent != 0;
    for (TControl* control : FControls)
        if (auto* win = dynamic_cast<TWinControl*>(control))
            win->CreateHandle();
}

void TWinControl::DestroyHandle()
{
    if (!FHandle)
        return;
    for (TControl* control : FControls)
        if (auto* win = dynamic_cast<TWinControl*>(control))
            win->DestroyHandle();
    HWND handle = FHandle;
    FHandle = 0;
    DestroyWindow(handle);
}

void TWinControl::UpdateWindowStyle()
{
    if (!FHandle)
        return;
    TCreateParams params;
    CreateParams(params);
    SetWindowStyle(FHandle, params.Style);
    SetWindowFrame(FHandle, params.Frame);
}

TRect TWinControl::FrameInsets() const
{
    if (!FHandle)
        return {};
    TRect window = GetWindowRect(FHandle);
    TPoint client = ::ClientToScreen(FHandle, TPoint{0, 0});
    TRect inner = GetClientRect(FHandle);
    return TRect{client.X - window.Left, client.Y - window.Top, window.Right - client.X - inner.Right,
                 window.Bottom - client.Y - inner.Bottom};
}

TRect TWinControl::ClientRect() const
{
    if (FHandle)
        return GetClientRect(FHandle);
    TRect frame = FrameInsets();
    return TRect{0, 0, std::max(0, Width() - frame.Left - frame.Right),
                 std::max(0, Height() - frame.Top - frame.Bottom)};
}

TPoint TWinControl::ClientOrigin() const
{
    if (FHandle)
        return ::ClientToScreen(FHandle, TPoint{0, 0});
    TPoint origin = TControl::ClientOrigin();
    TRect frame = FrameInsets();
    return TPoint{origin.X + frame.Left, origin.Y + frame.Top};
}

void TWinControl::SetBounds(int16_t left, int16_t top, int16_t width, int16_t height)
{
    // Within the parent's batch even bounds equal to the present ones count: an earlier
    // place of the same batch may still be waiting.
    if (FHandle && FParent && FParent->FChildPlacement) {
        FParent->FChildPlacement = DeferWindowPos(FParent->FChildPlacement, FHandle, left, top, width, height);
        return;
    }
    if (left == Left() && top == Top() && width == Width() && height == Height())
        return;
    if (!FHandle) {
        bool sized = width != Width() || height != Height();
        TControl::SetBounds(left, top, width, height);
        if (sized)
            Realign();
        return;
    }
    // The window tells the new bounds back through WM_MOVE and WM_SIZE; the first of them
    // takes all four, so that every handler sees the whole new rectangle.
    MoveWindow(FHandle, left, top, width, height);
}

TChildPlacement::TChildPlacement(TWinControl& parent, int count) : FParent(parent)
{
    if (!parent.FHandle || parent.FChildPlacement)
        return;
    parent.FChildPlacement = BeginDeferWindowPos(int16_t(std::clamp(count, 0, int(INT16_MAX))));
    FOwnBatch = parent.FChildPlacement != 0;
}

TChildPlacement::~TChildPlacement()
{
    if (FOwnBatch) {
        AbandonDeferWindowPos(FParent.FChildPlacement);
        FParent.FChildPlacement = 0;
    }
}

void TChildPlacement::Apply()
{
    if (!FOwnBatch)
        return;
    // Closed before the children hear of their moves: what a handler places moves at once.
    const HDWP batch = FParent.FChildPlacement;
    FParent.FChildPlacement = 0;
    FOwnBatch = false;
    EndDeferWindowPos(batch);
}

void TWinControl::SetParent(TWinControl* parent)
{
    if (parent == Parent())
        return;
    TControl::SetParent(parent);
}

void TWinControl::Invalidate()
{
    if (FHandle)
        InvalidateRect(FHandle, nullptr);
}

void TWinControl::TextChanged()
{
    if (FHandle)
        SetWindowText(FHandle, Text());
    Invalidate();
}

void TWinControl::EnabledChanged()
{
    if (FHandle)
        EnableWindow(FHandle, Enabled());
    Invalidate();
    // Nor on one that can no longer take input.
    if (!Enabled() && Parent())
        if (TCustomForm* form = GetParentForm())
            form->DefocusControl(this);
}

// The window's bounds as they are now, all four taken into the control's fields, whichever
// message tells of the change: a handler of the move sees the new size too. The window
// system has repainted where the window was and is.
void TWinControl::UpdateBounds()
{
    if (!FHandle)
        return;
    TRect r = GetWindowBounds(FHandle);
    // A top-level window of a control with a parent (a form placed in a control) is placed
    // on the screen.
    if (!FChildWindow && Parent() && Parent()->FHandle) {
        const TPoint origin = ::ClientToScreen(Parent()->FHandle, TPoint{0, 0});
        r = OffsetRect(r, -origin.X, -origin.Y);
    }
    ChangeBounds(int16_t(r.Left), int16_t(r.Top), int16_t(r.Width()), int16_t(r.Height()), false);
}

void TWinControl::WMMove(TWMMove& message) { UpdateBounds(); }

void TWinControl::WMSize(TWMSize& message)
{
    if (!FHandle)
        return;
    UpdateBounds();
    Realign();
    Resize();
}

void TWinControl::Realign()
{
    // Without children there is nothing to place (a size message of each of many windowed
    // children comes here).
    if (FControls.empty() || ComponentState().Contains(csLoading) || FAlignLevel > 0)
        return;
    ++FAlignLevel;
    try {
        TRect rect = ClientRect();
        AlignControls(rect);
    } catch (...) {
        --FAlignLevel;
        throw;
    }
    --FAlignLevel;
}

void TWinControl::AlignControls(TRect& rect)
{
    if (FControls.empty())
        return;
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> list;
        for (TControl* c : FControls)
            if (c->FAlign == align && c->FVisible)
                list.push_back(c);
        // Controls of one side keep the order of their places, nearest the side first.
        std::stable_sort(list.begin(), list.end(), [align](TControl* a, TControl* b) {
            switch (align) {
            case alTop: return a->FTop < b->FTop;
            case alBottom: return a->FTop + a->FHeight > b->FTop + b->FHeight;
            case alLeft: return a->FLeft < b->FLeft;
            case alRight: return a->FLeft + a->FWidth > b->FLeft + b->FWidth;
            default: return false;
            }
        });
        for (TControl* c : list) {
            int16_t x = int16_t(rect.Left), y = int16_t(rect.Top);
            int16_t w = int16_t(rect.Width()), h = int16_t(rect.Height());
            switch (align) {
            case alTop:
                h = c->FHeight;
                rect.Top += h;
                break;
            case alBottom:
                h = c->FHeight;
                y = int16_t(rect.Bottom - h);
                rect.Bottom -= h;
                break;
            case alLeft:
                w = c->FWidth;
                rect.Left += w;
                break;
            case alRight:
                w = c->FWidth;
                x = int16_t(rect.Right - w);
                rect.Right -= w;
                break;
            default: break;
            }
            c->SetBounds(x, y, w, h);
        }
    }
}

void TWinControl::Loaded()
{
    TControl::Loaded();
    Realign();
}

bool TWinControl::CanFocus() const
{
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    TCustomForm* form = GetParentForm();
    return form && form->HandleAllocated() && IsWindowVisible(form->FHandle);
}

void TWinControl::SetFocus()
{
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    ::SetFocus(Handle());
}

bool TWinControl::Focused() const { return FHandle && GetFocus() == FHandle; }

int16_t TWinControl::TabOrder() const
{
    if (!Parent())
        return FPendingTabOrder;
    const auto& list = Parent()->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? int16_t(-1) : int16_t(it - list.begin());
}

void TWinControl::SetTabOrder(int16_t value)
{
    if (!Parent()) {
        FPendingTabOrder = value;
        return;
    }
    auto& list = Parent()->FTabList;
    std::erase(list, this);
    size_t at = value < 0 ? list.size() : std::min(size_t(value), list.size());
    list.insert(list.begin() + long(at), this);
}

std::vector<TWinControl*> TWinControl::TabList() const { return FTabList; }

namespace {

void CollectTabOrder(const TWinControl* parent, std::vector<TWinControl*>& out)
{
    for (TWinControl* c : parent->TabList()) {
        out.push_back(c);
        CollectTabOrder(c, out);
    }
}

} // namespace

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const
{
    std::vector<TWinControl*> list;
    CollectTabOrder(this, list);
    if (list.empty())
        return nullptr;
    auto it = std::find(list.begin(), list.end(), current);
    size_t start = it == list.end() ? (forward ? list.size() - 1 : 0) : size_t(it - list.begin());
    for (size_t step = 1; step <= list.size(); ++step) {
        size_t i = forward ? (start + step) % list.size() : (start + list.size() - step % list.size()) % list.size();
        TWinControl* c = list[i];
        // Containers pass the focus on to what they hold.
        bool container = c->ControlStyle().Contains(csAcceptsControls) && !c->TabStop();
        if (c != current && c->CanFocus() && (!checkTabStop || c->TabStop()) && !container)
            return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop)
{
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop))
        next->SetFocus();
}

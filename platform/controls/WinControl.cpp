#include "platform/controls/Controls.h"

#include "platform/controls/Forms.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::pair<TCursor, std::string_view> CursorNames[] = {
    {crDefault, "crDefault"},   {crNone, "crNone"},         {crArrow, "crArrow"},   {crCross, "crCross"},
    {crIBeam, "crIBeam"},       {crSize, "crSize"},         {crSizeNESW, "crSizeNESW"}, {crSizeNS, "crSizeNS"},
    {crSizeNWSE, "crSizeNWSE"}, {crSizeWE, "crSizeWE"},     {crUpArrow, "crUpArrow"}, {crHourGlass, "crHourGlass"},
    {crDrag, "crDrag"},         {crNoDrop, "crNoDrop"},     {crHSplit, "crHSplit"}, {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"},
};

} // namespace

bool CursorToIdent(int32_t cursor, std::string& ident)
{
    for (const auto& [value, name] : CursorNames)
        if (value == cursor) {
            ident = name;
            return true;
        }
    return false;
}

bool IdentToCursor(std::string_view ident, int32_t& cursor)
{
    for (const auto& [value, name] : CursorNames)
        if (SameText(name, ident)) {
            cursor = value;
            return true;
        }
    return false;
}

namespace {

// The menu unit's type, named here for the published lists.
constexpr TTypeInfo TPopupMenuTypeInfo{tkClass, "TPopupMenu"};

const std::map<std::string, TPropInfo, std::less<>>& InheritedCatalogue()
{
    static const auto catalogue = [] {
        std::map<std::string, TPropInfo, std::less<>> map;
        auto add = [&](TPropInfo info) {
            std::string name = info.Name;
            map.emplace(std::move(name), std::move(info));
        };
        add(Property("Align", TAlignTypeInfo, &TControl::Align, &TControl::SetAlign, DefaultValue(alNone)));
        add(Property("Caption", TCaptionTypeInfo, &TControl::Caption, &TControl::SetCaption));
        add(StoredWhen(Property("Color", TColorTypeInfo, &TControl::Color, &TControl::SetColor, DefaultValue(clWindow)),
                       &TControl::IsColorStored));
        add(Property("DragCursor", TCursorTypeInfo, &TControl::DragCursor, &TControl::SetDragCursor,
                     DefaultValue(crDrag)));
        add(Property("DragMode", TDragModeTypeInfo, &TControl::DragMode, &TControl::SetDragMode,
                     DefaultValue(dmManual)));
        add(Property("Enabled", BooleanTypeInfo, &TControl::Enabled, &TControl::SetEnabled, DefaultValue(1)));
        add(StoredWhen(Property("Font", TFontTypeInfo, &TControl::Font, &TControl::SetFont), &TControl::IsFontStored));
        add(Property("ParentColor", BooleanTypeInfo, &TControl::ParentColor, &TControl::SetParentColor,
                     DefaultValue(1)));
        add(Property("ParentFont", BooleanTypeInfo, &TControl::ParentFont, &TControl::SetParentFont, DefaultValue(1)));
        add(Property("ParentShowHint", BooleanTypeInfo, &TControl::ParentShowHint, &TControl::SetParentShowHint,
                     DefaultValue(1)));
        add(PropertyOfType("PopupMenu", TPopupMenuTypeInfo));
        add(StoredWhen(Property("ShowHint", BooleanTypeInfo, &TControl::ShowHint, &TControl::SetShowHint),
                       &TControl::IsShowHintStored));
        add(Property("Visible", BooleanTypeInfo, &TControl::Visible, &TControl::SetVisible, DefaultValue(1)));
        add(EventProperty("OnClick", TNotifyEventTypeInfo, &TControl::OnClick));
        add(EventProperty("OnDblClick", TNotifyEventTypeInfo, &TControl::OnDblClick));
        add(EventProperty("OnDragDrop", TDragDropEventTypeInfo, &TControl::OnDragDrop));
        add(EventProperty("OnDragOver", TDragOverEventTypeInfo, &TControl::OnDragOver));
        add(EventProperty("OnEndDrag", TEndDragEventTypeInfo, &TControl::OnEndDrag));
        add(EventProperty("OnMouseDown", TMouseEventTypeInfo, &TControl::OnMouseDown));
        add(EventProperty("OnMouseMove", TMouseMoveEventTypeInfo, &TControl::OnMouseMove));
        add(EventProperty("OnMouseUp", TMouseEventTypeInfo, &TControl::OnMouseUp));

        add(Property("TabOrder", TTabOrderTypeInfo, &TWinControl::TabOrder, &TWinControl::SetTabOrder,
                     DefaultValue(-1)));
        add(Property("TabStop", BooleanTypeInfo, &TWinControl::TabStop, &TWinControl::SetTabStop, DefaultValue(0)));
        add(Property("Ctl3D", BooleanTypeInfo, &TWinControl::Ctl3D, &TWinControl::SetCtl3D));
        add(Property("ParentCtl3D", BooleanTypeInfo, &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D,
                     DefaultValue(1)));
        add(EventProperty("OnEnter", TNotifyEventTypeInfo, &TWinControl::OnEnter));
        add(EventProperty("OnExit", TNotifyEventTypeInfo, &TWinControl::OnExit));
        add(EventProperty("OnKeyDown", TKeyEventTypeInfo, &TWinControl::OnKeyDown));
        add(EventProperty("OnKeyPress", TKeyPressEventTypeInfo, &TWinControl::OnKeyPress));
        add(EventProperty("OnKeyUp", TKeyEventTypeInfo, &TWinControl::OnKeyUp));
        return map;
    }();
    return catalogue;
}

} // namespace

TPublishedList& TPublishedList::Inherited(std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names) {
        auto it = InheritedCatalogue().find(name);
        if (it == InheritedCatalogue().end())
            throw EPropertyError("No inherited property " + std::string(name));
        FList.push_back(it->second);
    }
    return *this;
}

TPublishedList& TPublishedList::Default(std::string_view name, int32_t value)
{
    for (TPropInfo& property : FList)
        if (SameText(property.Name, name)) {
            property.Default = DefaultValue(value);
            return *this;
        }
    throw EPropertyError("No listed property " + std::string(name));
}

TPublishedList& TPublishedList::Add(TPropInfo property)
{
    FList.push_back(std::move(property));
    return *this;
}

// TControl --------------------------------------------------------------------------

namespace {

// The control that holds the mouse: a graphic control holds it through its parent's window.
TControl* CaptureControl = nullptr;

constexpr size_t MaxTextLength = 255;

} // namespace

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
    if (GetKeyState(VK_MENU) < 0)
        shift.Include(ssAlt);
    return shift;
}

TShiftState KeyboardShiftState() { return KeysToShiftState(MouseKeys()); }

TClass TWinControlClass() { return TWinControl::StaticClassType(); }

TWinControl* FindControl(HWND handle) { return dynamic_cast<TWinControl*>(GetWindowProc(handle)); }

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>())
{
    FFont->OnChange = [this](TObject*) {
        if (!FTakingParentFont)
            FParentFont = false;
        FontChanged();
    };
}

TControl::~TControl()
{
    Destroying();
    if (CaptureControl == this)
        CaptureControl = nullptr;
    SetParent(nullptr);
}

TClass TControl::StaticClassType()
{
    static const TClassInfo info(
        "TControl", "Controls", TComponent::StaticClassType(), FactoryOf<TControl>(),
        {
            Property("Left", IntegerTypeInfo, &TControl::Left, &TControl::SetLeft),
            Property("Top", IntegerTypeInfo, &TControl::Top, &TControl::SetTop),
            Property("Width", IntegerTypeInfo, &TControl::Width, &TControl::SetWidth),
            Property("Height", IntegerTypeInfo, &TControl::Height, &TControl::SetHeight),
            Property("Cursor", TCursorTypeInfo, &TControl::Cursor, &TControl::SetCursor, DefaultValue(crDefault)),
            Property("Hint", StringTypeInfo, &TControl::Hint, &TControl::SetHint),
        });
    return &info;
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent)
        return;
    for (TWinControl* p = parent; p; p = p->Parent())
        if (p == this)
            throw EInvalidOperation("A control cannot be its own parent");
    if (FParent)
        FParent->RemoveControl(this);
    if (parent)
        parent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* value)
{
    if (auto* parent = dynamic_cast<TWinControl*>(value))
        SetParent(parent);
}

TCustomForm* TControl::GetParentForm() const
{
    const TControl* control = this;
    while (control->FParent)
        control = control->FParent;
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(control));
}

void TControl::SetBounds(int16_t left, int16_t top, int16_t width, int16_t height)
{
    if (ChangeBounds(left, top, width, height))
        Resize();
}

bool TControl::ChangeBounds(int16_t left, int16_t top, int16_t width, int16_t height)
{
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight)
        return false;
    TRect before = BoundsRect();
    bool sized = width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (FVisible) {
        InvalidateArea(before);
        InvalidateArea(BoundsRect());
    }
    if (FParent && FAlign != alNone)
        FParent->Realign();
    return sized;
}

void TControl::SetClientWidth(int16_t value) { SetWidth(int16_t(value + FWidth - ClientWidth())); }

void TControl::SetClientHeight(int16_t value) { SetHeight(int16_t(value + FHeight - ClientHeight())); }

TPoint TControl::ClientOrigin() const
{
    if (!FParent)
        return TPoint{FLeft, FTop};
    TPoint p = FParent->ClientOrigin();
    return TPoint{p.X + FLeft, p.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint point) const
{
    TPoint origin = ClientOrigin();
    return TPoint{origin.X + point.X, origin.Y + point.Y};
}

TPoint TControl::ScreenToClient(TPoint point) const
{
    TPoint origin = ClientOrigin();
    return TPoint{point.X - origin.X, point.Y - origin.Y};
}

void TControl::SetAlign(TAlign value)
{
    if (value == FAlign)
        return;
    FAlign = value;
    if (FParent)
        FParent->Realign();
}

void TControl::SetText(const std::string& value)
{
    std::string text = value.substr(0, MaxTextLength);
    if (text == FText)
        return;
    FText = std::move(text);
    TextChanged();
}

void TControl::TextChanged() { Invalidate(); }

void TControl::SetColor(TColor value)
{
    FParentColor = false;
    if (value == FColor)
        return;
    FColor = value;
    ColorChanged();
}

void TControl::ColorChanged() { Invalidate(); }

void TControl::FontChanged() { Invalidate(); }

void TControl::SetParentColor(bool value)
{
    if (value == FParentColor)
        return;
    FParentColor = value;
    if (value)
        TakeParentColor();
}

void TControl::SetParentFont(bool value)
{
    if (value == FParentFont)
        return;
    FParentFont = value;
    if (value)
        TakeParentFont();
}

void TControl::TakeParentFont()
{
    if (!FParent || !FParentFont)
        return;
    FTakingParentFont = true;
    try {
        FFont->Assign(FParent->Font());
    } catch (...) {
        FTakingParentFont = false;
        throw;
    }
    FTakingParentFont = false;
}

void TControl::TakeParentColor()
{
    if (!FParent || !FParentColor || FColor == FParent->Color())
        return;
    FColor = FParent->Color();
    ColorChanged();
}

void TControl::SetShowHint(bool value)
{
    FShowHint = value;
    FParentShowHint = false;
}

void TControl::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    EnabledChanged();
}

void TControl::EnabledChanged() { Invalidate(); }

void TControl::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    if (!value)
        Invalidate();
    FVisible = value;
    if (value)
        Invalidate();
    if (auto* self = dynamic_cast<TWinControl*>(this); self && self->HandleAllocated() && !ComponentState().Contains(csDesigning))
        ShowWindow(self->FHandle, value ? SW_SHOW : SW_HIDE);
    if (FParent && FAlign != alNone)
        FParent->Realign();
}

bool TControl::Showing() const
{
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FVisible)
            return false;
    return true;
}

void TControl::InvalidateArea(const TRect& rect)
{
    if (FParent && FParent->HandleAllocated())
        InvalidateRect(FParent->FHandle, &rect);
}

void TControl::Invalidate()
{
    if (FVisible)
        InvalidateArea(BoundsRect());
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

void TControl::Update()
{
    if (FParent && FParent->HandleAllocated())
        UpdateWindow(FParent->FHandle);
}

intptr_t TControl::Perform(uint16_t msg, uint16_t wParam, intptr_t lParam)
{
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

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
    switch (message.Msg) {
    case WM_MOUSEMOVE: { TWMMouse m{message}; WMMouseMove(m); return; }
    case WM_LBUTTONDOWN: { TWMMouse m{message}; WMLButtonDown(m); return; }
    case WM_LBUTTONUP: { TWMMouse m{message}; WMLButtonUp(m); return; }
    case WM_LBUTTONDBLCLK: { TWMMouse m{message}; WMLButtonDblClk(m); return; }
    case WM_RBUTTONDOWN: { TWMMouse m{message}; WMRButtonDown(m); return; }
    case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK: {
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
    case WM_RBUTTONUP: { TWMMouse m{message}; WMRButtonUp(m); return; }
    case WM_MBUTTONDOWN: { TWMMouse m{message}; WMMButtonDown(m); return; }
    case WM_MBUTTONUP: { TWMMouse m{message}; WMMButtonUp(m); return; }
    case WM_SIZE: { TWMSize m{message}; WMSize(m); return; }
    case WM_MOVE: { TWMMove m{message}; WMMove(m); return; }
    case WM_NCHITTEST: { TWMNCHitTest m{message}; WMNCHitTest(m); return; }
    default: DefaultHandler(message);
    }
}

void TControl::WMMouseMove(TWMMouse& message)
{
    MouseMove(KeysToShiftState(message.Keys()), message.XPos(), message.YPos());
}

void TControl::HandleMouse(TWMMouse& message, TMouseButton button, bool down)
{
    TShiftState shift = KeysToShiftState(message.Keys());
    int16_t x = message.XPos(), y = message.YPos();
    if (down) {
        if (FControlStyle.Contains(csCaptureMouse))
            SetMouseCapture(true);
        if (button == mbLeft && FControlStyle.Contains(csClickEvents))
            FControlState.Include(csClicked);
        MouseDown(button, shift, x, y);
        return;
    }
    if (MouseCapture())
        SetMouseCapture(false);
    bool clicked = button == mbLeft && FControlState.Contains(csClicked);
    FControlState.Exclude(csClicked);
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
    DblClick();
    MouseDown(mbLeft, KeysToShiftState(message.Keys()) + TShiftState{ssDouble}, message.XPos(), message.YPos());
}

void TControl::WMSize(TWMSize& message) {}
void TControl::WMMove(TWMMove& message) {}
void TControl::WMNCHitTest(TWMNCHitTest& message) { DefaultHandler(message.Message); }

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

void TControl::Resize()
{
    if (OnResize && !ComponentState().Contains(csLoading))
        OnResize(this);
}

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

void TControl::PaintTo(TCanvas* canvas, int x, int y)
{
    PaintControl(*canvas, TPoint{x, y}, Bounds(x, y, FWidth, FHeight));
}

void TControl::PaintControl(TCanvas& target, TPoint origin, const TRect& clip)
{
    TControlCanvas* canvas = PaintCanvas();
    if (!canvas)
        return;
    TRect bounds = IntersectRect(OffsetRect(clip, -origin.X, -origin.Y), TRect{0, 0, FWidth, FHeight});
    if (bounds.IsEmpty())
        return;
    canvas->Attach(target, origin, bounds);
    canvas->Font()->Assign(FFont.get());
    canvas->Brush()->SetColor(FColor);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(1);
    try {
        Paint();
    } catch (...) {
        canvas->Detach();
        throw;
    }
    canvas->Detach();
}

void TControl::ChangeName(const std::string& newName)
{
    // Not while a stored form is read: its stored caption comes after the name.
    bool follow = FControlStyle.Contains(csSetCaption) && !ComponentState().Contains(csLoading) && FText == Name();
    TComponent::ChangeName(newName);
    if (follow)
        SetText(newName);
}

void TControl::Loaded()
{
    TComponent::Loaded();
    if (FParent) {
        TakeParentFont();
        TakeParentColor();
    }
}

// TWinControl -----------------------------------------------------------------------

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
    return TRect{0, 0, std::max(0, Width() - frame.Left - frame.Right), std::max(0, Height() - frame.Top - frame.Bottom)};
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
}

// The window's bounds as they are now, all four taken into the control's fields, whichever
// message tells of the change: a handler of the move sees the new size too.
void TWinControl::UpdateBounds()
{
    if (!FHandle)
        return;
    TRect r = GetWindowRect(FHandle);
    TPoint origin = Parent() && Parent()->FHandle ? ::ClientToScreen(Parent()->FHandle, TPoint{0, 0}) : TPoint{};
    ChangeBounds(int16_t(r.Left - origin.X), int16_t(r.Top - origin.Y), int16_t(r.Width()), int16_t(r.Height()));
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
    if (ComponentState().Contains(csLoading) || FAlignLevel > 0)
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
            case alTop: h = c->FHeight; rect.Top += h; break;
            case alBottom: h = c->FHeight; y = int16_t(rect.Bottom - h); rect.Bottom -= h; break;
            case alLeft: w = c->FWidth; rect.Left += w; break;
            case alRight: w = c->FWidth; x = int16_t(rect.Right - w); rect.Right -= w; break;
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

void TWinControl::MainWndProc(TMessage& message) { WndProc(message); }

void TWinControl::Dispatch(TMessage& message)
{
    // Mouse messages over a graphic child (or for the one holding the mouse) are its own.
    if (message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST) {
        TControl* child = nullptr;
        if (CaptureControl && CaptureControl->Parent() == this)
            child = CaptureControl;
        else if (!CaptureControl) {
            TControl* at = ControlAtPos(TPoint{int16_t(message.LParamLo()), int16_t(message.LParamHi())});
            if (at && !dynamic_cast<TWinControl*>(at))
                child = at;
        }
        if (child) {
            ChildMouse(message, child);
            return;
        }
    }
    switch (message.Msg) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN: { TWMKey m{message}; WMKeyDown(m); return; }
    case WM_KEYUP: case WM_SYSKEYUP: { TWMKey m{message}; WMKeyUp(m); return; }
    case WM_CHAR: { TWMKey m{message}; WMChar(m); return; }
    case WM_SYSCHAR: { TWMKey m{message}; WMSysChar(m); return; }
    case WM_SETFOCUS: WMSetFocus(message); return;
    case WM_KILLFOCUS: WMKillFocus(message); return;
    case WM_PAINT: WMPaint(message); return;
    case WM_MOUSEWHEEL: WMMouseWheel(message); return;
    case WM_NCDESTROY: FHandle = 0; return;
    case CM_ENTER: DoEnter(); return;
    case CM_EXIT: DoExit(); return;
    default: TControl::Dispatch(message);
    }
}

void TWinControl::ChildMouse(TMessage& message, TControl* child)
{
    TMessage forwarded = message;
    int16_t x = int16_t(message.LParamLo()) - child->Left(), y = int16_t(message.LParamHi()) - child->Top();
    forwarded.LParam = MakeLong(uint16_t(x), uint16_t(y));
    child->WndProc(forwarded);
    message.Result = forwarded.Result;
}

void TWinControl::DefaultHandler(TMessage& message)
{
    if (FHandle)
        message.Result = DefWindowProc(FHandle, message);
}

void TWinControl::WMKeyDown(TWMKey& message)
{
    uint16_t key = message.CharCode();
    TShiftState shift = KeyboardShiftState();
    FSkipChar = false;
    // An open menu list has the keyboard; a key it moves or chooses with types nothing.
    if (TCustomForm* form = GetParentForm(); form && form->MenuDropDown()) {
        FSkipChar = form->MenuListKey(key);
        return;
    }
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
    if (key == 0) {
        FSkipChar = true;
        return;
    }
    bool dialogKey = key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE;
    if (dialogKey && !WantsKey(key)) {
        if (TCustomForm* form = GetParentForm(); form && form->DialogKey(key, shift)) {
            FSkipChar = true;
            return;
        }
    }
    KeyDown(key, shift);
    if (message.Message.Msg == WM_SYSKEYDOWN)
        DefaultHandler(message.Message);
}

void TWinControl::WMKeyUp(TWMKey& message)
{
    uint16_t key = message.CharCode();
    TShiftState shift = KeyboardShiftState();
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
    if (key)
        KeyUp(key, shift);
}

void TWinControl::WMChar(TWMKey& message)
{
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
    if (DoMouseWheel(int16_t(message.WParam), KeyboardShiftState()))
        message.Result = 1;
    else if (Parent())
        message.Result = Parent()->Perform(message.Msg, message.WParam, message.LParam);
}

void TWinControl::KeyDown(uint16_t& key, TShiftState shift) {}
void TWinControl::KeyUp(uint16_t& key, TShiftState shift) {}
void TWinControl::KeyPress(char& key) {}

void TWinControl::WMSetFocus(TMessage& message)
{
    if (TCustomForm* form = GetParentForm(); form && form != this)
        form->FocusControl(this);
    Invalidate();
}

void TWinControl::WMKillFocus(TMessage& message) { Invalidate(); }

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

void TWinControl::WMPaint(TMessage& message)
{
    DefaultHandler(message);
}

void TWinControl::PaintTo(TCanvas* canvas, int x, int y)
{
    PaintControl(*canvas, TPoint{x, y}, Bounds(x, y, Width(), Height()));
}

void TWinControl::PaintControl(TCanvas& target, TPoint origin, const TRect& clip)
{
    TRect frame = FrameInsets();
    if (frame != TRect{}) {
        if (TControlCanvas* canvas = PaintCanvas()) {
            TRect bounds = IntersectRect(OffsetRect(clip, -origin.X, -origin.Y), TRect{0, 0, Width(), Height()});
            if (!bounds.IsEmpty()) {
                canvas->Attach(target, origin, bounds);
                canvas->Font()->Assign(Font());
                try {
                    PaintNonClient(*canvas);
                } catch (...) {
                    canvas->Detach();
                    throw;
                }
                canvas->Detach();
            }
        }
    }
    TRect client = ClientRect();
    TPoint clientOrigin{origin.X + frame.Left, origin.Y + frame.Top};
    TRect clientClip = IntersectRect(clip, OffsetRect(client, clientOrigin.X, clientOrigin.Y));
    if (clientClip.IsEmpty())
        return;
    TControl::PaintControl(target, clientOrigin, clientClip);
    PaintChildren(target, clientOrigin, clientClip);
}

void TWinControl::PaintChildren(TCanvas& target, TPoint clientOrigin, const TRect& clip)
{
    // Graphic controls lie on their parent, windowed ones above them.
    for (int pass = 0; pass < 2; ++pass)
        for (TControl* c : FControls) {
            bool windowed = dynamic_cast<TWinControl*>(c) != nullptr;
            if (windowed != (pass == 1) || !c->Visible())
                continue;
            TPoint at{clientOrigin.X + c->Left(), clientOrigin.Y + c->Top()};
            TRect childClip = IntersectRect(clip, Bounds(at.X, at.Y, c->Width(), c->Height()));
            if (!childClip.IsEmpty())
                c->PaintControl(target, at, childClip);
        }
}

// The abstract ancestors publish only what their ancestors publish -------------------

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this))
{
}

TGraphicControl::~TGraphicControl() = default;

TCanvas* TGraphicControl::Canvas() const { return FCanvas.get(); }

TClass TGraphicControl::StaticClassType()
{
    static const TClassInfo info("TGraphicControl", "Controls", TControl::StaticClassType(),
                                 FactoryOf<TGraphicControl>(), {});
    return &info;
}

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this))
{
}

TCustomControl::~TCustomControl() = default;

TCanvas* TCustomControl::Canvas() const { return FCanvas.get(); }

TClass TCustomControl::StaticClassType()
{
    static const TClassInfo info("TCustomControl", "Controls", TWinControl::StaticClassType(),
                                 FactoryOf<TCustomControl>(), {});
    return &info;
}

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetColor(0x80FFFF); // the pale yellow of hints
    SetVisible(false);
}

TClass THintWindow::StaticClassType()
{
    static const TClassInfo info("THintWindow", "Controls", TCustomControl::StaticClassType(),
                                 FactoryOf<THintWindow>(), {});
    return &info;
}

void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, int width)
{
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetStyle(psSolid);
    for (int i = 0; i < width; ++i) {
        --rect.Bottom;
        --rect.Right;
        canvas->Pen()->SetColor(topColor);
        canvas->MoveTo(rect.Left, rect.Bottom);
        canvas->LineTo(rect.Left, rect.Top);
        canvas->LineTo(rect.Right, rect.Top);
        canvas->Pen()->SetColor(bottomColor);
        canvas->LineTo(rect.Right, rect.Bottom);
        canvas->LineTo(rect.Left - 1, rect.Bottom);
        ++rect.Left;
        ++rect.Top;
    }
}

std::string StripAccelChars(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

bool IsAccel(char character, const std::string& text)
{
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return upper(text[i + 1]) == upper(character);
        ++i;
    }
    return false;
}

void DrawAccelText(TCanvas* canvas, int x, int y, const std::string& text)
{
    std::string plain = StripAccelChars(text);
    canvas->TextOut(x, y, plain);
    // The accelerator is the character after the first single "&".
    size_t shown = 0;
    for (size_t i = 0; i < text.size(); ++i, ++shown) {
        if (text[i] != '&' || i + 1 >= text.size())
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        int left = x + canvas->TextWidth(plain.substr(0, shown));
        int right = left + canvas->TextWidth(plain.substr(shown, 1));
        int base = y + canvas->TextHeight(plain) - 1;
        TColor saved = canvas->Pen()->Color();
        canvas->Pen()->SetColor(canvas->Font()->Color());
        canvas->MoveTo(left, base);
        canvas->LineTo(right, base);
        canvas->Pen()->SetColor(saved);
        return;
    }
}

TRect PaintSunkenFrame(TCanvas* canvas, TRect rect, TBorderStyle style)
{
    if (style == bsNone)
        return rect;
    // Dark outside, black inside.
    Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, rect, clWindowFrame, clBtnFace, 1);
    return rect;
}

void PaintFocusRect(TCanvas* canvas, const TRect& rect)
{
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Pen()->SetStyle(psDot);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(rect);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Brush()->SetStyle(bsSolid);
}

bool IsEnabledChain(const TControl* control)
{
    for (const TControl* c = control; c; c = c->Parent())
        if (!c->Enabled())
            return false;
    return true;
}

// The form: its frame and border, its window and the control active in it, painting into its
// window image, showing and hiding, and the published properties of TForm.
#include "platform/controls/Forms.h"

#include "platform/graphics/Picture.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/SystemMetrics.h"

#include <algorithm>
#include <vector>

// Manages a form from its creation through showing, focus and painting to its destruction. The
// constructor lists the form in Screen and the destructor takes it out. Frame supplies the border
// thicknesses that window creation, resizing, the menu bar and frame painting build on.
// FActiveControl remembers where the focus belongs while the form is inactive, and WM_ACTIVATE
// puts it back. Painting goes into FWindowImage, or is noted in FOutOfDate until WindowImage asks
// for the pixels.
TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner), FIcon(std::make_unique<TPicture>()), FCanvas(std::make_unique<TControlCanvas>(this))
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    SetVisible(false);
    TControl::SetBounds(0, 0, 320, 240);
    SetColor(clBtnFace);
    SetParentFont(false);
    Screen->FForms.push_back(this);
}

TCustomForm::~TCustomForm()
{
    // Runs first, while the menu and the form's place in Screen are still intact for the handler.
    if (OnDestroy)
        OnDestroy(this);
    // A menu that outlives the form shows on no form; one the form owns goes after this.
    if (FMenu)
        FMenu->FForm = nullptr;
    FMenu = nullptr;
    std::erase(Screen->FForms, this);
}

TClass TCustomForm::StaticClassType()
{
    static const TClassInfo info(
        "TCustomForm", "Forms", TWinControl::StaticClassType(), FactoryOf<TCustomForm>(),
        {Public(Property("ModalResult", SmallintTypeInfo, &TCustomForm::ModalResult, &TCustomForm::SetModalResult))});
    return &info;
}

// The result is four thicknesses, not a rectangle: an edge of 4, a caption of 20 and a menu bar of
// 18 give 4, 42, 4, 4. The top changes with FMenu, so callers that keep the client size read
// ClientRect before changing the menu or border.
TRect TCustomForm::Frame() const
{
    int edge = 0;
    switch (FBorderStyle) {
    case bsNone: return {};
    case bsSingle: edge = GetSystemMetrics(SM_CXBORDER); break;
    case bsSizeable: edge = GetSystemMetrics(SM_CXFRAME); break;
    case bsDialog: edge = GetSystemMetrics(SM_CXDLGFRAME); break;
    }
    int bar = FMenu ? GetSystemMetrics(SM_CYMENU) : 0;
    return TRect{edge, edge + GetSystemMetrics(SM_CYCAPTION) + bar, edge, edge};
}

void TCustomForm::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    // A form is a top-level window, so it has no parent window; the relation to the application or
    // to another form is expressed as Owner instead.
    params.Parent = 0;
    // A form of the application stays above the window the application was given.
    if (auto* app = dynamic_cast<TApplication*>(Owner()))
        params.Owner = app->Handle();
    else if (auto* form = dynamic_cast<TCustomForm*>(Owner()))
        params.Owner = form->Handle();
    if (FBorderStyle != bsNone)
        params.Style |= WS_CAPTION;
    if (FBorderStyle == bsSizeable)
        params.Style |= WS_THICKFRAME;
    if (FBorderIcons.Contains(biSystemMenu))
        params.Style |= WS_SYSMENU;
    // A dialog border gets neither a minimize nor a maximize box, whatever FBorderIcons contains.
    if (FBorderStyle != bsDialog && FBorderIcons.Contains(biMinimize))
        params.Style |= WS_MINIMIZEBOX;
    if (FBorderStyle != bsDialog && FBorderIcons.Contains(biMaximize))
        params.Style |= WS_MAXIMIZEBOX;
    // A hidden form is created without the minimized style; SetVisible minimizes it when it is
    // shown.
    if (FWindowState == wsMinimized && Visible())
        params.Style |= WS_MINIMIZE;
    params.Frame = Frame();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    // The client area keeps its size, as a stored form's ClientWidth and ClientHeight mean.
    TRect client = ClientRect();
    FBorderStyle = value;
    UpdateWindowStyle();
    TRect frame = Frame();
    if (!HandleAllocated())
        return;
    // A client area of 300 by 200 with edges of 4 and a top of 24 makes a window of 308 by 228.
    SetBounds(Left(), Top(), int16_t(client.Width() + frame.Left + frame.Right),
              int16_t(client.Height() + frame.Top + frame.Bottom));
}

void TCustomForm::SetBorderIcons(TBorderIcons value)
{
    if (value == FBorderIcons)
        return;
    FBorderIcons = value;
    UpdateWindowStyle();
}

// For a hidden form the state is just stored, and SetVisible applies wsMinimized later.
// FWindowState is set before ShowWindow, so WMSize finds the new state when the size message
// arrives.
void TCustomForm::SetWindowState(TWindowState value)
{
    if (value == FWindowState)
        return;
    FWindowState = value;
    if (HandleAllocated() && Visible())
        ShowWindow(Handle(), value == wsMinimized ? SW_MINIMIZE : SW_RESTORE);
}

void TCustomForm::SetActiveControl(TWinControl* control)
{
    // Null is accepted and means no active control. The form itself and controls of other forms
    // are refused.
    if (control && (control == this || control->GetParentForm() != this))
        throw EInvalidOperation("Invalid active control");
    // When the form is the active window the real focus moves, and FActiveControl is not written
    // here. Otherwise the control is remembered below, and WM_ACTIVATE focuses it later.
    if (control && HandleAllocated() && IsWindowVisible(Handle()) && GetActiveWindow() == Handle()) {
        control->SetFocus();
        return;
    }
    FActiveControl = control;
    RepaintDefaultButtons();
}

void TCustomForm::FocusControl(TWinControl* control)
{
    if (control == FActiveControl)
        return;
    TWinControl* before = FActiveControl;
    // Set before CM_EXIT is sent, so an exit handler already sees the new active control.
    FActiveControl = control;
    RepaintDefaultButtons();
    if (before)
        before->Perform(CM_EXIT, 0, 0);
    // The exit handler may have moved the focus again; CM_ENTER goes out only if this control is
    // still the active one.
    if (control && FActiveControl == control)
        control->Perform(CM_ENTER, 0, 0);
}

// Acts if the control is the active one or contains it, which the walk up from FActiveControl
// finds out. The form's own window takes the focus, but just while the form is active, so that no
// other window loses it.
void TCustomForm::DefocusControl(TWinControl* control)
{
    bool holds = false;
    for (TControl* c = FActiveControl; c && !holds; c = c->Parent())
        holds = c == control;
    if (!holds)
        return;
    FocusControl(nullptr);
    if (HandleAllocated() && IsWindowVisible(Handle()) && GetActiveWindow() == Handle())
        ::SetFocus(Handle());
}

void TCustomForm::Dispatch(TMessage& message)
{
    switch (message.Msg) {
    case WM_CLOSE: Close(); return;
    case WM_NCLBUTTONDOWN:
        // HTMENU is what WMNCHitTest answers for the bar. A click between titles is used up here
        // and does not reach the base class.
        if (FMenu && int16_t(message.WParam) == HTMENU) {
            TRect window = GetWindowRect(Handle());
            // The message carries screen coordinates and title rectangles count from the window's
            // corner: a click at 130, 90 on a window at 100, 60 becomes 30, 30.
            TPoint at{int16_t(int16_t(message.LParamLo()) - window.Left),
                      int16_t(int16_t(message.LParamHi()) - window.Top)};
            for (int i = 0; i < FMenu->Items()->Count(); ++i)
                if (MenuTitleRect(i).Contains(at.X, at.Y)) {
                    OpenMenu(i);
                    return;
                }
            return;
        }
        break;
    case WM_CANCELMODE: CloseMenu(); return;
    case WM_COMMAND:
        // The list goes before the command's handler runs, so the handler does not work under an
        // open menu.
        CloseMenu();
        if (FMenu)
            FMenu->DispatchCommand(message.WParam);
        return;
    case WM_ACTIVATE:
        if (message.WParam != WA_INACTIVE) {
            // The remembered control gets the focus back. If it is missing or cannot take it, the
            // first candidate of FindNextControl does, and failing that the form's window, unless
            // the focus is already inside the form.
            TWinControl* target = FActiveControl;
            if (!target || !target->CanFocus())
                target = FindNextControl(nullptr, true, true);
            if (target && target->CanFocus())
                ::SetFocus(target->Handle());
            else if (!IsWithin(GetFocus()))
                ::SetFocus(Handle());
            if (OnActivate)
                OnActivate(this);
        } else {
            // Closing the list deletes it. Posting the message puts that off until the current one
            // is finished, in case the list itself is still handling something.
            if (FMenuDropDown)
                PostMessage(Handle(), WM_CANCELMODE, 0, 0);
            if (OnDeactivate)
                OnDeactivate(this);
        }
        return;
    default: break;
    }
    TWinControl::Dispatch(message);
}

// Climbs the parent windows, so the form's own window counts as within it; a null window answers
// false.
bool TCustomForm::IsWithin(HWND window) const
{
    for (HWND w = window; w; w = GetParent(w))
        if (HandleAllocated() && w == const_cast<TCustomForm*>(this)->Handle())
            return true;
    return false;
}

// Drawing takes place at once only for a watched window. Otherwise PaintControl runs without a
// canvas and the area is added to FOutOfDate, a single rectangle that grows to enclose the pending
// areas.
void TCustomForm::WMPaint(TMessage& message)
{
    HWND handle = Handle();
    TRect update;
    if (GetUpdateRect(handle, update)) {
        if (IsWindowWatched(handle)) {
            PaintWindowImage(update);
        } else {
            // Whatever painting does besides drawing happens now, as it would on a screen;
            // the pixels wait until someone asks for them.
            PaintControl(nullptr, TPoint{0, 0}, update);
            FOutOfDate = UnionRect(FOutOfDate, update);
        }
    }
    // Marks the window as painted; Windows would go on sending WM_PAINT without it.
    ValidateRect(handle);
}

void TCustomForm::PaintWindowImage(TRect area)
{
    // Areas still owed from unwatched painting are drawn along with the requested one, which is
    // why FOutOfDate can be emptied at the end.
    area = UnionRect(area, FOutOfDate);
    if (!FWindowImage)
        FWindowImage = std::make_unique<TBitmap>();
    if (FWindowImage->Width() != Width() || FWindowImage->Height() != Height()) {
        FWindowImage->SetWidth(std::max<int>(Width(), 0));
        FWindowImage->SetHeight(std::max<int>(Height(), 0));
        // A resized image has no usable old content, so the whole window is painted and not just
        // the area asked for.
        area = TRect{0, 0, Width(), Height()};
    }
    if (!FWindowImage->Empty())
        PaintControl(FWindowImage->Canvas(), TPoint{0, 0}, area);
    FOutOfDate = {};
}

// UpdateWindow makes a pending WM_PAINT run now; whatever that leaves in FOutOfDate is painted
// next. The form keeps ownership of the image, and the answer is null if none has been made yet.
TBitmap* TCustomForm::WindowImage()
{
    if (HandleAllocated()) {
        UpdateWindow(Handle());
        if (!FOutOfDate.IsEmpty())
            PaintWindowImage(FOutOfDate);
    }
    return FWindowImage.get();
}

void TCustomForm::WMSize(TWMSize& message)
{
    // Keeps FWindowState true to a window minimized or restored by the user. A hidden window does
    // not lose wsMinimized here, so the state still holds when SetVisible shows the form.
    if (message.SizeType() == SIZE_MINIMIZED)
        FWindowState = wsMinimized;
    else if (FWindowState == wsMinimized && IsWindowVisible(Handle()))
        FWindowState = wsNormal;
    TWinControl::WMSize(message);
}

void TCustomForm::Resize() { TWinControl::Resize(); }

void TCustomForm::Loaded()
{
    TWinControl::Loaded();
    // Raised after the base class has finished loading, not from the constructor, where the
    // handler would not be assigned yet.
    if (OnCreate)
        OnCreate(this);
}

void TCustomForm::Paint()
{
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
    // The handler draws after the background fill, which would otherwise wipe out its work.
    if (OnPaint)
        OnPaint(this);
}

void TCustomForm::PaintNonClient(TCanvas& canvas)
{
    TRect frame = Frame();
    int w = Width(), h = Height();
    bool active = HandleAllocated() && GetActiveWindow() == Handle();
    canvas.Pen()->SetColor(clWindowFrame);
    canvas.Brush()->SetColor(FBorderStyle == bsDialog ? clBtnFace : (active ? clActiveBorder : clInactiveBorder));
    canvas.Rectangle(0, 0, w, h);
    if (FBorderStyle == bsNone)
        return;
    // The left thickness serves as the edge on the other sides too, as Frame gives them the same
    // value. With a top of 42 and a bar of 18, the caption ends at 23, one pixel above the bar.
    int edge = frame.Left;
    // The caption is the frame's top strip; a menu bar lies between it and the client area.
    int captionTop = edge, captionBottom = frame.Top - (FMenu ? GetSystemMetrics(SM_CYMENU) : 0) - 1;
    canvas.Brush()->SetColor(active ? clActiveCaption : clInactiveCaption);
    canvas.Rectangle(edge - 1, captionTop - 1, w - edge + 1, captionBottom + 1);
    int left = edge;
    if (FBorderIcons.Contains(biSystemMenu)) {
        int box = GetSystemMetrics(SM_CXSIZE);
        canvas.Brush()->SetColor(clBtnFace);
        canvas.Rectangle(edge - 1, captionTop - 1, edge + box, captionBottom + 1);
        canvas.Brush()->SetColor(clWhite);
        canvas.Pen()->SetColor(clBlack);
        int mid = (captionTop + captionBottom) / 2;
        canvas.Rectangle(edge + 3, mid - 1, edge + box - 3, mid + 2);
        left = edge + box;
    }
    // The title is drawn without a background of its own, so the caption colour stays visible
    // behind it.
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetColor(active ? clCaptionText : clInactiveCaptionText);
    canvas.Font()->SetStyle({fsBold});
    const std::string& text = Caption();
    int tw = canvas.TextWidth(text), th = canvas.TextHeight(text);
    // Centred over the window's full width, but not over the system menu box: with w 200 and left
    // 24, a text 60 wide starts at 70, while one 180 wide starts at 26 and is clipped on the
    // right.
    int x = std::max(left + 2, (w - tw) / 2);
    canvas.SetClipRect(TRect{left, captionTop, w - edge, captionBottom});
    canvas.TextOut(x, captionTop + (captionBottom - captionTop - th) / 2, text);
    // The solid brush is needed again before PaintMenuBar fills the bar.
    canvas.Brush()->SetStyle(bsSolid);
    if (FMenu)
        PaintMenuBar(canvas);
}

void TCustomForm::PlaceOnScreen()
{
    // Placement happens at the first showing alone, so a form that was moved and hidden comes back
    // where it was. On a screen 1024 wide, a form of 320 starts at 352 and one of 1200 at 0.
    if (FPlaced)
        return;
    FPlaced = true;
    // Centred, and never beyond the screen's top-left corner: a form larger than the screen
    // keeps its caption and first column in sight.
    if (FPosition == poScreenCenter)
        SetBounds(int16_t(std::max(0, (Screen->Width() - Width()) / 2)),
                  int16_t(std::max(0, (Screen->Height() - Height()) / 2)), Width(), Height());
}

void TCustomForm::SetVisible(bool value)
{
    if (value == Visible())
        return;
    // While the form is being loaded or designed, the value goes straight to the base class,
    // without placement, activation or the OnShow and OnHide events.
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDesigning)) {
        TWinControl::SetVisible(value);
        return;
    }
    if (value) {
        // The window exists and has its place before OnShow runs, and the form is not visible
        // until the handler returns, so changes made there are in effect at the first showing.
        HandleNeeded();
        PlaceOnScreen();
        if (OnShow)
            OnShow(this);
        TWinControl::SetVisible(true);
        // A minimized form is not activated. Neither is an owned window that is disabled, such as
        // one held back by a modal form.
        if (FWindowState == wsMinimized)
            ShowWindow(Handle(), SW_MINIMIZE);
        else if (GetWindowOwner(Handle()) == 0 || IsWindowEnabled(Handle()))
            SetActiveWindow(Handle());
    } else {
        // The handler runs while the form is still visible.
        if (OnHide)
            OnHide(this);
        TWinControl::SetVisible(false);
    }
}

void TCustomForm::TextChanged() { TWinControl::TextChanged(); }

void TCustomForm::GetChildren(const std::function<void(TComponent* child)>& proc)
{
    // Components that sit in another (controls in their parent, items in their menu) are
    // written there.
    for (int i = 0; i < ComponentCount(); ++i)
        if (!Components(i)->HasParent())
            proc(Components(i));
    TWinControl::GetChildren(proc);
}

TClass TForm::StaticClassType()
{
    // The defaults for Color, ParentFont and Visible repeat what the TCustomForm constructor sets,
    // so a change there has to be made here as well. The client size is read through
    // StoredClientHeight and StoredClientWidth but written through the ordinary setters.
    static const TClassInfo info(
        "TForm", "Forms", TCustomForm::StaticClassType(), FactoryOf<TForm>(),
        TPublishedList()
            .Add(Property("ActiveControl", TWinControlTypeInfo, &TForm::ActiveControl, &TForm::SetActiveControl))
            .Add(Property("BorderIcons", TBorderIconsTypeInfo, &TForm::BorderIcons, &TForm::SetBorderIcons,
                          DefaultValue(int32_t(TBorderIcons{biSystemMenu, biMinimize, biMaximize}.Mask()))))
            .Add(Property("BorderStyle", TFormBorderStyleTypeInfo, &TForm::BorderStyle, &TForm::SetBorderStyle,
                          DefaultValue(bsSizeable)))
            .Inherited({"Caption"})
            .Add(Property("ClientHeight", IntegerTypeInfo, &TForm::StoredClientHeight, &TForm::SetClientHeight))
            .Add(Property("ClientWidth", IntegerTypeInfo, &TForm::StoredClientWidth, &TForm::SetClientWidth))
            .Inherited({"Color", "Ctl3D", "Enabled", "ParentFont", "Font"})
            .Add(Property("Icon", TIconTypeInfo, &TForm::Icon, &TForm::SetIcon))
            .Add(Property("KeyPreview", BooleanTypeInfo, &TForm::KeyPreview, &TForm::SetKeyPreview, DefaultValue(0)))
            .Add(Property("Menu", TMainMenuTypeInfo, &TForm::Menu, &TForm::SetMenu))
            .Add(Property("PixelsPerInch", IntegerTypeInfo, &TForm::PixelsPerInch, &TForm::SetPixelsPerInch))
            .Add(Property("Position", TPositionTypeInfo, &TForm::Position, &TForm::SetPosition,
                          DefaultValue(poDesigned)))
            .Add(Property("Scaled", BooleanTypeInfo, &TForm::Scaled, &TForm::SetScaled, DefaultValue(1)))
            .Inherited({"ShowHint", "Visible"})
            .Add(Property("WindowState", TWindowStateTypeInfo, &TForm::WindowState, &TForm::SetWindowState,
                          DefaultValue(wsNormal)))
            .Add(EventProperty("OnActivate", TNotifyEventTypeInfo, &TForm::OnActivate))
            .Inherited({"OnClick"})
            .Add(EventProperty("OnClose", TCloseEventTypeInfo, &TForm::OnClose))
            .Add(EventProperty("OnCloseQuery", TCloseQueryEventTypeInfo, &TForm::OnCloseQuery))
            .Add(EventProperty("OnCreate", TNotifyEventTypeInfo, &TForm::OnCreate))
            .Inherited({"OnDblClick"})
            .Add(EventProperty("OnDestroy", TNotifyEventTypeInfo, &TForm::OnDestroy))
            .Add(EventProperty("OnDeactivate", TNotifyEventTypeInfo, &TForm::OnDeactivate))
            .Inherited({"OnDragDrop", "OnDragOver"})
            .Add(EventProperty("OnHide", TNotifyEventTypeInfo, &TForm::OnHide))
            .Inherited({"OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .Add(EventProperty("OnPaint", TNotifyEventTypeInfo, &TForm::OnPaint))
            .Add(EventProperty("OnResize", TNotifyEventTypeInfo, &TForm::OnResize))
            .Add(EventProperty("OnShow", TNotifyEventTypeInfo, &TForm::OnShow))
            .Add(Property("TextHeight", IntegerTypeInfo, &TForm::TextHeight, &TForm::SetTextHeight))
            .Default("Color", clBtnFace)
            .Default("ParentFont", 0)
            .Default("Visible", 0)
            .List());
    return &info;
}

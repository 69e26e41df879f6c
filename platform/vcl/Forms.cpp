/*
 * Runs the application's forms: their windows, activation, modal loops and painting, with the
 * application object and screen list around them. TApplication::CreateForm builds a form and loads
 * it from a resource, and the first one loaded becomes the main form. Run shows that form and
 * pumps messages until it is hidden or the application terminates. Forms enter the shared Screen
 * list when constructed and leave it when destroyed. ShowModal runs a message loop of its own,
 * which Close ends indirectly, by setting FModalResult.
 */
#include "platform/vcl/Forms.h"

#include "platform/vcl/ComponentStream.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/SysUtils.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>

namespace {

// Form constructors write to this object's list, so a form must not be built before it, for
// instance as a global in another source file whose initialisers may run earlier.
TScreen TheScreen(nullptr);

// Visits a control before that control's own children. Only windowed controls are descended into,
// as the others have no children.
void ForEachDescendant(const TWinControl* parent, const std::function<bool(TControl*)>& visit)
{
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (visit(c))
            return;
        if (auto* win = dynamic_cast<TWinControl*>(c))
            ForEachDescendant(win, visit);
    }
}

// The flag is a pointer to a getter, so one search serves both the default and the cancel button.
// Showing keeps a button on a hidden parent from being picked.
TButton* FindButton(const TCustomForm* form, bool (TButton::*flag)() const)
{
    TButton* found = nullptr;
    ForEachDescendant(form, [&](TControl* c) {
        auto* button = dynamic_cast<TButton*>(c);
        if (button && (button->*flag)() && button->Showing())
            found = button;
        return found != nullptr;
    });
    return found;
}

// A button may be enabled itself while sitting on a disabled panel. DialogKey calls Click
// directly, without the mouse or focus checks a window would make, so the parents are checked
// here. A null control yields true.
bool EnabledChain(const TControl* control)
{
    for (const TControl* c = control; c; c = c->Parent())
        if (!c->Enabled())
            return false;
    return true;
}

} // namespace

TScreen* const Screen = &TheScreen;

// TCustomForm -------------------------------------------------------------------------

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner), FIcon(std::make_unique<TPicture>()), FCanvas(std::make_unique<TControlCanvas>(this))
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    // Forms start hidden, so that one can be loaded and positioned before its first show.
    SetVisible(false);
    TControl::SetBounds(0, 0, 320, 240);
    SetColor(clBtnFace);
    SetParentFont(false);
    Screen->FForms.push_back(this);
}

TCustomForm::~TCustomForm()
{
    // Runs before the form leaves Screen and before its members go, so the handler can still use
    // both. Members of a derived C++ class are already destroyed by then.
    if (OnDestroy)
        OnDestroy(this);
    std::erase(Screen->FForms, this);
}

TClass TCustomForm::StaticClassType()
{
    static const TClassInfo info("TCustomForm", "Forms", TWinControl::StaticClassType(), FactoryOf<TCustomForm>(), {});
    return &info;
}

// Gives the thickness of the non-client area on each side, not a rectangle on screen. With an edge
// of 4 and a caption of 20 it is {4, 24, 4, 4}. A borderless form has no caption either, hence the
// early return.
TRect TCustomForm::Frame() const
{
    int edge = 0;
    switch (FBorderStyle) {
    case bsNone: return {};
    case bsSingle: edge = GetSystemMetrics(SM_CXBORDER); break;
    case bsSizeable: edge = GetSystemMetrics(SM_CXFRAME); break;
    case bsDialog: edge = GetSystemMetrics(SM_CXDLGFRAME); break;
    }
    return TRect{edge, edge + GetSystemMetrics(SM_CYCAPTION), edge, edge};
}

void TCustomForm::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    // Clearing the parent makes the form a top-level window; its tie to another window is the
    // owner set below.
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
    // A dialog border rules out both the minimise and maximise boxes, whatever BorderIcons holds.
    if (FBorderStyle != bsDialog && FBorderIcons.Contains(biMinimize))
        params.Style |= WS_MINIMIZEBOX;
    if (FBorderStyle != bsDialog && FBorderIcons.Contains(biMaximize))
        params.Style |= WS_MAXIMIZEBOX;
    // A hidden form is not created minimised; SetVisible minimises it once it is shown.
    if (FWindowState == wsMinimized && Visible())
        params.Style |= WS_MINIMIZE;
    // Must come from the same Frame that PaintNonClient uses, or the caption would be drawn over
    // the client area or leave a gap.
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
    // A client area of 300 by 200 with an edge of 4 and a caption of 20 makes a form of 308 by
    // 228; with an edge of 1 it becomes 302 by 222. The client size was read before the style
    // changed, since Frame depends on the style.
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

void TCustomForm::SetWindowState(TWindowState value)
{
    if (value == FWindowState)
        return;
    FWindowState = value;
    // Without a visible window the state is just remembered, and a later show applies wsMinimized.
    if (HandleAllocated() && Visible())
        ShowWindow(Handle(), value == wsMinimized ? SW_MINIMIZE : SW_RESTORE);
}

void TCustomForm::SetActiveControl(TWinControl* control)
{
    // Null is allowed and clears the choice. The form itself, or a control on another form, is
    // refused.
    if (control && (control == this || control->GetParentForm() != this))
        throw EInvalidOperation("Invalid active control");
    // In the active form the real focus moves at once and the field is not written here. Otherwise
    // the control is remembered, and WM_ACTIVATE focuses it later.
    if (control && HandleAllocated() && IsWindowVisible(Handle()) && GetActiveWindow() == Handle()) {
        control->SetFocus();
        return;
    }
    FActiveControl = control;
}

// Moves the record of the active control and tells the old and new ones. The field changes before
// either message, so their handlers already see the new control.
void TCustomForm::FocusControl(TWinControl* control)
{
    if (control == FActiveControl)
        return;
    TWinControl* before = FActiveControl;
    FActiveControl = control;
    if (before)
        before->Perform(CM_EXIT, 0, 0);
    // The CM_EXIT handler may move the focus again. If A hands over to B and A's handler chooses
    // C, the nested call has already entered C, so B gets no CM_ENTER here.
    if (control && FActiveControl == control)
        control->Perform(CM_ENTER, 0, 0);
}

void TCustomForm::Dispatch(TMessage& message)
{
    switch (message.Msg) {
    case WM_CLOSE:
        Close();
        return;
    case WM_ACTIVATE:
        if (message.WParam != WA_INACTIVE) {
            TWinControl* target = FActiveControl;
            // The remembered control may since have been hidden or disabled, so the search starts
            // over from the beginning of the tab order.
            if (!target || !target->CanFocus())
                target = FindNextControl(nullptr, true, true);
            // With nothing to focus, the form's own window takes the focus, unless the focus is
            // already somewhere inside the form. OnActivate comes after this, so its handler finds
            // the focus settled.
            if (target && target->CanFocus())
                ::SetFocus(target->Handle());
            else if (!IsWithin(GetFocus()))
                ::SetFocus(Handle());
            if (OnActivate)
                OnActivate(this);
        } else if (OnDeactivate) {
            OnDeactivate(this);
        }
        return;
    default:
        TWinControl::Dispatch(message);
    }
}

// Climbs from the window through its parents. A null window gives false, and so does a form that
// has no window yet.
bool TCustomForm::IsWithin(HWND window) const
{
    for (HWND w = window; w; w = GetParent(w))
        if (HandleAllocated() && w == const_cast<TCustomForm*>(this)->Handle())
            return true;
    return false;
}

// Paints into a bitmap of the whole window, frame included, which is kept between calls. That is
// why repainting just the update rectangle is enough when the size has not changed.
void TCustomForm::WMPaint(TMessage& message)
{
    HWND handle = Handle();
    TRect update;
    if (!GetUpdateRect(handle, update)) {
        ValidateRect(handle);
        return;
    }
    if (!FWindowImage)
        FWindowImage = std::make_unique<TBitmap>();
    // A resized bitmap no longer holds a usable picture, so the update grows to the whole window.
    if (FWindowImage->Width() != Width() || FWindowImage->Height() != Height()) {
        FWindowImage->SetWidth(std::max<int>(Width(), 0));
        FWindowImage->SetHeight(std::max<int>(Height(), 0));
        update = TRect{0, 0, Width(), Height()};
    }
    // A form of zero width or height leaves nothing to draw on, but the window is still validated
    // below; otherwise Windows would go on asking for a paint.
    if (!FWindowImage->Empty())
        PaintControl(*FWindowImage->Canvas(), TPoint{0, 0}, update);
    ValidateRect(handle);
}

void TCustomForm::WMSize(TWMSize& message)
{
    // Follows changes made outside SetWindowState, such as the user minimising the window. The
    // visibility test keeps a form that is stored as minimised but not yet shown from losing that
    // state to an early size message.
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
    // Tied to loading rather than construction because OnCreate is itself a published property: in
    // the constructor no handler is set yet. The base call comes first, so the handler sees a
    // finished form.
    if (OnCreate)
        OnCreate(this);
}

void TCustomForm::Paint()
{
    Canvas()->Brush()->SetColor(Color());
    // The background goes down first, so that OnPaint draws over it.
    Canvas()->FillRect(ClientRect());
    if (OnPaint)
        OnPaint(this);
}

// Draws border, caption, system box and title in window coordinates, with the origin at the outer
// top left corner rather than that of the client area.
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
    int edge = frame.Left;
    // With an edge of 4 and a caption of 20, Frame's top is 24, so the caption runs from 4 to 23.
    int captionTop = edge, captionBottom = frame.Top - 1;
    canvas.Brush()->SetColor(active ? clActiveCaption : clInactiveCaption);
    canvas.Rectangle(edge - 1, captionTop - 1, w - edge + 1, captionBottom + 1);
    int left = edge;
    if (FBorderIcons.Contains(biSystemMenu)) {
        int box = GetSystemMetrics(SM_CXSIZE);
        canvas.Brush()->SetColor(clBtnFace);
        canvas.Rectangle(edge - 1, captionTop - 1, edge + box, captionBottom + 1);
        canvas.Brush()->SetColor(clWhite);
        canvas.Pen()->SetColor(clBlack);
        // For a caption from 4 to 23 mid is 13, and the bar in the box spans 12 to 15.
        int mid = (captionTop + captionBottom) / 2;
        canvas.Rectangle(edge + 3, mid - 1, edge + box - 3, mid + 2);
        left = edge + box;
    }
    // A clear brush lets the caption colour show behind the letters; the solid style is put back
    // at the end.
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetColor(active ? clCaptionText : clInactiveCaptionText);
    canvas.Font()->SetStyle({fsBold});
    const std::string& text = Caption();
    int tw = canvas.TextWidth(text), th = canvas.TextHeight(text);
    // The title is centred on the whole window but starts at least 2 pixels right of the system
    // box. In a window 320 wide a text of 100 starts at 110; in one 100 wide, with left at 24, a
    // text of 90 starts at 26 rather than 5, and the clip rectangle cuts its end.
    int x = std::max(left + 2, (w - tw) / 2);
    canvas.SetClipRect(TRect{left, captionTop, w - edge, captionBottom});
    canvas.TextOut(x, captionTop + (captionBottom - captionTop - th) / 2, text);
    canvas.Brush()->SetStyle(bsSolid);
}

void TCustomForm::PlaceOnScreen()
{
    // Placement happens once, so a form the user has moved keeps its place when it is hidden and
    // shown again.
    if (FPlaced)
        return;
    FPlaced = true;
    // On a screen 800 wide, a form 320 wide gets a left edge of 240.
    if (FPosition == poScreenCenter)
        SetBounds(int16_t((Screen->Width() - Width()) / 2), int16_t((Screen->Height() - Height()) / 2), Width(),
                  Height());
}

void TCustomForm::SetVisible(bool value)
{
    if (value == Visible())
        return;
    // While loading or designing, the flag is passed on without events, placement or activation,
    // because handlers and children may not be complete.
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDesigning)) {
        TWinControl::SetVisible(value);
        return;
    }
    if (value) {
        // The window must exist before it is placed and before OnShow. The handler runs while the
        // form is still hidden, so its changes are in place when the form appears.
        HandleNeeded();
        PlaceOnScreen();
        if (OnShow)
            OnShow(this);
        TWinControl::SetVisible(true);
        // A minimised form is not activated. Otherwise a window without an owner is activated, and
        // an owned one only if it is enabled, which it may not be while another form is modal.
        if (FWindowState == wsMinimized)
            ShowWindow(Handle(), SW_MINIMIZE);
        else if (GetWindowOwner(Handle()) == 0 || IsWindowEnabled(Handle()))
            SetActiveWindow(Handle());
    } else {
        // Runs before the window disappears, so the handler still finds the form visible.
        if (OnHide)
            OnHide(this);
        TWinControl::SetVisible(false);
    }
}

void TCustomForm::TextChanged() { TWinControl::TextChanged(); }

bool TCustomForm::CloseQuery()
{
    // Without a handler the answer is yes; a handler refuses by changing the variable it gets.
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close()
{
    // A modal form only notes the wish to close. ShowModal's loop then asks CloseQuery and
    // OnClose, so asking here as well would run the handlers twice.
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
    // Hiding is the default, and OnClose may replace it. For the main form, hiding is also what
    // ends TApplication::Run.
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    switch (action) {
    case caNone: break;
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree: Hide(); break; // freeing is the owner's; the form stays until then
    }
}

// Shows the form and pumps messages until a result is set and accepted, then returns that result.
// The form is hidden afterwards but not freed, so the caller can still read its controls.
TModalResult TCustomForm::ShowModal()
{
    // A modal form must start out hidden, enabled and not already in a modal loop.
    if (Visible() || !Enabled() || FModal)
        throw EInvalidOperation("Cannot make a visible window modal");
    ReleaseCapture();
    HWND before = GetActiveWindow();
    // Every other window of the application waits while the form is up.
    std::vector<HWND> disabled;
    HWND mine = Handle();
    // Only windows that are enabled now are listed, because restore enables the whole list. With
    // nested modal forms, the inner one thus leaves disabled what the outer one had disabled.
    for (HWND w = GetTopWindow(); w; w = GetNextWindow(w))
        if (w != mine && IsWindowVisible(w) && IsWindowEnabled(w))
            disabled.push_back(w);
    HWND owner = GetWindowOwner(mine);
    // A hidden owner is skipped by the scan above, so it is added here; the search keeps it from
    // being listed twice.
    if (owner && IsWindowEnabled(owner) && std::find(disabled.begin(), disabled.end(), owner) == disabled.end())
        disabled.push_back(owner);
    for (HWND w : disabled)
        EnableWindow(w, false);
    // Set before Show, so that a Close called from OnShow sets the result instead of hiding the
    // form.
    FModal = true;
    FModalResult = mrNone;
    auto restore = [&] {
        FModal = false;
        // The others are enabled before the form hides, since Windows can then hand activation to
        // one of them.
        for (HWND w : disabled)
            EnableWindow(w, true);
        if (Visible())
            Hide();
        // The window that was active before may have been destroyed or hidden while the loop ran.
        if (IsWindow(before) && IsWindowVisible(before))
            SetActiveWindow(before);
    };
    TApplication* app = nullptr;
    // The owner may be another form, so the search climbs the owner chain until it meets the
    // application.
    for (TComponent* o = Owner(); o && !app; o = o->Owner())
        app = dynamic_cast<TApplication*>(o);
    try {
        Show();
        for (;;) {
            if (app)
                app->HandleMessage();
            else {
                TMsg msg;
                // A false return stands for WM_QUIT, which ends the form as if cancelled.
                if (!GetMessage(msg))
                    FModalResult = mrCancel;
                else
                    DispatchMessage(msg);
            }
            if (app && app->Terminated())
                FModalResult = mrCancel;
            if (FModalResult == mrNone)
                continue;
            // The form may still refuse: OnCloseQuery, or OnClose answering caNone.
            TCloseAction action = caHide;
            if (CloseQuery()) {
                if (OnClose)
                    OnClose(this, action);
            } else {
                action = caNone;
            }
            if (action != caNone)
                break;
            // A refused close clears the result, so the loop runs on until a new one is set.
            FModalResult = mrNone;
        }
    } catch (...) {
        // Without this, an exception from Show or a handler would leave the other windows
        // disabled.
        restore();
        throw;
    }
    restore();
    return FModalResult;
}

// Returns true when the form has used the key, and false to leave it to normal handling.
bool TCustomForm::DialogKey(uint16_t key, TShiftState shift)
{
    switch (key) {
    case VK_TAB:
        // Ctrl+Tab and Alt+Tab are not for moving between controls. Shift reverses the direction
        // below.
        if (shift.Contains(ssCtrl) || shift.Contains(ssAlt))
            return false;
        SelectNext(FActiveControl, !shift.Contains(ssShift), true);
        return true;
    case VK_RETURN: {
        // A focused button is the one Enter presses, else the default button.
        TControl* button = dynamic_cast<TButton*>(FActiveControl);
        if (!button)
            button = DefaultButton();
        if (!button || !EnabledChain(button))
            return false;
        button->Click();
        return true;
    }
    case VK_ESCAPE: {
        TControl* button = CancelButton();
        if (!button || !EnabledChain(button))
            return false;
        button->Click();
        return true;
    }
    default:
        return false;
    }
}

TControl* TCustomForm::DefaultButton() const { return FindButton(this, &TButton::Default); }

TControl* TCustomForm::CancelButton() const { return FindButton(this, &TButton::Cancel); }

void TCustomForm::GetChildren(const std::function<void(TComponent* child)>& proc)
{
    // Passes on owned components that are not controls, such as a menu or timer. Controls are left
    // to the base call; passing them here too would report them twice.
    for (int i = 0; i < ComponentCount(); ++i)
        if (!dynamic_cast<TControl*>(Components(i)))
            proc(Components(i));
    TWinControl::GetChildren(proc);
}

TClass TForm::StaticClassType()
{
    // The Default calls at the end replace defaults of inherited properties with what the
    // TCustomForm constructor sets, so both places change together. BorderIcons is a set, so its
    // default is given as a bit mask.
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
            .Default("Color", clBtnFace).Default("ParentFont", 0).Default("Visible", 0)
            .List());
    return &info;
}

// TApplication ---------------------------------------------------------------------------

TApplication::TApplication(TComponent* AOwner, HINSTANCE module) : TComponent(AOwner), FModule(module) {}

TApplication::~TApplication() { Destroying(); }

TClass TApplication::StaticClassType()
{
    // The null factory means no application can be created through its class description.
    static const TClassInfo info("TApplication", "Forms", TComponent::StaticClassType(), nullptr, {});
    return &info;
}

void TApplication::Terminate()
{
    // The flag stops loops that test it, and the quit message wakes one that is waiting for input.
    FTerminated = true;
    PostQuitMessage(0);
}

TCustomForm* TApplication::CreateForm(TClass formClass)
{
    // This check is what makes the static_cast below valid.
    if (!formClass || !formClass->InheritsFrom(TCustomForm::StaticClassType()))
        throw EInvalidCast("CreateForm needs a form class");
    // The application becomes the owner, which CreateParams later uses to pick the owner window.
    auto* form = static_cast<TCustomForm*>(formClass->CreateInstance(this));
    try {
        if (!InitComponentRes(FModule, form))
            throw EResNotFound("Resource " + formClass->ClassName() + " not found");
    } catch (...) {
        // A form that failed to load is deleted, and its destructor takes it off the Screen list
        // again.
        delete form;
        throw;
    }
    // Reached only after a successful load, so a failed form never becomes the main form.
    if (!FMainForm)
        FMainForm = form;
    return form;
}

// Handles at most one message without waiting. The result says whether there was one, and WM_QUIT
// counts as one.
bool TApplication::ProcessMessage()
{
    TMsg msg;
    if (!PeekMessage(msg, true))
        return false;
    if (msg.Message.Msg == WM_QUIT) {
        FTerminated = true;
        return true;
    }
    try {
        // An Exception raised by a handler is reported here, and the message loop goes on.
        // EInputExhausted is caught first and passed on, so that it leaves the loop instead of
        // being shown.
        DispatchMessage(msg);
    } catch (const EInputExhausted&) {
        throw;
    } catch (const Exception& e) {
        HandleException(e);
    }
    return true;
}

void TApplication::HandleMessage()
{
    // After a wait it returns without handling the new message, so callers use it in a loop and
    // can test their end condition in between.
    if (!ProcessMessage())
        WaitMessage();
}

void TApplication::ProcessMessages()
{
    while (ProcessMessage()) {
    }
}

void TApplication::Run()
{
    if (FMainForm)
        FMainForm->Show();
    // Closing the main form hides it by default, which makes Visible false and ends the loop
    // without Terminate.
    while (!FTerminated && FMainForm && FMainForm->Visible())
        HandleMessage();
}

void TApplication::HandleException(const std::exception& error)
{
    // A handler replaces the message box rather than adding to it.
    if (OnException)
        OnException(this, error);
    else
        ShowException(error);
}

void TApplication::ShowException(const std::exception& error)
{
    MessageBox(error.what(), FTitle, MB_OK | MB_ICONSTOP);
}

int16_t TApplication::MessageBox(const std::string& text, const std::string& caption, uint16_t flags)
{
    return ShowMessageBox(this, text, caption, flags);
}

// TScreen --------------------------------------------------------------------------------

TClass TScreen::StaticClassType()
{
    static const TClassInfo info("TScreen", "Forms", TComponent::StaticClassType(), nullptr, {});
    return &info;
}

int16_t TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }

int16_t TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }

// Null when the active window belongs to no control, or to one that is not a form.
TCustomForm* TScreen::ActiveForm() const { return dynamic_cast<TCustomForm*>(FindControl(GetActiveWindow())); }

TCustomForm* TScreen::Forms(int index) const
{
    // Tested while still signed; a negative index turned into size_t would become a huge one.
    // Forms are numbered in order of construction, and destroying one moves the later ones down.
    if (index < 0 || index >= FormCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FForms[size_t(index)];
}

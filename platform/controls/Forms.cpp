#include "platform/controls/Forms.h"

#include "platform/classes/ComponentStream.h"
#include "platform/controls/Dialogs.h"
#include "platform/graphics/Picture.h"
#include "platform/controls/StdCtrls.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>
#include <vector>

namespace {

TScreen TheScreen(nullptr);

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
    SetVisible(false);
    TControl::SetBounds(0, 0, 320, 240);
    SetColor(clBtnFace);
    SetParentFont(false);
    Screen->FForms.push_back(this);
}

TCustomForm::~TCustomForm()
{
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
    static const TClassInfo info("TCustomForm", "Forms", TWinControl::StaticClassType(), FactoryOf<TCustomForm>(), {});
    return &info;
}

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

// The menu bar, in window coordinates: the frame's strip between the caption and the
// client area.
TRect TCustomForm::MenuBarRect() const
{
    if (!FMenu)
        return {};
    TRect frame = Frame();
    return TRect{frame.Left, frame.Top - GetSystemMetrics(SM_CYMENU), Width() - frame.Right, frame.Top};
}

void TCustomForm::SetMenu(TMainMenu* value)
{
    if (value == FMenu)
        return;
    CloseMenu();
    if (FMenu)
        FMenu->FForm = nullptr;
    if (value && value->FForm)
        value->FForm->SetMenu(nullptr);
    if (ComponentState().Contains(csDestroying)) {
        FMenu = nullptr;
        return;
    }
    TRect client = ClientRect();
    FMenu = value;
    if (FMenu)
        FMenu->FForm = this;
    UpdateWindowStyle();
    TRect frame = Frame();
    SetBounds(Left(), Top(), int16_t(client.Width() + frame.Left + frame.Right),
              int16_t(client.Height() + frame.Top + frame.Bottom));
    if (HandleAllocated())
        InvalidateRect(Handle(), nullptr);
}

void TCustomForm::MenuChanged()
{
    // An item that went may be the open list's.
    CloseMenu();
    if (HandleAllocated())
        InvalidateRect(Handle(), nullptr);
}

TRect TCustomForm::MenuTitleRect(int index)
{
    if (!FMenu || index < 0 || index >= FMenu->Items()->Count())
        return {};
    TBitmap measure;
    return MenuBarLayout(measure.Canvas(), FMenu, MenuBarRect())[size_t(index)];
}

void TCustomForm::OpenMenu(int index, bool highlightFirst)
{
    CloseMenu();
    TMenuItem* title = FMenu->Items()->Items(index);
    if (!title->Enabled())
        return;
    if (title->Count() == 0) {
        PostMessage(Handle(), WM_COMMAND, title->Command(), 0);
        return;
    }
    // A title's OnClick runs as its list opens, so that its entries can be brought up to date.
    title->Click();
    if (!FMenu || FMenu->Items()->IndexOf(title) != index || title->Count() == 0)
        return;
    TRect at = MenuTitleRect(index);
    auto* list = new TMenuDropDown(this, title);
    FMenuDropDown = list;
    TRect frame = Frame();
    list->SetLeft(int16_t(at.Left - frame.Left));
    list->SetTop(0);
    list->SetParent(this);
    BringWindowToTop(list->Handle());
    SetCapture(list->Handle());
    if (highlightFirst)
        list->MoveHighlight(1);
    InvalidateRect(Handle(), nullptr);
}

bool TCustomForm::OpenMenuWithAccel(char character)
{
    if (!FMenu)
        return false;
    for (int i = 0; i < FMenu->Items()->Count(); ++i) {
        TMenuItem* title = FMenu->Items()->Items(i);
        if (title->Visible() && title->Enabled() && IsAccel(character, title->Caption())) {
            OpenMenu(i, true);
            return true;
        }
    }
    return false;
}

bool TCustomForm::DialogChar(char character)
{
    std::vector<TControl*> answering;
    ForEachDescendant(this, [&](TControl* c) {
        if (c != FMenuDropDown && c->Showing() && EnabledChain(c) && c->AnswersToAccel(character))
            answering.push_back(c);
        return false;
    });
    if (answering.size() == 1) {
        answering.front()->AccelPressed(true);
        return true;
    }
    if (!answering.empty()) {
        // The one after the control that has the focus, round to the first.
        auto holds = [&](TControl* c) {
            auto* label = dynamic_cast<TCustomLabel*>(c);
            return c == FActiveControl || (label && label->FocusControl() == FActiveControl && FActiveControl);
        };
        auto current = std::find_if(answering.begin(), answering.end(), holds);
        auto next = current == answering.end() || current + 1 == answering.end() ? answering.begin() : current + 1;
        (*next)->AccelPressed(false);
        return true;
    }
    return OpenMenuWithAccel(character);
}

bool TCustomForm::MenuListKey(uint16_t key)
{
    TMenuDropDown* list = FMenuDropDown;
    if (!list)
        return false;
    int titles = FMenu ? FMenu->Items()->Count() : 0;
    int title = FMenu ? FMenu->Items()->IndexOf(list->Title()) : -1;
    switch (key) {
    case VK_ESCAPE:
        CloseMenu();
        return true;
    case VK_UP:
    case VK_DOWN:
        list->MoveHighlight(key == VK_DOWN ? 1 : -1);
        return true;
    case VK_RETURN:
        list->ChooseHighlighted();
        return true;
    case VK_LEFT:
    case VK_RIGHT: {
        // The neighbouring title that is shown and enabled, round the bar.
        int step = key == VK_RIGHT ? 1 : -1;
        for (int n = 1; title >= 0 && n < titles; ++n) {
            int i = ((title + step * n) % titles + titles) % titles;
            TMenuItem* other = FMenu->Items()->Items(i);
            if (other->Visible() && other->Enabled()) {
                OpenMenu(i, true);
                break;
            }
        }
        return true;
    }
    default:
        return false;
    }
}

void TCustomForm::MenuListChar(char character, bool alt)
{
    TMenuDropDown* list = FMenuDropDown;
    if (!list)
        return;
    if (list->ChooseAccel(character))
        return;
    if (alt)
        OpenMenuWithAccel(character);
}

void TCustomForm::CloseMenu()
{
    TMenuDropDown* list = FMenuDropDown;
    if (!list)
        return;
    FMenuDropDown = nullptr;
    delete list;
    if (HandleAllocated())
        InvalidateRect(Handle(), nullptr);
}

void TCustomForm::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == FMenuDropDown)
        FMenuDropDown = nullptr;
}

void TCustomForm::WMNCHitTest(TWMNCHitTest& message)
{
    TWinControl::WMNCHitTest(message);
    intptr_t hit = message.Result();
    if (!FMenu || (hit != HTBORDER && hit != HTCAPTION && hit != HTSYSMENU))
        return;
    // With a bar below it the caption is no longer at the frame's lower edge.
    TRect window = GetWindowRect(Handle());
    int x = message.XPos() - window.Left, y = message.YPos() - window.Top;
    TRect bar = MenuBarRect();
    int captionTop = bar.Top - GetSystemMetrics(SM_CYCAPTION);
    if (bar.Contains(x, y))
        message.SetResult(HTMENU);
    else if (FBorderStyle != bsNone && y >= captionTop && y < bar.Top && x >= bar.Left && x < bar.Right)
        message.SetResult(FBorderIcons.Contains(biSystemMenu) && x < bar.Left + GetSystemMetrics(SM_CXSIZE)
                              ? HTSYSMENU
                              : HTCAPTION);
    else
        message.SetResult(HTBORDER);
}

void TCustomForm::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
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
    if (FBorderStyle != bsDialog && FBorderIcons.Contains(biMinimize))
        params.Style |= WS_MINIMIZEBOX;
    if (FBorderStyle != bsDialog && FBorderIcons.Contains(biMaximize))
        params.Style |= WS_MAXIMIZEBOX;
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
    if (HandleAllocated() && Visible())
        ShowWindow(Handle(), value == wsMinimized ? SW_MINIMIZE : SW_RESTORE);
}

void TCustomForm::SetActiveControl(TWinControl* control)
{
    if (control && (control == this || control->GetParentForm() != this))
        throw EInvalidOperation("Invalid active control");
    if (control && HandleAllocated() && IsWindowVisible(Handle()) && GetActiveWindow() == Handle()) {
        control->SetFocus();
        return;
    }
    FActiveControl = control;
}

void TCustomForm::FocusControl(TWinControl* control)
{
    if (control == FActiveControl)
        return;
    TWinControl* before = FActiveControl;
    FActiveControl = control;
    if (before)
        before->Perform(CM_EXIT, 0, 0);
    if (control && FActiveControl == control)
        control->Perform(CM_ENTER, 0, 0);
}

void TCustomForm::Dispatch(TMessage& message)
{
    switch (message.Msg) {
    case WM_CLOSE:
        Close();
        return;
    case WM_NCLBUTTONDOWN:
        if (FMenu && int16_t(message.WParam) == HTMENU) {
            TRect window = GetWindowRect(Handle());
            TPoint at{int16_t(int16_t(message.LParamLo()) - window.Left), int16_t(int16_t(message.LParamHi()) - window.Top)};
            for (int i = 0; i < FMenu->Items()->Count(); ++i)
                if (MenuTitleRect(i).Contains(at.X, at.Y)) {
                    OpenMenu(i);
                    return;
                }
            return;
        }
        break;
    case WM_CANCELMODE:
        CloseMenu();
        return;
    case WM_COMMAND:
        CloseMenu();
        if (FMenu)
            FMenu->DispatchCommand(message.WParam);
        return;
    case WM_ACTIVATE:
        if (message.WParam != WA_INACTIVE) {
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
            if (FMenuDropDown)
                PostMessage(Handle(), WM_CANCELMODE, 0, 0);
            if (OnDeactivate)
                OnDeactivate(this);
        }
        return;
    default:
        break;
    }
    TWinControl::Dispatch(message);
}

bool TCustomForm::IsWithin(HWND window) const
{
    for (HWND w = window; w; w = GetParent(w))
        if (HandleAllocated() && w == const_cast<TCustomForm*>(this)->Handle())
            return true;
    return false;
}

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
    if (FWindowImage->Width() != Width() || FWindowImage->Height() != Height()) {
        FWindowImage->SetWidth(std::max<int>(Width(), 0));
        FWindowImage->SetHeight(std::max<int>(Height(), 0));
        update = TRect{0, 0, Width(), Height()};
    }
    if (!FWindowImage->Empty())
        PaintControl(*FWindowImage->Canvas(), TPoint{0, 0}, update);
    ValidateRect(handle);
}

void TCustomForm::WMSize(TWMSize& message)
{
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
    if (OnCreate)
        OnCreate(this);
}

void TCustomForm::Paint()
{
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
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
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetColor(active ? clCaptionText : clInactiveCaptionText);
    canvas.Font()->SetStyle({fsBold});
    const std::string& text = Caption();
    int tw = canvas.TextWidth(text), th = canvas.TextHeight(text);
    int x = std::max(left + 2, (w - tw) / 2);
    canvas.SetClipRect(TRect{left, captionTop, w - edge, captionBottom});
    canvas.TextOut(x, captionTop + (captionBottom - captionTop - th) / 2, text);
    canvas.Brush()->SetStyle(bsSolid);
    if (FMenu)
        PaintMenuBar(canvas);
}

void TCustomForm::PaintMenuBar(TCanvas& canvas)
{
    TRect bar = MenuBarRect();
    canvas.SetClipRect(bar);
    canvas.Brush()->SetColor(clMenu);
    canvas.FillRect(bar);
    // The line between the bar and the client area.
    canvas.Pen()->SetColor(clWindowFrame);
    canvas.MoveTo(bar.Left, bar.Bottom - 1);
    canvas.LineTo(bar.Right, bar.Bottom - 1);
    std::vector<TRect> titles = MenuBarLayout(&canvas, FMenu, TRect{bar.Left, bar.Top, bar.Right, bar.Bottom - 1});
    for (size_t i = 0; i < titles.size(); ++i) {
        if (titles[i].IsEmpty())
            continue;
        TMenuItem* item = FMenu->Items()->Items(int(i));
        bool open = FMenuDropDown && FMenuDropDown->Title() == item;
        if (open) {
            canvas.Brush()->SetColor(clHighlight);
            canvas.FillRect(titles[i]);
        }
        canvas.Font()->SetColor(!item->Enabled() ? clGrayText : open ? clHighlightText : clMenuText);
        canvas.Brush()->SetStyle(bsClear);
        int top = titles[i].Top + (titles[i].Height() - canvas.TextHeight("0")) / 2;
        DrawAccelText(&canvas, titles[i].Left + 8, top, item->Caption());
        canvas.Brush()->SetStyle(bsSolid);
    }
}

void TCustomForm::PlaceOnScreen()
{
    if (FPlaced)
        return;
    FPlaced = true;
    if (FPosition == poScreenCenter)
        SetBounds(int16_t((Screen->Width() - Width()) / 2), int16_t((Screen->Height() - Height()) / 2), Width(),
                  Height());
}

void TCustomForm::SetVisible(bool value)
{
    if (value == Visible())
        return;
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDesigning)) {
        TWinControl::SetVisible(value);
        return;
    }
    if (value) {
        HandleNeeded();
        PlaceOnScreen();
        if (OnShow)
            OnShow(this);
        TWinControl::SetVisible(true);
        if (FWindowState == wsMinimized)
            ShowWindow(Handle(), SW_MINIMIZE);
        else if (GetWindowOwner(Handle()) == 0 || IsWindowEnabled(Handle()))
            SetActiveWindow(Handle());
    } else {
        if (OnHide)
            OnHide(this);
        TWinControl::SetVisible(false);
    }
}

void TCustomForm::TextChanged() { TWinControl::TextChanged(); }

bool TCustomForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close()
{
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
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

TModalResult TCustomForm::ShowModal()
{
    if (Visible() || !Enabled() || FModal)
        throw EInvalidOperation("Cannot make a visible window modal");
    ReleaseCapture();
    HWND before = GetActiveWindow();
    // Every other window of the application waits while the form is up.
    std::vector<HWND> disabled;
    HWND mine = Handle();
    for (HWND w = GetTopWindow(); w; w = GetNextWindow(w))
        if (w != mine && IsWindowVisible(w) && IsWindowEnabled(w))
            disabled.push_back(w);
    HWND owner = GetWindowOwner(mine);
    if (owner && IsWindowEnabled(owner) && std::find(disabled.begin(), disabled.end(), owner) == disabled.end())
        disabled.push_back(owner);
    for (HWND w : disabled)
        EnableWindow(w, false);
    FModal = true;
    FModalResult = mrNone;
    auto restore = [&] {
        FModal = false;
        for (HWND w : disabled)
            EnableWindow(w, true);
        if (Visible())
            Hide();
        if (IsWindow(before) && IsWindowVisible(before))
            SetActiveWindow(before);
    };
    TApplication* app = nullptr;
    for (TComponent* o = Owner(); o && !app; o = o->Owner())
        app = dynamic_cast<TApplication*>(o);
    try {
        Show();
        for (;;) {
            if (app)
                app->HandleMessage();
            else {
                TMsg msg;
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
            FModalResult = mrNone;
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return FModalResult;
}

bool TCustomForm::DialogKey(uint16_t key, TShiftState shift)
{
    switch (key) {
    case VK_TAB:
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
    // Components that sit in another (controls in their parent, items in their menu) are
    // written there.
    for (int i = 0; i < ComponentCount(); ++i)
        if (!Components(i)->HasParent())
            proc(Components(i));
    TWinControl::GetChildren(proc);
}

TClass TForm::StaticClassType()
{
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
            .Default("Color", clBtnFace).Default("ParentFont", 0).Default("Visible", 0)
            .List());
    return &info;
}

// TApplication ---------------------------------------------------------------------------

TApplication::TApplication(TComponent* AOwner, HINSTANCE module) : TComponent(AOwner), FModule(module) {}

TApplication::~TApplication() { Destroying(); }

TClass TApplication::StaticClassType()
{
    static const TClassInfo info("TApplication", "Forms", TComponent::StaticClassType(), nullptr, {});
    return &info;
}

void TApplication::Terminate()
{
    FTerminated = true;
    PostQuitMessage(0);
}

TCustomForm* TApplication::CreateForm(TClass formClass)
{
    if (!formClass || !formClass->InheritsFrom(TCustomForm::StaticClassType()))
        throw EInvalidCast("CreateForm needs a form class");
    auto* form = static_cast<TCustomForm*>(formClass->CreateInstance(this));
    try {
        if (!InitComponentRes(FModule, form))
            throw EResNotFound("Resource " + formClass->ClassName() + " not found");
    } catch (...) {
        delete form;
        throw;
    }
    if (!FMainForm)
        FMainForm = form;
    return form;
}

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
    while (!FTerminated && FMainForm && FMainForm->Visible())
        HandleMessage();
}

void TApplication::HandleException(const std::exception& error)
{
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

TCustomForm* TScreen::ActiveForm() const { return dynamic_cast<TCustomForm*>(FindControl(GetActiveWindow())); }

TCustomForm* TScreen::Forms(int index) const
{
    if (index < 0 || index >= FormCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FForms[size_t(index)];
}

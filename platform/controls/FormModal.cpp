// Closing a form, and showing it modally: the loop that runs while every other window of
// the application waits.
#include "platform/controls/Forms.h"

#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <vector>

// Decides whether a form may close and runs a form modally. Close on a modal form just records
// mrCancel; the loop in ShowModal notices a result other than mrNone, asks CloseQuery and OnClose,
// and goes on waiting if either refuses. The windows disabled at the start are enabled again
// however the loop ends.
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
    // The form must be hidden, enabled and not already modal; nothing has been changed yet when
    // this throws.
    if (Visible() || !Enabled() || FModal)
        throw EInvalidOperation("Cannot make a visible window modal");
    ReleaseCapture();
    HWND before = GetActiveWindow();
    // Every other window of the application waits while the form is up.
    std::vector<HWND> disabled;
    HWND mine = Handle();
    // Windows that are already disabled are not recorded, so a nested modal form does not enable
    // those an outer one is holding back.
    for (HWND w = GetTopWindow(); w; w = GetNextWindow(w))
        if (w != mine && IsWindowVisible(w) && IsWindowEnabled(w))
            disabled.push_back(w);
    HWND owner = GetWindowOwner(mine);
    // The loop above takes visible windows only, so an enabled owner that is hidden is added here.
    if (owner && IsWindowEnabled(owner) && std::find(disabled.begin(), disabled.end(), owner) == disabled.end())
        disabled.push_back(owner);
    for (HWND w : disabled)
        EnableWindow(w, false);
    FModal = true;
    FModalResult = mrNone;
    // The other windows are enabled before the form hides, since Windows would otherwise look for
    // an enabled window to activate and could pick another program's.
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
            // Back to mrNone, or the loop would ask again after the next message without a new
            // button press.
            FModalResult = mrNone;
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return FModalResult;
}

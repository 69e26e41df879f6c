// The application: its main form, forms made from their stored resources, the message loop
// and the exceptions that reach it.
#include "platform/controls/Forms.h"

#include "platform/classes/ComponentStream.h"
#include "platform/controls/Dialogs.h"
#include "platform/rtl/SysUtils.h"

TApplication::TApplication(TComponent* AOwner, HINSTANCE module) : TComponent(AOwner), FModule(module) {}

TApplication::~TApplication() { Destroying(); }

TClass TApplication::StaticClassType()
{
    static const TClassInfo info("TApplication", "Forms", TComponent::StaticClassType(), nullptr, {});
    return &info;
}

// The flag stops Run at its next test, and the posted message gives a loop that is waiting
// something to wake up for.
void TApplication::Terminate()
{
    FTerminated = true;
    PostQuitMessage(0);
}

TCustomForm* TApplication::CreateForm(TClass formClass)
{
    if (!formClass || !formClass->InheritsFrom(TCustomForm::StaticClassType()))
        throw EInvalidCast("CreateForm needs a form class");
    // The application becomes the owner of the form. If loading fails, the form is deleted before
    // the exception goes on, so the caller never sees a half-loaded one.
    auto* form = static_cast<TCustomForm*>(formClass->CreateInstance(this));
    try {
        if (!InitComponentRes(FModule, form))
            throw EResNotFound("Resource " + formClass->ClassName() + " not found");
    } catch (...) {
        delete form;
        throw;
    }
    // Reached only after a successful load: the first form that loads becomes the main form, and
    // later ones leave it in place.
    if (!FMainForm)
        FMainForm = form;
    return form;
}

bool TApplication::ProcessMessage()
{
    TMsg msg;
    if (!PeekMessage(msg, true))
        return false;
    // Counts as a processed message, so HandleMessage does not go on to wait and Run gets to see
    // FTerminated.
    if (msg.Message.Msg == WM_QUIT) {
        FTerminated = true;
        return true;
    }
    try {
        DispatchMessage(msg);
    } catch (const EInputExhausted&) {
        // Passed on instead of going to HandleException, so it leaves the message loop. This
        // clause has to stay ahead of the general one.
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
    while (ProcessMessage()) {}
}

void TApplication::Run()
{
    if (FMainForm)
        FMainForm->Show();
    // Hiding the main form ends the loop just as Terminate does; without a main form Run returns
    // at once.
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

void TApplication::ShowException(const std::exception& error) { MessageBox(error.what(), FTitle, MB_OK | MB_ICONSTOP); }

int16_t TApplication::MessageBox(const std::string& text, const std::string& caption, uint16_t flags)
{
    return ShowMessageBox(this, text, caption, flags);
}

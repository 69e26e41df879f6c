/*
 * Loads a dialog from the resource named after its class and, at the end, runs its destroy handler
 * at most once.
 */
#include "wizard/StoredForm.h"

#include "platform/classes/ComponentStream.h"

#include <utility>

void ReadStoredForm(TCustomForm* form)
{
    try {
        if (!InitComponentRes(HInstance, form))
            throw EResNotFound("Resource " + form->ClassName() + " not found");
    } catch (...) {
        form->OnDestroy = nullptr;
        throw;
    }
}

void RunOnDestroy(TCustomForm* form)
{
    TNotifyEvent handler = std::move(form->OnDestroy);
    // A moved-from handler need not be empty.
    form->OnDestroy = nullptr;
    if (handler)
        handler(form);
}

#include "wizard/StoredForm.h"

#include "platform/module/Module.h"
#include "platform/vcl/ComponentStream.h"

#include <utility>

void ReadStoredForm(TCustomForm* form)
{
    if (!InitComponentRes(HInstance, form))
        throw EResNotFound("Resource " + form->ClassName() + " not found");
}

void RunOnDestroy(TCustomForm* form)
{
    TNotifyEvent handler = std::move(form->OnDestroy);
    form->OnDestroy = nullptr;
    if (handler)
        handler(form);
}

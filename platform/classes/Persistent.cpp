/*
 * Assignment that no override handles is passed from the destination to the source's AssignTo, and
 * from there back to the destination's AssignError, so the message can name both classes.
 */
#include "platform/classes/Persistent.h"

#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

TClass TPersistent::StaticClassType()
{
    static const TClassInfo info("TPersistent", "Classes", TObject::StaticClassType(), FactoryOf<TPersistent>(), {});
    return &info;
}

void TPersistent::Assign(TPersistent* source)
{
    // AssignError does not return, so a null source is not dereferenced below; the message calls
    // it "nil".
    if (!source)
        AssignError(nullptr);
    source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) { dest->AssignError(this); }

void TPersistent::DefineProperties(TFiler*) {}

void TPersistent::AssignError(TPersistent* source)
{
    std::string sourceName = source ? source->ClassName() : "nil";
    throw EConvertError("Cannot assign a " + sourceName + " to a " + ClassName());
}

// TPersistent: an object that can be assigned and streamed.
#pragma once

#include "platform/classes/System.h"
#include "platform/rtl/Export.h"

class TFiler;

class TAMRIX_PLATFORM_EXPORT TPersistent : public TObject {
public:
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // Copies source into this object. A class that knows source's class overrides it;
    // otherwise source is asked (AssignTo), and failing that EConvertError
    // "Cannot assign a <source class> to a <this class>" is raised.
    virtual void Assign(TPersistent* source);

    // Declares streamed data beyond the published properties (TFiler::DefineProperty).
    virtual void DefineProperties(TFiler* filer);

protected:
    virtual void AssignTo(TPersistent* dest);

private:
    [[noreturn]] void AssignError(TPersistent* source);
};

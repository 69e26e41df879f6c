// The class library's Mask unit: the abstract masked edit.
#pragma once

#include "platform/controls/StdCtrls.h"
#include "platform/rtl/Export.h"

class TAMRIX_PLATFORM_EXPORT TCustomMaskEdit : public TCustomEdit {
public:
    explicit TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

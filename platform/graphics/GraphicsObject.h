// The base of the canvas's drawing tools (font, pen, brush): a persistent object that tells
// its owner when it changes.
#pragma once

#include "platform/classes/Classes.h"
#include "platform/rtl/Export.h"

class TAMRIX_PLATFORM_EXPORT TGraphicsObject : public TPersistent {
public:
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TNotifyEvent OnChange;

protected:
    void Changed()
    {
        if (OnChange)
            OnChange(this);
    }

    // What every setter does: nothing when the value is already held, else store and tell.
    template <typename T>
    void Change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Changed();
    }
};

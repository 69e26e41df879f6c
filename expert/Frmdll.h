// The library's hidden server form: created at load, never shown, destroyed at unload.
#pragma once

#include "platform/controls/Forms.h"

class TFrmContainer : public TForm {
public:
    explicit TFrmContainer(TComponent* AOwner) : TForm(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // Whatever restores or enlarges the form, it goes back to minimised.
    void FormResize(TObject* Sender);
};

// The library's one server form; null until the start-up creates it.
extern TFrmContainer* FrmContainer;

// Where a module is saved: the file name, proposed as the project folder and the module's
// name; a name without a folder is taken from the project folder.
#pragma once

#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"

class TSaveModuleDlg : public TForm {
public:
    explicit TSaveModuleDlg(TComponent* AOwner) : TForm(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TEdit* FileName() const { return FFileName; }
    TButton* OK() const { return FOK; }

private:
    TEdit* FFileName = nullptr;
    TButton* FOK = nullptr;
};

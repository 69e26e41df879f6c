// Unit Newprop: TNewProperty, the "Add Property" dialog. Its layout is the stored form
// "NewProperty" (Newprop.txt), bundled with the wizard; its one rule is that OK takes no name
// or type that cannot compile.
#pragma once

#include "platform/controls/Buttons.h"
#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"

class TKorElastic;

class TNewProperty : public TForm {
public:
    // Reads the stored form of the class from the resources of the module holding the
    // wizard, as TTamrixDlg does.
    explicit TNewProperty(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* Edit1 = nullptr; // the property's name
    TEdit* Edit2 = nullptr; // the property's type
    TKorElastic* KorElastic11 = nullptr;
    TKorElastic* KorElastic14 = nullptr;
    TBitBtn* Next = nullptr; // OK
    TBitBtn* Help = nullptr;
    TBitBtn* btnCancel = nullptr;

    // OnCloseQuery: closing with OK refuses, with a message, a name or type that the unit
    // could not declare, and puts the focus where it was typed. Empty fields close: the wizard
    // adds nothing then.
    void FormCloseQuery(TObject* Sender, bool& CanClose);

protected:
    // Gives the Help button its picture.
    void Loaded() override;

private:
    struct TNoStoredForm {};
    TNewProperty(TComponent* AOwner, TNoStoredForm);
};

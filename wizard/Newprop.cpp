#include "wizard/Newprop.h"

#include "elastic/KorElastic.h"
#include "generator/PascalNames.h"
#include "platform/classes/MethodTable.h"
#include "platform/module/Module.h"
#include "wizard/StoredForm.h"

TNewProperty::TNewProperty(TComponent* AOwner) : TForm(AOwner) { ReadStoredForm(this); }

TNewProperty::TNewProperty(TComponent* AOwner, TNoStoredForm) : TForm(AOwner) {}

TClass TNewProperty::StaticClassType()
{
    static const TClassInfo info("TNewProperty", "Newprop", TForm::StaticClassType(),
                                 [](TComponent* owner) -> TObject* { return new TNewProperty(owner, TNoStoredForm{}); },
                                 {});
    static const bool methods =
        (RegisterMethods(&info, {Method("FormCloseQuery", &TNewProperty::FormCloseQuery)}), true);
    (void)methods;
    return &info;
}

void TNewProperty::Loaded()
{
    BindControl(this, Label1, "Label1");
    BindControl(this, Label2, "Label2");
    BindControl(this, Edit1, "Edit1");
    BindControl(this, Edit2, "Edit2");
    BindControl(this, KorElastic11, "KorElastic11");
    BindControl(this, KorElastic14, "KorElastic14");
    BindControl(this, Next, "Next");
    BindControl(this, Help, "Help");
    BindControl(this, btnCancel, "btnCancel");
    LoadGlyph(Help, "GlyphHelp");
    TForm::Loaded();
}

void TNewProperty::FormCloseQuery(TObject* Sender, bool& CanClose)
{
    if (ModalResult() != mrOk || Edit1->Text().empty() || Edit2->Text().empty())
        return;
    const struct {
        TEdit* Field;
        TNameFault Fault;
        const char* What;
    } fields[] = {{Edit1, PropertyNameFault(Edit1->Text()), "property name"},
                  {Edit2, TypeNameFault(Edit2->Text()), "type"}};
    for (const auto& field : fields)
        if (field.Fault) {
            Application->MessageBox(DescribeNameFault(field.Fault, field.What, field.Field->Text()), Caption(),
                                    MB_OK | MB_ICONEXCLAMATION);
            field.Field->SetFocus();
            field.Field->SelectAll();
            CanClose = false;
            return;
        }
}

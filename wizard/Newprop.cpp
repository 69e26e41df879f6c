/*
 * Asks for a property name and its type, and keeps the dialog open after OK while a completed pair
 * contains a faulty name. The public class information ties the form's controls and its close
 * handler to their names, and the close handler does the checking.
 */
#include "wizard/Newprop.h"

#include "elastic/KorElastic.h"
#include "generator/PascalNames.h"
#include "platform/classes/FieldTable.h"
#include "platform/classes/MethodTable.h"
#include "platform/module/Module.h"
#include "wizard/StoredForm.h"

TNewProperty::TNewProperty(TComponent* AOwner) : TForm(AOwner) { ReadStoredForm(this); }

// Skips ReadStoredForm; the factory in StaticClassType creates its instances this way.
TNewProperty::TNewProperty(TComponent* AOwner, TNoStoredForm) : TForm(AOwner) {}

TClass TNewProperty::StaticClassType()
{
    static const TClassInfo info("TNewProperty", "Newprop", TForm::StaticClassType(),
                                 [](TComponent* owner) -> TObject* { return new TNewProperty(owner, TNoStoredForm{}); },
                                 {});
    // A static initialiser runs once, so later calls don't register the fields again; the comma
    // expression merely supplies a value for it.
    static const bool fields =
        (RegisterFields(&info, {TAMRIX_FIELD(TNewProperty, Label1), TAMRIX_FIELD(TNewProperty, Label2),
                                TAMRIX_FIELD(TNewProperty, Edit1), TAMRIX_FIELD(TNewProperty, Edit2),
                                TAMRIX_FIELD(TNewProperty, KorElastic11), TAMRIX_FIELD(TNewProperty, KorElastic14),
                                TAMRIX_FIELD(TNewProperty, Next), TAMRIX_FIELD(TNewProperty, Help),
                                TAMRIX_FIELD(TNewProperty, btnCancel)}),
         true);
    (void)fields;
    static const bool methods =
        (RegisterMethods(&info, {Method("FormCloseQuery", &TNewProperty::FormCloseQuery)}), true);
    (void)methods;
    return &info;
}

void TNewProperty::Loaded()
{
    LoadGlyph(Help, "GlyphHelp");
    TForm::Loaded();
}

void TNewProperty::FormCloseQuery(TObject* Sender, bool& CanClose)
{
    // Cancelling needs no valid input, and OK with either field empty also passes unchecked, so
    // the caller can still receive an empty name or type.
    if (ModalResult() != mrOk || Edit1->Text().empty() || Edit2->Text().empty())
        return;
    const struct {
        TEdit* Field;
        TNameFault Fault;
        const char* What;
    } fields[] = {{Edit1, PropertyNameFault(Edit1->Text()), "property name"},
                  {Edit2, TypeNameFault(Edit2->Text()), "type"}};
    // The property name comes first, so when both are faulty only that one is reported and gets
    // the focus; the type is reported at the next attempt.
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

#include "wizard/Newprop.h"

#include "elastic/KorElastic.h"
#include "platform/classes/FieldTable.h"
#include "wizard/StoredForm.h"

TNewProperty::TNewProperty(TComponent* AOwner) : TForm(AOwner) { ReadStoredForm(this); }

TNewProperty::TNewProperty(TComponent* AOwner, TNoStoredForm) : TForm(AOwner) {}

TClass TNewProperty::StaticClassType()
{
    static const TClassInfo info("TNewProperty", "Newprop", TForm::StaticClassType(),
                                 [](TComponent* owner) -> TObject* { return new TNewProperty(owner, TNoStoredForm{}); },
                                 {});
    static const bool fields =
        (RegisterFields(&info, {TAMRIX_FIELD(TNewProperty, Label1),
                                TAMRIX_FIELD(TNewProperty, Label2),
                                TAMRIX_FIELD(TNewProperty, Edit1),
                                TAMRIX_FIELD(TNewProperty, Edit2),
                                TAMRIX_FIELD(TNewProperty, KorElastic11),
                                TAMRIX_FIELD(TNewProperty, KorElastic14),
                                TAMRIX_FIELD(TNewProperty, Next),
                                TAMRIX_FIELD(TNewProperty, Help),
                                TAMRIX_FIELD(TNewProperty, btnCancel)}),
         true);
    (void)fields;
    return &info;
}

void TNewProperty::Loaded()
{
    LoadGlyph(Help, "GlyphHelp");
    TForm::Loaded();
}

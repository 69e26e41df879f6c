#include "wizard/Newprop.h"

#include "elastic/KorElastic.h"
#include "wizard/StoredForm.h"

TNewProperty::TNewProperty(TComponent* AOwner) : TForm(AOwner) { ReadStoredForm(this); }

TNewProperty::TNewProperty(TComponent* AOwner, TNoStoredForm) : TForm(AOwner) {}

TClass TNewProperty::StaticClassType()
{
    static const TClassInfo info("TNewProperty", "Newprop", TForm::StaticClassType(),
                                 [](TComponent* owner) -> TObject* { return new TNewProperty(owner, TNoStoredForm{}); },
                                 {});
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

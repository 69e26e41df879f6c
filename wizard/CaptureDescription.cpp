/*
 * Copies the state of the wizard's controls into a plain description, without changing the dialog.
 * Most controls are reached through the dialog's members, the style flag pairs by name through a
 * checked lookup. btnCreateClick also calls this while the dialog is still open, and units it
 * selects afterwards show up only in a later capture.
 */
#include "wizard/CaptureDescription.h"

#include "platform/rtl/SysUtils.h"
#include "wizard/TamrixDlg.h"

namespace {

template <typename T>
T& Named(TTamrixDlg& dialog, const std::string& name)
{
    // The cast gives null both for an unknown name and for a control of another type, so both end
    // in the same exception.
    auto* control = dynamic_cast<T*>(dialog.FindComponent(name));
    if (!control)
        throw EComponentError("The wizard has no " + name);
    return *control;
}

} // namespace

ComponentDescription CaptureDescription(TTamrixDlg& dialog)
{
    ComponentDescription d;
    d.ClassName = dialog.VCLName->Text();
    d.UnitName = dialog.CompFileName->Text();
    d.PalettePage = dialog.ComPalete->Text();
    const int16_t ancestor = dialog.ClassOutLine->ItemIndex();
    // With nothing selected the index is negative and AncestorClass stays as the description was
    // created.
    if (ancestor >= 0)
        d.AncestorClass = dialog.ClassOutLine->Items()->Strings(ancestor);

    d.EnableComments = dialog.EnableCom->Checked();
    d.CreateInitSection = dialog.EnableInit->Checked();
    d.OverrideConstructor = dialog.ckConstr->Checked();
    d.OverridePaint = dialog.ckPaint->Checked();
    d.OverrideDestructor = dialog.ckDestr->Checked();
    d.OverrideLoaded = dialog.ckLoaded->Checked();

    for (int i = 1; i <= StyleFlagCount; ++i) {
        // For i = 3 this reads CheckBox3 and Label23 into StyleFlags[2].
        const TCheckBox& box = Named<TCheckBox>(dialog, "CheckBox" + std::to_string(i));
        const TLabel& label = Named<TLabel>(dialog, "Label" + std::to_string(i + 20));
        d.StyleFlags[size_t(i - 1)] = {box.Caption(), label.Caption(), box.Checked()};
    }

    const TStrings* units = dialog.UnitList->Items();
    for (int i = 0; i < units->Count(); ++i)
        d.Units.push_back({units->Strings(i), dialog.UnitList->Selected(i)});

    const TStringGrid& properties = *dialog.ListMsg;
    for (int32_t row = 1; row < properties.RowCount(); ++row)
        d.Properties.push_back({properties.Cells(0, row), properties.Cells(1, row), properties.Cells(2, row),
                                properties.Cells(3, row), properties.Cells(4, row), properties.Cells(5, row)});

    const TStringGrid& messages = *dialog.MsgList;
    for (int32_t row = 1; row < messages.RowCount(); ++row)
        d.Messages.push_back({messages.Cells(0, row), messages.Cells(1, row), messages.Cells(2, row)});

    // ClassOutLineClick computes this as the longest listed name plus 8, with 8 as the least
    // length: a longest name of 20 gives 28.
    d.NameColumnWidth = dialog.NameColumnWidth;
    return d;
}

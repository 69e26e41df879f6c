// Create: before the unit is written, the wizard makes sure that its uses clause declares
// every identifier the unit names, and asks when it does not.
#include "wizard/TamrixDlg.h"

#include "generator/RequiredUnits.h"
#include "generator/UnitText.h"
#include "platform/module/Module.h"
#include "wizard/CaptureDescription.h"

void TTamrixDlg::SelectRequiredUnit(const std::string& name)
{
    const std::string wanted = UpperCaseName(name);
    TStrings* items = UnitList->Items();
    int found = -1;
    for (int i = 0; i < items->Count() && found < 0; ++i)
        if (UpperCaseName(UsesUnitName(items->Strings(i))) == wanted)
            found = i;
    if (found < 0)
        found = items->Add(name);
    UnitList->SetSelected(found, true);
}

void TTamrixDlg::btnCreateClick(TObject* Sender)
{
    // Where each type is declared, the listed ancestors' type information says.
    TTypeUnits types;
    for (int i = 0; i < ClassOutLine->Items()->Count(); ++i)
        if (TObject* ancestor = ClassOutLine->Items()->Objects(i))
            types.AddClass(ancestor->ClassType());
    const std::vector<TRequiredUnit> missing = MissingUnits(CaptureDescription(*this), types);
    if (missing.empty())
        return;
    const std::string question =
        "The unit names what these units declare, and they are not selected: " + DescribeUnits(missing) +
        ". Select them for its uses clause?";
    switch (Application->MessageBox(question, Application->Title(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        for (const TRequiredUnit& unit : missing)
            SelectRequiredUnit(unit.Name);
        break;
    case IDNO: break;
    default: SetModalResult(mrNone); break;
    }
}

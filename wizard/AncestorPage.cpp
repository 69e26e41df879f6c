// The ancestor pick: the chosen class's unit joins the selected units, its published
// properties fill the property grid, and the name column width is computed again.
#include "wizard/TamrixDlg.h"

#include "generator/ComponentDescription.h"
#include "platform/classes/TypInfo.h"
#include "platform/module/Module.h"

#include <algorithm>

namespace {

// The scratch buffer the property list is fetched into: 65,520 bytes, four per entry.
constexpr size_t MaxListedProperties = 16380;

// Name, Caption and the event properties keep their inherited default.
bool DefaultLocked(const std::string& name)
{
    const std::string upper = UpperCaseName(name);
    return upper == "NAME" || upper == "CAPTION" || (upper.size() >= 2 && upper[0] == 'O' && upper[1] == 'N');
}

void Widen(int16_t& width, size_t length)
{
    if (length > size_t(width))
        width = int16_t(length);
}

} // namespace

void TTamrixDlg::ClassOutLineClick(TObject* Sender)
{
    NameColumnWidth = 8;
    const int16_t selected = ClassOutLine->ItemIndex();
    if (selected < 0) {
        Next->SetEnabled(false);
        return;
    }
    Next->SetEnabled(true);

    const std::string itemText = ClassOutLine->Items()->Strings(selected);
    TObject* ancestor = ClassOutLine->Items()->Objects(selected);
    if (!ancestor) {
        Application->MessageBox("No one info on " + itemText, Application->Title(), MB_OK);
        return;
    }

    const TClass cls = ancestor->ClassType();
    const std::string& unitName = cls->UnitName();
    AddUnitOnce(UnitList, unitName);
    const std::string wanted = UpperCaseName(unitName);
    for (int i = 0; i < UnitList->Items()->Count(); ++i)
        if (UpperCaseName(UnitList->Items()->Strings(i)) == wanted) {
            UnitList->SetSelected(i, true);
            break;
        }

    const std::vector<const TPropInfo*>& all = cls->Properties();
    const size_t count = std::min(all.size(), MaxListedProperties);
    ListMsg->SetRowCount(int32_t(count) + 1);
    for (size_t j = 0; j < count; ++j) {
        const TPropInfo& prop = *all[j];
        const int32_t row = int32_t(j) + 1;
        Widen(NameColumnWidth, prop.Name.size());
        ListMsg->SetCells(0, row, prop.Name);
        ListMsg->SetCells(1, row, std::string(prop.PropType->Name));
        for (int32_t col = 2; col <= 4; ++col)
            ListMsg->SetCells(col, row, std::string(Cell::No));
        ListMsg->SetCells(5, row, std::string(DefaultLocked(prop.Name) ? Cell::Disabled : Cell::No));
    }

    for (int32_t row = 1; row < MsgList->RowCount(); ++row)
        Widen(NameColumnWidth, MsgList->Cells(0, row).size());
    NameColumnWidth = int16_t(NameColumnWidth + 8);
}

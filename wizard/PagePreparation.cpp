// What entering the ancestor page and the Uses page prepare: the extra-unit list, the message
// grid and the ancestor list once, and the summary shown on the last page every time.
#include "wizard/TamrixDlg.h"

#include "generator/ComponentDescription.h"
#include "platform/ide/ToolIntf.h"
#include "platform/module/Module.h"
#include "platform/rtl/SysUtils.h"
#include "wizard/OwnModuleExport.h"

#include <unordered_set>

namespace {

// The units offered besides the host's, in this order; none is selected at first.
constexpr const char* StandardUnits[] = {"WinTypes", "Messages", "SysUtils", "Classes", "WinProcs",
                                         "Graphics", "Controls", "Forms",    "Dialogs", "StdCtrls",
                                         "Buttons",  "ExtCtrls", "Wincrt",   "Menus"};

// The registry's export that fills a list box with the ancestor classes, each item carrying
// its object (registry/AncestorRegistry.h).
using TFillList = bool (*)(TCustomListBox** List);

} // namespace

void TTamrixDlg::AddUnitOnce(TListBox* List, const std::string& Name)
{
    const std::string wanted = UpperCaseName(Name);
    TStrings* items = List->Items();
    for (int i = 0; i < items->Count(); ++i)
        if (UpperCaseName(items->Strings(i)) == wanted)
            return;
    items->Add(Name);
}

void TTamrixDlg::PrepareAncestorPage()
{
    if (HostServices && UnitList->Items()->Count() == 0) {
        // Each name once, in its first spelling: a project's many units are looked up among
        // those listed, not compared with each of them.
        std::unordered_set<std::string> listed;
        TStrings* items = UnitList->Items();
        auto addOnce = [&](const std::string& name) {
            if (listed.insert(UpperCaseName(name)).second)
                items->Add(name);
        };
        items->BeginUpdate();
        try {
            const int16_t count = HostServices->HostUnitCount();
            for (int16_t i = 0; i < count; ++i)
                addOnce(HostServices->HostUnitName(i));
            for (const char* unit : StandardUnits)
                addOnce(unit);
        } catch (...) {
            items->EndUpdate();
            throw;
        }
        items->EndUpdate();
    }
    if (FirstVisit) {
        FillMessageGrid();
        FirstVisit = false;
        FillAncestorList();
    }
}

void TTamrixDlg::FillAncestorList()
{
    // Reached through the module's own export, as any other module reaches the registry.
    auto fillList = reinterpret_cast<TFillList>(FindOwnModuleExport("FILLLIST"));
    if (!fillList)
        throw EInvalidOperation("The module holding the wizard exports no FILLLIST");
    TCustomListBox* list = ClassOutLine;
    fillList(&list);
}

void TTamrixDlg::PrepareSummary()
{
    TStrings* lines = ObjMemo->Lines();
    lines->BeginUpdate();
    lines->Clear();
    lines->Add("Component    : " + VCLName->Text());
    const int16_t ancestor = ClassOutLine->ItemIndex();
    lines->Add("Derived from : " + (ancestor >= 0 ? ClassOutLine->Items()->Strings(ancestor) : std::string()));
    const int32_t rows = ListMsg->RowCount();
    for (int32_t i = 1; i < rows; ++i) {
        if (ListMsg->Cells(2, i) != Cell::Yes)
            continue;
        if (ListMsg->Cells(3, i) == Cell::ProcFunc)
            lines->Add(" Function  Get" + ListMsg->Cells(0, i));
        if (ListMsg->Cells(4, i) == Cell::ProcFunc)
            lines->Add(" Procedure Set" + ListMsg->Cells(0, i));
    }
    for (int32_t i = 1; i < rows; ++i)
        if (ListMsg->Cells(2, i) == Cell::Yes)
            lines->Add(" " + ListMsg->Cells(0, i) + " : " + ListMsg->Cells(1, i));
    lines->EndUpdate();
}

// What entering the ancestor page prepares (once) and the summary that entering the Uses
// page writes (every time).
#include "tests/wizard/WizardFixture.h"

namespace wizard_test {
namespace {

using PagePreparation = Wizard;

// Copies the strings in index order, so comparing the result checks order and number as well as
// content, and a failure prints both lists.
std::vector<std::string> Items(const TStrings* items)
{
    std::vector<std::string> texts;
    for (int i = 0; i < items->Count(); ++i)
        texts.push_back(items->Strings(i));
    return texts;
}

// The order here is the order the list must show. There are 14 names, which is where the 14 in the
// scripts' UnitList counts comes from.
const std::vector<std::string> StandardUnits{"WinTypes", "Messages", "SysUtils", "Classes", "WinProcs",
                                             "Graphics", "Controls", "Forms",    "Dialogs", "StdCtrls",
                                             "Buttons",  "ExtCtrls", "Wincrt",   "Menus"};

TEST_F(PagePreparation, TheHostsUnitsComeFirstThenTheStandardOnesEachOnceNoneSelected)
{
    // Names are the same when they are after upper-casing a to z only: the first one stays.
    Host.Units = {"C:\\WORK\\UNIT1.PAS", "classes", "C:\\WORK\\UNIT1.PAS", "caf\xE9", "CAF\xC9", "Caf\xE9"};
    // The host has to be in place before the walk, because the list is filled on the first entry
    // of page 2 and not again.
    HostServices = &Host;
    Drive(ToPage(2));
    // Six host names give four entries. The second UNIT1.PAS repeats the first, and the last name
    // upper-cases to the same bytes as the fourth, since E9 lies outside a to z. C9 differs from
    // E9, so the fifth name stays.
    std::vector<std::string> expected{"C:\\WORK\\UNIT1.PAS", "classes", "caf\xE9", "CAF\xC9"};
    // The host's "classes" already stands for "Classes", so 13 standard names follow the four.
    for (const std::string& unit : StandardUnits)
        if (unit != "Classes")
            expected.push_back(unit);
    const TListBox& units = *Dialog().UnitList;
    EXPECT_EQ(Items(units.Items()), expected);
    EXPECT_EQ(units.SelCount(), 0);
}

TEST_F(PagePreparation, AHostWithoutUnitsStillGetsTheStandardUnits)
{
    HostServices = &Host;
    Drive(ToPage(2));
    EXPECT_EQ(Items(Dialog().UnitList->Items()), StandardUnits);
}

TEST_F(PagePreparation, WithoutAHostTheListHoldsOnlyTheAncestorsUnit)
{
    Drive(ToPage(2));
    EXPECT_EQ(Dialog().UnitList->Items()->Count(), 0);
    Drive("click-item ClassOutLine \"TCustomPanel\"\n");
    EXPECT_EQ(Items(Dialog().UnitList->Items()), std::vector<std::string>{"ExtCtrls"});
}

TEST_F(PagePreparation, LeavingAndEnteringAgainNeitherEmptiesNorRefillsTheLists)
{
    HostServices = &Host;
    // Four steps back lead from page 5 to page 1, so the click on Next enters page 2 a second time
    // with lists and choices already in place.
    Drive(ToPage(5) + R"(
click-cell MsgList 1 1
click Prev
click Prev
click Prev
click Prev
expect SetupPage.PageIndex 1
click Next
expect SetupPage.PageIndex 2
expect ClassOutLine.Items.Count 21
expect ClassOutLine.ItemIndex 0
expect Next.Enabled True
expect MsgList.RowCount 233
expect MsgList.Cells[1,1] "Yes"
expect UnitList.Items.Count 14
)");
    // The host's list changed meanwhile: the list once filled takes nothing more.
    Host.Units = {"NEWUNIT.PAS"};
    // Taken after the first filling, so a later query of the host would show as a difference.
    const int asked = Host.UnitCountCalls;
    Drive("click Prev\nclick Next\nexpect UnitList.Items.Count 14\n");
    EXPECT_EQ(Host.UnitCountCalls, asked);
    EXPECT_FALSE(Dialog().FirstVisit);
}

TEST_F(PagePreparation, TheFirstEntryFindsTheAncestorListStillEmpty)
{
    // The pages are set directly here to look at the state right after the first entry, before any
    // ancestor is clicked.
    TTamrixDlg& d = Dialog();
    d.SetupPage->SetPageIndex(1);
    d.VCLName->SetText("TX");
    d.CompFileName->SetText("X");
    EXPECT_TRUE(d.FirstVisit);
    d.SetupPage->SetPageIndex(2);
    // Filling the list afterwards does not decide again: there are 21 items, yet none is selected
    // and Next stays off.
    EXPECT_FALSE(d.Next->Enabled()) << "decided before the list was filled";
    EXPECT_EQ(d.ClassOutLine->Items()->Count(), 21);
    EXPECT_EQ(d.ClassOutLine->ItemIndex(), -1);
    EXPECT_EQ(d.MsgList->RowCount(), 233);
    EXPECT_FALSE(d.FirstVisit);
}

// The summary for a grid of the given rows (name, type, published, read, write).
std::vector<std::string> Summary(TTamrixDlg& d, const std::vector<std::array<const char*, 5>>& rows)
{
    // Row 0 holds the titles, so five properties need six rows and start at row 1.
    d.ListMsg->SetRowCount(int32_t(rows.size()) + 1);
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 5; ++c)
            d.ListMsg->SetCells(c, int32_t(r) + 1, rows[r][size_t(c)]);
    // A second call in the same test finds the dialog on page 6 already. Going through page 5
    // makes it a real entry, which is what writes the summary.
    d.SetupPage->SetPageIndex(5);
    d.SetupPage->SetPageIndex(6);
    return Items(d.ObjMemo->Lines());
}

TEST_F(PagePreparation, TheSummaryNamesTheComponentItsAncestorAndThePublishedProperties)
{
    Drive(ToPage(5) + "set VCLName.Text \"TBlinker\"\n");
    TTamrixDlg& d = Dialog();
    EXPECT_EQ(Summary(d, {{"Hint", "String", "No", "Proc/Func", "Proc/Func"}}),
              (std::vector<std::string>{"Component    : TBlinker", "Derived from : TControl"}))
        << "no published property: two lines";
    // Interval reads a field, so it gets only the Set line; Mode writes one, so only the Get line;
    // Color has neither. Tag is left out because "yes" is not "Yes". The method lines of all
    // properties precede the property lines.
    EXPECT_EQ(
        Summary(d, {{"Interval", "Integer", "Yes", "Field", "Proc/Func"},
                    {"Active", "Boolean", "Yes", "Proc/Func", "Proc/Func"},
                    {"Color", "TColor", "Yes", "No", "No"},
                    {"Tag", "Longint", "yes", "Proc/Func", "Field"},
                    {"Mode", "TMode", "Yes", "Proc/Func", "Field"}}),
        (std::vector<std::string>{"Component    : TBlinker", "Derived from : TControl", " Procedure SetInterval",
                                  " Function  GetActive", " Procedure SetActive", " Function  GetMode",
                                  " Interval : Integer", " Active : Boolean", " Color : TColor", " Mode : TMode"}))
        << "comparisons are case-sensitive; the last row counts like the others";
}

TEST_F(PagePreparation, TheSummaryIsRebuiltOnEveryEntryOfTheUsesPage)
{
    // Six steps back lead from page 7 to page 1. The way forward passes page 6 again, so both
    // lines must show the new name and the new ancestor.
    Drive(ToPage(7) + R"(
expect ObjMemo.Lines.Count 2
expect ObjMemo.Lines[0] "Component    : TMyButton"
click Prev
click Prev
click Prev
click Prev
click Prev
click Prev
expect SetupPage.PageIndex 1
set VCLName.Text "TOther"
click Next
click-item ClassOutLine "TLabel"
click Next
click Next
click Next
click Next
click Next
expect SetupPage.PageIndex 7
expect ObjMemo.Lines[0] "Component    : TOther"
expect ObjMemo.Lines[1] "Derived from : TLabel"
)");
}

} // namespace
} // namespace wizard_test

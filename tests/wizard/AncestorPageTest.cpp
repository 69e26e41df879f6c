// Picking an ancestor: its unit joins the selected units, its published properties fill the
// property grid, and the name column width follows the longest name.
#include "tests/wizard/WizardFixture.h"

#include "platform/classes/TypInfo.h"

namespace wizard_test {
namespace {

using AncestorPage = Wizard;

// The grid always has a title row 0, so nine rows stand for the eight properties that DataRows
// returns below it.
TEST_F(AncestorPage, TControlGivesItsEightPropertiesAndSelectsControls)
{
    // The host is set before Drive brings up the dialog, so the unit list already holds the host's
    // units and the pick has to select Controls among them.
    HostServices = &Host;
    Drive(ToPage(2) + "click-item ClassOutLine \"TControl\"\nexpect Next.Enabled True\n");
    TTamrixDlg& d = Dialog();
    EXPECT_EQ(d.ListMsg->RowCount(), 9);
    EXPECT_EQ(RowText(*d.ListMsg, 0), "Property|Type|Published|Read|Write|Default");
    EXPECT_EQ(DataRows(*d.ListMsg),
              (std::vector<std::string>{"Name|TComponentName|No|No|No|<Disabled>", "Tag|Longint|No|No|No|No",
                                        "Left|Integer|No|No|No|No", "Top|Integer|No|No|No|No",
                                        "Width|Integer|No|No|No|No", "Height|Integer|No|No|No|No",
                                        "Cursor|TCursor|No|No|No|No", "Hint|String|No|No|No|No"}));
    const int controls = d.UnitList->Items()->IndexOf("Controls");
    ASSERT_GE(controls, 0);
    EXPECT_TRUE(d.UnitList->Selected(controls));
    // One selection in the whole list shows that the host's units come in unselected and that only
    // the pick selects.
    EXPECT_EQ(d.UnitList->SelCount(), 1);
    EXPECT_EQ(d.NameColumnWidth, 32);
}

TEST_F(AncestorPage, TLabelLocksTheDefaultOfNameCaptionAndTheEvents)
{
    Drive(ToPage(2) + "click-item ClassOutLine \"TLabel\"\n");
    const TStringGrid& grid = *Dialog().ListMsg;
    int locked = 0;
    for (int32_t row = 1; row < grid.RowCount(); ++row) {
        const std::string& name = grid.Cells(0, row);
        // rfind with position 0 can match only at the start of the name, so this is a prefix test:
        // a name with "On" further inside does not count as an event.
        const bool expected = name == "Name" || name == "Caption" || name.rfind("On", 0) == 0;
        EXPECT_EQ(grid.Cells(5, row), expected ? "<Disabled>" : "No") << name;
        locked += expected;
    }
    // The loop alone would also pass for a grid without these names; the total proves that the ten
    // locked rows are really there.
    EXPECT_EQ(locked, 10) << "Name, Caption and eight events";
    // No host is set here, so the unit list starts empty and the ancestor's unit becomes its first
    // item.
    EXPECT_EQ(Dialog().UnitList->Items()->Strings(0), "StdCtrls");
}

TEST_F(AncestorPage, EachPickAddsItsUnitAndKeepsTheEarlierSelections)
{
    // Ten rows are the title and nine properties, with HelpContext last in row 9. The second click
    // on TCustomGrid must neither add Grids again nor take its selection away.
    Drive(ToPage(2) + R"(
click-item ClassOutLine "TCustomPanel"
expect ListMsg.RowCount 10
expect ListMsg.Cells[0,9] "HelpContext"
expect ListMsg.Cells[1,9] "THelpContext"
click-item ClassOutLine "TCustomGrid"
click-item ClassOutLine "TCustomGrid"
)");
    TTamrixDlg& d = Dialog();
    EXPECT_EQ(d.UnitList->Items()->Count(), 2);
    EXPECT_EQ(d.UnitList->Items()->Strings(0), "ExtCtrls");
    EXPECT_EQ(d.UnitList->Items()->Strings(1), "Grids");
    EXPECT_TRUE(d.UnitList->Selected(0) && d.UnitList->Selected(1));
}

TEST_F(AncestorPage, TheSecondTCustomControlItemLeadsToTheSameAncestor)
{
    // The item is picked by index because two items bear the same text and a name could not tell
    // them apart.
    Drive(ToPage(2) + "click-item ClassOutLine 3\n");
    const std::vector<std::string> first = DataRows(*Dialog().ListMsg);
    Drive("click-item ClassOutLine 4\nexpect ClassOutLine.Items[4] \"TCustomControl\"\n");
    TTamrixDlg& d = Dialog();
    // The items carry different objects, so the equal rows come from the class behind them and not
    // from one shared object.
    EXPECT_NE(d.ClassOutLine->Items()->Objects(3), d.ClassOutLine->Items()->Objects(4));
    EXPECT_EQ(DataRows(*d.ListMsg), first);
    EXPECT_EQ(d.UnitList->Items()->Count(), 1);
}

TEST_F(AncestorPage, AUnitListedInAnotherCaseCountsAndIsTheOneSelected)
{
    Host.Units = {"controls"};
    HostServices = &Host;
    Drive(ToPage(2) + "click-item ClassOutLine \"TGraphicControl\"\n");
    const TListBox& units = *Dialog().UnitList;
    EXPECT_EQ(units.Items()->IndexOf("Controls"), 0) << "the list's own comparison ignores case";
    EXPECT_EQ(units.Items()->Strings(0), "controls");
    EXPECT_TRUE(units.Selected(0));
    EXPECT_EQ(units.SelCount(), 1);
    // The list of the worked example's session also has fourteen units, so the lower-case entry
    // takes the place of Controls instead of adding to it.
    EXPECT_EQ(units.Items()->Count(), 14) << "no second Controls";
}

TEST_F(AncestorPage, DefaultRestoresTheAncestorsPropertiesAndThrowsAwayEveryEdit)
{
    // A cell is given as column and row: the clicks go to Published in row 2 and Read in row 3.
    // Both must read No again after BitBtn7.
    Drive(ToPage(4) + R"(
click-cell ListMsg 2 2
click-cell ListMsg 3 3
click BitBtn7
expect ListMsg.RowCount 9
expect ListMsg.Cells[2,2] "No"
expect ListMsg.Cells[3,3] "No"
)");
    EXPECT_EQ(Dialog().NameColumnWidth, 32);
}

TEST_F(AncestorPage, AnItemWithoutObjectIsReportedAndChangesNothingElse)
{
    Drive(ToPage(2) + "click-item ClassOutLine \"TControl\"\n");
    TTamrixDlg& d = Dialog();
    // Add, unlike AddObject, gives the item no object, so the pick finds nothing to take
    // properties from.
    d.ClassOutLine->Items()->Add("TMystery");
    const std::vector<std::string> rows = DataRows(*d.ListMsg);
    Drive(R"(
click-item ClassOutLine "TMystery"
expect-message "No one info on TMystery"
answer OK
expect Next.Enabled True
)");
    // The width was 32 after TControl. It falls to 8 even though the pick fails, while the rows
    // and units of the earlier ancestor stay.
    EXPECT_EQ(d.NameColumnWidth, 8);
    EXPECT_EQ(DataRows(*d.ListMsg), rows);
    EXPECT_EQ(d.UnitList->Items()->Count(), 1);
}

TEST_F(AncestorPage, WithNoItemSelectedDefaultDisablesNext)
{
    TTamrixDlg& d = Dialog();
    // A value that the handler never sets itself, so the 8 below must come from the call and
    // cannot be left over.
    d.NameColumnWidth = 40;
    d.ClassOutLineClick(d.ClassOutLine);
    EXPECT_FALSE(d.Next->Enabled());
    EXPECT_EQ(d.NameColumnWidth, 8);
    EXPECT_EQ(d.ListMsg->RowCount(), 2);
}

TEST_F(AncestorPage, EveryBuiltInAncestorGivesTheNameColumnThirtyTwo)
{
    Drive(ToPage(2));
    TTamrixDlg& d = Dialog();
    for (int16_t i = 0; i < d.ClassOutLine->Items()->Count(); ++i) {
        // The handler works from the selected item, so the index has to be set before the direct
        // call.
        d.ClassOutLine->SetItemIndex(i);
        d.ClassOutLineClick(d.ClassOutLine);
        EXPECT_EQ(d.NameColumnWidth, 32) << d.ClassOutLine->Items()->Strings(i);
    }
}

// An ancestor of another module with properties of its own.
class TWide : public TComponent {
public:
    // There is no owner, because the tests keep the object on the stack and an owner would delete
    // it. Only the pointer to the class information is kept, so the information must outlive the
    // object.
    explicit TWide(const TClassInfo* info) : TComponent(nullptr), FInfo(info) {}
    // The object reports whatever class information it was given, so one C++ class can pass for an
    // ancestor with any list of properties.
    TClass ClassType() const override { return FInfo; }

private:
    const TClassInfo* FInfo;
};

std::vector<TPropInfo> Numbered(size_t count, size_t width)
{
    std::vector<TPropInfo> props;
    for (size_t i = 0; i < count; ++i) {
        std::string name = "P" + std::to_string(i);
        // Names are filled up with x to the width: Numbered(1, 30) gives P0 and 28 x. The
        // comparison keeps the unsigned subtraction from wrapping, so width 0 leaves P0, P1 and so
        // on as they are.
        props.push_back(
            PropertyOfType(name + std::string(width > name.size() ? width - name.size() : 0, 'x'), IntegerTypeInfo));
    }
    return props;
}

TEST_F(AncestorPage, ALongPropertyNameWidensTheNameColumn)
{
    const TClassInfo info("TWide", "WideUnit", TComponent::StaticClassType(), nullptr, Numbered(1, 30));
    TWide wide(&info);
    Drive(ToPage(2));
    TTamrixDlg& d = Dialog();
    d.ClassOutLine->SetItemIndex(int16_t(d.ClassOutLine->Items()->AddObject("TWide", &wide)));
    d.ClassOutLineClick(d.ClassOutLine);
    // The 30 characters of the name and 8 more make 38, past the 32 that the built-in ancestors
    // give.
    EXPECT_EQ(d.NameColumnWidth, 38);
    EXPECT_EQ(d.UnitList->Items()->Strings(0), "WideUnit");
    // Title, Name and Tag from TComponent, and the one property of its own.
    EXPECT_EQ(d.ListMsg->RowCount(), 4);
}

TEST_F(AncestorPage, AClassOfMorePropertiesThanTheScratchBufferHoldsIsListedUpToItsSize)
{
    const TClassInfo info("THuge", "HugeUnit", TComponent::StaticClassType(), nullptr, Numbered(16400, 0));
    TWide huge(&info);
    // The 16,400 numbered properties and the two inherited from TComponent.
    ASSERT_EQ(info.Properties().size(), 16402u);
    TTamrixDlg& d = Dialog();
    d.ClassOutLine->SetItemIndex(int16_t(d.ClassOutLine->Items()->AddObject("THuge", &huge)));
    d.ClassOutLineClick(d.ClassOutLine);
    EXPECT_EQ(d.ListMsg->RowCount(), 16381);
    // Rows 1 and 2 hold the inherited properties, so row r holds P(r - 3), and the last row,
    // 16380, holds P16377.
    EXPECT_EQ(d.ListMsg->Cells(0, 16380), "P16377");
}

} // namespace
} // namespace wizard_test

// The message grid: filled from the catalogue on the first entry of the ancestor page; only
// the Override cells change, by clicks, for the life of the dialog.
#include "tests/wizard/WizardFixture.h"

namespace wizard_test {
namespace {

using MessageGrid = Wizard;

TEST_F(MessageGrid, HoldsOneRowPerCatalogueLineAllNotOverridden)
{
    Drive(ToPage(2));
    const TStringGrid& grid = *Dialog().MsgList;
    // One title row and 232 catalogue lines.
    ASSERT_EQ(grid.RowCount(), 233);
    EXPECT_EQ(RowText(grid, 1), "BM_GETCHECK|No|Retrieves the check state of a button ");
    EXPECT_EQ(RowText(grid, 232), "WM_WININICHANGE|No|Notifies applications of change to WIN.INI ");
    int tabbed = 0;
    for (int32_t row = 1; row < 233; ++row) {
        EXPECT_EQ(grid.Cells(1, row), "No") << row;
        // The blank that ends each catalogue line is kept in the description.
        EXPECT_EQ(grid.Cells(2, row).back(), ' ') << row;
        tabbed += grid.Cells(0, row) == "LB_GETITEMDATA\t";
    }
    EXPECT_EQ(tabbed, 1) << "the tab before the separator stays in the name";
    EXPECT_EQ(RowText(grid, 0), "Message|Override|Description");
}

TEST_F(MessageGrid, SpaceTogglesTheCurrentOverrideCell)
{
    // The first Space already acts on column 1, row 1. In row 2 three presses end on Yes, as one
    // would. After Right the current cell is a description, where Space changes nothing.
    Drive(ToPage(5) + R"(
focus MsgList
key Space
expect MsgList.Cells[1,1] "Yes"
key Down
key Space
key Space
key Space
expect MsgList.Cells[1,2] "Yes"
key Right
key Space
expect MsgList.Cells[1,2] "Yes"
)");
}

TEST_F(MessageGrid, OnlyTheOverrideCellOfAMessageToggles)
{
    // Cells are given as column and row. The right and middle buttons toggle as the left one does;
    // clicks on the name, the description or the title row change nothing. Row 232 is the last
    // message.
    Drive(ToPage(5) + R"(
click-cell MsgList 1 1
expect MsgList.Cells[1,1] "Yes"
click-cell MsgList 1 1
expect MsgList.Cells[1,1] "No"
click-cell MsgList 1 2 right
expect MsgList.Cells[1,2] "Yes"
click-cell MsgList 1 3 middle
expect MsgList.Cells[1,3] "Yes"
click-cell MsgList 0 4
click-cell MsgList 2 4
expect MsgList.Cells[1,4] "No"
expect MsgList.Cells[0,4] "BM_SETSTATE"
click-cell MsgList 1 0
expect MsgList.Cells[1,0] "Override"
click-cell MsgList 1 232
expect MsgList.Cells[1,232] "Yes"
expect MsgList.Row 232
)");
}

TEST_F(MessageGrid, ChoicesStayAcrossAncestorPicksAndVisits)
{
    // Three times Prev leads from page 5 to page 2. The new ancestor and BitBtn7 on page 4 both
    // refill the property grid, and neither may touch the message grid.
    Drive(ToPage(5) + R"(
click-cell MsgList 1 200
click Prev
click Prev
click Prev
click-item ClassOutLine "TCustomMemo"
click Next
click Next
click BitBtn7
click Next
expect SetupPage.PageIndex 5
expect MsgList.RowCount 233
expect MsgList.Cells[1,200] "Yes"
)");
    // Counting over all rows shows that no other message was switched on along the way.
    int overridden = 0;
    for (int32_t row = 1; row < 233; ++row)
        overridden += Dialog().MsgList->Cells(1, row) == "Yes";
    EXPECT_EQ(overridden, 1);
}

} // namespace
} // namespace wizard_test

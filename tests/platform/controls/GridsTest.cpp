#include "ControlTesting.h"

#include "platform/controls/Forms.h"
#include "platform/controls/Grids.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

// A property grid as the wizard has it: 6 columns, one title row, whole-row selection,
// resizable columns, rows 18 pixels high and no grid lines, no border.
class PropertyGrid : public ::testing::Test {
public:
    PropertyGrid()
    {
        Grid = new TStringGrid(&Form);
        Grid->SetParent(&Form);
        Grid->SetBounds(0, 0, 300, 100);
        Grid->SetColCount(6);
        Grid->SetRowCount(2);
        Grid->SetFixedCols(0);
        Grid->SetDefaultRowHeight(18);
        Grid->SetGridLineWidth(0);
        Grid->SetBorderStyle(bsNone);
        Grid->SetOptions({goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goRowSelect});
        for (int c = 0; c < 6; ++c)
            Grid->SetColWidths(c, 50);
        Grid->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState shift, int16_t x, int16_t y) {
            int32_t col, row;
            Grid->MouseToCell(x, y, col, row);
            Presses.push_back({button, shift, col, row, Grid->Row()});
        };
    }
    ~PropertyGrid() override { ResetWindowSystem(); }

    struct Press {
        TMouseButton Button;
        TShiftState Shift;
        int32_t Col, Row, CurrentRow;
        bool operator==(const Press&) const = default;
    };
    TForm Form{nullptr};
    TStringGrid* Grid;
    std::vector<Press> Presses;
};

TEST_F(PropertyGrid, ShrinkingToOneRowMakesRowZeroNonFixedUntilItIsFixedAgain)
{
    Grid->SetCells(0, 0, "Property");
    Grid->SetRowCount(4);
    Grid->SetCells(0, 3, "Tag");
    Grid->SetRow(3);
    Grid->SetRowCount(1);
    EXPECT_EQ(Grid->FixedRows(), 0);
    EXPECT_EQ(Grid->Row(), 0);
    EXPECT_EQ(Grid->Cells(0, 0), "Property") << "the titles stay";
    EXPECT_THROW(Grid->SetFixedRows(1), EInvalidGridOperation);
    Grid->SetRowCount(4);
    Grid->SetFixedRows(1);
    EXPECT_EQ(Grid->Row(), 1) << "the current row leaves the fixed one";
    EXPECT_EQ(Grid->Cells(0, 3), "") << "rows given up come back empty";
    EXPECT_THROW(Grid->Cells(6, 0), EInvalidGridOperation);
    EXPECT_THROW(Grid->SetRow(0), EInvalidGridOperation);
    EXPECT_THROW(Grid->ColWidths(-1), EInvalidGridOperation);
}

TEST_F(PropertyGrid, APressSelectsTheRowBeforeTheHandlerAndEveryButtonReachesIt)
{
    Grid->SetRowCount(4);
    MouseClick(*Grid, 60, 18 * 2 + 5);
    MouseClick(*Grid, 160, 18 * 3 + 5, WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT);
    MouseClick(*Grid, 10, 5);
    Grid->Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLong(60, 18 + 5));
    std::vector<Press> expected = {
        {mbLeft, {ssLeft}, 1, 2, 2},
        {mbRight, {ssShift, ssRight}, 3, 3, 2}, // the right button selects nothing
        {mbLeft, {ssLeft}, 0, 0, 2},            // nor does a press on the titles
        {mbLeft, {ssLeft, ssDouble}, 1, 1, 1},
    };
    EXPECT_EQ(Presses, expected);
    int32_t col, row;
    Grid->MouseToCell(310, 5, col, row);
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, -1);
}

TEST_F(PropertyGrid, CellsUnderTheMouseFollowScrollingByBarKeysAndWheel)
{
    Grid->SetRowCount(21); // 20 data rows of 18 pixels in 100: the vertical bar shows
    for (int c = 0; c < 6; ++c)
        Grid->SetColWidths(c, 40);
    int32_t col, row;
    Grid->MouseToCell(10, 18 + 2, col, row);
    EXPECT_EQ(row, 1);
    // The bar's lower arrow, then the track below the thumb.
    MouseClick(*Grid, 295, 95);
    EXPECT_EQ(Grid->TopRow(), 2);
    Grid->MouseToCell(10, 18 + 2, col, row);
    EXPECT_EQ(row, 2);
    Grid->MouseToCell(10, 2, col, row);
    EXPECT_EQ(row, 0) << "the title row does not scroll";
    MouseClick(*Grid, 295, 70);
    EXPECT_EQ(Grid->TopRow(), 2 + Grid->VisibleRowCount());

    Grid->Perform(WM_MOUSEWHEEL, uint16_t(-WHEEL_DELTA), 0);
    EXPECT_EQ(Grid->TopRow(), 2 + Grid->VisibleRowCount() + 3);
    Grid->Perform(WM_MOUSEWHEEL, uint16_t(40 * WHEEL_DELTA), 0);
    EXPECT_EQ(Grid->TopRow(), 1);

    Form.Show();
    Grid->SetFocus();
    uint16_t end = VK_END;
    Grid->Perform(WM_KEYDOWN, end, 0);
    EXPECT_EQ(Grid->Row(), 20);
    EXPECT_GE(20, Grid->TopRow());
    EXPECT_LT(20, Grid->TopRow() + Grid->VisibleRowCount());
    Grid->Perform(WM_KEYDOWN, VK_UP, 0);
    Grid->Perform(WM_KEYDOWN, VK_PRIOR, 0);
    EXPECT_EQ(Grid->Row(), 19 - Grid->VisibleRowCount());
    Grid->Perform(WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(Grid->Row(), 1);
    EXPECT_EQ(Grid->TopRow(), 1);
}

TEST_F(PropertyGrid, TheArrowsMoveTheCurrentCellInTheSelectedRowAndSpaceClicksIt)
{
    Grid->SetRowCount(21); // the vertical bar shows
    for (int c = 0; c < 6; ++c)
        Grid->SetColWidths(c, 60); // and the horizontal one: the last columns are out of sight
    Form.Show();
    Grid->SetFocus();
    Grid->SetCol(0);
    auto key = [&](uint16_t vk) { Grid->Perform(WM_KEYDOWN, vk, 0); };
    key(VK_RIGHT);
    key(VK_RIGHT);
    key(VK_DOWN);
    EXPECT_EQ(Grid->Col(), 2);
    EXPECT_EQ(Grid->Row(), 2);
    key(VK_SPACE);
    for (int i = 0; i < 9; ++i)
        key(VK_RIGHT);
    EXPECT_EQ(Grid->Col(), 5) << "the last column, scrolled into view";
    EXPECT_GT(Grid->LeftCol(), 0);
    key(VK_END);
    key(VK_SPACE);
    key(VK_LEFT);
    Grid->Perform(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(Presses, (std::vector<Press>{{mbLeft, {ssLeft}, 2, 2, 2}, {mbLeft, {ssLeft}, 5, 20, 20},
                                           {mbLeft, {ssLeft}, 4, 20, 20}}));
    // A press makes the cell pressed the current one.
    MouseClick(*Grid, 5, 18 + 5);
    EXPECT_EQ(Grid->Col(), Grid->LeftCol());
}

TEST_F(PropertyGrid, ColumnsAreSizedByDraggingTheirEdgeInTheTitleRow)
{
    Grid->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLong(50, 5));
    Grid->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLong(70, 5));
    Grid->Perform(WM_LBUTTONUP, 0, MakeLong(70, 5));
    EXPECT_EQ(Grid->ColWidths(0), 70);
    EXPECT_EQ(Presses.size(), 1u);
    // Not in a data row, nor without goColSizing.
    Grid->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLong(120, 25));
    Grid->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLong(140, 25));
    Grid->Perform(WM_LBUTTONUP, 0, MakeLong(140, 25));
    EXPECT_EQ(Grid->ColWidths(1), 50);
}

TEST_F(PropertyGrid, PaintsTheSelectedRowWholeAndTitlesInTheFixedColour)
{
    Grid->SetRowCount(3);
    Grid->SetRow(2);
    auto bitmap = Snapshot(*Grid);
    EXPECT_EQ(PixelAt(*bitmap, 10, 9), ColorToRGB(clBtnFace)) << "title";
    EXPECT_EQ(PixelAt(*bitmap, 10, 18 + 9), ColorToRGB(clWindow));
    for (int x : {5, 125, 290})
        EXPECT_EQ(PixelAt(*bitmap, x, 2 * 18 + 9), ColorToRGB(clHighlight)) << x;
    EXPECT_EQ(PixelAt(*bitmap, 10, 3 * 18 + 9), ColorToRGB(clWindow)) << "below the rows";
}

TEST(StringGrid, DrawsLinesAndABorderWithTheDefaultOptions)
{
    TStringGrid grid(nullptr);
    grid.SetBounds(0, 0, 200, 80);
    grid.SetScrollBars(ssNone);
    auto bitmap = Snapshot(grid);
    // Border, then a 64-pixel fixed column with its black line, then a grey line.
    EXPECT_EQ(PixelAt(*bitmap, 0, 40), ColorToRGB(clWindowFrame));
    EXPECT_EQ(PixelAt(*bitmap, 1 + 64, 40), ColorToRGB(clWindowFrame));
    EXPECT_EQ(PixelAt(*bitmap, 1 + 65 + 64, 40), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(*bitmap, 1 + 65 + 10, 1 + 25 + 10), ColorToRGB(clWindow)) << "the current cell is not filled";
    grid.SetOptions(grid.Options() + TGridOptions{goDrawFocusSelected});
    auto selected = Snapshot(grid);
    EXPECT_EQ(PixelAt(*selected, 1 + 65 + 10, 1 + 25 + 10), ColorToRGB(clHighlight));
}

} // namespace

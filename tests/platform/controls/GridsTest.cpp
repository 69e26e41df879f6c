#include "ControlTesting.h"

#include "platform/controls/Forms.h"
#include "platform/controls/Grids.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    EXPECT_EQ(Presses, (std::vector<Press>{
                           {mbLeft, {ssLeft}, 2, 2, 2}, {mbLeft, {ssLeft}, 5, 20, 20}, {mbLeft, {ssLeft}, 4, 20, 20}}));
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

// Row geometry against the rows' heights added up one by one, for grids of rows of varied
// heights (zero among them), with and without lines and fixed rows, scrolled to several rows:
// where each row begins, which row a point lies in, how many rows show wholly and how far the
// grid scrolls.
TEST(GridGeometry, RowsLieWhereTheirHeightsAddUpToWhereverTheGridIsScrolled)
{
    struct Case {
        std::vector<int16_t> Heights;
        int16_t Line;
        int32_t Fixed;
    };
    const std::vector<int16_t> even(40, 18);
    const std::vector<int16_t> varied = {20, 0, 7, 33, 0, 0, 18, 5, 60, 1, 0, 24, 24, 9, 0, 41, 3, 3, 70, 12};
    const Case cases[] = {{even, 1, 1}, {even, 0, 0}, {varied, 0, 1}, {varied, 1, 2}, {varied, 3, 0}};
    for (const Case& c : cases) {
        TStringGrid grid(nullptr);
        grid.SetBounds(0, 0, 200, 100);
        grid.SetBorderStyle(bsNone);
        grid.SetScrollBars(ssNone);
        grid.SetGridLineWidth(c.Line);
        grid.SetRowCount(int32_t(c.Heights.size()));
        grid.SetFixedRows(c.Fixed);
        for (int32_t r = 0; r < grid.RowCount(); ++r)
            grid.SetRowHeights(r, c.Heights[size_t(r)]);
        auto step = [&](int32_t r) { return c.Heights[size_t(r)] + c.Line; };
        int fixedExtent = 0;
        for (int32_t r = 0; r < c.Fixed; ++r)
            fixedExtent += step(r);
        // The largest top row, from which the rows to the end fit in the area.
        int32_t lastTop = grid.RowCount();
        for (int room = 100 - fixedExtent; lastTop > c.Fixed && room - step(lastTop - 1) >= 0; --lastTop)
            room -= step(lastTop - 1);
        lastTop = std::max(c.Fixed, std::min(lastTop, grid.RowCount() - 1));
        grid.SetTopRow(grid.RowCount());
        EXPECT_EQ(grid.TopRow(), lastTop);

        for (int32_t top = c.Fixed; top <= lastTop; ++top) {
            SCOPED_TRACE("line " + std::to_string(c.Line) + ", fixed " + std::to_string(c.Fixed) + ", top row " +
                         std::to_string(top));
            grid.SetTopRow(top);
            std::vector<int> tops(size_t(grid.RowCount()), -1);
            int at = 0;
            for (int32_t r = 0; r < c.Fixed; ++r, at += step(r - 1))
                tops[size_t(r)] = at;
            int32_t whole = 0;
            for (int32_t r = top; r < grid.RowCount(); ++r, at += step(r - 1)) {
                tops[size_t(r)] = at;
                whole += at + step(r) <= 100 ? 1 : 0;
            }
            EXPECT_EQ(grid.VisibleRowCount(), whole);
            for (int32_t r = 0; r < grid.RowCount(); ++r) {
                const int y = tops[size_t(r)];
                const TRect expected =
                    y < 0 ? TRect{} : IntersectRect(TRect{0, y, 64, y + c.Heights[size_t(r)]}, TRect{0, 0, 200, 100});
                EXPECT_EQ(grid.CellRect(0, r), expected) << "row " << r;
            }
            for (int16_t y = 0; y < 100; ++y) {
                int32_t expected = -1;
                for (int32_t r = 0; r < grid.RowCount() && expected < 0; ++r)
                    if (tops[size_t(r)] >= 0 && y >= tops[size_t(r)] && y < tops[size_t(r)] + step(r))
                        expected = r;
                int32_t col = 0, row = 0;
                grid.MouseToCell(10, y, col, row);
                EXPECT_EQ(row, expected) << "y " << y;
            }
        }
    }
}

// A row far down comes into view in one scroll, as little as shows it wholly; rows the view
// does not reach change nothing in the picture.
TEST(GridGeometry, TheCurrentRowScrollsIntoViewInOneStepAndUnseenRowsCostNoPaint)
{
    auto make = [](int32_t rows) {
        auto grid = std::make_unique<TStringGrid>(nullptr);
        grid->SetBounds(0, 0, 300, 200);
        grid->SetScrollBars(ssNone);
        grid->SetColCount(4);
        grid->SetRowCount(rows);
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t c = 0; c < 4; ++c)
                grid->SetCells(c, r, r == 0 ? "Title" : "Cell " + std::to_string(c));
        return grid;
    };
    auto few = make(12), many = make(10000);
    many->SetRowHeights(9990, 60);
    int moves = 0;
    many->OnTopLeftChanged = [&](TObject*) { ++moves; };
    many->SetRow(9995);
    EXPECT_EQ(moves, 1);
    const TRect shown = many->CellRect(1, 9995);
    EXPECT_EQ(shown.Height(), many->RowHeights(9995)) << "wholly shown";
    const int32_t top = many->TopRow();
    many->SetTopRow(top - 1);
    EXPECT_LT(many->CellRect(1, 9995).Height(), many->RowHeights(9995)) << "no row further up would show it";
    many->SetRow(9999);
    EXPECT_EQ(many->TopRow(), std::max(top, 9999 - many->VisibleRowCount() + 1));
    EXPECT_EQ(moves, 3);

    many->SetRow(1);
    EXPECT_EQ(many->TopRow(), 1);
    auto picture = Snapshot(*many), expected = Snapshot(*few);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(PixelAt(*picture, x, y), PixelAt(*expected, x, y)) << x << "," << y;
}

// The string grid's cells follow its size: rows that come are empty, columns that come are
// empty in every row, and a shrunk column comes back empty.
TEST(StringGrid, CellsGrowAndShrinkWithRowsAndColumns)
{
    TStringGrid grid(nullptr);
    grid.SetRowCount(3);
    grid.SetCells(4, 2, "kept");
    grid.SetRowCount(300);
    grid.SetCells(1, 299, "new row");
    grid.SetColCount(7);
    EXPECT_EQ(grid.Cells(4, 2), "kept");
    EXPECT_EQ(grid.Cells(1, 299), "new row");
    EXPECT_EQ(grid.Cells(6, 299), "");
    grid.SetColCount(2);
    grid.SetColCount(5);
    EXPECT_EQ(grid.Cells(4, 2), "");
    EXPECT_EQ(grid.Cells(1, 299), "new row");
    EXPECT_THROW(grid.Cells(5, 0), EInvalidGridOperation);
}

// A height changed after the rows were laid out moves every row below it; a negative
// default height is taken as none.
TEST(GridGeometry, AChangedHeightMovesTheRowsBelowIt)
{
    TStringGrid grid(nullptr);
    grid.SetBounds(0, 0, 200, 400);
    grid.SetBorderStyle(bsNone);
    grid.SetRowCount(10);
    EXPECT_EQ(grid.CellRect(1, 5).Top, 5 * 25);
    grid.SetRowHeights(2, 40);
    EXPECT_EQ(grid.CellRect(1, 5).Top, 5 * 25 + 16);
    EXPECT_EQ(grid.CellRect(1, 2).Top, 2 * 25);
    grid.SetDefaultRowHeight(10);
    EXPECT_EQ(grid.CellRect(1, 5).Top, 5 * 11);
    int32_t col = 0, row = 0;
    grid.MouseToCell(70, 5 * 11 + 3, col, row);
    EXPECT_EQ(row, 5);
    grid.SetDefaultRowHeight(-4);
    EXPECT_EQ(grid.DefaultRowHeight(), 0);
    grid.MouseToCell(70, 5, col, row);
    EXPECT_EQ(row, 5) << "rows of no height, one line each";
}

} // namespace

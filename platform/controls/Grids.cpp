/*
 * Shows a table of cells whose fixed rows and columns stay in view while the rest scrolls, and
 * adds a descendant that keeps a string for each cell. Questions of place go through TAxis, a
 * short-lived description of one direction that Horz and Vert fill from the grid's fields. Setters
 * that change sizes or counts pull the current cell and the first shown cells back into range,
 * then ask for a repaint. Mouse and keys end in FocusCell, SetTopRow, SetLeftCol or SetColWidths,
 * and Paint draws from the fields these leave behind.
 */
#include "platform/controls/Grids.h"

#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/controls/ScrollBars.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>
#include <climits>

namespace {

[[noreturn]] void IndexOutOfRange() { throw EInvalidGridOperation("Grid index out of range"); }

} // namespace

// One direction of the grid: the fixed cells first, then the scrolled ones from First on.
struct TCustomGrid::TAxis {
    // Points into the grid, while the other fields are copies: an axis must not outlive its grid,
    // and one taken before a scroll still holds the old First.
    const TGridSizes* Sizes;
    int32_t Fixed, First;
    int Line, Start, Extent; // line width, where the cells begin, and how far they may reach

    int32_t Count() const { return Sizes->Count(); }
    int Size(int32_t i) const { return (*Sizes)[i]; }
    int32_t FixedCount() const { return std::min(Fixed, Count()); }
    int FixedExtent() const { return int(Sizes->Extent(0, FixedCount(), Line)); }
    // How far every cell reaches, scrolled or not.
    int64_t Total() const { return Sizes->Extent(0, Count(), Line); }
    // Where a cell begins, or -1 when it is scrolled out at the start.
    int Position(int32_t i) const
    {
        // First is an index among all cells, fixed ones included. With Start 1, one fixed cell,
        // First 3, sizes of 64 and a line of 1, cell 0 begins at 1, cells 1 and 2 give -1, cell 3
        // begins at 66 and cell 4 at 131.
        if (i >= Fixed && i < First)
            return -1;
        int64_t at = Start + Sizes->Extent(0, std::min(Fixed, i), Line);
        if (i > First)
            at += Sizes->Extent(First, i, Line);
        return int(std::min<int64_t>(at, INT_MAX));
    }
    int32_t CellAt(int p) const
    {
        if (p < Start)
            return -1;
        // The cell that p lies in is the last one that begins at or before p.
        const int32_t fixed = Sizes->LastFitting(0, p - Start, Line);
        if (fixed < FixedCount())
            return fixed;
        const int base = Start + FixedExtent();
        const int32_t cell = Sizes->LastFitting(First, p - base, Line);
        // LastFitting answers Count() for a place after the last cell; the second test turns down
        // a cell that begins past the end of the area.
        if (cell >= Count() || base + Sizes->Extent(First, cell, Line) >= Start + Extent)
            return -1;
        return cell;
    }
    // How many scrolled cells fit wholly from first on.
    int32_t FullyShown(int32_t first) const { return Sizes->LastFitting(first, Extent - FixedExtent(), Line) - first; }
    // The largest First that still fills the area to its end.
    int32_t MaxFirst() const
    {
        // Ten rows of 24 with a line of 1, one of them fixed, in an extent of 100 leave 75 for
        // scrolled rows, so the last three fit and the answer is 7.
        const int32_t first = Sizes->FirstFitting(Fixed, Count(), Extent - FixedExtent(), Line);
        // When not even the last cell fits, the search gives Count(); the last cell then becomes
        // the first one shown, cut off at the end.
        return std::max(Fixed, std::min<int32_t>(first, Count() - 1));
    }
    // The First, from this one on and at most most, from which cell i shows wholly, or is the
    // first scrolled cell when it is larger than the area.
    int32_t FirstShowing(int32_t i, int32_t most) const
    {
        if (First >= most)
            return First;
        // The search runs up to i + 1 so that cell i itself is included. For a cell larger than
        // the area it answers i + 1, which the minimum brings back to i.
        const int32_t first = std::min(Sizes->FirstFitting(First, i + 1, Extent - FixedExtent(), Line), i);
        return std::min(first, most);
    }
    // Calls visit(i, position) for the cells that begin before limit, in order: the fixed
    // ones, then the scrolled ones from First.
    template <typename F>
    void ForEachShown(int limit, F&& visit) const
    {
        // Both at and limit are places in the client area, not lengths. A cell that begins before
        // limit but ends after it is still visited, so the visitor has to cut it.
        int at = Start;
        for (int32_t i = 0; i < FixedCount() && at < limit; ++i) {
            visit(i, at);
            at += Size(i) + Line;
        }
        for (int32_t i = std::max(First, Fixed); i < Count() && at < limit; ++i) {
            visit(i, at);
            at += Size(i) + Line;
        }
    }
};

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks});
    SetColor(clWindow);
    SetParentColor(false);
    SetBounds(0, 0, 320, 120);
    SetTabStop(true);
    // The sizes are set directly, without SizeChanged: during this constructor a call could not
    // reach a descendant's version. TStringGrid therefore calls it in its own constructor.
    FColWidths.Resize(5, FDefaultColWidth);
    FRowHeights.Resize(5, FDefaultRowHeight);
}

TClass TCustomGrid::StaticClassType()
{
    // The current cell and the first row shown.
    static const TClassInfo info(
        "TCustomGrid", "Grids", TCustomControl::StaticClassType(), FactoryOf<TCustomGrid>(),
        {
            Public(Property("Row", LongintTypeInfo, &TCustomGrid::Row, &TCustomGrid::SetRow)),
            Public(Property("Col", LongintTypeInfo, &TCustomGrid::Col, &TCustomGrid::SetCol)),
            Public(Property("TopRow", LongintTypeInfo, &TCustomGrid::TopRow, &TCustomGrid::SetTopRow)),
        });
    return &info;
}

// Geometry -------------------------------------------------------------------------------

TRect TCustomGrid::CellArea() const
{
    TRect r = ClientRect();
    // The outermost pixel on each side belongs to the frame that Paint draws.
    if (FBorderStyle == bsSingle)
        r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    return r;
}

// Covers the whole cell area, without taking off a scroll bar. The tests for the bars are built on
// this axis, so asking them here would recurse without end; callers that need the room left beside
// a bar shorten Extent themselves.
TCustomGrid::TAxis TCustomGrid::Horz() const
{
    TRect area = CellArea();
    return TAxis{&FColWidths, FFixedCols, FLeftCol, FGridLineWidth, area.Left, area.Width()};
}

TCustomGrid::TAxis TCustomGrid::Vert() const
{
    TRect area = CellArea();
    return TAxis{&FRowHeights, FFixedRows, FTopRow, FGridLineWidth, area.Top, area.Height()};
}

// A bar takes room from the area the cells have; each bar can make the other necessary.
bool TCustomGrid::ShowsVertBar() const
{
    if (FScrollBars != ssVertical && FScrollBars != ssBoth)
        return false;
    // Works out the need for the horizontal bar from the full width instead of calling
    // ShowsHorzBar, which calls back here. Cells 195 high in an area 200 high need this bar just
    // when the cells are also too wide and the horizontal bar leaves less than 195.
    int room = CellArea().Height();
    if (FScrollBars == ssBoth && Horz().Total() > CellArea().Width())
        room -= ScrollBarSize;
    return Vert().Total() > room;
}

bool TCustomGrid::ShowsHorzBar() const
{
    if (FScrollBars != ssHorizontal && FScrollBars != ssBoth)
        return false;
    // The other bar can be asked directly here, since ShowsVertBar does not depend on this method.
    return Horz().Total() > CellArea().Width() - (ShowsVertBar() ? ScrollBarSize : 0);
}

TRect TCustomGrid::CellsShown() const
{
    TRect a = CellArea();
    return TRect{a.Left, a.Top, a.Right - (ShowsVertBar() ? ScrollBarSize : 0),
                 a.Bottom - (ShowsHorzBar() ? ScrollBarSize : 0)};
}

// Answers where the bar would lie even when it is not shown, so callers ask ShowsVertBar first. It
// ends above the horizontal bar, which leaves the corner between them to neither.
TRect TCustomGrid::VertBar() const
{
    TRect a = CellArea();
    return TRect{a.Right - ScrollBarSize, a.Top, a.Right, a.Bottom - (ShowsHorzBar() ? ScrollBarSize : 0)};
}

TRect TCustomGrid::HorzBar() const
{
    TRect a = CellArea();
    return TRect{a.Left, a.Bottom - ScrollBarSize, a.Right - (ShowsVertBar() ? ScrollBarSize : 0), a.Bottom};
}

int32_t TCustomGrid::MaxTopRow() const
{
    TAxis v = Vert();
    // The axis is a copy, so taking the bar off its Extent changes nothing in the grid. Without
    // this, the last row could stop behind the horizontal bar.
    v.Extent -= ShowsHorzBar() ? ScrollBarSize : 0;
    return v.MaxFirst();
}

int32_t TCustomGrid::MaxLeftCol() const
{
    TAxis h = Horz();
    h.Extent -= ShowsVertBar() ? ScrollBarSize : 0;
    return h.MaxFirst();
}

// Counts scrolled rows that fit wholly, neither the fixed ones nor one cut off at the end. It can
// be 0 in a low grid, which is why paging takes at least 1.
int32_t TCustomGrid::VisibleRowCount() const
{
    TAxis v = Vert();
    v.Extent -= ShowsHorzBar() ? ScrollBarSize : 0;
    return v.FullyShown(FTopRow);
}

int32_t TCustomGrid::VisibleColCount() const
{
    TAxis h = Horz();
    h.Extent -= ShowsVertBar() ? ScrollBarSize : 0;
    return h.FullyShown(FLeftCol);
}

void TCustomGrid::MouseToCell(int16_t x, int16_t y, int32_t& col, int32_t& row) const
{
    TAxis h = Horz(), v = Vert();
    h.Extent -= ShowsVertBar() ? ScrollBarSize : 0;
    v.Extent -= ShowsHorzBar() ? ScrollBarSize : 0;
    // Places over a bar or past the cell area belong to no cell, even though a cell may reach
    // underneath them.
    if (x >= h.Start + h.Extent || y >= v.Start + v.Extent) {
        col = row = -1;
        return;
    }
    col = h.CellAt(x);
    row = v.CellAt(y);
    // Column and row are answered together or not at all: a place beside the last column gives -1
    // for both, even if it is level with a row.
    if (col < 0 || row < 0)
        col = row = -1;
}

TRect TCustomGrid::CellRect(int32_t col, int32_t row) const
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return {};
    TAxis h = Horz(), v = Vert();
    int x = h.Position(col), y = v.Position(row);
    // Position gives -1 for a cell scrolled out at the start, so the answer is an empty rectangle.
    if (x < 0 || y < 0)
        return {};
    TRect r{x, y, x + h.Size(col), y + v.Size(row)};
    // A cell partly in view gives just its visible part, without the share behind a scroll bar.
    return IntersectRect(r, CellsShown());
}

// Properties ------------------------------------------------------------------------------

void TCustomGrid::KeepCurrentInside()
{
    // The upper bound never falls below low, as std::clamp requires. Five columns with one fixed
    // allow 1 to 4.
    auto inside = [](int32_t value, int32_t low, int32_t count) {
        return std::clamp(value, low, std::max(low, count - 1));
    };
    FCol = inside(FCol, FFixedCols, ColCount());
    FRow = inside(FRow, FFixedRows, RowCount());
    // The fields are assigned directly, so a correction made here does not raise OnTopLeftChanged
    // as SetTopRow and SetLeftCol do. The sizes and fixed counts must already be the new ones,
    // because the largest first cell is worked out from them.
    FLeftCol = std::clamp(FLeftCol, FFixedCols, std::max(FFixedCols, MaxLeftCol()));
    FTopRow = std::clamp(FTopRow, FFixedRows, std::max(FFixedRows, MaxTopRow()));
}

void TCustomGrid::SetColCount(int32_t value)
{
    value = std::max<int32_t>(value, 1);
    if (value == ColCount())
        return;
    // At least one column stays unfixed: going down to 2 columns with 3 fixed leaves 1 fixed, and
    // going down to 1 leaves none.
    if (value <= FFixedCols)
        FFixedCols = value - 1;
    FColWidths.Resize(value, FDefaultColWidth);
    // Must follow the resize, since TStringGrid reads the new ColCount here, and must come before
    // any painting, since its DrawCell looks strings up without a check.
    SizeChanged();
    KeepCurrentInside();
    Invalidate();
}

void TCustomGrid::SetRowCount(int32_t value)
{
    value = std::max<int32_t>(value, 1);
    if (value == RowCount())
        return;
    // Keeps one row unfixed, as SetColCount does for columns; SetFixedRows would refuse such a
    // count instead of lowering it.
    if (value <= FFixedRows)
        FFixedRows = value - 1;
    FRowHeights.Resize(value, FDefaultRowHeight);
    SizeChanged();
    KeepCurrentInside();
    Invalidate();
}

void TCustomGrid::SetFixedCols(int32_t value)
{
    if (value == FFixedCols)
        return;
    if (value < 0)
        throw EInvalidGridOperation("Grid index out of range");
    // Both checks come before the assignment, so a refused value leaves the grid as it was.
    if (value >= ColCount())
        throw EInvalidGridOperation("Fixed column count must be less than column count");
    FFixedCols = value;
    // A current cell that has just become fixed moves on: raising the count from 1 to 2 with the
    // current cell in column 1 takes it to column 2.
    KeepCurrentInside();
    Invalidate();
}

void TCustomGrid::SetFixedRows(int32_t value)
{
    if (value == FFixedRows)
        return;
    if (value < 0)
        throw EInvalidGridOperation("Grid index out of range");
    if (value >= RowCount())
        throw EInvalidGridOperation("Fixed row count must be less than row count");
    FFixedRows = value;
    KeepCurrentInside();
    Invalidate();
}

int16_t TCustomGrid::ColWidths(int32_t col) const
{
    // TGridSizes does not check its index, so the range is tested here.
    if (col < 0 || col >= ColCount())
        IndexOutOfRange();
    return FColWidths[col];
}

void TCustomGrid::SetColWidths(int32_t col, int16_t width)
{
    if (col < 0 || col >= ColCount())
        IndexOutOfRange();
    width = std::max<int16_t>(width, 0);
    if (FColWidths[col] == width)
        return;
    FColWidths.Set(col, width);
    // Other widths change how far the grid can scroll and whether the bars show, so the first
    // column may have to move back.
    KeepCurrentInside();
    Invalidate();
}

int16_t TCustomGrid::RowHeights(int32_t row) const
{
    if (row < 0 || row >= RowCount())
        IndexOutOfRange();
    return FRowHeights[row];
}

void TCustomGrid::SetRowHeights(int32_t row, int16_t height)
{
    if (row < 0 || row >= RowCount())
        IndexOutOfRange();
    height = std::max<int16_t>(height, 0);
    if (FRowHeights[row] == height)
        return;
    FRowHeights.Set(row, height);
    KeepCurrentInside();
    Invalidate();
}

void TCustomGrid::SetDefaultColWidth(int16_t value)
{
    value = std::max<int16_t>(value, 0);
    if (value == FDefaultColWidth)
        return;
    FDefaultColWidth = value;
    // Overwrites every width, including those set one by one. The test above returns first when
    // the default stays the same, and then such widths survive.
    FColWidths.Fill(value);
    KeepCurrentInside();
    Invalidate();
}

void TCustomGrid::SetDefaultRowHeight(int16_t value)
{
    value = std::max<int16_t>(value, 0);
    if (value == FDefaultRowHeight)
        return;
    FDefaultRowHeight = value;
    FRowHeights.Fill(value);
    KeepCurrentInside();
    Invalidate();
}

void TCustomGrid::SetGridLineWidth(int16_t value)
{
    value = std::max<int16_t>(value, 0);
    if (value == FGridLineWidth)
        return;
    FGridLineWidth = value;
    KeepCurrentInside();
    Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions value)
{
    if (value == FOptions)
        return;
    FOptions = value;
    // The layout does not depend on the options, so a repaint is enough.
    Invalidate();
}

void TCustomGrid::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    KeepCurrentInside();
    Invalidate();
}

void TCustomGrid::SetScrollBars(TScrollStyle value)
{
    if (value == FScrollBars)
        return;
    FScrollBars = value;
    KeepCurrentInside();
    Invalidate();
}

void TCustomGrid::SetFixedColor(TColor value)
{
    if (value == FFixedColor)
        return;
    FFixedColor = value;
    Invalidate();
}

void TCustomGrid::SetTopRow(int32_t value)
{
    // Clamping comes before the comparison: callers may pass any row, and scrolling further at
    // either end causes neither a repaint nor an event.
    value = std::clamp(value, FFixedRows, std::max(FFixedRows, MaxTopRow()));
    if (value == FTopRow)
        return;
    FTopRow = value;
    Invalidate();
    // Raised after the change, so that a handler reads the new top row.
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}

void TCustomGrid::SetLeftCol(int32_t value)
{
    value = std::clamp(value, FFixedCols, std::max(FFixedCols, MaxLeftCol()));
    if (value == FLeftCol)
        return;
    FLeftCol = value;
    Invalidate();
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}

// Scrolls as little as shows the cell wholly, in one step, however far it is; a fixed row or
// column is always in view.
void TCustomGrid::ScrollIntoView(int32_t col, int32_t row)
{
    if (row >= FFixedRows) {
        TAxis v = Vert();
        v.Extent -= ShowsHorzBar() ? ScrollBarSize : 0;
        // A row above the first one shown becomes the first; one already wholly in view moves
        // nothing. With three rows fitting and row 1 on top, asking for row 5 puts row 3 on top.
        SetTopRow(row < FTopRow ? row : v.FirstShowing(row, MaxTopRow()));
    }
    if (col >= FFixedCols) {
        TAxis h = Horz();
        h.Extent -= ShowsVertBar() ? ScrollBarSize : 0;
        SetLeftCol(col < FLeftCol ? col : h.FirstShowing(col, MaxLeftCol()));
    }
}

void TCustomGrid::FocusCell(int32_t col, int32_t row)
{
    // Fixed cells cannot be current, so they are refused like indexes outside the grid.
    if (col < FFixedCols || row < FFixedRows || col >= ColCount() || row >= RowCount())
        IndexOutOfRange();
    if (col == FCol && row == FRow)
        return;
    // The new cell is stored before scrolling, so that an OnTopLeftChanged handler already sees
    // it.
    FCol = col;
    FRow = row;
    ScrollIntoView(col, row);
    // Needed even when nothing scrolled, because the highlight has moved.
    Invalidate();
}

bool TCustomGrid::IsSelected(int32_t col, int32_t row) const
{
    if (row < FFixedRows || col < FFixedCols)
        return false;
    return row == FRow && (col == FCol || FOptions.Contains(goRowSelect));
}

// Input -----------------------------------------------------------------------------------

int32_t TCustomGrid::SizingColumnAt(int16_t x, int16_t y) const
{
    if (!FOptions.Contains(goColSizing))
        return -1;
    TAxis v = Vert();
    // Columns are sized from the fixed rows alone; a grid without fixed rows has no place to grab
    // an edge.
    if (y < v.Start || y >= v.Start + v.FixedExtent())
        return -1;
    const TAxis h = Horz();
    int32_t found = -1;
    // A cell beginning at x + 3 or later has its edge more than 2 pixels away, so the walk can end
    // there. A column from 0 to 64 with a line of 1 is grabbed at 62 to 66, and where two edges
    // lie close together the earlier column wins.
    h.ForEachShown(x + 3, [&](int32_t c, int start) {
        int edge = start + h.Size(c) + h.Line / 2;
        if (found < 0 && x >= edge - 2 && x <= edge + 2)
            found = c;
    });
    return found;
}

void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    if (CanFocus() && !Focused())
        SetFocus();
    TPoint point{x, y};
    // The bars are tried before the cells and for any mouse button. Their positions count from 0,
    // so the fixed rows are taken off and added back: with one fixed row, top row 4 is position 3.
    if (ShowsVertBar())
        if (TScrollBarPart part =
                ScrollBarPartAt(VertBar(), sbVertical, FTopRow - FFixedRows, MaxTopRow() - FFixedRows, point);
            part != spNone) {
            SetTopRow(FFixedRows + ScrollPosition(part, FTopRow - FFixedRows, MaxTopRow() - FFixedRows,
                                                  std::max(1, VisibleRowCount())));
            // A press on a bar ends here and does not reach the inherited MouseDown.
            return;
        }
    if (ShowsHorzBar())
        if (TScrollBarPart part =
                ScrollBarPartAt(HorzBar(), sbHorizontal, FLeftCol - FFixedCols, MaxLeftCol() - FFixedCols, point);
            part != spNone) {
            SetLeftCol(FFixedCols + ScrollPosition(part, FLeftCol - FFixedCols, MaxLeftCol() - FFixedCols,
                                                   std::max(1, VisibleColCount())));
            return;
        }
    if (button == mbLeft) {
        if (int32_t sizing = SizingColumnAt(x, y); sizing >= 0) {
            FSizingCol = sizing;
            FSizingStart = x;
            // The width at the press is kept because MouseMove works out each new width from it,
            // not from the width of the move before.
            FSizingWidth = FColWidths[sizing];
        } else {
            // The selection moves before the handlers hear of the press.
            int32_t col = -1, row = -1;
            MouseToCell(x, y, col, row);
            // A press on a fixed cell leaves the current cell alone, and so does one outside the
            // cells, where both indexes are -1.
            if (col >= FFixedCols && row >= FFixedRows)
                FocusCell(col, row);
        }
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomGrid::MouseMove(TShiftState shift, int16_t x, int16_t y)
{
    // Pressed at 100 on a width of 64, the mouse at 90 gives 54 and at 20 gives 0; back at 100 the
    // width is 64 again, as nothing adds up between moves.
    if (FSizingCol >= 0)
        SetColWidths(FSizingCol, int16_t(std::max(0, FSizingWidth + x - FSizingStart)));
    TCustomControl::MouseMove(shift, x, y);
}

void TCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    // The column is let go before the inherited call, so it is no longer being sized whatever
    // happens there.
    if (button == mbLeft)
        FSizingCol = -1;
    TCustomControl::MouseUp(button, shift, x, y);
}

bool TCustomGrid::WantsKey(uint16_t key) const { return key == VK_TAB && FOptions.Contains(goTabs); }

void TCustomGrid::KeyDown(uint16_t& key, TShiftState shift)
{
    int32_t col = FCol, row = FRow;
    // At least one row, so that the page keys still move when no scrolled row fits wholly.
    int32_t page = std::max<int32_t>(1, VisibleRowCount());
    bool ctrl = shift.Contains(ssCtrl);
    bool rowSelect = FOptions.Contains(goRowSelect);
    switch (key) {
    case VK_UP: --row; break;
    case VK_DOWN: ++row; break;
    case VK_PRIOR: row -= page; break;
    case VK_NEXT: row += page; break;
    case VK_LEFT: --col; break;
    case VK_RIGHT: ++col; break;
    case VK_SPACE:
        if (!shift.Contains(ssCtrl) && !shift.Contains(ssAlt))
            ClickCurrentCell();
        return;
    case VK_HOME:
        // With whole rows selected a column move would hardly show, so Home and End go to the
        // first and last row even without Ctrl.
        if (ctrl || rowSelect)
            row = FFixedRows;
        else
            col = FFixedCols;
        break;
    case VK_END:
        if (ctrl || rowSelect)
            row = RowCount() - 1;
        else
            col = ColCount() - 1;
        break;
    case VK_TAB:
        if (!FOptions.Contains(goTabs))
            return;
        // Tab does not wrap to another row: the clamp below holds it at the first or last column.
        col += shift.Contains(ssShift) ? -1 : 1;
        break;
    default: return;
    }
    // Moves past an end stop at it: in ten rows, page down by 3 from row 8 gives 11, which becomes
    // 9. The upper bounds are not below the lower ones because a fixed count stays under its
    // total.
    col = std::clamp(col, FFixedCols, ColCount() - 1);
    row = std::clamp(row, FFixedRows, RowCount() - 1);
    if (col >= FFixedCols && row >= FFixedRows)
        FocusCell(col, row);
}

void TCustomGrid::ClickCurrentCell()
{
    if (FCol < FFixedCols || FRow < FFixedRows || FCol >= ColCount() || FRow >= RowCount())
        return;
    // The click needs a visible place, and CellRect is empty for a cell that is scrolled out.
    ScrollIntoView(FCol, FRow);
    TRect cell = CellRect(FCol, FRow);
    // A cell of no width or height has no place to click even after scrolling.
    if (cell.IsEmpty())
        return;
    // The middle of the visible part, in client coordinates: a cell from 66 to 130 is clicked at
    // 98. Sending the messages takes the same way as a press of the mouse, so the handlers run as
    // they would for one.
    const intptr_t at = MakeLong(uint16_t((cell.Left + cell.Right) / 2), uint16_t((cell.Top + cell.Bottom) / 2));
    Perform(WM_LBUTTONDOWN, MK_LBUTTON, at);
    Perform(WM_LBUTTONUP, 0, at);
}

bool TCustomGrid::DoMouseWheel(int16_t delta, TShiftState shift)
{
    // A positive delta scrolls towards the first row. Multiplying before dividing keeps part of a
    // notch from being lost at once, and SetTopRow holds the result in range.
    SetTopRow(FTopRow - delta * WheelLines / WHEEL_DELTA);
    return true;
}

// Stored forms keep widths and heights that differ from the defaults -------------------------

void TCustomGrid::DefineProperties(TFiler* filer)
{
    TCustomControl::DefineProperties(filer);
    auto define = [&](const char* name, TGridSizes& sizes, const int16_t& standard) {
        // Decides whether the list is stored at all: a single size that differs from the default
        // is enough, and then all sizes are written.
        bool custom = std::any_of(sizes.Sizes().begin(), sizes.Sizes().end(), [&](int16_t s) { return s != standard; });
        filer->DefineProperty(
            name,
            [this, &sizes](TReader* reader) {
                reader->ReadListBegin();
                int32_t i = 0;
                while (!reader->EndOfList()) {
                    int32_t value = reader->ReadInteger();
                    // Values beyond the last cell are read and dropped, so that the reader still
                    // reaches the end of the list; cells without a value keep their size. A
                    // different default set afterwards would overwrite what is read here.
                    if (i < sizes.Count())
                        sizes.Set(i, int16_t(std::max(0, value)));
                    ++i;
                }
                reader->ReadListEnd();
                Invalidate();
            },
            [&sizes](TWriter* writer) {
                writer->WriteListBegin();
                for (int16_t s : sizes.Sizes())
                    writer->WriteInteger(s);
                writer->WriteListEnd();
            },
            custom);
    };
    define("ColWidths", FColWidths, FDefaultColWidth);
    define("RowHeights", FRowHeights, FDefaultRowHeight);
}

// Painting --------------------------------------------------------------------------------

void TCustomGrid::Paint()
{
    TCanvas* canvas = Canvas();
    TRect client = ClientRect();
    if (FBorderStyle == bsSingle) {
        canvas->Brush()->SetColor(clWindowFrame);
        canvas->FrameRect(client);
    }
    TRect area = CellArea();
    bool vbar = ShowsVertBar(), hbar = ShowsHorzBar();
    TRect cells = CellsShown();
    canvas->Brush()->SetColor(Color());
    // Fills the room behind the last row and column too, where no cell is drawn.
    canvas->FillRect(cells);
    TAxis h = Horz(), v = Vert();
    bool focused = Focused();
    auto paintCell = [&](int32_t col, int32_t row, int x, int y) {
        bool fixed = col < FFixedCols || row < FFixedRows;
        TRect r{x, y, x + h.Size(col), y + v.Size(row)};
        TRect withLines{r.Left, r.Top, r.Right + h.Line, r.Bottom + v.Line};
        // Cells at the edge are cut here, so neither they nor their lines run into the scroll
        // bars.
        canvas->SetClipRect(IntersectRect(withLines, cells));
        // Lines right and below the cell, as the options ask.
        bool vertLine = FGridLineWidth > 0 && FOptions.Contains(fixed ? goFixedVertLine : goVertLine);
        bool horzLine = FGridLineWidth > 0 && FOptions.Contains(fixed ? goFixedHorzLine : goHorzLine);
        canvas->Brush()->SetColor(fixed ? clWindowFrame : clBtnFace);
        if (vertLine)
            canvas->FillRect(TRect{r.Right, r.Top, r.Right + h.Line, r.Bottom + v.Line});
        if (horzLine)
            canvas->FillRect(TRect{r.Left, r.Bottom, r.Right + h.Line, r.Bottom + v.Line});
        TGridDrawState state;
        if (fixed)
            state.Include(gdFixed);
        if (IsSelected(col, row))
            state.Include(gdSelected);
        if (col == FCol && row == FRow)
            state.Include(gdFocused);
        // The lines are done, and the narrower clip keeps the cell's content and a handler's
        // drawing off them.
        canvas->SetClipRect(IntersectRect(r, cells));
        // The current cell itself shows its focus rectangle instead, unless asked otherwise.
        bool highlight =
            state.Contains(gdSelected) &&
            (!state.Contains(gdFocused) || FOptions.Contains(goDrawFocusSelected) || FOptions.Contains(goRowSelect));
        // Without the two options the current cell keeps the grid's own colour; with goRowSelect
        // it is highlighted along with the other unfixed cells of its row.
        canvas->Brush()->SetColor(fixed ? FFixedColor : highlight ? clHighlight : Color());
        canvas->FillRect(r);
        if (fixed && FGridLineWidth > 0) {
            // A copy, so that r stays the whole cell for the drawing below whatever Frame3D does
            // to its rectangle.
            TRect bevel = r;
            Frame3D(canvas, bevel, clBtnHighlight, clBtnShadow, 1);
        }
        // Set anew for each cell, otherwise the highlight colour or a handler's change would carry
        // over to the next one.
        canvas->Font()->Assign(Font());
        if (highlight)
            canvas->Font()->SetColor(clHighlightText);
        // With default drawing on, the handler paints over the content drawn here; with it off,
        // the handler draws alone. Without a handler the content is drawn in either case.
        if (FDefaultDrawing || !OnDrawCell)
            DrawCell(col, row, r, state);
        if (OnDrawCell)
            OnDrawCell(this, col, row, r, state);
        // The current cell shows the focus, in a selected row too: the cell that Space clicks.
        if (focused && state.Contains(gdFocused))
            PaintFocusRect(canvas, r);
    };
    // Only the cells that can be seen: a grid costs what it shows, not what it holds.
    v.ForEachShown(cells.Bottom, [&](int32_t row, int y) {
        h.ForEachShown(cells.Right, [&](int32_t col, int x) { paintCell(col, row, x, y); });
    });
    // The last cell left a narrow clip, and the bars lie outside the cells, so the clip is widened
    // before they are painted.
    canvas->SetClipRect(area);
    if (vbar)
        PaintScrollBar(canvas, VertBar(), sbVertical, FTopRow - FFixedRows, MaxTopRow() - FFixedRows);
    if (hbar)
        PaintScrollBar(canvas, HorzBar(), sbHorizontal, FLeftCol - FFixedCols, MaxLeftCol() - FFixedCols);
    // The corner square belongs to neither bar and would otherwise keep its old pixels.
    if (vbar && hbar) {
        canvas->Brush()->SetColor(clBtnFace);
        canvas->FillRect(TRect{VertBar().Left, HorzBar().Top, area.Right, area.Bottom});
    }
}

void TCustomGrid::DrawCell(int32_t col, int32_t row, TRect rect, TGridDrawState state) {}

// TStringGrid -------------------------------------------------------------------------------

TStringGrid::TStringGrid(TComponent* AOwner) : TCustomGrid(AOwner) { SizeChanged(); }

TClass TStringGrid::StaticClassType()
{
    // ColCount stands before FixedCols and RowCount before FixedRows. The setters of the fixed
    // counts throw unless the value is below the total, so values applied in list order need the
    // total first.
    static const TClassInfo info(
        "TStringGrid", "Grids", TCustomGrid::StaticClassType(), FactoryOf<TStringGrid>(),
        TPublishedList()
            .Add(Property("BorderStyle", TBorderStyleTypeInfo, &TStringGrid::BorderStyle, &TStringGrid::SetBorderStyle,
                          DefaultValue(bsSingle)))
            .Inherited({"Color"})
            .Add(Property("ColCount", LongintTypeInfo, &TStringGrid::ColCount, &TStringGrid::SetColCount,
                          DefaultValue(5)))
            .Inherited({"Ctl3D"})
            .Add(Property("DefaultColWidth", IntegerTypeInfo, &TStringGrid::DefaultColWidth,
                          &TStringGrid::SetDefaultColWidth, DefaultValue(64)))
            .Add(Property("DefaultRowHeight", IntegerTypeInfo, &TStringGrid::DefaultRowHeight,
                          &TStringGrid::SetDefaultRowHeight, DefaultValue(24)))
            .Add(Property("DefaultDrawing", BooleanTypeInfo, &TStringGrid::DefaultDrawing,
                          &TStringGrid::SetDefaultDrawing, DefaultValue(1)))
            .Inherited({"DragCursor", "DragMode", "Enabled"})
            .Add(Property("FixedColor", TColorTypeInfo, &TStringGrid::FixedColor, &TStringGrid::SetFixedColor,
                          DefaultValue(clBtnFace)))
            .Add(Property("FixedCols", LongintTypeInfo, &TStringGrid::FixedCols, &TStringGrid::SetFixedCols,
                          DefaultValue(1)))
            .Add(Property("RowCount", LongintTypeInfo, &TStringGrid::RowCount, &TStringGrid::SetRowCount,
                          DefaultValue(5)))
            .Add(Property("FixedRows", LongintTypeInfo, &TStringGrid::FixedRows, &TStringGrid::SetFixedRows,
                          DefaultValue(1)))
            .Inherited({"Font"})
            .Add(Property("GridLineWidth", IntegerTypeInfo, &TStringGrid::GridLineWidth, &TStringGrid::SetGridLineWidth,
                          DefaultValue(1)))
            .Add(Property(
                "Options", TGridOptionsTypeInfo, &TStringGrid::Options, &TStringGrid::SetOptions,
                DefaultValue(int32_t(
                    TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect}.Mask()))))
            .Inherited({"ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"})
            .Add(Property("ScrollBars", TScrollStyleTypeInfo, &TStringGrid::ScrollBars, &TStringGrid::SetScrollBars,
                          DefaultValue(ssBoth)))
            .Inherited(
                {"ShowHint", "TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver"})
            .Add(EventProperty("OnDrawCell", TDrawCellEventTypeInfo, &TStringGrid::OnDrawCell))
            .Inherited({"OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
                        "OnMouseMove", "OnMouseUp"})
            .Add(EventProperty("OnTopLeftChanged", TNotifyEventTypeInfo, &TStringGrid::OnTopLeftChanged))
            .Add(ArrayProperty<TStringGrid, std::string, 2>(
                "Cells", StringTypeInfo,
                [](const TStringGrid& grid, const auto& at) { return grid.Cells(at[0], at[1]); },
                [](TStringGrid& grid, const auto& at, std::string value) { grid.SetCells(at[0], at[1], value); },
                {[](const TStringGrid& grid) { return grid.ColCount(); },
                 [](const TStringGrid& grid) { return grid.RowCount(); }}))
            .Default("TabStop", 1)
            .Default("ParentColor", 0)
            .List());
    return &info;
}

// Every row has ColCount cells: a change of rows sizes only the rows that came, one of
// columns every row.
void TStringGrid::SizeChanged()
{
    const size_t columns = size_t(ColCount());
    // The first row speaks for all, since they have equal lengths.
    const bool columnsChanged = !FCells.empty() && FCells.front().size() != columns;
    // Going from 5 to 8 rows with the same columns keeps 5, so rows 5 to 7 are sized; going down
    // to 3 leaves nothing to size. Strings in cells that remain are kept, those in removed cells
    // are lost.
    const size_t kept = columnsChanged ? 0 : std::min(FCells.size(), size_t(RowCount()));
    FCells.resize(size_t(RowCount()));
    for (size_t row = kept; row < FCells.size(); ++row)
        FCells[row].resize(columns);
}

const std::string& TStringGrid::Cells(int32_t col, int32_t row) const
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        IndexOutOfRange();
    // Refers to the stored string itself: a later SetCells changes it, and a change of the counts
    // can leave the reference dangling.
    return FCells[size_t(row)][size_t(col)];
}

void TStringGrid::SetCells(int32_t col, int32_t row, const std::string& value)
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        IndexOutOfRange();
    std::string& cell = FCells[size_t(row)][size_t(col)];
    // Cut to 255 characters before comparing, so that setting the same long text again is seen as
    // no change and causes no repaint.
    std::string text = value.substr(0, 255);
    if (cell == text)
        return;
    cell = std::move(text);
    Invalidate();
}

void TStringGrid::DrawCell(int32_t col, int32_t row, TRect rect, TGridDrawState state)
{
    // A clear brush lets the text stand on the background Paint has filled. It is set back to
    // solid afterwards, because the fills for the next cell use the same brush.
    Canvas()->Brush()->SetStyle(bsClear);
    Canvas()->TextOut(rect.Left + 2, rect.Top + 2, FCells[size_t(row)][size_t(col)]);
    Canvas()->Brush()->SetStyle(bsSolid);
}

// The class library's Grids unit: the grid of cells with fixed rows and columns, sizing,
// selection and scrolling (TCustomGrid), and the grid that holds a string per cell.
#pragma once

#include "platform/controls/GridSizes.h"
#include "platform/controls/ItemViews.h"
#include "platform/controls/StdCtrls.h"
#include "platform/rtl/Export.h"

#include <string>
#include <vector>

enum TGridOption : uint8_t {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking,
};
using TGridOptions = TSet<TGridOption>;
enum TGridDrawStateFlag : uint8_t { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateFlag>;

inline constexpr std::string_view GridOptionNames[] = {
    "goFixedVertLine",     "goFixedHorzLine", "goVertLine",  "goHorzLine",         "goRangeSelect",
    "goDrawFocusSelected", "goRowSizing",     "goColSizing", "goRowMoving",        "goColMoving",
    "goEditing",           "goTabs",          "goRowSelect", "goAlwaysShowEditor", "goThumbTracking"};
inline constexpr TTypeInfo TGridOptionTypeInfo{tkEnumeration, "TGridOption", "Grids", otUByte, 0, 14, GridOptionNames};
inline constexpr TTypeInfo TGridOptionsTypeInfo{tkSet, "TGridOptions",      "Grids", otUWord, 0, 0,
                                                {},    &TGridOptionTypeInfo};

using TDrawCellEvent = std::function<void(TObject* Sender, int32_t Col, int32_t Row, TRect Rect, TGridDrawState State)>;
inline constexpr TTypeInfo TDrawCellEventTypeInfo{tkMethod, "TDrawCellEvent", "Grids"};

// Rows and columns of cells, the first FixedRows rows and FixedCols columns fixed (titles
// that do not scroll and cannot be selected). The current cell (Col, Row) follows presses and
// the arrow keys, with whole-row selection too, and Space clicks it as the left button would. A grid keeps at least one
// row and one column that are not fixed: shrinking RowCount (ColCount) to the fixed count makes one fixed row (column)
// fewer.
class TAMRIX_PLATFORM_EXPORT TCustomGrid : public TCustomControl, public ICellView {
public:
    explicit TCustomGrid(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    int32_t ColCount() const final { return FColWidths.Count(); }
    // Values below 1 are taken as 1.
    void SetColCount(int32_t value);
    int32_t RowCount() const final { return FRowHeights.Count(); }
    void SetRowCount(int32_t value);
    // EInvalidGridOperation unless below ColCount (RowCount).
    int32_t FixedCols() const { return FFixedCols; }
    void SetFixedCols(int32_t value);
    int32_t FixedRows() const { return FFixedRows; }
    void SetFixedRows(int32_t value);
    // EInvalidGridOperation "Grid index out of range" for a column or row outside the grid.
    int16_t ColWidths(int32_t col) const;
    void SetColWidths(int32_t col, int16_t width);
    int16_t RowHeights(int32_t row) const;
    void SetRowHeights(int32_t row, int16_t height);
    // Setting a default gives every column (row) that width (height); sizes are never
    // negative (a negative one is taken as 0).
    int16_t DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int16_t value);
    int16_t DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int16_t value);
    int16_t GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int16_t value);
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor value);
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool value) { FDefaultDrawing = value; }

    // The current cell; EInvalidGridOperation for one outside the grid or in a fixed row or column.
    int32_t Col() const { return FCol; }
    void SetCol(int32_t value) { FocusCell(value, FRow); }
    int32_t Row() const { return FRow; }
    void SetRow(int32_t value) { FocusCell(FCol, value); }
    // The first row and column shown after the fixed ones; kept within what can scroll.
    int32_t TopRow() const { return FTopRow; }
    void SetTopRow(int32_t value);
    int32_t LeftCol() const { return FLeftCol; }
    void SetLeftCol(int32_t value);
    int32_t VisibleRowCount() const;
    int32_t VisibleColCount() const;

    // The cell under a client point; -1 for the column and row when the point is on no cell.
    void MouseToCell(int16_t x, int16_t y, int32_t& col, int32_t& row) const final;
    // The part of the cell's rectangle that shows, in client coordinates (the scroll bars lie
    // over the rest); empty when it is scrolled out of sight.
    TRect CellRect(int32_t col, int32_t row) const final;

    TDrawCellEvent OnDrawCell;
    TNotifyEvent OnTopLeftChanged;

protected:
    void Paint() override;
    // Draws a cell's contents; the grid has drawn its background and lines.
    virtual void DrawCell(int32_t col, int32_t row, TRect rect, TGridDrawState state);
    void MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;
    void MouseMove(TShiftState shift, int16_t x, int16_t y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;
    void KeyDown(uint16_t& key, TShiftState shift) override;
    bool WantsKey(uint16_t key) const override;
    bool DoMouseWheel(int16_t delta, TShiftState shift) override;
    void DefineProperties(TFiler* filer) override;
    // After RowCount or ColCount changed (a string grid sizes its cells).
    virtual void SizeChanged() {}
    void FocusCell(int32_t col, int32_t row);
    // Space: a left click at the middle of the current cell, scrolled into view first.
    void ClickCurrentCell();

private:
    struct TAxis;
    TAxis Horz() const;
    TAxis Vert() const;
    TRect CellArea() const;
    // The cell area less the scroll bars that show.
    TRect CellsShown() const;
    bool ShowsVertBar() const;
    bool ShowsHorzBar() const;
    TRect VertBar() const;
    TRect HorzBar() const;
    int32_t MaxTopRow() const;
    int32_t MaxLeftCol() const;
    void ScrollIntoView(int32_t col, int32_t row) final;
    void KeepCurrentInside();
    // The column whose right edge lies under x in the fixed rows, for sizing; -1 when none.
    int32_t SizingColumnAt(int16_t x, int16_t y) const;
    bool IsSelected(int32_t col, int32_t row) const;

    TGridSizes FColWidths;
    TGridSizes FRowHeights;
    int32_t FFixedCols = 1, FFixedRows = 1;
    int16_t FDefaultColWidth = 64, FDefaultRowHeight = 24, FGridLineWidth = 1;
    TGridOptions FOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    TBorderStyle FBorderStyle = bsSingle;
    TScrollStyle FScrollBars = ssBoth;
    TColor FFixedColor = clBtnFace;
    bool FDefaultDrawing = true;
    int32_t FCol = 1, FRow = 1, FTopRow = 1, FLeftCol = 1;
    int32_t FSizingCol = -1;
    int16_t FSizingStart = 0, FSizingWidth = 0;
};

// A grid with a string in every cell. Cells shrink and grow with the grid: a row given up
// by a smaller RowCount comes back empty.
class TAMRIX_PLATFORM_EXPORT TStringGrid : public TCustomGrid {
public:
    explicit TStringGrid(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // EInvalidGridOperation "Grid index out of range" outside the grid; at most 255 characters.
    const std::string& Cells(int32_t col, int32_t row) const;
    void SetCells(int32_t col, int32_t row, const std::string& value);

protected:
    void DrawCell(int32_t col, int32_t row, TRect rect, TGridDrawState state) override;
    void SizeChanged() override;

private:
    std::vector<std::vector<std::string>> FCells; // by row, then column
};

// What list-like controls declare to those that drive them as a person would: their items,
// where each lies and how it is brought into view, as accessibility and item-view interfaces
// do, so that a driver (automation) knows no control class. A control takes one as a second
// base beside its control class.
#pragma once

#include "platform/rtl/Export.h"
#include "platform/win/WinTypes.h"

#include <cstdint>
#include <string>

class TControl;

// Items in a row, found by index or by text.
class TAMRIX_PLATFORM_EXPORT IItems {
public:
    virtual ~IItems();
    virtual int ItemCount() const = 0;
    // The first item of that text, -1 when none, by the control's own comparison.
    virtual int IndexOfItem(const std::string& text) const = 0;
};

// Items that lie in the control's own client area: a list box's lines, a gallery's tiles.
class TAMRIX_PLATFORM_EXPORT IItemView : public IItems {
public:
    ~IItemView() override;
    // In client coordinates; an item scrolled out of view lies outside the client area.
    virtual TRect ItemRect(int index) const = 0;
    // The item under a client point, -1 when none.
    virtual int ItemAt(TPoint point) const = 0;
    // Scrolls as little as shows the item wholly, or as much of it as fits.
    virtual void ScrollIntoView(int index) = 0;
};

// Items that show in a list the control drops down: a combo box.
class TAMRIX_PLATFORM_EXPORT IDropDownItems : public IItems {
public:
    ~IDropDownItems() override;
    // The list while it is dropped down (an IItemView holding the same items), nullptr otherwise.
    virtual TControl* DroppedList() const = 0;
    // Where in the client area a person presses to drop the list.
    virtual TPoint DropDownPoint() const = 0;
};

// Cells in columns and rows: a grid.
class TAMRIX_PLATFORM_EXPORT ICellView {
public:
    virtual ~ICellView();
    virtual int32_t ColCount() const = 0;
    virtual int32_t RowCount() const = 0;
    // The part of the cell shown, in client coordinates; empty when it is scrolled out.
    virtual TRect CellRect(int32_t col, int32_t row) const = 0;
    // The cell under a client point; -1, -1 when none.
    virtual void MouseToCell(int16_t x, int16_t y, int32_t& col, int32_t& row) const = 0;
    // Scrolls as little as shows the cell wholly, or as much of it as fits; cells that do
    // not scroll (titles) stay.
    virtual void ScrollIntoView(int32_t col, int32_t row) = 0;
};

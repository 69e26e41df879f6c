// The list box: its items, the selection (single or multiple), scrolling, keys and painting.
#include "platform/controls/StdCtrls.h"

#include "platform/controls/ScrollBars.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>

TCustomListBox::TCustomListBox(TComponent* AOwner) : TCustomControl(AOwner), FItems(std::make_unique<TStringList>())
{
    // Every change the list reports goes through ItemsChanged, which keeps the selection flags and
    // the indices in step with the items.
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
}

TClass TCustomListBox::StaticClassType()
{
    // Selected is published to the type information as an array property with one index, whose
    // bound is read from the item count at the time of the call.
    static const TClassInfo info(
        "TCustomListBox", "StdCtrls", TWinControl::StaticClassType(), FactoryOf<TCustomListBox>(),
        {
            Public(Property("ItemIndex", SmallintTypeInfo, &TCustomListBox::ItemIndex, &TCustomListBox::SetItemIndex)),
            ArrayProperty<TCustomListBox, bool, 1>(
                "Selected", BooleanTypeInfo,
                [](const TCustomListBox& list, const auto& at) { return list.Selected(at[0]); },
                [](TCustomListBox& list, const auto& at, bool value) { list.SetSelected(at[0], value); },
                {[](const TCustomListBox& list) { return int32_t(list.Items()->Count()); }}),
        });
    return &info;
}

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::ItemsChanged()
{
    // One flag per item is the invariant that lets the other methods index FSelected after
    // checking only the item count. Added flags start unselected.
    FSelected.resize(size_t(FItems->Count()), false);
    // A current item past the new end becomes none, while the top row moves to the last item: a
    // list cut from 10 items to 3 with its top at 7 gets top 2.
    if (FItemIndex >= FItems->Count())
        FItemIndex = -1;
    if (FTopIndex >= FItems->Count())
        FTopIndex = int16_t(std::max(0, FItems->Count() - 1));
    Invalidate();
}

void TCustomListBox::SetItemIndex(int16_t value)
{
    // -1 is valid and means no current item.
    if (value < -1 || value >= FItems->Count())
        throw EListError("List index out of bounds (" + std::to_string(value) + ")");
    if (value == FItemIndex)
        return;
    FItemIndex = value;
    // With multiple selection the new current item is selected as well, and the flags of the
    // others stay.
    if (FMultiSelect && value >= 0)
        FSelected[size_t(value)] = true;
    if (value >= 0)
        ScrollIntoView(value);
    Invalidate();
}

void TCustomListBox::SetMultiSelect(bool value)
{
    if (value == FMultiSelect)
        return;
    FMultiSelect = value;
    // Flags from before the switch must not show up as a selection. The current item stays, and in
    // single mode it is the selection.
    std::fill(FSelected.begin(), FSelected.end(), false);
    Invalidate();
}

bool TCustomListBox::Selected(int index) const
{
    if (index < 0 || index >= FItems->Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    // In single mode the flags are not read: the current item alone counts as selected.
    return FMultiSelect ? bool(FSelected[size_t(index)]) : index == FItemIndex;
}

void TCustomListBox::SetSelected(int index, bool value)
{
    if (index < 0 || index >= FItems->Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    // Single mode turns the request into a change of the current item; unselecting an item that is
    // not current changes nothing.
    if (!FMultiSelect) {
        if (value)
            SetItemIndex(int16_t(index));
        else if (FItemIndex == index)
            SetItemIndex(-1);
        return;
    }
    FSelected[size_t(index)] = value;
    Invalidate();
}

int TCustomListBox::SelCount() const
{
    // -1 says that a count does not apply, as distinct from 0 for an empty multiple selection.
    if (!FMultiSelect)
        return -1;
    return int(std::count(FSelected.begin(), FSelected.end(), true));
}

void TCustomListBox::SetItemHeight(int16_t value)
{
    // The height divides in ItemArea, VisibleItems and ItemAtPos, so zero and negative values are
    // ignored.
    if (value <= 0 || value == FItemHeight)
        return;
    FItemHeight = value;
    Invalidate();
}

// The part of the client area that holds rows: inside the border and, when the items do not all
// fit, left of the scroll bar. Painting, hit tests and paging all build on it, so they agree on
// where the rows lie.
TRect TCustomListBox::ItemArea() const
{
    TRect r = ClientRect();
    if (FBorderStyle == bsSingle)
        r = TRect{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
    // Inside 93 pixels, rows of 13 leave room for 7, so the eighth item brings the bar. At least
    // one row counts as fitting, so a single item never does.
    if (FItems->Count() > std::max(1, r.Height() / FItemHeight))
        r.Right -= 17; // the vertical scroll bar
    return r;
}

// Counts whole rows only, and at least one, so that paging moves even in a very low box.
int TCustomListBox::VisibleItems() const { return std::max(1, ItemArea().Height() / FItemHeight); }

void TCustomListBox::SetTopIndex(int16_t value)
{
    // The last top row still fills the box: 20 items with 7 visible stop at 13.
    int last = std::max(0, FItems->Count() - VisibleItems());
    value = int16_t(std::clamp<int>(value, 0, last));
    if (value == FTopIndex)
        return;
    FTopIndex = value;
    Invalidate();
}

void TCustomListBox::ScrollIntoView(int index)
{
    if (index < FTopIndex)
        SetTopIndex(int16_t(index));
    else if (index >= FTopIndex + VisibleItems())
        SetTopIndex(int16_t(index - VisibleItems() + 1));
}

TRect TCustomListBox::ItemRect(int index) const
{
    TRect area = ItemArea();
    // Items above the top row get a position above the area, and later ones may lie below it, so
    // callers compare or clip.
    int top = area.Top + (index - FTopIndex) * FItemHeight;
    return TRect{area.Left, top, area.Right, top + FItemHeight};
}

int TCustomListBox::ItemAtPos(TPoint point, bool existing) const
{
    TRect area = ItemArea();
    if (!area.Contains(point.X, point.Y))
        return -1;
    int index = FTopIndex + (point.Y - area.Top) / FItemHeight;
    // Below the last item the answer is none, or the item count when the caller wants a place to
    // insert at.
    if (index >= FItems->Count())
        return existing ? -1 : FItems->Count();
    return index;
}

void TCustomListBox::MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    if (CanFocus() && !Focused())
        SetFocus();
    TRect area = ItemArea();
    TRect client = ClientRect();
    int maxTop = std::max(0, FItems->Count() - VisibleItems());
    // The strip between the rows and the border; it has no width when all items fit.
    TRect bar{area.Right, area.Top, client.Right - (FBorderStyle == bsSingle ? 2 : 0), area.Bottom};
    // Tested before the button and the items, so a press on the bar scrolls and leaves the
    // selection alone.
    if (TScrollBarPart part = ScrollBarPartAt(bar, sbVertical, FTopIndex, maxTop, TPoint{x, y}); part != spNone) {
        SetTopIndex(int16_t(ScrollPosition(part, FTopIndex, maxTop, VisibleItems())));
    } else if (button == mbLeft) {
        int index = ItemAtPos(TPoint{x, y}, true);
        // Worked out before the selection changes, since SetItemIndex overwrites the index it is
        // compared with.
        bool changed = index >= 0 && (FMultiSelect || index != FItemIndex);
        if (index >= 0) {
            // A press flips the item's flag and leaves the others. SetItemIndex is not used
            // because it would only ever select.
            if (FMultiSelect) {
                FSelected[size_t(index)] = !FSelected[size_t(index)];
                FItemIndex = int16_t(index);
                Invalidate();
            } else {
                SetItemIndex(int16_t(index));
            }
        }
        // The second press of a double click selects as any press does (the list may have
        // scrolled another item under the mouse since the first), and its release tells
        // OnClick of the new selection as well.
        if (changed && shift.Contains(ssDouble))
            SetControlState(ControlState() + TControlState{csClicked});
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomListBox::KeyDown(uint16_t& key, TShiftState shift)
{
    int count = FItems->Count();
    if (count == 0)
        return;
    // With no current item this is -1, from which Up and Down both land on item 0, and Page Down
    // with 7 visible rows lands on 6.
    int index = FItemIndex;
    switch (key) {
    case VK_UP: index = std::max(0, index - 1); break;
    case VK_DOWN: index = std::min(count - 1, index + 1); break;
    case VK_HOME: index = 0; break;
    case VK_END: index = count - 1; break;
    case VK_PRIOR: index = std::max(0, index - VisibleItems()); break;
    case VK_NEXT: index = std::min(count - 1, index + VisibleItems()); break;
    case VK_SPACE:
        if (FMultiSelect && index >= 0) {
            SetSelected(index, !Selected(index));
            Click();
        }
        return;
    default: return;
    }
    if (index == FItemIndex)
        return;
    // Keys move the current item without selecting it, so SetItemIndex is avoided here as well;
    // Space then flips the flag.
    if (FMultiSelect) {
        FItemIndex = int16_t(index);
        ScrollIntoView(index);
        Invalidate();
    } else {
        SetItemIndex(int16_t(index));
    }
    // Reached only when the current item moved, so a key at either end of the list reports no
    // click.
    Click();
}

bool TCustomListBox::DoMouseWheel(int16_t delta, TShiftState shift)
{
    // A positive delta scrolls up. Multiplying before dividing keeps the lines of a partial notch,
    // and SetTopIndex holds the result in range.
    SetTopIndex(int16_t(FTopIndex - delta * WheelLines / WHEEL_DELTA));
    return true;
}

void TCustomListBox::Loaded()
{
    TCustomControl::Loaded();
    // Settles flags and indices once more against the items as loaded.
    ItemsChanged();
}

void TCustomListBox::Paint()
{
    TCanvas* canvas = Canvas();
    TRect inner = PaintSunkenFrame(canvas, ClientRect(), FBorderStyle);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(inner);
    TRect area = ItemArea();
    canvas->SetClipRect(area);
    int th = canvas->TextHeight("0");
    bool enabled = IsEnabledChain(this);
    // Runs on to a row that shows only in part; the clip keeps that row off the border.
    for (int i = FTopIndex; i < FItems->Count(); ++i) {
        TRect r = ItemRect(i);
        if (r.Top >= area.Bottom)
            break;
        bool selected = Selected(i);
        canvas->Brush()->SetColor(selected ? clHighlight : Color());
        canvas->FillRect(r);
        canvas->Font()->SetColor(!enabled ? clGrayText : selected ? clHighlightText : Font()->Color());
        // Centres the text in its row: a height of 16 with text of 13 leaves 1 pixel above.
        canvas->TextOut(r.Left + 2, r.Top + (FItemHeight - th) / 2, FItems->Strings(i));
        // With multiple selection this marks the current item even when it is not selected.
        if (i == FItemIndex && Focused())
            PaintFocusRect(canvas, r);
    }
    // The area is narrower than the frame's inside only when there is a bar. The clip must be
    // widened first, or the bar would be cut away.
    if (area.Right < inner.Right) {
        canvas->SetClipRect(inner);
        PaintScrollBar(canvas, TRect{area.Right, inner.Top, inner.Right, inner.Bottom}, sbVertical, FTopIndex,
                       std::max(0, FItems->Count() - VisibleItems()));
    }
}

TClass TListBox::StaticClassType()
{
    // The default given for TabStop matches what the TCustomListBox constructor sets.
    static const TClassInfo info(
        "TListBox", "StdCtrls", TCustomListBox::StaticClassType(), FactoryOf<TListBox>(),
        TPublishedList()
            .Inherited({"Align"})
            .Add(Property("BorderStyle", TBorderStyleTypeInfo, &TListBox::BorderStyle, &TListBox::SetBorderStyle,
                          DefaultValue(bsSingle)))
            .Inherited({"Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font"})
            .Add(Property("IntegralHeight", BooleanTypeInfo, &TListBox::IntegralHeight, &TListBox::SetIntegralHeight,
                          DefaultValue(0)))
            .Add(Property("ItemHeight", IntegerTypeInfo, &TListBox::ItemHeight, &TListBox::SetItemHeight))
            .Add(Property("Items", TStringsTypeInfo, &TListBox::Items, &TListBox::SetItems))
            .Add(Property("MultiSelect", BooleanTypeInfo, &TListBox::MultiSelect, &TListBox::SetMultiSelect,
                          DefaultValue(0)))
            .Inherited({"ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"})
            .Add(Property("Sorted", BooleanTypeInfo, &TListBox::Sorted, &TListBox::SetSorted, DefaultValue(0)))
            .Inherited({"TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                        "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
                        "OnMouseMove", "OnMouseUp"})
            .Default("TabStop", 1)
            .Default("ParentColor", 0)
            .List());
    return &info;
}

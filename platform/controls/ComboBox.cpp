/*
 * Joins an edit line to a list that exists only while it is dropped, and keeps text and item index
 * in step. SetDroppedDown creates the list on the form and CloseUp deletes it, with FDropList
 * pointing to it in between. What the user picks goes through Take, which sets the item and then
 * clicks; setting ItemIndex from code makes no click. Text changes come back through TextChanged,
 * which drops an index that no longer fits. A mouse pick in the list arrives as a posted
 * CM_CLOSEUP, handled in Dispatch.
 */
#include "platform/controls/StdCtrls.h"

#include "platform/controls/Forms.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>

// The dropped list: a list box on the form, above everything, that never takes the focus
// from its combo box.
class TDropList : public TCustomListBox {
public:
    TDropList(TCustomComboBox* combo) : TCustomListBox(combo), FCombo(combo) {}
    // The focus staying with the combo box is what lets its KeyDown steer the list; losing it
    // would close the list through DoExit.
    bool CanFocus() const override { return false; }

protected:
    // The message is posted, not handled at once, because closing deletes this list while its own
    // method would still be running. A release below the last item picks nothing and leaves the
    // list open.
    void MouseUp(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override
    {
        TCustomListBox::MouseUp(button, shift, x, y);
        // The list goes once its own handling is over.
        if (button == mbLeft && ItemAtPos(TPoint{x, y}, true) >= 0)
            PostMessage(FCombo->Handle(), CM_CLOSEUP, 1, 0);
    }

private:
    TCustomComboBox* FCombo;
};

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TCustomEdit(AOwner), FItems(std::make_unique<TStringList>())
{
    SetBounds(0, 0, 145, 24);
    // Shortening the items can leave the index past the end: with item 4 selected and 3 items left
    // it becomes -1. The text is not touched.
    FItems->OnChange = [this](TObject*) {
        if (FItemIndex >= FItems->Count())
            FItemIndex = -1;
        Invalidate();
    };
}

TCustomComboBox::~TCustomComboBox()
{
    // The handler uses this box, so it is removed before the string list is destroyed.
    FItems->OnChange = nullptr;
    FDropList = nullptr; // owned by the box, destroyed with it
}

TClass TCustomComboBox::StaticClassType()
{
    // The class info names TWinControl as parent although the constructor builds on TCustomEdit,
    // so by class type a combo box is not an edit.
    static const TClassInfo info(
        "TCustomComboBox", "StdCtrls", TWinControl::StaticClassType(), FactoryOf<TCustomComboBox>(),
        {Public(Property("ItemIndex", SmallintTypeInfo, &TCustomComboBox::ItemIndex, &TCustomComboBox::SetItemIndex))});
    return &info;
}

TClass TComboBox::StaticClassType()
{
    static const TClassInfo info(
        "TComboBox", "StdCtrls", TCustomComboBox::StaticClassType(), FactoryOf<TComboBox>(),
        TPublishedList()
            .Add(Property("Style", TComboBoxStyleTypeInfo, &TComboBox::Style, &TComboBox::SetStyle,
                          DefaultValue(csDropDown)))
            .Inherited({"Color", "Ctl3D", "DragMode", "DragCursor"})
            .Add(Property("DropDownCount", IntegerTypeInfo, &TComboBox::DropDownCount, &TComboBox::SetDropDownCount,
                          DefaultValue(8)))
            .Inherited({"Enabled", "Font"})
            .Add(Property("ItemHeight", IntegerTypeInfo, &TComboBox::ItemHeight, &TComboBox::SetItemHeight))
            .Add(Property("Items", TStringsTypeInfo, &TComboBox::Items, &TComboBox::SetItems))
            .Add(Property("MaxLength", IntegerTypeInfo, &TComboBox::MaxLength, &TComboBox::SetMaxLength,
                          DefaultValue(0)))
            .Inherited({"ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"})
            .Add(Property("Sorted", BooleanTypeInfo, &TComboBox::Sorted, &TComboBox::SetSorted, DefaultValue(0)))
            .Inherited({"TabOrder", "TabStop"})
            .Add(Property("Text", TCaptionTypeInfo, &TComboBox::Text, &TComboBox::SetText))
            .Inherited({"Visible"})
            .Add(EventProperty("OnChange", TNotifyEventTypeInfo, &TComboBox::OnChange))
            .Inherited({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver"})
            .Add(EventProperty("OnDropDown", TNotifyEventTypeInfo, &TComboBox::OnDropDown))
            .Inherited({"OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"})
            .Default("TabStop", 1)
            .Default("ParentColor", 0)
            .List());
    return &info;
}

void TCustomComboBox::SetStyle(TComboBoxStyle value)
{
    if (value == FStyle)
        return;
    FStyle = value;
    // A pure list can only show an item's text, so free text left from an editable style is
    // cleared.
    if (FStyle == csDropDownList && FItemIndex < 0 && !Text().empty())
        SetText("");
    Invalidate();
}

void TCustomComboBox::SetItemIndex(int16_t value)
{
    // -1 means no item. The check comes before any change, so a failed call leaves the box as it
    // was.
    if (value < -1 || value >= FItems->Count())
        throw EListError("List index out of bounds (" + std::to_string(value) + ")");
    // The same index still goes on when the text differs, which brings the item's text back.
    if (value == FItemIndex && (value < 0 || Text() == FItems->Strings(value)))
        return;
    // Set before the text, because SetText may lead to TextChanged, which compares the text with
    // the item at this index.
    FItemIndex = value;
    // The text follows the item; a box whose text is set in code fires OnChange for it.
    std::string text = value >= 0 ? FItems->Strings(value) : std::string();
    // In an editable style -1 keeps what was typed; only the pure list is emptied.
    if (value >= 0 || FStyle == csDropDownList)
        SetText(text);
    SelectAll();
}

// Editing "Red" to "Re" drops the index to -1 in the editable styles; the pure list looks for an
// item with the new text. An index that is already -1 is not searched for again.
void TCustomComboBox::TextChanged()
{
    // Typed text that is no item's leaves no item selected.
    if (FItemIndex >= 0 && (FItemIndex >= FItems->Count() || FItems->Strings(FItemIndex) != Text()))
        FItemIndex = int16_t(FItems->IndexOf(Text()) >= 0 && FStyle == csDropDownList ? FItems->IndexOf(Text()) : -1);
    // Called last, so whatever it notifies finds the index settled.
    TCustomEdit::TextChanged();
}

void TCustomComboBox::Take(int index)
{
    // Choosing the current item again is no choice and makes no click.
    if (index < 0 || index == FItemIndex)
        return;
    SetItemIndex(int16_t(index));
    Click();
}

TControl* TCustomComboBox::DroppedList() const { return FDropList; }

// On the button at the right end.
TPoint TCustomComboBox::DropDownPoint() const { return TPoint{ClientWidth() - 8, ClientHeight() / 2}; }

TRect TCustomComboBox::ButtonRect() const
{
    TRect r = ClientRect();
    // The button is 17 pixels wide, or the whole width in a narrower box; at a client width of 145
    // it covers 128 to 145.
    int w = std::min(17, r.Width());
    return TRect{r.Right - w, r.Top, r.Right, r.Bottom};
}

void TCustomComboBox::SetDroppedDown(bool value)
{
    if (value == DroppedDown())
        return;
    if (!value) {
        CloseUp(false);
        return;
    }
    TCustomForm* form = GetParentForm();
    if (!form)
        return;
    // Fired before the items are copied, so a handler can still fill or change them for this drop.
    if (OnDropDown)
        OnDropDown(this);
    auto* list = new TDropList(this);
    list->Items()->Assign(FItems.get());
    list->SetItemHeight(FItemHeight);
    // An empty list still shows one row, and 20 items with a DropDownCount of 8 show 8; the rest
    // is reached by scrolling.
    int shown = std::clamp<int>(FItems->Count(), 1, FDropDownCount);
    // Goes through screen coordinates because the box may sit on a panel, while the list is placed
    // on the form.
    TPoint at = form->ScreenToClient(ClientToScreen(TPoint{0, Height()}));
    list->SetBounds(at.X, at.Y, Width(), int16_t(shown * FItemHeight + 4));
    list->Font()->Assign(Font());
    // Turned off before the list gets its parent, so the form's font does not replace the box's.
    list->SetParentFont(false);
    // Set before SetParent, so DroppedList already returns the list to code that runs from there.
    FDropList = list;
    list->SetParent(form);
    if (FItemIndex >= 0)
        list->SetItemIndex(FItemIndex);
    Invalidate();
}

void TCustomComboBox::CloseUp(bool take)
{
    TCustomListBox* list = FDropList;
    if (!list)
        return;
    // Read while the list still exists; the pointer is then cleared before the delete, so nothing
    // reaches a half-destroyed list through it.
    int chosen = list->ItemIndex();
    FDropList = nullptr;
    delete list;
    Invalidate();
    // Comes last, when the list is gone, because the click handler may drop it anew. A second
    // CloseUp, as from a late CM_CLOSEUP, returns at the top.
    if (take)
        Take(chosen);
}

void TCustomComboBox::Dispatch(TMessage& message)
{
    if (message.Msg == CM_CLOSEUP) {
        CloseUp(message.WParam != 0);
        return;
    }
    TCustomEdit::Dispatch(message);
}

void TCustomComboBox::Notification(TComponent* component, TOperation operation)
{
    TCustomEdit::Notification(component, operation);
    // Covers a list destroyed by other code than CloseUp, which would leave the pointer dangling.
    if (operation == opRemove && component == FDropList)
        FDropList = nullptr;
}

bool TCustomComboBox::WantsKey(uint16_t key) const
{
    // While the list is down Enter and Esc are the list's, not the form's.
    return DroppedDown() && (key == VK_RETURN || key == VK_ESCAPE);
}

void TCustomComboBox::KeyDown(uint16_t& key, TShiftState shift)
{
    // Tested before the list's keys, or Alt+Down would move the selection in the open list instead
    // of closing it.
    if (key == VK_F4 || (key == VK_DOWN && shift.Contains(ssAlt))) {
        SetDroppedDown(!DroppedDown());
        return;
    }
    if (DroppedDown()) {
        switch (key) {
        case VK_RETURN: CloseUp(true); return;
        case VK_ESCAPE: CloseUp(false); return;
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        // Passed on as a message, since the list never has the focus. The box's own text changes
        // only when Enter takes the item.
        case VK_END: FDropList->Perform(WM_KEYDOWN, key, 0); return;
        default: break;
        }
    }
    int count = FItems->Count();
    if (count > 0 && (key == VK_UP || key == VK_DOWN)) {
        // With the list closed the arrows change the item directly. From no item either key goes
        // to the first; at the last item Down yields the same index, which Take ignores.
        int index = FItemIndex < 0 ? 0 : std::clamp(FItemIndex + (key == VK_UP ? -1 : 1), 0, count - 1);
        Take(index);
        return;
    }
    // The pure list's text cannot be edited, so the editing and caret keys stop here.
    if (FStyle == csDropDownList && (key == VK_BACK || key == VK_DELETE || key == VK_LEFT || key == VK_RIGHT))
        return;
    TCustomEdit::KeyDown(key, shift);
}

void TCustomComboBox::KeyPress(char& key)
{
    if (FStyle != csDropDownList) {
        TCustomEdit::KeyPress(key);
        return;
    }
    // The next item, after the current one, that starts with the character.
    int count = FItems->Count();
    // Tries each item once, the current one last: from item 3 of 5 the order is 4, 0, 1, 2, 3.
    // From -1 it starts at (-1 + 1 + 5) % 5 = 0. With no items the loop does not run, so there is
    // no division by zero.
    for (int step = 1; step <= count; ++step) {
        int index = (FItemIndex + step + count) % count;
        const std::string item = FItems->Strings(index);
        if (!item.empty() && UpperCase(item.substr(0, 1)) == UpperCase(std::string(1, key))) {
            Take(index);
            return;
        }
    }
}

void TCustomComboBox::MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    // A pure list drops from a press anywhere on it, an editable one only from its button.
    bool onButton = ButtonRect().Contains(x, y) || FStyle == csDropDownList;
    if (button == mbLeft && onButton) {
        if (CanFocus() && !Focused())
            SetFocus();
        SetDroppedDown(!DroppedDown());
        // Skips TCustomEdit's handling, so a press that works the list does not act on the text.
        TCustomControl::MouseDown(button, shift, x, y);
        return;
    }
    TCustomEdit::MouseDown(button, shift, x, y);
}

void TCustomComboBox::DoExit()
{
    // The list cannot hold the focus itself, so it closes with the box's, taking no item.
    CloseUp(false);
    TCustomEdit::DoExit();
}

void TCustomComboBox::Paint()
{
    TCanvas* canvas = Canvas();
    TRect inner = PaintSunkenFrame(canvas, ClientRect(), bsSingle);
    TRect button = ButtonRect();
    TRect text{inner.Left, inner.Top, button.Left, inner.Bottom};
    // The pure list draws its own line, highlighted as a whole while focused; the editable styles
    // leave text drawing to PaintTextLine.
    if (FStyle == csDropDownList) {
        canvas->Brush()->SetColor(Focused() ? clHighlight : Color());
        canvas->FillRect(text);
        canvas->Font()->SetColor(!IsEnabledChain(this) ? clGrayText : Focused() ? clHighlightText : Font()->Color());
        canvas->Brush()->SetStyle(bsClear);
        canvas->TextOut(text.Left + 2, text.Top + (text.Height() - canvas->TextHeight("0")) / 2, Text());
        canvas->Brush()->SetStyle(bsSolid);
    } else {
        PaintTextLine(text);
    }
    // The Windows 3.1 drop-down button: a raised face with an arrow over a bar.
    canvas->SetClipRect(ClientRect());
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->Rectangle(button);
    TRect face{button.Left + 1, button.Top + 1, button.Right - 1, button.Bottom - 1};
    // The button looks pressed for as long as the list is down.
    if (DroppedDown())
        Frame3D(canvas, face, clBtnShadow, clBtnFace, 1);
    else
        Frame3D(canvas, face, clBtnHighlight, clBtnShadow, 1);
    int cx = (button.Left + button.Right) / 2, cy = (button.Top + button.Bottom) / 2 - 2;
    TColor arrow = ColorToRGB(IsEnabledChain(this) ? clBtnText : clGrayText);
    // Rows of 7, 5, 3 and 1 pixels form the arrow in cy to cy + 3; the bar follows at cy + 6. The
    // - 2 in cy lifts the whole sign towards the middle.
    for (int i = 0; i < 4; ++i)
        for (int j = -3 + i; j <= 3 - i; ++j)
            canvas->SetPixels(cx + j, cy + i, arrow);
    for (int j = -3; j <= 3; ++j)
        canvas->SetPixels(cx + j, cy + 6, arrow);
}

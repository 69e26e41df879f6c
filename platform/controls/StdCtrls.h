// The class library's StdCtrls unit: the abstract standard controls and TLabel.
#pragma once

#include "platform/classes/StringList.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ItemViews.h"
#include "platform/rtl/Export.h"

inline constexpr TTypeInfo TStringsTypeInfo{
    tkClass, "TStrings", "Classes", otSLong, 0, 0, {}, nullptr, &TStrings::StaticClassType};

class TAMRIX_PLATFORM_EXPORT TCustomGroupBox : public TCustomControl {
public:
    explicit TCustomGroupBox(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

protected:
    void Paint() override;
    // Its children show the box's state: disabled box, disabled-looking children.
    void EnabledChanged() override;
};

class TGroupBox : public TCustomGroupBox {
public:
    explicit TGroupBox(TComponent* AOwner) : TCustomGroupBox(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

class TAMRIX_PLATFORM_EXPORT TCustomLabel : public TGraphicControl {
public:
    explicit TCustomLabel(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value) { FAlignment = value; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value) { FAutoSize = value; }
    // The control that the label's accelerator focuses; dropped when it goes.
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value) { FShowAccelChar = value; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value) { FTransparent = value; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value) { FWordWrap = value; }

    void Notification(TComponent* component, TOperation operation) override;
    // Its accelerator focuses FocusControl.
    bool AnswersToAccel(char character) const override;
    void AccelPressed(bool alone) override;

protected:
    void Paint() override;

private:
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    TWinControl* FFocusControl = nullptr;
    bool FShowAccelChar = true;
    bool FTransparent = false;
    bool FWordWrap = false;
};

class TAMRIX_PLATFORM_EXPORT TLabel : public TCustomLabel {
public:
    explicit TLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

class TAMRIX_PLATFORM_EXPORT TCustomEdit : public TCustomControl {
public:
    explicit TCustomEdit(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // 0: up to the 255 characters of a short string. Typing stops at the limit; text set
    // in code is kept whole, as the original edit does.
    int16_t MaxLength() const { return FMaxLength; }
    void SetMaxLength(int16_t value) { FMaxLength = value < 0 ? int16_t(0) : value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    // The caret is at SelStart + SelLength when the selection was made forward.
    int16_t SelStart() const { return FSelStart; }
    void SetSelStart(int16_t value);
    int16_t SelLength() const { return FSelLength; }
    void SetSelLength(int16_t value);
    std::string SelText() const;
    // Replaces the selection with text (typing and pasting go through here).
    void SetSelText(const std::string& text);
    void SelectAll();
    void Clear() { SetText(""); }

    TNotifyEvent OnChange;

protected:
    void TextChanged() override;
    virtual void Change();
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;
    void DoEnter() override;
    void Paint() override;
    // The text line with its selection or caret, inside inner.
    void PaintTextLine(TRect inner);
    // The character position under a point of the text line.
    int16_t PositionAt(int16_t x);
    int16_t FMaxLength = 0;
    int16_t FScroll = 0; // characters scrolled out at the left

private:
    bool FReadOnly = false;
    TBorderStyle FBorderStyle = bsSingle;
    bool FAutoSelect = true;
    bool FModified = false;
    int16_t FSelStart = 0, FSelLength = 0;
};

class TAMRIX_PLATFORM_EXPORT TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
inline constexpr std::string_view ScrollStyleNames[] = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};
inline constexpr TTypeInfo TScrollStyleTypeInfo{tkEnumeration,   "TScrollStyle", "StdCtrls", otUByte, 0, 3,
                                                ScrollStyleNames};

// Several lines of text with a caret at a line and column, scroll bars and optional word
// wrap. Lines is the text; MaxLength limits what typing can add to the whole text.
class TAMRIX_PLATFORM_EXPORT TCustomMemo : public TCustomEdit {
public:
    explicit TCustomMemo(TComponent* AOwner);
    ~TCustomMemo() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TStrings* Lines() const;
    void SetLines(TStrings* value) { Lines()->Assign(value); }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    // Whether Enter (Tab) types a line break (a tab) instead of going to the form; a
    // read-only memo leaves both keys to the form.
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool value) { FWantReturns = value; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool value) { FWantTabs = value; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // The caret: a line of Lines and a position in it.
    int CaretLine() const { return FCaretLine; }
    int CaretColumn() const { return FCaretColumn; }
    void SetCaret(int line, int column);
    // The first display row shown.
    int TopRow() const { return FTopRow; }
    void SetTopRow(int value);

protected:
    void TextChanged() override;
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    bool WantsKey(uint16_t key) const override;
    void MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;
    bool DoMouseWheel(int16_t delta, TShiftState shift) override;
    void DoEnter() override;
    void Paint() override;

private:
    struct TRow {
        int Line, Start, Length;
    };
    void LinesChanged();
    void Insert(const std::string& text);
    std::vector<TRow> Rows(int width);
    int RowOfCaret(const std::vector<TRow>& rows) const;
    TRect TextArea() const;
    bool ShowsVertBar() const;
    bool ShowsHorzBar() const;
    int VisibleRows() const;
    void KeepCaretInView();

    std::unique_ptr<TStringList> FLines;
    TScrollStyle FScrollBars;
    bool FWordWrap = true, FWantReturns = true, FWantTabs = false;
    TAlignment FAlignment = taLeftJustify;
    int FCaretLine = 0, FCaretColumn = 0;
    int FTopRow = 0, FLeftPixel = 0;
    bool FUpdatingText = false;
};

class TAMRIX_PLATFORM_EXPORT TMemo : public TCustomMemo {
public:
    explicit TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

enum TComboBoxStyle : uint8_t { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
inline constexpr std::string_view ComboBoxStyleNames[] = {"csDropDown", "csSimple", "csDropDownList",
                                                          "csOwnerDrawFixed", "csOwnerDrawVariable"};
inline constexpr TTypeInfo TComboBoxStyleTypeInfo{tkEnumeration,     "TComboBoxStyle", "StdCtrls", otUByte, 0, 4,
                                                  ComboBoxStyleNames};

class TCustomListBox;

// An edit with a list: the button at its right drops the list below it (so do F4 and
// Alt+Down), a press on an item or Enter takes it, Esc or leaving the box closes it. Up and
// Down step through the items without dropping. csDropDownList shows only items: typing
// picks the next item that starts with the character.
class TAMRIX_PLATFORM_EXPORT TCustomComboBox : public TCustomEdit, public IDropDownItems {
public:
    explicit TCustomComboBox(TComponent* AOwner);
    ~TCustomComboBox() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* value) { FItems->Assign(value); }
    bool Sorted() const { return FItems->Sorted(); }
    void SetSorted(bool value) { FItems->SetSorted(value); }
    // The item whose text the box shows; -1 when the text is no item's. EListError beyond the items.
    int16_t ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int16_t value);
    int16_t DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int16_t value) { FDropDownCount = std::max<int16_t>(value, 1); }
    int16_t ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int16_t value) { FItemHeight = std::max<int16_t>(value, 1); }
    bool DroppedDown() const { return FDropList != nullptr; }
    void SetDroppedDown(bool value);
    // The list while it is dropped down; nullptr otherwise.
    TCustomListBox* DropList() const { return FDropList; }

    int ItemCount() const override { return FItems->Count(); }
    int IndexOfItem(const std::string& text) const override { return FItems->IndexOf(text); }
    TControl* DroppedList() const override;
    TPoint DropDownPoint() const override;

    TNotifyEvent OnDropDown;

protected:
    void TextChanged() override;
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    bool WantsKey(uint16_t key) const override;
    void MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;
    void DoExit() override;
    void Paint() override;
    void Notification(TComponent* component, TOperation operation) override;
    void Dispatch(TMessage& message) override;

private:
    friend class TDropList;
    TRect ButtonRect() const;
    void CloseUp(bool take);
    void Take(int index);

    std::unique_ptr<TStringList> FItems;
    TComboBoxStyle FStyle = csDropDown;
    int16_t FItemIndex = -1;
    int16_t FDropDownCount = 8;
    int16_t FItemHeight = 16;
    TCustomListBox* FDropList = nullptr;
    bool FButtonDown = false;
};

class TAMRIX_PLATFORM_EXPORT TComboBox : public TCustomComboBox {
public:
    explicit TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

// Edits, buttons and list boxes paint themselves here, so they hold a canvas; their type
// information keeps the class library's TWinControl as parent.
class TAMRIX_PLATFORM_EXPORT TButtonControl : public TCustomControl {
public:
    explicit TButtonControl(TComponent* AOwner) : TCustomControl(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

// A push button: a click sets its ModalResult on its form; Enter presses the Default one,
// Esc the Cancel one.
class TAMRIX_PLATFORM_EXPORT TButton : public TButtonControl {
public:
    explicit TButton(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }
    void Click() override;
    // Its accelerator presses it.
    bool AnswersToAccel(char character) const override { return IsAccel(character, Caption()); }
    void AccelPressed(bool alone) override;

protected:
    void Paint() override;
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void KeyUp(uint16_t& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;
    void MouseMove(TShiftState shift, int16_t x, int16_t y) override;
    // The face inside the frame; bit buttons draw their glyph and caption there.
    virtual void PaintFace(TRect face, bool down);
    bool Down() const { return FDown; }

private:
    bool FDefault = false, FCancel = false;
    TModalResult FModalResult = mrNone;
    bool FDown = false;
};

enum TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };
inline constexpr std::string_view CheckBoxStateNames[] = {"cbUnchecked", "cbChecked", "cbGrayed"};
inline constexpr TTypeInfo TCheckBoxStateTypeInfo{tkEnumeration,     "TCheckBoxState", "StdCtrls", otUByte, 0, 2,
                                                  CheckBoxStateNames};

class TAMRIX_PLATFORM_EXPORT TCustomCheckBox : public TButtonControl {
public:
    explicit TCustomCheckBox(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TCheckBoxState State() const { return FState; }
    // A change repaints and clicks (OnClick), as the original check box does.
    void SetState(TCheckBoxState value);
    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool value) { FAllowGrayed = value; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value) { FAlignment = value; }
    // Its accelerator clicks it, as a press of the space bar does.
    bool AnswersToAccel(char character) const override { return IsAccel(character, Caption()); }
    void AccelPressed(bool alone) override;

protected:
    // Unchecked, checked, then grayed when allowed.
    virtual void Toggle();
    void Click() override;
    void KeyPress(char& key) override;
    void Paint() override;
    // The box (or, for a radio button, the circle) at its place.
    virtual void PaintMark(TRect box);
    TCheckBoxState FState = cbUnchecked;

private:
    bool FAllowGrayed = false;
    TAlignment FAlignment = taRightJustify;
    bool FInClick = false;
};

class TAMRIX_PLATFORM_EXPORT TCheckBox : public TCustomCheckBox {
public:
    explicit TCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

// Checking one radio button clears the others of the same parent.
class TAMRIX_PLATFORM_EXPORT TRadioButton : public TCustomCheckBox {
public:
    explicit TRadioButton(TComponent* AOwner) : TCustomCheckBox(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

protected:
    void Toggle() override;
    void Paint() override;
    void PaintMark(TRect box) override;
};

class TAMRIX_PLATFORM_EXPORT TCustomListBox : public TCustomControl, public IItemView {
public:
    explicit TCustomListBox(TComponent* AOwner);
    ~TCustomListBox() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // Texts with their objects; a sorted list keeps them in order as they are added.
    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* value) { FItems->Assign(value); }
    bool Sorted() const { return FItems->Sorted(); }
    void SetSorted(bool value) { FItems->SetSorted(value); }
    // -1 when no item is selected; EListError for an index beyond the items.
    int16_t ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int16_t value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    bool Selected(int index) const;
    void SetSelected(int index, bool value);
    int SelCount() const;
    int16_t ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int16_t value);
    bool IntegralHeight() const { return FIntegralHeight; }
    void SetIntegralHeight(bool value) { FIntegralHeight = value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value)
    {
        FBorderStyle = value;
        Invalidate();
    }
    // The first item shown.
    int16_t TopIndex() const { return FTopIndex; }
    void SetTopIndex(int16_t value);
    // The item under a point, -1 when none.
    int ItemAtPos(TPoint point, bool existing) const;
    TRect ItemRect(int index) const final;
    int ItemCount() const final { return FItems->Count(); }
    int IndexOfItem(const std::string& text) const final { return FItems->IndexOf(text); }
    int ItemAt(TPoint point) const final { return ItemAtPos(point, true); }
    void Clear() { FItems->Clear(); }

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;
    void KeyDown(uint16_t& key, TShiftState shift) override;
    bool DoMouseWheel(int16_t delta, TShiftState shift) override;
    void Loaded() override;

private:
    void ItemsChanged();
    int VisibleItems() const;
    void ScrollIntoView(int index) final;
    TRect ItemArea() const;

    std::unique_ptr<TStringList> FItems;
    std::vector<bool> FSelected;
    int16_t FItemIndex = -1;
    int16_t FTopIndex = 0;
    int16_t FItemHeight = 16;
    bool FMultiSelect = false;
    bool FIntegralHeight = false;
    TBorderStyle FBorderStyle = bsSingle;
};

class TAMRIX_PLATFORM_EXPORT TListBox : public TCustomListBox {
public:
    explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

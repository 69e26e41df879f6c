// The class library's StdCtrls unit: the abstract standard controls and TLabel.
#pragma once

#include "platform/vcl/Controls.h"
#include "platform/vcl/StringList.h"

inline constexpr TTypeInfo TStringsTypeInfo{tkClass, "TStrings", otSLong, 0, 0, {}, nullptr, &TStrings::StaticClassType};

class TCustomGroupBox : public TCustomControl {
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

class TCustomLabel : public TGraphicControl {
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
    void SetFocusControl(TWinControl* value) { FFocusControl = value; }
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value) { FShowAccelChar = value; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value) { FTransparent = value; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value) { FWordWrap = value; }

    void Notification(TComponent* component, TOperation operation) override;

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

class TLabel : public TCustomLabel {
public:
    explicit TLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

class TCustomEdit : public TCustomControl {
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

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

class TCustomMemo : public TCustomEdit {
public:
    explicit TCustomMemo(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

class TCustomComboBox : public TWinControl {
public:
    explicit TCustomComboBox(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

// Edits, buttons and list boxes paint themselves here, so they hold a canvas; their type
// information keeps the class library's TWinControl as parent.
class TButtonControl : public TCustomControl {
public:
    explicit TButtonControl(TComponent* AOwner) : TCustomControl(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

// A push button: a click sets its ModalResult on its form; Enter presses the Default one,
// Esc the Cancel one.
class TButton : public TButtonControl {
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
inline constexpr TTypeInfo TCheckBoxStateTypeInfo{tkEnumeration, "TCheckBoxState", otUByte, 0, 2, CheckBoxStateNames};

class TCustomCheckBox : public TButtonControl {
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

class TCheckBox : public TCustomCheckBox {
public:
    explicit TCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

// Checking one radio button clears the others of the same parent.
class TRadioButton : public TCustomCheckBox {
public:
    explicit TRadioButton(TComponent* AOwner) : TCustomCheckBox(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

protected:
    void Toggle() override;
    void Paint() override;
    void PaintMark(TRect box) override;
};

class TCustomListBox : public TCustomControl {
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
    void SetBorderStyle(TBorderStyle value) { FBorderStyle = value; Invalidate(); }
    // The first item shown.
    int16_t TopIndex() const { return FTopIndex; }
    void SetTopIndex(int16_t value);
    // The item under a point, -1 when none.
    int ItemAtPos(TPoint point, bool existing) const;
    TRect ItemRect(int index) const;
    void Clear() { FItems->Clear(); }

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y) override;
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void Loaded() override;

private:
    void ItemsChanged();
    int VisibleItems() const;
    void ScrollIntoView(int index);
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

class TListBox : public TCustomListBox {
public:
    explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

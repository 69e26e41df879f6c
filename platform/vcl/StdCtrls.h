// The class library's StdCtrls unit: the abstract standard controls and TLabel.
#pragma once

#include "platform/vcl/Controls.h"

class TCustomGroupBox : public TCustomControl {
public:
    explicit TCustomGroupBox(TComponent* AOwner);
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

class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* AOwner);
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

class TButtonControl : public TWinControl {
public:
    explicit TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

class TCustomCheckBox : public TButtonControl {
public:
    explicit TCustomCheckBox(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

class TCustomListBox : public TWinControl {
public:
    explicit TCustomListBox(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

// The class library's ExtCtrls unit: panels and the radio group.
#pragma once

#include "platform/vcl/StdCtrls.h"

// The ordinals index PanelBevelNames and are bounded by TPanelBevelTypeInfo, so a new value needs
// a name in the same place and a higher upper bound. The uint8_t base matches otUByte.
enum TPanelBevel : uint8_t { bvNone, bvLowered, bvRaised };
using TBevelWidth = int16_t;
using TBorderWidth = int16_t;

inline constexpr std::string_view PanelBevelNames[] = {"bvNone", "bvLowered", "bvRaised"};
inline constexpr TTypeInfo TPanelBevelTypeInfo{tkEnumeration, "TPanelBevel", otUByte, 0, 2, PanelBevelNames};
// A bevel is at least 1 wide, while a border may be 0 and so absent. otSWord goes with the int16_t
// behind both types.
inline constexpr TTypeInfo TBevelWidthTypeInfo{tkInteger, "TBevelWidth", otSWord, 1, 32767};
inline constexpr TTypeInfo TBorderWidthTypeInfo{tkInteger, "TBorderWidth", otSWord, 0, 32767};

// Holds the panel's attributes and makes them public in C++, but leaves them out of the published
// list, so a descendant decides what a stored form may set.
class TCustomPanel : public TCustomControl {
public:
    explicit TCustomPanel(TComponent* AOwner);
    static TClass StaticClassType();
    // Virtual, so a call through a base pointer finds the object's own class. A descendant without
    // this override would report itself as its parent.
    TClass ClassType() const override { return StaticClassType(); }

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value) { FAlignment = value; }
    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel value) { FBevelInner = value; }
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel value) { FBevelOuter = value; }
    TBevelWidth BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(TBevelWidth value) { FBevelWidth = value; }
    TBorderWidth BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(TBorderWidth value) { FBorderWidth = value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value) { FBorderStyle = value; }
    bool Locked() const { return FLocked; }
    void SetLocked(bool value) { FLocked = value; }

    TNotifyEvent OnResize;

private:
    // These initial values are repeated as defaults in TPanel's published list.
    TAlignment FAlignment = taCenter;
    TPanelBevel FBevelInner = bvNone;
    TPanelBevel FBevelOuter = bvRaised;
    TBevelWidth FBevelWidth = 1;
    TBorderWidth FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    bool FLocked = false;
};

// Adds no state to TCustomPanel; its difference is the published list behind StaticClassType.
class TPanel : public TCustomPanel {
public:
    explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

// The order fixes the ordinals, which BevelShapeNames and the bounds 0 to 5 below rely on;
// bsRightLine is 5.
enum TBevelShape : uint8_t { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum TBevelStyle : uint8_t { bsLowered, bsRaised };
inline constexpr std::string_view BevelShapeNames[] = {"bsBox",        "bsFrame",    "bsTopLine",
                                                       "bsBottomLine", "bsLeftLine", "bsRightLine"};
inline constexpr std::string_view BevelStyleNames[] = {"bsLowered", "bsRaised"};
inline constexpr TTypeInfo TBevelShapeTypeInfo{tkEnumeration, "TBevelShape", otUByte, 0, 5, BevelShapeNames};
inline constexpr TTypeInfo TBevelStyleTypeInfo{tkEnumeration, "TBevelStyle", otUByte, 0, 1, BevelStyleNames};

// A sunken or raised box, frame or line, in the button shadow and highlight colours.
class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape value);
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle value);

protected:
    void Paint() override;

private:
    // A new bevel is a sunken box, the same pair that TBevel's published list gives as defaults.
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};

// Gives the radio group a class identity of its own, while behaviour and state come from
// TCustomGroupBox.
class TCustomRadioGroup : public TCustomGroupBox {
public:
    explicit TCustomRadioGroup(TComponent* AOwner) : TCustomGroupBox(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

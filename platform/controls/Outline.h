// The class library's Outline unit: the abstract outline and TOutline.
#pragma once

#include "platform/classes/StringList.h"
#include "platform/controls/Grids.h"
#include "platform/rtl/Export.h"

#include <memory>

// One byte wide, to match the otUByte that the type data declares.
enum TOutlineStyle : uint8_t {
    osPictureText,
    osPlusMinusPictureText,
    osPlusMinusText,
    osText,
    osTreePictureText,
    osTreeText
};
enum TOutlineOption : uint8_t { ooDrawTreeRoot, ooDrawFocusRect, ooStretchBitmaps };
using TOutlineOptions = TSet<TOutlineOption>;
enum TOutlineType : uint8_t { otStandard, otOwnerDraw };

using EOutlineChange = std::function<void(TObject* Sender, int32_t Index)>;

// Keeps the outline's text and settings. The plain setters store their value and do nothing
// further.
class TAMRIX_PLATFORM_EXPORT TCustomOutline : public TCustomGrid {
public:
    explicit TCustomOutline(TComponent* AOwner);
    ~TCustomOutline() override;
    static TClass StaticClassType();
    // Virtual, so a call through a base pointer reports the object's own class. A descendant
    // without this override would report its parent's.
    TClass ClassType() const override { return StaticClassType(); }

    // The items as lines, each indented by tabs to its level.
    TStrings* Lines() const { return FLines.get(); }
    // Fills the existing list rather than replacing it, so a pointer obtained earlier from Lines()
    // stays valid.
    void SetLines(TStrings* value) { FLines->Assign(value); }
    TOutlineStyle OutlineStyle() const { return FOutlineStyle; }
    void SetOutlineStyle(TOutlineStyle value) { FOutlineStyle = value; }
    TOutlineOptions Options() const { return FOptions; }
    void SetOptions(TOutlineOptions value) { FOptions = value; }
    TOutlineType Style() const { return FStyle; }
    void SetStyle(TOutlineType value) { FStyle = value; }
    int16_t ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int16_t value) { FItemHeight = value; }
    const std::string& ItemSeparator() const { return FItemSeparator; }
    void SetItemSeparator(const std::string& value) { FItemSeparator = value; }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value) { FScrollBars = value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value) { FBorderStyle = value; }

    // Empty until a handler is assigned, and calling an empty std::function throws, so test it
    // before the call.
    EOutlineChange OnExpand;
    EOutlineChange OnCollapse;

private:
    // Owned here and freed with the control; callers of Lines() must not delete it.
    std::unique_ptr<TStringList> FLines;
    // These starting values repeat defaults published by TOutline. Change both together, or the
    // table will describe a default that a new outline does not have.
    TOutlineStyle FOutlineStyle = osTreePictureText;
    TOutlineOptions FOptions{ooDrawTreeRoot, ooDrawFocusRect};
    TOutlineType FStyle = otStandard;
    int16_t FItemHeight = 16;
    std::string FItemSeparator = "\\";
    TScrollStyle FScrollBars = ssBoth;
    TBorderStyle FBorderStyle = bsSingle;
};

// Differs from its base in its class data alone, which is where the properties are published.
class TAMRIX_PLATFORM_EXPORT TOutline : public TCustomOutline {
public:
    explicit TOutline(TComponent* AOwner) : TCustomOutline(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

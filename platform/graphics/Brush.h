// TBrush: how areas are filled; a clear brush leaves them as they are.
#pragma once

#include <cstdint>

#include "platform/graphics/Colors.h"
#include "platform/graphics/GraphicsObject.h"
#include "platform/rtl/Export.h"

enum TBrushStyle : uint8_t { bsSolid, bsClear };

// Indexed by the enumeration's value, so the order must follow TBrushStyle: entry 1 is bsClear. A
// new style needs a name here and a higher upper bound in TBrushStyleTypeInfo.
inline constexpr std::string_view BrushStyleNames[] = {"bsSolid", "bsClear"};
inline constexpr TTypeInfo TBrushStyleTypeInfo{tkEnumeration,  "TBrushStyle", "Graphics", otUByte, 0, 1,
                                               BrushStyleNames};

class TAMRIX_PLATFORM_EXPORT TBrush : public TGraphicsObject {
public:
    TBrush() = default;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    void Assign(TPersistent* source) override;

    TColor Color() const { return FColor; }
    // Also makes the brush solid.
    void SetColor(TColor value);
    TBrushStyle Style() const { return FStyle; }
    // Leaves the colour alone: a red brush made clear is red again when set back to bsSolid.
    void SetStyle(TBrushStyle value);

private:
    // Must agree with the DefaultValue given for Color in StaticClassType, as FStyle must for
    // Style.
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

inline constexpr TTypeInfo TBrushTypeInfo{
    tkClass, "TBrush", "Graphics", otSLong, 0, 0, {}, nullptr, &TBrush::StaticClassType};

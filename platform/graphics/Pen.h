// TPen: how lines and outlines are drawn.
#pragma once

#include <cstdint>

#include "platform/graphics/Colors.h"
#include "platform/graphics/GraphicsObject.h"
#include "platform/rtl/Export.h"

// PenStyleNames lists these styles in the same order, and TPenStyleTypeInfo gives 6 as the highest
// value, so a new style has to be added in all three places.
enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

inline constexpr std::string_view PenStyleNames[] = {"psSolid",      "psDash",  "psDot",        "psDashDot",
                                                     "psDashDotDot", "psClear", "psInsideFrame"};
inline constexpr TTypeInfo TPenStyleTypeInfo{tkEnumeration, "TPenStyle", "Graphics", otUByte, 0, 6, PenStyleNames};

class TAMRIX_PLATFORM_EXPORT TPen : public TGraphicsObject {
public:
    TPen() = default;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    void Assign(TPersistent* source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle value);
    // Widths below 1 draw as 1, as Windows draws them.
    int Width() const { return FWidth; }
    // Stores the value as given: after SetWidth(0), Width() answers 0.
    void SetWidth(int value);

private:
    // These initial values match the DefaultValue entries in TPen::StaticClassType. Change them
    // together, since a property at its default may be left out of a stream.
    TColor FColor = clBlack;
    TPenStyle FStyle = psSolid;
    int FWidth = 1;
};

inline constexpr TTypeInfo TPenTypeInfo{
    tkClass, "TPen", "Graphics", otSLong, 0, 0, {}, nullptr, &TPen::StaticClassType};

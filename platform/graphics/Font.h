// TFont: a typeface by name, height, style, pitch and colour.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics/Colors.h"
#include "platform/graphics/GraphicsObject.h"
#include "platform/rtl/Export.h"

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

using TFontStyles = TSet<TFontStyle>;

enum TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };

using TFontName = std::string;

inline constexpr std::string_view FontStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
inline constexpr std::string_view FontPitchNames[] = {"fpDefault", "fpVariable", "fpFixed"};
inline constexpr TTypeInfo TFontStyleTypeInfo{tkEnumeration, "TFontStyle", "Graphics", otUByte, 0, 3, FontStyleNames};
inline constexpr TTypeInfo TFontStylesTypeInfo{tkSet, "TFontStyles",      "Graphics", otUByte, 0, 0,
                                               {},    &TFontStyleTypeInfo};
inline constexpr TTypeInfo TFontPitchTypeInfo{tkEnumeration, "TFontPitch", "Graphics", otUByte, 0, 2, FontPitchNames};
inline constexpr TTypeInfo TFontNameTypeInfo{tkString, "TFontName", "Graphics", otSLong, 0,
                                             0,        {},          nullptr,    nullptr, 31};

class TAMRIX_PLATFORM_EXPORT TFont : public TGraphicsObject {
public:
    // A face name holds at most this many characters, as Windows' logical fonts do.
    static constexpr size_t MaxNameLength = 31;

    TFont() = default;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // Takes every attribute of another font; anything else raises as TPersistent does.
    void Assign(TPersistent* source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    // Negative: the character height in pixels; positive: the cell height; 0: the default.
    int Height() const { return FHeight; }
    void SetHeight(int value);
    const TFontName& Name() const { return FName; }
    // An empty name is ignored; a longer name is cut to MaxNameLength.
    void SetName(const TFontName& value);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch value);
    // Points at PixelsPerInch: Height is -Size * PixelsPerInch / 72, rounded.
    int Size() const;
    void SetSize(int value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles value);

    int PixelsPerInch() const { return FPixelsPerInch; }
    bool SizeStored() const { return false; }

private:
    TColor FColor = clWindowText;
    int FHeight = -13;
    TFontName FName = "System";
    TFontPitch FPitch = fpDefault;
    TFontStyles FStyle;
    int FPixelsPerInch = 96;
};

inline constexpr TTypeInfo TFontTypeInfo{
    tkClass, "TFont", "Graphics", otSLong, 0, 0, {}, nullptr, &TFont::StaticClassType};

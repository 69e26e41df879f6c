// TFont: a typeface by name, height, style, pitch and colour.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/vcl/Colors.h"
#include "platform/vcl/GraphicsObject.h"

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A set of font styles, one bit per style in the order of TFontStyle.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(std::initializer_list<TFontStyle> styles) {
        for (TFontStyle s : styles)
            FBits = uint8_t(FBits | Bit(s));
    }
    static constexpr TFontStyles FromBits(uint8_t bits) {
        TFontStyles styles;
        styles.FBits = uint8_t(bits & 0x0F);
        return styles;
    }

    constexpr bool Contains(TFontStyle s) const { return (FBits & Bit(s)) != 0; }
    constexpr TFontStyles& Include(TFontStyle s) { return FBits = uint8_t(FBits | Bit(s)), *this; }
    constexpr TFontStyles& Exclude(TFontStyle s) { return FBits = uint8_t(FBits & ~Bit(s)), *this; }
    constexpr uint8_t Bits() const { return FBits; }
    constexpr bool Empty() const { return FBits == 0; }

    friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

private:
    static constexpr uint8_t Bit(TFontStyle s) { return uint8_t(1u << s); }
    uint8_t FBits = 0;
};

enum TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };

using TFontName = std::string;

class TFont : public TGraphicsObject {
public:
    // A face name holds at most this many characters, as Windows' logical fonts do.
    static constexpr size_t MaxNameLength = 31;

    TFont() = default;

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

private:
    TColor FColor = clWindowText;
    int FHeight = -13;
    TFontName FName = "System";
    TFontPitch FPitch = fpDefault;
    TFontStyles FStyle;
    int FPixelsPerInch = 96;
};

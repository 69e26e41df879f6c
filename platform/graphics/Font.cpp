/*
 * Publishes a font's properties, copies one font to another and converts between point size and
 * pixel height. Only the height is held: Size is worked out from it on each call, and SetSize ends
 * in SetHeight. The setters go through Change, so OnChange is called only when a stored value
 * really differs.
 */
#include "platform/graphics/Font.h"

#include <cstdint>

#include "platform/classes/TypInfo.h"

namespace {

// Windows' MulDiv: a * b / c in 64 bits, rounded half away from zero.
int MulDiv(int a, int b, int c)
{
    int64_t product = int64_t(a) * b;
    bool negative = (product < 0) != (c < 0);
    int64_t magnitude = product < 0 ? -product : product, divisor = c < 0 ? -int64_t(c) : c;
    int64_t quotient = (magnitude + divisor / 2) / divisor;
    return int(negative ? -quotient : quotient);
}

} // namespace

TClass TFont::StaticClassType()
{
    static const TClassInfo info(
        "TFont", "Graphics", TGraphicsObject::StaticClassType(), FactoryOf<TFont>(),
        {
            Property("Color", TColorTypeInfo, &TFont::Color, &TFont::SetColor),
            Property("Height", IntegerTypeInfo, &TFont::Height, &TFont::SetHeight),
            Property("Name", TFontNameTypeInfo, &TFont::Name, &TFont::SetName),
            Property("Pitch", TFontPitchTypeInfo, &TFont::Pitch, &TFont::SetPitch, DefaultValue(fpDefault)),
            // Height carries the size in streams.
            StoredWhen(Property("Size", IntegerTypeInfo, &TFont::Size, &TFont::SetSize), &TFont::SizeStored),
            Property("Style", TFontStylesTypeInfo, &TFont::Style, &TFont::SetStyle),
        });
    return &info;
}

void TFont::Assign(TPersistent* source)
{
    auto* font = dynamic_cast<TFont*>(source);
    if (!font) {
        TGraphicsObject::Assign(source);
        return;
    }
    if (font == this)
        return;
    // Fields are compared first and then set directly, so a copy raises one OnChange however many
    // differ, and none when the fonts are equal.
    bool same = FColor == font->FColor && FHeight == font->FHeight && FName == font->FName && FPitch == font->FPitch &&
                FStyle == font->FStyle && FPixelsPerInch == font->FPixelsPerInch;
    if (same)
        return;
    FColor = font->FColor;
    FHeight = font->FHeight;
    FName = font->FName;
    FPitch = font->FPitch;
    FStyle = font->FStyle;
    FPixelsPerInch = font->FPixelsPerInch;
    Changed();
}

void TFont::SetColor(TColor value) { Change(FColor, value); }

void TFont::SetHeight(int value) { Change(FHeight, value); }

void TFont::SetName(const TFontName& value)
{
    // The name is cut before Change compares it, so a long name whose first 31 characters are
    // already held raises no event.
    if (!value.empty())
        Change(FName, value.substr(0, MaxNameLength));
}

void TFont::SetPitch(TFontPitch value) { Change(FPitch, value); }

// The sign flips: at 96 pixels per inch, height -13 gives size 10, and a positive height gives a
// negative size.
int TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

void TFont::SetSize(int value) { SetHeight(-MulDiv(value, FPixelsPerInch, 72)); }

void TFont::SetStyle(TFontStyles value) { Change(FStyle, value); }

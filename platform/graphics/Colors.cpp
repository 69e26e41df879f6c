/*
 * Turns TColor values into RGB and converts them to and from text through one table of names.
 * ColorToString tries the table first and falls back on eight hexadecimal digits. StringToColor
 * takes the same two steps in reverse, so text written by the first reads back as the same value.
 * Both lookups walk the table from the start and stop at the first match.
 */
#include "platform/graphics/Colors.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "platform/rtl/SysUtils.h"

namespace {

struct ColorName {
    TColor Color;
    const char* Ident;
};

// clLtGray and clDkGray share their values with clSilver and clGray, which name them.
constexpr std::array<ColorName, 37> ColorNames = {{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
}};

} // namespace

COLORREF ColorToRGB(TColor color)
{
    // A system colour -(n + 1) turns back into its index n: -6 gives 5. Adding 1 before negating
    // keeps INT32_MIN from overflowing.
    if (color < 0)
        return GetSysColor(-(color + 1));
    // Drops the top byte, so 0x02FF0000 becomes 0x00FF0000.
    return COLORREF(color) & 0x00FFFFFF;
}

// When the answer is false, ident keeps what it held before.
bool ColorToIdent(TColor color, std::string& ident)
{
    for (const ColorName& name : ColorNames) {
        if (name.Color == color) {
            ident = name.Ident;
            return true;
        }
    }
    return false;
}

bool IdentToColor(std::string_view ident, TColor& color)
{
    for (const ColorName& name : ColorNames) {
        if (SameText(ident, name.Ident)) {
            color = name.Color;
            return true;
        }
    }
    // These aliases are read but not written back: clDkGray gives 0x808080, which ColorToIdent
    // names clGray.
    if (SameText(ident, "clLtGray") || SameText(ident, "clDkGray")) {
        color = SameText(ident, "clLtGray") ? clLtGray : clDkGray;
        return true;
    }
    return false;
}

std::string ColorToString(TColor color)
{
    std::string ident;
    if (ColorToIdent(color, ident))
        return ident;
    char text[16];
    // The unsigned cast prints a negative colour as its bit pattern: -100 becomes $FFFFFF9C.
    std::snprintf(text, sizeof text, "$%.8X", uint32_t(color));
    return text;
}

TColor StringToColor(std::string_view text)
{
    TColor color = 0;
    if (IdentToColor(text, color))
        return color;
    std::string_view digits = text;
    int base = 10;
    if (!digits.empty() && digits.front() == '$') {
        digits.remove_prefix(1);
        base = 16;
    }
    // from_chars takes no minus sign for an unsigned type, so a decimal one is removed here and
    // remembered. After "$" a sign is left in place and fails the parse.
    bool negative = base == 10 && !digits.empty() && digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    // Hexadecimal colours are 32-bit patterns ("$80000005"), decimal ones signed numbers.
    uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // Decimal numbers must lie between -2147483648 and 2147483647; hexadecimal ones may use all 32
    // bits.
    bool fits = base == 16 || value <= (negative ? 0x80000000u : 0x7FFFFFFFu);
    // Comparing end with the end of the text turns down trailing characters, as in "12x".
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || !fits)
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    // Negating in 64 bits lets 2147483648 become INT32_MIN without overflow.
    return negative ? TColor(-int64_t(value)) : TColor(value);
}

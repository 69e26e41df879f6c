// TColor: an RGB value with red in the low byte, or a negative number naming a system colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/classes/TypInfo.h"
#include "platform/rtl/Export.h"
#include "platform/win/SysColors.h"

using TColor = int32_t;

// Streams and the object inspector show a TColor by its identifier where it has one.
// The identifier of a named colour ("clBtnFace"); false when the colour has no name.
TAMRIX_PLATFORM_EXPORT bool ColorToIdent(TColor color, std::string& ident);
// The colour of an identifier, matched case-insensitively; false when there is none.
TAMRIX_PLATFORM_EXPORT bool IdentToColor(std::string_view ident, TColor& color);

inline constexpr TTypeInfo TColorTypeInfo{tkInteger, "TColor", "Graphics", otSLong, INT32_MIN,     INT32_MAX,
                                          {},        nullptr,  nullptr,    0,       &ColorToIdent, &IdentToColor};

// The system colour of index n is -(n + 1).
constexpr TColor SysColor(int index) { return -(index + 1); }

constexpr TColor clScrollBar = SysColor(COLOR_SCROLLBAR);
constexpr TColor clBackground = SysColor(COLOR_BACKGROUND);
constexpr TColor clActiveCaption = SysColor(COLOR_ACTIVECAPTION);
constexpr TColor clInactiveCaption = SysColor(COLOR_INACTIVECAPTION);
constexpr TColor clMenu = SysColor(COLOR_MENU);
constexpr TColor clWindow = SysColor(COLOR_WINDOW);
constexpr TColor clWindowFrame = SysColor(COLOR_WINDOWFRAME);
constexpr TColor clMenuText = SysColor(COLOR_MENUTEXT);
constexpr TColor clWindowText = SysColor(COLOR_WINDOWTEXT);
constexpr TColor clCaptionText = SysColor(COLOR_CAPTIONTEXT);
constexpr TColor clActiveBorder = SysColor(COLOR_ACTIVEBORDER);
constexpr TColor clInactiveBorder = SysColor(COLOR_INACTIVEBORDER);
constexpr TColor clAppWorkSpace = SysColor(COLOR_APPWORKSPACE);
constexpr TColor clHighlight = SysColor(COLOR_HIGHLIGHT);
constexpr TColor clHighlightText = SysColor(COLOR_HIGHLIGHTTEXT);
constexpr TColor clBtnFace = SysColor(COLOR_BTNFACE);
constexpr TColor clBtnShadow = SysColor(COLOR_BTNSHADOW);
constexpr TColor clGrayText = SysColor(COLOR_GRAYTEXT);
constexpr TColor clBtnText = SysColor(COLOR_BTNTEXT);
constexpr TColor clInactiveCaptionText = SysColor(COLOR_INACTIVECAPTIONTEXT);
constexpr TColor clBtnHighlight = SysColor(COLOR_BTNHIGHLIGHT);

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;

// The RGB value a colour stands for now: system colours are looked up in the current scheme.
TAMRIX_PLATFORM_EXPORT COLORREF ColorToRGB(TColor color);

// A colour's identifier, or "$00BBGGRR" when it has none.
TAMRIX_PLATFORM_EXPORT std::string ColorToString(TColor color);
// An identifier or a number (decimal or "$" hexadecimal); raises EConvertError otherwise.
TAMRIX_PLATFORM_EXPORT TColor StringToColor(std::string_view text);

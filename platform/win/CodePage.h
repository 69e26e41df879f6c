// Windows-1252, the 8-bit character set every text of the system is held in, and its
// conversion to and from UTF-8 at the edges (description files, the display).
#pragma once

#include "platform/rtl/Export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The Unicode code point of a Windows-1252 byte. The five bytes the code page leaves
// undefined map to the control code points of the same value, as Windows maps them.
char32_t Windows1252ToCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point, or nothing when the code page has none.
std::optional<unsigned char> CodePointToWindows1252(char32_t codePoint);

TAMRIX_PLATFORM_EXPORT std::string Windows1252ToUtf8(std::string_view text);

// Nothing when the text is not valid UTF-8 or holds a character Windows-1252 lacks.
TAMRIX_PLATFORM_EXPORT std::optional<std::string> Utf8ToWindows1252(std::string_view text);

// Text a person typed: what Windows-1252 lacks, and bytes that are not UTF-8, are left out.
TAMRIX_PLATFORM_EXPORT std::string Utf8ToWindows1252Dropping(std::string_view text);

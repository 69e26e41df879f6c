// The system's 8-bit character set, Windows-1252, as Unicode code points.
#pragma once

#include <cstdint>

// The code point of one character. The five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the control code points of the same number, as Windows maps them.
char32_t Cp1252ToUnicode(uint8_t ch);

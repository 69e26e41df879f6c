// Private profile files (INI files) with the Windows semantics programs rely on.
// A file name without a directory is taken from the settings directory (Settings.h);
// every name (file, section, key) matches without regard to case.
#pragma once

#include "platform/rtl/Export.h"

#include <cstdint>

// Copies the value of key into buffer (at most size - 1 characters and a NUL) and answers
// the number of characters copied. A missing file, section or key gives defaultValue
// (nullptr reads as ""). With key nullptr the buffer receives every key name of the
// section, each ending with a NUL, and one more NUL after the last; with section nullptr
// likewise every section name. A list that does not fit is cut at the buffer's end, ends
// with two NULs, and the answer is size - 2.
TAMRIX_PLATFORM_EXPORT int16_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                                       char* buffer, int16_t size, const char* fileName);

// The value's leading decimal digits as a number; a missing key gives defaultValue,
// a negative or non-numeric value 0.
TAMRIX_PLATFORM_EXPORT uint16_t GetPrivateProfileInt(const char* section, const char* key, int16_t defaultValue,
                                                     const char* fileName);

// Sets key to value, keeping every other line of the file; value nullptr deletes the key,
// key nullptr the whole section. The file is replaced atomically. False when the file
// cannot be written, when the settings are read-only (Settings.h), or when a name or value
// would break the file's lines (a line break, a key holding '=' or starting with '[' or ';',
// a section holding ']').
TAMRIX_PLATFORM_EXPORT bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                                                      const char* fileName);

// The same on win.ini.
TAMRIX_PLATFORM_EXPORT int16_t GetProfileString(const char* section, const char* key, const char* defaultValue,
                                                char* buffer, int16_t size);
uint16_t GetProfileInt(const char* section, const char* key, int16_t defaultValue);
TAMRIX_PLATFORM_EXPORT bool WriteProfileString(const char* section, const char* key, const char* value);

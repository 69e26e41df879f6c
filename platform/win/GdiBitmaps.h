// Bitmap handles as Windows hands them out: 16-bit numbers naming a bitmap that the
// display keeps until DeleteObject. A handle holds the picture as a BMP file; the class
// library's TBitmap reads and makes them (SetHandle, ReleaseHandle).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/rtl/Export.h"
#include "platform/win/Resources.h"

using HBITMAP = uint16_t;

// A new handle of the module's bitmap resource of that name; 0 when the module has no such
// resource or it is not a BMP file. The caller owns the handle.
TAMRIX_PLATFORM_EXPORT HBITMAP LoadBitmap(HINSTANCE instance, std::string_view name);

// Frees the handle; false when it names no live bitmap.
TAMRIX_PLATFORM_EXPORT bool DeleteObject(HBITMAP bitmap);

// A new handle holding bmpFile; 0 when all handles are in use.
HBITMAP CreateBitmapHandle(std::vector<uint8_t> bmpFile);
// The BMP file a live handle holds; empty for any other value.
TAMRIX_PLATFORM_EXPORT std::span<const uint8_t> BitmapHandleFile(HBITMAP bitmap);

// Pictures of forms and controls as they look at this moment, for snapshots and for the
// display, which shows a window's picture after every paint.
#pragma once

#include "platform/controls/Controls.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Export.h"

#include <string>
#include <vector>

// The control painted afresh, frame and children included, into a bitmap of its size.
TAMRIX_PLATFORM_EXPORT void PaintControlPicture(TControl* control, TBitmap& picture);
// That picture as a PNG file, replacing the file atomically; EFCreateError when it cannot
// be written. A shown form is painted only for what it waits to have painted.
TAMRIX_PLATFORM_EXPORT void SaveSnapshot(TControl* control, const std::string& fileName);
// The picture of a top-level window as its control painted it last (a form keeps it),
// or painted afresh; what no control paints stays black.
TAMRIX_PLATFORM_EXPORT void PaintWindowPixels(HWND window, std::vector<uint32_t>& pixels, int width, int height);

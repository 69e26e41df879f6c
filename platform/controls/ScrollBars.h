// The Windows 3.1 scroll bar that list boxes, memos, grids and drop-down lists draw inside
// themselves: an arrow button at each end and a square thumb on the track between.
#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/rtl/Export.h"

enum TScrollBarKind : uint8_t { sbHorizontal, sbVertical };
enum TScrollBarPart : uint8_t { spNone, spLineUp, spPageUp, spThumb, spPageDown, spLineDown };

// Lines scrolled by one notch of the mouse wheel.
inline constexpr int WheelLines = 3;

// The width of a vertical bar and the height of a horizontal one.
inline constexpr int ScrollBarSize = 17;

// Draws the bar for position in 0 .. maxPosition (the thumb at the start when maxPosition is 0).
TAMRIX_PLATFORM_EXPORT void PaintScrollBar(TCanvas* canvas, const TRect& bar, TScrollBarKind kind, int position,
                                           int maxPosition);
// The part of the bar under point; spNone when the point lies outside it.
TAMRIX_PLATFORM_EXPORT TScrollBarPart ScrollBarPartAt(const TRect& bar, TScrollBarKind kind, int position,
                                                      int maxPosition, TPoint point);
// The position that a press on part moves to, by one line or by a page of pageSize lines.
TAMRIX_PLATFORM_EXPORT int ScrollPosition(TScrollBarPart part, int position, int maxPosition, int pageSize);

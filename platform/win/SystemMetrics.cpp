#include "platform/win/SystemMetrics.h"

#include <array>
#include <cstddef>

namespace {

// Standard VGA settings: 640 x 480, 20-pixel captions, 17-pixel scroll bars, the
// default sizing border of 3 plus the window border.
constexpr std::array<int16_t, SM_CMETRICS> Metrics = {
    640,          // SM_CXSCREEN
    480,          // SM_CYSCREEN
    17,           // SM_CXVSCROLL
    17,           // SM_CYHSCROLL
    20,           // SM_CYCAPTION
    1,            // SM_CXBORDER
    1,            // SM_CYBORDER
    4,            // SM_CXDLGFRAME
    4,            // SM_CYDLGFRAME
    17,           // SM_CYVTHUMB
    17,           // SM_CXHTHUMB
    32,           // SM_CXICON
    32,           // SM_CYICON
    32,           // SM_CXCURSOR
    32,           // SM_CYCURSOR
    18,           // SM_CYMENU
    640,          // SM_CXFULLSCREEN
    460,          // SM_CYFULLSCREEN: the screen less one caption
    0,            // SM_CYKANJIWINDOW
    1,            // SM_MOUSEPRESENT
    17,           // SM_CYVSCROLL
    17,           // SM_CXHSCROLL
    0,            // SM_DEBUG
    0,            // SM_SWAPBUTTON
    0,   0, 0, 0, // SM_RESERVED1..4
    100,          // SM_CXMIN
    28,           // SM_CYMIN: a caption and two sizing borders
    18,           // SM_CXSIZE
    18,           // SM_CYSIZE
    4,            // SM_CXFRAME
    4,            // SM_CYFRAME
    100,          // SM_CXMINTRACK
    28,           // SM_CYMINTRACK
    4,            // SM_CXDOUBLECLK
    4,            // SM_CYDOUBLECLK
    75,           // SM_CXICONSPACING
    75,           // SM_CYICONSPACING
    0,            // SM_MENUDROPALIGNMENT
    0,            // SM_PENWINDOWS
    0,            // SM_DBCSENABLED
};

} // namespace

int16_t GetSystemMetrics(int16_t index)
{
    return index >= 0 && index < SM_CMETRICS ? Metrics[static_cast<size_t>(index)] : 0;
}

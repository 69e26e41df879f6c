#include "platform/win/SysColors.h"

#include <array>

namespace {

// The "Windows Default" colour scheme of Windows 3.1.
constexpr std::array<COLORREF, COLOR_ENDCOLORS + 1> DefaultSysColors = {
    RGB(192, 192, 192), // COLOR_SCROLLBAR
    RGB(192, 192, 192), // COLOR_BACKGROUND
    RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
    RGB(255, 255, 255), // COLOR_INACTIVECAPTION
    RGB(255, 255, 255), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(192, 192, 192), // COLOR_ACTIVEBORDER
    RGB(192, 192, 192), // COLOR_INACTIVEBORDER
    RGB(255, 255, 255), // COLOR_APPWORKSPACE
    RGB(0, 0, 128),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(0, 0, 0),       // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
};

// One table for the whole process, shared by every module as the display is.
std::array<COLORREF, COLOR_ENDCOLORS + 1>& SysColorTable()
{
    static std::array<COLORREF, COLOR_ENDCOLORS + 1> table = DefaultSysColors;
    return table;
}

bool IsSysColorIndex(int index) { return index >= 0 && index <= COLOR_ENDCOLORS; }

} // namespace

COLORREF GetSysColor(int index) { return IsSysColorIndex(index) ? SysColorTable()[index] : 0; }

bool SetSysColors(int count, const int* indexes, const COLORREF* colors)
{
    bool allTaken = true;
    for (int i = 0; i < count; ++i) {
        if (IsSysColorIndex(indexes[i]))
            SysColorTable()[indexes[i]] = colors[i] & 0x00FFFFFF;
        else
            allTaken = false;
    }
    return allTaken;
}

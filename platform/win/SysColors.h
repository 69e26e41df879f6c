// The system colour table: the colours of the current Windows colour scheme by index.
#pragma once

#include "platform/rtl/Export.h"
#include "platform/win/WinTypes.h"

enum : int {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_ACTIVECAPTION = 2,
    COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_MENUTEXT = 7,
    COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9,
    COLOR_ACTIVEBORDER = 10,
    COLOR_INACTIVEBORDER = 11,
    COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_INACTIVECAPTIONTEXT = 19,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_ENDCOLORS = COLOR_BTNHIGHLIGHT,
};

// The colour of a display element; an index outside the table gives 0 (black), as Windows does.
COLORREF GetSysColor(int index);

// Changes count entries of the table; indexes outside it are skipped. Answers false when
// any was skipped.
TAMRIX_PLATFORM_EXPORT bool SetSysColors(int count, const int* indexes, const COLORREF* colors);

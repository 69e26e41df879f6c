// Someone watching every window, as a display does: windows are painted as they change
// rather than when their pixels are asked for.
#pragma once

#include "platform/win/WinUser.h"

class TWindowWatcher : public TWindowObserver {
public:
    TWindowWatcher() { AddWindowObserver(this); }
    ~TWindowWatcher() { RemoveWindowObserver(this); }
    TWindowWatcher(const TWindowWatcher&) = delete;
    TWindowWatcher& operator=(const TWindowWatcher&) = delete;
    bool ShowsWindow(HWND) override { return true; }
};

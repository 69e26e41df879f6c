// An X server of our own for tests of the real window: Xvfb on a display number it picks
// itself, with DISPLAY pointing at it while it lives, and the input tool xdotool.
#pragma once

#include "platform/win/WinTypes.h"
#include "tests/support/RunProgram.h"

#include <memory>
#include <string>
#include <vector>

class TXvfbServer {
public:
    // Starts Xvfb with one screen of width x height x 24; Running() says whether it did,
    // and Problem() why not.
    TXvfbServer(int width = 1024, int height = 768);
    ~TXvfbServer();
    TXvfbServer(const TXvfbServer&) = delete;
    TXvfbServer& operator=(const TXvfbServer&) = delete;

    bool Running() const { return FServer && FServer->Started(); }
    const std::string& Problem() const { return FProblem; }
    const std::string& Display() const { return FDisplay; }

    // Runs xdotool with these arguments on this display; false when it fails.
    bool XdoTool(const std::vector<std::string>& args) const;

    // The title of the window that has the keyboard; empty when none has it.
    std::string FocusedWindowTitle() const;

    // The screen's pixels in a rectangle, as COLORREF values row by row; empty on failure.
    std::vector<uint32_t> Screenshot(const TRect& rect) const;

private:
    std::unique_ptr<TRunningProgram> FServer;
    std::string FDisplay;
    std::string FOldDisplay;
    bool FHadDisplay = false;
    std::string FProblem;
};

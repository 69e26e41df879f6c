#include "tests/support/XvfbServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

TXvfbServer::TXvfbServer(int width, int height)
{
    // Xvfb picks a free display number and writes it to -displayfd, here its output.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    FServer = std::make_unique<TRunningProgram>(
        TProgram{"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}.WithErrors(
            TErrorOutput::Discarded));
    if (!FServer->Started()) {
        FProblem = FServer->Problem().find("No such file") != std::string::npos
                       ? "Xvfb is not installed (scripts/setup installs it)"
                       : FServer->Problem();
        return;
    }
    const std::optional<std::string> number = FServer->ReadLine(std::chrono::seconds(10));
    if (!number || number->empty()) {
        FProblem = "Xvfb did not start";
        FServer.reset();
        return;
    }
    FDisplay = ":" + *number;
    if (const char* old = std::getenv("DISPLAY")) {
        FHadDisplay = true;
        FOldDisplay = old;
    }
    setenv("DISPLAY", FDisplay.c_str(), 1);
}

TXvfbServer::~TXvfbServer()
{
    if (!Running())
        return;
    if (FHadDisplay)
        setenv("DISPLAY", FOldDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");
    FServer->Stop();
}

bool TXvfbServer::XdoTool(const std::vector<std::string>& args) const
{
    TProgram xdotool{"xdotool"};
    xdotool.Arguments.insert(xdotool.Arguments.end(), args.begin(), args.end());
    return RunProgram(xdotool).Succeeded();
}

std::string TXvfbServer::FocusedWindowTitle() const
{
    ::Display* display = XOpenDisplay(FDisplay.c_str());
    if (!display)
        return {};
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    std::string title;
    char* name = nullptr;
    if (focus != None && focus != PointerRoot && XFetchName(display, focus, &name) && name) {
        title = name;
        XFree(name);
    }
    XCloseDisplay(display);
    return title;
}

std::vector<uint32_t> TXvfbServer::Screenshot(const TRect& rect) const
{
    std::vector<uint32_t> pixels;
    ::Display* display = XOpenDisplay(FDisplay.c_str());
    if (!display)
        return pixels;
    XImage* image = XGetImage(display, DefaultRootWindow(display), rect.Left, rect.Top, rect.Width(), rect.Height(),
                              AllPlanes, ZPixmap);
    if (image) {
        for (int y = 0; y < rect.Height(); ++y)
            for (int x = 0; x < rect.Width(); ++x) {
                unsigned long p = XGetPixel(image, x, y); // 24-bit TrueColor: red high
                pixels.push_back(uint32_t(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16)));
            }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return pixels;
}

// SDL loads the X11 and D-Bus libraries at run time and unloads them again; what those
// libraries keep for the process cannot be told apart from a leak once they are gone, so
// this binary (the real-window tests only) runs without the leak checker.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

#include "platform/display/SdlWindow.h"

#include "platform/display/SdlError.h"
#include "platform/win/CodePage.h"

#include <SDL.h>

namespace {

// SDL falls back to drivers that show nothing to a person (offscreen, a console's frame
// buffer): only a desktop's counts as a display, unless SDL_VIDEODRIVER asks for another.
bool OnDesktop(std::string* reason)
{
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name == "x11" || name == "wayland" || SDL_getenv("SDL_VIDEODRIVER"))
        return true;
    if (reason)
        *reason = "no desktop to show windows on (SDL would use \"" + name + "\")";
    return false;
}

} // namespace

TSdlVideo::TSdlVideo()
{
    // Interrupting the program stays the program's business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that activates a window is a click in it, as on Windows.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw ESdlError(std::string("no display: ") + SDL_GetError());
    std::string reason;
    if (!OnDesktop(&reason)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw ESdlError("no display: " + reason);
    }
}

TSdlVideo::~TSdlVideo()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool TSdlVideo::Available(std::string* reason)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (reason)
            *reason = SDL_GetError();
        return false;
    }
    bool desktop = OnDesktop(reason);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return desktop;
}

TSdlWindow::TSdlWindow(const std::string& title, const TRect& bounds)
{
    FWindow = SDL_CreateWindow(Windows1252ToUtf8(title).c_str(), bounds.Left, bounds.Top, std::max(1, bounds.Width()),
                               std::max(1, bounds.Height()), SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (!FWindow)
        throw ESdlError(std::string("cannot open a window: ") + SDL_GetError());
    FId = SDL_GetWindowID(FWindow);
}

TSdlWindow::~TSdlWindow()
{
    SDL_DestroyWindow(FWindow);
}

void TSdlWindow::SetTitle(const std::string& title)
{
    SDL_SetWindowTitle(FWindow, Windows1252ToUtf8(title).c_str());
}

void TSdlWindow::SetBounds(const TRect& bounds)
{
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(FWindow, &x, &y);
    SDL_GetWindowSize(FWindow, &w, &h);
    if (x != bounds.Left || y != bounds.Top)
        SDL_SetWindowPosition(FWindow, bounds.Left, bounds.Top);
    if (w != bounds.Width() || h != bounds.Height())
        SDL_SetWindowSize(FWindow, std::max(1, bounds.Width()), std::max(1, bounds.Height()));
}

void TSdlWindow::Show()
{
    if (FShown)
        return;
    SDL_ShowWindow(FWindow);
    SDL_RaiseWindow(FWindow);
    FShown = true;
}

void TSdlWindow::Hide()
{
    if (!FShown)
        return;
    SDL_HideWindow(FWindow);
    FShown = false;
}

void TSdlWindow::Present(const uint32_t* pixels, int width, int height, int stride)
{
    SDL_Surface* target = SDL_GetWindowSurface(FWindow);
    if (!target || width <= 0 || height <= 0)
        return;
    // A COLORREF has red in its low byte: SDL's XBGR8888.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                                             stride * 4, SDL_PIXELFORMAT_XBGR8888);
    if (!source)
        throw ESdlError(std::string("cannot present a picture: ") + SDL_GetError());
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(FWindow);
}

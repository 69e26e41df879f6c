#include "platform/display/SdlWindow.h"

#include "platform/display/SdlError.h"
#include "platform/display/SdlLibrary.h"
#include "platform/win/CodePage.h"

#include <cstdlib>

namespace {

// SDL falls back to drivers that show nothing to a person (offscreen, a console's frame
// buffer): only a desktop's counts as a display, unless SDL_VIDEODRIVER asks for another.
bool OnDesktop(const TSdlLibrary& sdl, std::string* reason)
{
    const char* driver = sdl.GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name == "x11" || name == "wayland" || std::getenv("SDL_VIDEODRIVER"))
        return true;
    if (reason)
        *reason = "no desktop to show windows on (SDL would use \"" + name + "\")";
    return false;
}

bool Named(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// Whether a Wayland desktop could be reached: its socket lies in the runtime folder unless
// WAYLAND_DISPLAY gives a whole path.
bool WaylandReachable()
{
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    return Named("XDG_RUNTIME_DIR") || (socket && socket[0] == '/');
}

// Whether the environment names any desktop at all. Without one SDL is not even loaded: it
// would find none either, and its Wayland client would first complain on standard error.
bool DesktopNamed(std::string* reason)
{
    if (Named("SDL_VIDEODRIVER") || Named("DISPLAY") || WaylandReachable())
        return true;
    if (reason)
        *reason = "no desktop to show windows on (neither DISPLAY nor XDG_RUNTIME_DIR is set)";
    return false;
}

// SDL tries its Wayland driver when X11 fails; where Wayland cannot be reached that try only
// complains on standard error, so X11 is the one driver asked for.
void ChooseDriver(const TSdlLibrary& sdl)
{
    if (!Named("SDL_VIDEODRIVER") && !WaylandReachable())
        sdl.SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

const TSdlLibrary& SdlOfADesktop()
{
    std::string reason;
    if (!DesktopNamed(&reason))
        throw ESdlError("no display: " + reason);
    return Sdl();
}

} // namespace

TSdlVideo::TSdlVideo() : FSdl(SdlOfADesktop())
{
    ChooseDriver(FSdl);
    // Interrupting the program stays the program's business.
    FSdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that activates a window is a click in it, as on Windows.
    FSdl.SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (FSdl.InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw ESdlError(std::string("no display: ") + FSdl.GetError());
    std::string reason;
    if (!OnDesktop(FSdl, &reason)) {
        FSdl.QuitSubSystem(SDL_INIT_VIDEO);
        throw ESdlError("no display: " + reason);
    }
    // On X a window's picture goes to the server as it is (shared memory). Through a GL
    // texture, SDL's default, every program that shows a window would load the GL driver
    // and its compiler threads and tear them down again at exit, which is most of what
    // closing the IDE costs. SDL_FRAMEBUFFER_ACCELERATION in the environment still decides.
    const char* driver = FSdl.GetCurrentVideoDriver();
    if (driver && std::string(driver) == "x11")
        FSdl.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

TSdlVideo::~TSdlVideo() { FSdl.QuitSubSystem(SDL_INIT_VIDEO); }

bool TSdlVideo::Available(std::string* reason)
{
    if (!DesktopNamed(reason))
        return false;
    const TSdlLibrary* sdl = nullptr;
    try {
        sdl = &Sdl();
    } catch (const ESdlError& e) {
        if (reason)
            *reason = e.Message();
        return false;
    }
    ChooseDriver(*sdl);
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (reason)
            *reason = sdl->GetError();
        return false;
    }
    bool desktop = OnDesktop(*sdl, reason);
    sdl->QuitSubSystem(SDL_INIT_VIDEO);
    return desktop;
}

TSdlWindow::TSdlWindow(const std::string& title, const TRect& bounds) : FSdl(Sdl())
{
    FWindow = FSdl.CreateWindow(Windows1252ToUtf8(title).c_str(), bounds.Left, bounds.Top, std::max(1, bounds.Width()),
                                std::max(1, bounds.Height()), SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (!FWindow)
        throw ESdlError(std::string("cannot open a window: ") + FSdl.GetError());
    FId = FSdl.GetWindowID(FWindow);
}

TSdlWindow::~TSdlWindow() { FSdl.DestroyWindow(FWindow); }

void TSdlWindow::SetTitle(const std::string& title) { FSdl.SetWindowTitle(FWindow, Windows1252ToUtf8(title).c_str()); }

void TSdlWindow::SetBounds(const TRect& bounds)
{
    int x = 0, y = 0, w = 0, h = 0;
    FSdl.GetWindowPosition(FWindow, &x, &y);
    FSdl.GetWindowSize(FWindow, &w, &h);
    if (x != bounds.Left || y != bounds.Top)
        FSdl.SetWindowPosition(FWindow, bounds.Left, bounds.Top);
    if (w != bounds.Width() || h != bounds.Height())
        FSdl.SetWindowSize(FWindow, std::max(1, bounds.Width()), std::max(1, bounds.Height()));
}

void TSdlWindow::Show()
{
    if (FShown)
        return;
    FSdl.ShowWindow(FWindow);
    FSdl.RaiseWindow(FWindow);
    FShown = true;
}

void TSdlWindow::TakeKeyboard()
{
    if (!FShown)
        return;
    FSdl.RaiseWindow(FWindow);
    FSdl.SetWindowInputFocus(FWindow);
}

void TSdlWindow::Hide()
{
    if (!FShown)
        return;
    FSdl.HideWindow(FWindow);
    FShown = false;
}

void TSdlWindow::Present(const uint32_t* pixels, int width, int height, int stride)
{
    SDL_Surface* target = FSdl.GetWindowSurface(FWindow);
    if (!target || width <= 0 || height <= 0)
        return;
    // A COLORREF has red in its low byte: SDL's XBGR8888.
    SDL_Surface* source = FSdl.CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                                              stride * 4, SDL_PIXELFORMAT_XBGR8888);
    if (!source)
        throw ESdlError(std::string("cannot present a picture: ") + FSdl.GetError());
    FSdl.UpperBlit(source, nullptr, target, nullptr);
    FSdl.FreeSurface(source);
    FSdl.UpdateWindowSurface(FWindow);
}

// One window of the desktop through SDL2, showing a top-level window of ours: placed and
// sized where our window system has it, without decorations of its own (a form paints its
// own frame and caption), and showing whatever 32-bit picture it is given.
#pragma once

#include "platform/rtl/Export.h"
#include "platform/win/WinTypes.h"

#include <cstdint>
#include <string>

struct SDL_Window;
class TSdlLibrary;

// SDL's video subsystem, held while any window or display needs it. The first one loads
// SDL itself.
class TAMRIX_PLATFORM_EXPORT TSdlVideo {
public:
    // ESdlError (with SDL's reason) when no display can be opened or SDL cannot be loaded.
    TSdlVideo();
    ~TSdlVideo();
    TSdlVideo(const TSdlVideo&) = delete;
    TSdlVideo& operator=(const TSdlVideo&) = delete;

    // Whether a display can be opened now; why not, when it cannot.
    static bool Available(std::string* reason = nullptr);

private:
    const TSdlLibrary& FSdl;
};

class TAMRIX_PLATFORM_EXPORT TSdlWindow {
public:
    // Hidden until Show. The title is Windows-1252. ESdlError when SDL refuses.
    TSdlWindow(const std::string& title, const TRect& bounds);
    ~TSdlWindow();
    TSdlWindow(const TSdlWindow&) = delete;
    TSdlWindow& operator=(const TSdlWindow&) = delete;

    // The id SDL's events carry.
    uint32_t Id() const { return FId; }

    void SetTitle(const std::string& title);
    void SetBounds(const TRect& bounds);
    void Show();
    void Hide();
    bool Shown() const { return FShown; }
    // Raises the window and gives it the desktop's keyboard. Without a window manager no one
    // else would: keys would go nowhere once the window that had them is gone.
    void TakeKeyboard();

    // Copies width x height COLORREF pixels (rows of stride pixels) to the window, at its
    // top-left corner; what the window has beyond the picture keeps its pixels.
    void Present(const uint32_t* pixels, int width, int height, int stride);

private:
    TSdlVideo FVideo;
    const TSdlLibrary& FSdl;
    SDL_Window* FWindow = nullptr;
    uint32_t FId = 0;
    bool FShown = false;
};

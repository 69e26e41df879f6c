// Shows the window system's top-level windows to a person: one SDL window for each shown
// top-level window, placed where it is, showing its picture after every paint, and a
// person's mouse and keyboard posted as the same input that automation posts. Without a
// display nothing of this exists and forms live headless.
#pragma once

#include "platform/display/SdlWindow.h"
#include "platform/display/Snapshot.h"
#include "platform/rtl/Export.h"
#include "platform/win/WinUser.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One piece of a person's input, as the display translates it (SdlInput.h); SDL's own types
// stay inside the display's sources.
struct TWindowInput;

// Paints a top-level window, frame included, into pixels of its window size.
using TWindowPainter = std::function<void(HWND window, std::vector<uint32_t>& pixels, int width, int height)>;

class TAMRIX_PLATFORM_EXPORT TDisplay final : public TWindowObserver, public TInputSource {
public:
    // Registers itself with the window system and shows every top-level window already
    // visible, painted afresh; pictures come from the painter (the windows' controls by
    // default).
    // ESdlError when no display can be opened.
    explicit TDisplay(TWindowPainter painter = PaintWindowPixels);
    ~TDisplay();
    TDisplay(const TDisplay&) = delete;
    TDisplay& operator=(const TDisplay&) = delete;

    // The SDL window showing a top-level window; nullptr while it shows none.
    TSdlWindow* WindowOf(HWND window) const;

    void WindowShown(HWND window) override;
    void WindowHidden(HWND window) override;
    void WindowMoved(HWND window) override;
    void WindowTextChanged(HWND window) override;
    // The active window's SDL window takes the desktop's keyboard.
    void WindowActivated(HWND window) override;
    void WindowPainted(HWND window, const TRect& rect) override;
    void WindowDestroyed(HWND window) override;
    // Every window it has an SDL window for: their pictures are painted as they change.
    bool ShowsWindow(HWND window) override;

    // Waits a little for a person's input and posts what came. Exhausted once no window
    // is shown, since then no one can give any.
    TInputState PumpInput() override;

private:
    struct TShown {
        std::unique_ptr<TSdlWindow> Window;
        std::vector<uint32_t> Picture;
        int Width = 0, Height = 0;
    };

    TShown* Find(HWND window);
    HWND HandleOf(uint32_t sdlWindowId) const;
    void Present(TShown& shown);
    bool Deliver(const TWindowInput& input);

    TSdlVideo FVideo;
    TWindowPainter FPainter;
    std::map<HWND, TShown> FShown;
};

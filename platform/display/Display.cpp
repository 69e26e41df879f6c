#include "platform/display/Display.h"

#include "platform/win/Messages.h"

#include "platform/display/SdlInput.h"
#include "platform/display/SdlLibrary.h"

#include <chrono>
#include <thread>

namespace {

// WM_VSCROLL's WParam for a line up and down: how a wheel scrolls the window under it.
constexpr uint16_t SB_LINEUP = 0, SB_LINEDOWN = 1;

} // namespace

TDisplay::TDisplay(TWindowPainter painter) : FPainter(std::move(painter))
{
    Sdl().StartTextInput();
    AddWindowObserver(this);
    AddInputSource(this);
    for (HWND top = GetTopWindow(); top; top = GetNextWindow(top))
        if (IsWindowVisible(top)) {
            WindowShown(top);
            InvalidateRect(top, nullptr);
        }
}

TDisplay::~TDisplay()
{
    RemoveInputSource(this);
    RemoveWindowObserver(this);
    FShown.clear();
}

TDisplay::TShown* TDisplay::Find(HWND window)
{
    auto it = FShown.find(window);
    return it == FShown.end() ? nullptr : &it->second;
}

TSdlWindow* TDisplay::WindowOf(HWND window) const
{
    auto it = FShown.find(window);
    return it == FShown.end() ? nullptr : it->second.Window.get();
}

HWND TDisplay::HandleOf(uint32_t sdlWindowId) const
{
    for (const auto& [handle, shown] : FShown)
        if (shown.Window->Id() == sdlWindowId)
            return handle;
    return 0;
}

void TDisplay::WindowShown(HWND window)
{
    TShown* shown = Find(window);
    if (!shown) {
        shown = &FShown[window];
        shown->Window = std::make_unique<TSdlWindow>(GetWindowText(window), GetWindowRect(window));
    }
    WindowMoved(window);
}

void TDisplay::WindowHidden(HWND window)
{
    if (TShown* shown = Find(window))
        shown->Window->Hide();
}

void TDisplay::WindowMoved(HWND window)
{
    TShown* shown = Find(window);
    if (!shown)
        return;
    shown->Window->SetBounds(GetWindowRect(window));
    // A minimised window is an icon, which this desktop does not draw.
    if (IsWindowVisible(window) && !IsIconic(window))
        shown->Window->Show();
    else
        shown->Window->Hide();
}

void TDisplay::WindowTextChanged(HWND window)
{
    if (TShown* shown = Find(window))
        shown->Window->SetTitle(GetWindowText(window));
}

void TDisplay::WindowActivated(HWND window)
{
    if (TShown* shown = Find(window))
        shown->Window->TakeKeyboard();
}

void TDisplay::WindowPainted(HWND window, const TRect&)
{
    TShown* shown = Find(window);
    if (!shown || !shown->Window->Shown())
        return;
    TRect bounds = GetWindowRect(window);
    shown->Width = bounds.Width();
    shown->Height = bounds.Height();
    shown->Picture.assign(size_t(shown->Width) * size_t(shown->Height), 0);
    FPainter(window, shown->Picture, shown->Width, shown->Height);
    Present(*shown);
}

void TDisplay::Present(TShown& shown)
{
    if (!shown.Picture.empty())
        shown.Window->Present(shown.Picture.data(), shown.Width, shown.Height, shown.Width);
}

void TDisplay::WindowDestroyed(HWND window) { FShown.erase(window); }

bool TDisplay::ShowsWindow(HWND window) { return Find(window) != nullptr; }

bool TDisplay::Deliver(const TWindowInput& input)
{
    HWND window = HandleOf(input.WindowId);
    if (!window)
        return false;
    switch (input.Kind) {
    case TWindowInput::wiMouse:
        // A press on a window that takes input gives it the keyboard, also when it is active
        // already; without a window manager nothing else would.
        if ((input.Msg == WM_LBUTTONDOWN || input.Msg == WM_RBUTTONDOWN || input.Msg == WM_MBUTTONDOWN ||
             input.Msg == WM_LBUTTONDBLCLK || input.Msg == WM_RBUTTONDBLCLK || input.Msg == WM_MBUTTONDBLCLK) &&
            IsWindowEnabled(window))
            if (TShown* shown = Find(window))
                shown->Window->TakeKeyboard();
        PostMouseInput(input.Msg, input.Screen, input.Keys);
        return true;
    case TWindowInput::wiWheel: {
        HWND under = WindowFromPoint(input.Screen);
        for (int i = 0; under && i < std::abs(input.Lines); ++i)
            PostMessage(under, WM_VSCROLL, input.Lines < 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        return under != 0;
    }
    case TWindowInput::wiKey: PostKeyInput(input.Msg, input.Code, input.KeyData); return true;
    case TWindowInput::wiClose:
        // As the system menu's Close: a modal form takes it as Cancel.
        return PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    case TWindowInput::wiExpose:
        if (TShown* shown = Find(window))
            Present(*shown);
        return false;
    }
    return false;
}

TInputState TDisplay::PumpInput()
{
    bool anyShown = false;
    for (const auto& [handle, shown] : FShown)
        anyShown = anyShown || shown.Window->Shown();
    if (!anyShown)
        return TInputState::isExhausted;
    auto origin = [this](uint32_t id) -> std::optional<TPoint> {
        HWND window = HandleOf(id);
        if (!window)
            return std::nullopt;
        TRect r = GetWindowRect(window);
        return TPoint{r.Left, r.Top};
    };
    const TSdlLibrary& sdl = Sdl();
    bool delivered = false;
    SDL_Event event;
    // Wait briefly for the first event so that an idle loop does not spin. The display looks
    // for it itself, a millisecond at a time: SDL's own wait wakes itself by sending an event to
    // one of its windows over a second connection, and when that window has just gone the X
    // server's error surfaces only as the display closes, where Xlib's default handler ends
    // the process.
    bool any = sdl.PollEvent(&event);
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(10);
         !any && std::chrono::steady_clock::now() < until; any = sdl.PollEvent(&event))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (; any; any = sdl.PollEvent(&event)) {
        THeldInput held{static_cast<uint16_t>(sdl.GetModState()), sdl.GetMouseState(nullptr, nullptr)};
        for (const TWindowInput& input : TranslateSdlEvent(event, origin, held))
            delivered = Deliver(input) || delivered;
    }
    return delivered ? TInputState::isDelivered : TInputState::isIdle;
}

// The display on a real X server (Xvfb): a top-level window of the window system shown in
// an SDL window, clicked, typed into and dragged by its caption through xdotool.
#include "LoadedLibraries.h"
#include "tests/support/XvfbServer.h"

#include "platform/display/Display.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/WinUser.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace {

constexpr COLORREF Face = RGB(192, 192, 192), Caption = RGB(0, 0, 128);

// A window with a caption bar of 20 pixels that records its client input.
struct TCaptionedWindow : TWindowProcedure {
    HWND Handle = 0;
    std::vector<TMessage> Got;
    std::string Typed;

    void MainWndProc(TMessage& message) override
    {
        if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONUP)
            Got.push_back(message);
        if (message.Msg == WM_CHAR)
            Typed += static_cast<char>(message.WParam);
        message.Result = DefWindowProc(Handle, message);
    }

    static void Paint(HWND, std::vector<uint32_t>& pixels, int width, int height)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[size_t(y) * width + x] = y < 20 ? Caption : Face;
    }
};

class DisplayOnX : public testing::Test {
protected:
    void SetUp() override
    {
        if (!FServer.Running())
            GTEST_SKIP() << "no X server can be started here: " << FServer.Problem();
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    // Runs the message loop on the display's input until done() or 5 s pass.
    static bool LoopUntil(TDisplay& display, const std::function<bool()>& done)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            display.PumpInput();
            TMsg msg;
            while (PeekMessage(msg, true))
                DispatchMessage(msg);
        }
        return done();
    }

    TXvfbServer FServer;
};

TEST_F(DisplayOnX, ShowsAWindowAndTakesAPersonsInput)
{
    TDisplay display(&TCaptionedWindow::Paint);
    TCaptionedWindow w;
    TCreateParams params;
    params.Proc = &w;
    params.Style = WS_VISIBLE | WS_CAPTION;
    params.Bounds = Bounds(100, 80, 200, 120);
    params.Frame = TRect{0, 20, 0, 0};
    params.Text = "Caf\xE9";
    w.Handle = CreateWindowEx(params);
    SetFocus(w.Handle);
    TSdlWindow* sdl = display.WindowOf(w.Handle);
    ASSERT_NE(sdl, nullptr);

    // The picture reaches the screen.
    std::vector<uint32_t> shot;
    ASSERT_TRUE(LoopUntil(display, [&] {
        shot = FServer.Screenshot(Bounds(100, 80, 200, 120));
        return shot.size() == 200u * 120 && shot[5 * 200 + 5] == Caption && shot[60 * 200 + 100] == Face;
    })) << "the window's picture on the screen";
    // It went to the X server as it is: no GL driver was loaded for it, whose threads and
    // teardown would be most of what leaving a program costs.
    for (const char* gl : {"libGL.", "libGLX", "libEGL"})
        EXPECT_THAT(LoadedLibraries(), testing::Not(testing::Contains(testing::HasSubstr(gl)))) << gl;

    // A click lands at its client point.
    ASSERT_TRUE(FServer.XdoTool({"mousemove", "--sync", "150", "130", "click", "1"}));
    ASSERT_TRUE(LoopUntil(display, [&] { return w.Got.size() >= 2; }));
    EXPECT_EQ(w.Got[0].Msg, WM_LBUTTONDOWN);
    EXPECT_EQ(w.Got[0].LParam, MakeLong(50, 30)) << "client coordinates, below the caption";
    EXPECT_EQ(w.Got[1].Msg, WM_LBUTTONUP);

    ASSERT_TRUE(FServer.XdoTool({"type", "--delay", "20", "Hi!"}));
    EXPECT_TRUE(LoopUntil(display, [&] { return w.Typed == "Hi!"; })) << w.Typed;

    // Dragging the caption moves our window, and the desktop's window follows.
    ASSERT_TRUE(FServer.XdoTool({"mousemove", "--sync", "110", "90", "mousedown", "1"}));
    ASSERT_TRUE(FServer.XdoTool({"mousemove", "--sync", "150", "110"}));
    ASSERT_TRUE(FServer.XdoTool({"mousemove", "--sync", "170", "130", "mouseup", "1"}));
    EXPECT_TRUE(LoopUntil(display, [&] { return GetWindowRect(w.Handle) == Bounds(160, 120, 200, 120); }))
        << GetWindowRect(w.Handle).Left << "," << GetWindowRect(w.Handle).Top;
    LoopUntil(display, [&] {
        shot = FServer.Screenshot(Bounds(160, 120, 200, 120));
        return !shot.empty() && shot[5 * 200 + 5] == Caption;
    });
    EXPECT_EQ(shot.at(5 * 200 + 5), Caption) << "the picture moved along";

    // Hiding and destroying take the desktop's window away.
    ShowWindow(w.Handle, SW_HIDE);
    EXPECT_FALSE(sdl->Shown());
    DestroyWindow(w.Handle);
    EXPECT_EQ(display.WindowOf(w.Handle), nullptr);
    EXPECT_THROW(WaitMessage(), EInputExhausted) << "no window left for a person to use";
}

// Without a window manager nobody but the program gives a window the keyboard: the window
// that becomes active (the owner again, when a modal window goes) and the window a person
// presses take it, so that typing still reaches the windows once the one that had it is gone.
TEST_F(DisplayOnX, TheActiveWindowAndTheWindowPressedTakeTheKeyboard)
{
    TDisplay display(&TCaptionedWindow::Paint);
    auto make = [&](TCaptionedWindow& w, const char* title, TRect bounds) {
        TCreateParams params;
        params.Proc = &w;
        params.Style = WS_VISIBLE | WS_CAPTION;
        params.Bounds = bounds;
        params.Frame = TRect{0, 20, 0, 0};
        params.Text = title;
        w.Handle = CreateWindowEx(params);
    };
    auto typed = [&](TCaptionedWindow& w, const char* text) {
        w.Typed.clear();
        return FServer.XdoTool({"type", "--delay", "20", text}) && LoopUntil(display, [&] { return w.Typed == text; });
    };
    auto focused = [&](const char* title) {
        return LoopUntil(display, [&] { return FServer.FocusedWindowTitle() == title; });
    };
    TCaptionedWindow owner, modal, note;
    make(owner, "Owner", Bounds(100, 80, 200, 120));
    SetActiveWindow(owner.Handle);
    make(modal, "Modal", Bounds(400, 80, 200, 120));
    SetActiveWindow(modal.Handle);
    ASSERT_TRUE(focused("Modal"));
    EXPECT_TRUE(typed(modal, "m"));

    // The modal window goes, as a dialog is freed after it closed; its owner is active again.
    ShowWindow(modal.Handle, SW_HIDE);
    SetActiveWindow(owner.Handle);
    DestroyWindow(modal.Handle);
    EXPECT_TRUE(typed(owner, "o")) << "the owner got the keyboard back";

    // A window that took the desktop's keyboard as it showed, without becoming active, goes:
    // the person presses the active window to type into it again.
    make(note, "Note", Bounds(400, 80, 200, 120));
    ASSERT_TRUE(focused("Note"));
    DestroyWindow(note.Handle);
    ASSERT_EQ(GetActiveWindow(), owner.Handle);
    ASSERT_TRUE(FServer.XdoTool({"mousemove", "--sync", "150", "140", "click", "1"}));
    ASSERT_TRUE(LoopUntil(display, [&] { return owner.Got.size() >= 2; }));
    EXPECT_TRUE(typed(owner, "k")) << "the press gave the owner the keyboard";
}

} // namespace

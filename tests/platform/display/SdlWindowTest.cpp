// The SDL window on a real X server (Xvfb), driven through the window system by xdotool.
#include "tests/support/XvfbServer.h"

#include "platform/display/SdlInput.h"
#include "platform/display/SdlWindow.h"
#include "platform/win/Messages.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

namespace {

constexpr uint16_t ExposeMsg = 0xFFFF; // stands for the window's expose event

class SdlWindowOnX : public testing::Test {
protected:
    void SetUp() override
    {
        if (!FServer.Running())
            GTEST_SKIP() << "no X server can be started here: " << FServer.Problem();
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    // Pumps SDL until the translated input holds a message of that kind, or 5 s pass.
    std::vector<TWindowInput> InputUntil(uint32_t windowId, TPoint origin, uint16_t msg, size_t count = 1)
    {
        std::vector<TWindowInput> input;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        size_t seen = 0;
        while (seen < count && std::chrono::steady_clock::now() < deadline) {
            SDL_Event event;
            while (SDL_WaitEventTimeout(&event, 20)) {
                auto ours = [&](uint32_t id) { return id == windowId ? std::optional<TPoint>(origin) : std::nullopt; };
                for (const TWindowInput& i : TranslateSdlEvent(
                         event, ours, {uint16_t(SDL_GetModState()), SDL_GetMouseState(nullptr, nullptr)})) {
                    input.push_back(i);
                    seen += (i.Kind == TWindowInput::wiExpose ? ExposeMsg : i.Msg) == msg ? 1 : 0;
                }
            }
        }
        return input;
    }

    TXvfbServer FServer;
};

TEST_F(SdlWindowOnX, ShowsAPictureAndTakesAClickAndTypedText)
{
    const TRect bounds = Bounds(50, 40, 120, 80);
    TSdlWindow window("Caf\xE9", bounds);
    std::vector<uint32_t> picture(120 * 80, RGB(192, 192, 192));
    for (int y = 10; y < 30; ++y)
        for (int x = 20; x < 60; ++x)
            picture[y * 120 + x] = RGB(0, 0, 128);
    window.Show();
    InputUntil(window.Id(), {50, 40}, ExposeMsg); // mapped and shown
    window.Present(picture.data(), 120, 80, 120);

    std::vector<uint32_t> shot;
    for (int attempt = 0; attempt < 50 && shot != picture; ++attempt) {
        SDL_PumpEvents();
        SDL_Delay(20);
        shot = FServer.Screenshot(bounds);
    }
    ASSERT_EQ(shot.size(), picture.size());
    EXPECT_EQ(shot[0], RGB(192, 192, 192));
    EXPECT_EQ(shot[15 * 120 + 30], RGB(0, 0, 128));
    EXPECT_TRUE(shot == picture) << "the window shows exactly the picture";

    ASSERT_TRUE(FServer.XdoTool({"mousemove", "--sync", "80", "60", "click", "1"}));
    std::vector<TWindowInput> clicked = InputUntil(window.Id(), {50, 40}, WM_LBUTTONUP);
    auto down =
        std::find_if(clicked.begin(), clicked.end(), [](const TWindowInput& i) { return i.Msg == WM_LBUTTONDOWN; });
    ASSERT_NE(down, clicked.end());
    EXPECT_EQ(down->Screen, (TPoint{80, 60}));
    EXPECT_EQ(down->Keys, MK_LBUTTON);

    // Typed text arrives as Windows-1252 characters. xdotool types what the keyboard map
    // has; the rest of the text (é and Ω) comes through SDL's own event queue.
    ASSERT_TRUE(FServer.XdoTool({"type", "--delay", "30", "Ab"}));
    std::string typed;
    auto collect = [&](size_t count) {
        for (const TWindowInput& i : InputUntil(window.Id(), {50, 40}, WM_CHAR, count))
            if (i.Msg == WM_CHAR)
                typed += static_cast<char>(i.Code);
    };
    collect(2);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = window.Id();
    std::strcpy(text.text.text, "\xC3\xA9\xCE\xA9z");
    SDL_PushEvent(&text);
    collect(2);
    EXPECT_EQ(typed, "Ab\xE9z") << "what Windows-1252 lacks is dropped";
}

} // namespace

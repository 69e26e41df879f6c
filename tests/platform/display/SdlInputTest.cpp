/*
 * Feeds hand-built SDL events to TranslateSdlEvent and compares the window messages that come out,
 * so no display or real window is needed. Button, Key and Text each build a zeroed event and fill
 * in the fields that matter; Translate passes it on with a lookup from window id to screen corner
 * and with the modifiers and mouse buttons held. The answer is a list: empty when the event means
 * nothing to our windows, and two entries when a key press also yields a character. The tests
 * share no changing state and can run in any order.
 */
#include "platform/display/SdlInput.h"
#include "platform/win/Messages.h"
#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Not 0, the id a zeroed event carries, so an event whose window was never filled in is not taken
// for ours.
constexpr uint32_t OurWindow = 7;

// Our window 7 has its corner at (100, 50); SDL's other windows are not ours.
std::vector<TWindowInput> Translate(const SDL_Event& event, THeldInput held = {})
{
    return TranslateSdlEvent(
        event,
        [](uint32_t id) {
            return id == OurWindow ? std::optional<TPoint>(TPoint{100, 50}) : std::nullopt;
        },
        held);
}

SDL_Event Button(uint32_t type, uint8_t button, uint8_t clicks, uint32_t window = OurWindow)
{
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window;
    e.button.button = button;
    e.button.clicks = clicks;
    e.button.x = 10;
    e.button.y = 20;
    return e;
}

SDL_Event Key(uint32_t type, SDL_Keycode sym, uint16_t mod = 0)
{
    SDL_Event e{};
    e.type = type;
    e.key.windowID = OurWindow;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    // The scan code is the same whatever sym is, which lets the KeyData check below expect one
    // fixed value.
    e.key.keysym.scancode = SDL_SCANCODE_A;
    return e;
}

SDL_Event Text(const char* utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = OurWindow;
    // Copies at most one byte less than the array holds; the event was zeroed, so the text stays
    // terminated. Longer text would be cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

// Reduces the input to message and code pairs, so that one comparison covers their number, order
// and values.
std::vector<std::pair<uint16_t, uint16_t>> Keys(const std::vector<TWindowInput>& input)
{
    std::vector<std::pair<uint16_t, uint16_t>> keys;
    for (const TWindowInput& i : input)
        keys.emplace_back(i.Msg, i.Code);
    return keys;
}

TEST(SdlInput, MouseButtonsBecomeMessagesAtScreenPoints)
{
    struct Case {
        SDL_Event event;
        THeldInput held;
        uint16_t msg;
        uint16_t keys;
    };
    // Held is {modifiers, buttons}. A press counts its own button even when the held state lacks
    // it, and a release leaves it out: left up with left and right held reports only MK_RBUTTON.
    // The second click of a series is the double click; the third is a plain press again.
    const Case cases[] = {
        {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1), {KMOD_LSHIFT, 0}, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT},
        {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2), {}, WM_LBUTTONDBLCLK, MK_LBUTTON},
        {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3), {}, WM_LBUTTONDOWN, MK_LBUTTON},
        {Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1),
         {0, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK},
         WM_LBUTTONUP,
         MK_RBUTTON},
        {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1), {KMOD_RCTRL, 0}, WM_RBUTTONDOWN, MK_RBUTTON | MK_CONTROL},
        {Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 1), {}, WM_MBUTTONUP, 0},
    };
    for (const Case& c : cases) {
        std::vector<TWindowInput> input = Translate(c.event, c.held);
        ASSERT_EQ(input.size(), 1u);
        EXPECT_EQ(input[0].Kind, TWindowInput::wiMouse);
        EXPECT_EQ(input[0].Msg, c.msg);
        EXPECT_EQ(input[0].Screen, (TPoint{110, 70}));
        EXPECT_EQ(input[0].Keys, c.keys) << c.msg;
    }
    EXPECT_TRUE(Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1)).empty());
    EXPECT_TRUE(Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 99)).empty()) << "not our window";
}

TEST(SdlInput, MotionAndWheel)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // The fields are type, timestamp, window, mouse, button state, x, y and the relative motion.
    // No held buttons are passed, so MK_LBUTTON must come from the event's own state. The point is
    // 100 - 5 = 95 and 50 + 3 = 53.
    motion.motion = {SDL_MOUSEMOTION, 0, OurWindow, 0, SDL_BUTTON_LMASK, -5, 3, 0, 0};
    std::vector<TWindowInput> moved = Translate(motion);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].Msg, WM_MOUSEMOVE);
    EXPECT_EQ(moved[0].Screen, (TPoint{95, 53})) << "a captured drag may leave the window";
    EXPECT_EQ(moved[0].Keys, MK_LBUTTON);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = OurWindow;
    wheel.wheel.y = -1; // towards the user: down
    wheel.wheel.mouseX = 1;
    wheel.wheel.mouseY = 2;
    std::vector<TWindowInput> scrolled = Translate(wheel);
    ASSERT_EQ(scrolled.size(), 1u);
    EXPECT_EQ(scrolled[0].Kind, TWindowInput::wiWheel);
    EXPECT_EQ(scrolled[0].Lines, 3);
    EXPECT_EQ(scrolled[0].Screen, (TPoint{101, 52}));
    // A flipped wheel reports the opposite sign, so the same y of -1 that gave 3 lines now gives
    // -3.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(Translate(wheel).at(0).Lines, -3);
}

TEST(SdlInput, KeysBecomeVirtualKeysAndCharacters)
{
    using Msgs = std::vector<std::pair<uint16_t, uint16_t>>;
    EXPECT_EQ(Keys(Translate(Key(SDL_KEYDOWN, SDLK_RETURN))), (Msgs{{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, 13}}));
    EXPECT_EQ(Keys(Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE))), (Msgs{{WM_KEYDOWN, VK_ESCAPE}, {WM_CHAR, 27}}));
    EXPECT_EQ(Keys(Translate(Key(SDL_KEYDOWN, SDLK_BACKSPACE))), (Msgs{{WM_KEYDOWN, VK_BACK}, {WM_CHAR, 8}}));
    EXPECT_EQ(Keys(Translate(Key(SDL_KEYDOWN, SDLK_TAB, KMOD_LSHIFT))), (Msgs{{WM_KEYDOWN, VK_TAB}, {WM_CHAR, 9}}));
    EXPECT_EQ(Keys(Translate(Key(SDL_KEYDOWN, SDLK_a))), (Msgs{{WM_KEYDOWN, 'A'}}))
        << "letters type through text input";
    // Ctrl with a letter gives the letter's place in the alphabet, so C gives 3. With Alt, next,
    // both messages become their system kinds, and F10 is a system key even without Alt.
    EXPECT_EQ(Keys(Translate(Key(SDL_KEYDOWN, SDLK_c, KMOD_LCTRL))), (Msgs{{WM_KEYDOWN, 'C'}, {WM_CHAR, 3}}));
    EXPECT_EQ(Keys(Translate(Key(SDL_KEYDOWN, SDLK_n, KMOD_LALT))), (Msgs{{WM_SYSKEYDOWN, 'N'}, {WM_SYSCHAR, 'n'}}));
    EXPECT_EQ(Keys(Translate(Key(SDL_KEYDOWN, SDLK_F10))), (Msgs{{WM_SYSKEYDOWN, VK_F10}}));
    EXPECT_EQ(Keys(Translate(Key(SDL_KEYUP, SDLK_PAGEDOWN))), (Msgs{{WM_KEYUP, VK_NEXT}}));
    EXPECT_TRUE(Translate(Key(SDL_KEYDOWN, SDLK_APPLICATION)).empty());

    TWindowInput up = Translate(Key(SDL_KEYUP, SDLK_LEFT, KMOD_LALT)).at(0);
    EXPECT_EQ(up.Msg, WM_SYSKEYUP);
    // The low word is the repeat count, 1, and the scan code starts at bit 16. SDL_SCANCODE_A is
    // 4, so the whole value is 0xE0040001.
    EXPECT_EQ(static_cast<uint32_t>(up.KeyData), 0xE0000001u | (SDL_SCANCODE_A << 16))
        << "transition, previous state, Alt";
    SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_DOWN);
    // An auto-repeated press sets bit 30: the key was already down.
    repeat.key.repeat = 1;
    EXPECT_EQ(Translate(repeat).at(0).KeyData & (1 << 30), 1 << 30);
}

TEST(SdlInput, TypedTextBecomesWindows1252AndDropsTheRest)
{
    // Five characters go in and four come out: C3 A9 becomes E9, E2 82 AC becomes 80, and the
    // three bytes of the fourth character vanish together without ending the text.
    std::string typed;
    for (const TWindowInput& i : Translate(Text("a\xC3\xA9\xE2\x82\xAC\xE4\xB8\x80z"))) { // a é € 一 z
        EXPECT_EQ(i.Msg, WM_CHAR);
        typed += static_cast<char>(i.Code);
    }
    EXPECT_EQ(typed, "a\xE9\x80z");
    EXPECT_TRUE(Translate(Text("x"), {KMOD_LCTRL, 0}).empty()) << "a command key, not text";
    EXPECT_EQ(Translate(Text("@"), {KMOD_RALT, 0}).size(), 1u) << "AltGr types";
}

TEST(SdlInput, WindowEvents)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = OurWindow;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_EQ(Translate(e).at(0).Kind, TWindowInput::wiClose);
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    EXPECT_EQ(Translate(e).at(0).Kind, TWindowInput::wiExpose);
    // A move of the desktop's window yields no input at all.
    e.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_TRUE(Translate(e).empty());
}

} // namespace

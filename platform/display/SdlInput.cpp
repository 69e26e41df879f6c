/*
 * Turns one SDL event into a list of zero or more TWindowInput records, which TDisplay::Deliver
 * then posts. TranslateSdlEvent picks the case by event type, while the small functions before it
 * convert buttons, modifiers and key codes. Nothing is kept between calls: window corners come
 * from the origin callback, and the held keys and buttons from the caller. An event for a window
 * the callback does not know yields nothing. Characters come by two routes, control characters and
 * Alt letters from key presses, other text from SDL's text events.
 */
#include "platform/display/SdlInput.h"

#include "platform/win/CodePage.h"
#include "platform/win/Messages.h"
#include "platform/win/VirtualKeys.h"

namespace {

// Builds the MK_ flags from SDL's two masks; the left button with either Ctrl key gives MK_LBUTTON
// | MK_CONTROL.
uint16_t MouseKeys(uint16_t modifiers, uint32_t buttons)
{
    uint16_t keys = 0;
    if (buttons & SDL_BUTTON_LMASK)
        keys |= MK_LBUTTON;
    if (buttons & SDL_BUTTON_RMASK)
        keys |= MK_RBUTTON;
    if (buttons & SDL_BUTTON_MMASK)
        keys |= MK_MBUTTON;
    if (modifiers & KMOD_SHIFT)
        keys |= MK_SHIFT;
    if (modifiers & KMOD_CTRL)
        keys |= MK_CONTROL;
    return keys;
}

// The down message of a button; up is one more, double-click two more.
uint16_t ButtonDownMessage(uint8_t button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return WM_LBUTTONDOWN;
    case SDL_BUTTON_RIGHT: return WM_RBUTTONDOWN;
    case SDL_BUTTON_MIDDLE: return WM_MBUTTONDOWN;
    // 0 makes TranslateSdlEvent drop the event, as for a mouse's side buttons.
    default: return 0;
    }
}

// Lines, Code and KeyData stay 0 here; wheel and key callers fill them in afterwards.
TWindowInput Made(TWindowInput::TKind kind, uint32_t windowId, uint16_t msg = 0, TPoint screen = {}, uint16_t keys = 0)
{
    TWindowInput input;
    input.Kind = kind;
    input.WindowId = windowId;
    input.Msg = msg;
    input.Screen = screen;
    input.Keys = keys;
    return input;
}

} // namespace

uint16_t VirtualKeyOfSdlKey(SDL_Keycode key)
{
    // SDL's letter codes are the lowercase characters, virtual keys the uppercase ones: SDLK_c is
    // 2 past SDLK_a and gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<uint16_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<uint16_t>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<uint16_t>(VK_F1 + (key - SDLK_F1));
    // SDL numbers the keypad 1 to 9 in a row with 0 after 9, so the 0 key needs its own case
    // below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<uint16_t>(VK_NUMPAD1 + (key - SDLK_KP_1));
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDLK_SCROLLLOCK: return VK_SCROLL;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    // A key without a code, such as the comma, makes no key message, but its character still
    // arrives through SDL_TEXTINPUT.
    default: return 0;
    }
}

std::vector<TWindowInput> TranslateSdlEvent(const SDL_Event& event, const TWindowOrigin& origin, THeldInput held)
{
    std::vector<TWindowInput> input;
    auto at = [&](uint32_t windowId, int x, int y) -> std::optional<TPoint> {
        std::optional<TPoint> corner = origin(windowId);
        if (!corner)
            return std::nullopt;
        // SDL counts from the window's corner: (7, 9) in a window at (100, 50) becomes screen
        // point (107, 59).
        return TPoint{corner->X + x, corner->Y + y};
    };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (auto screen = at(event.motion.windowID, event.motion.x, event.motion.y))
            input.push_back(Made(TWindowInput::wiMouse, event.motion.windowID, WM_MOUSEMOVE, *screen,
                                 MouseKeys(held.Modifiers, event.motion.state)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        uint16_t down = ButtonDownMessage(b.button);
        auto screen = at(b.windowID, b.x, b.y);
        if (!down || !screen)
            break;
        bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
        // The held mask may already be ahead of this event, since later events can be waiting.
        // Setting or clearing the event's own button makes a press report it as down and a release
        // as up.
        uint32_t buttons = pressed ? held.Buttons | SDL_BUTTON(b.button) : held.Buttons & ~SDL_BUTTON(b.button);
        // SDL counts clicks in its double-click time; every second press is a double click.
        uint16_t msg = !pressed ? down + 1 : (b.clicks >= 2 && b.clicks % 2 == 0) ? down + 2 : down;
        // For presses counted 1, 2, 3, 4 the message is down, double-click, down, double-click; a
        // release ignores the count.
        input.push_back(Made(TWindowInput::wiMouse, b.windowID, msg, *screen, MouseKeys(held.Modifiers, buttons)));
        break;
    }
    case SDL_MOUSEWHEEL: {
        // Three lines a notch, as a wheel scrolls a list; up is negative, as scrolling up.
        int lines = -3 * event.wheel.y * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
        // One notch up (y = 1) gives -3 lines, or 3 when the direction is flipped. A purely
        // sideways turn has y = 0 and sends nothing.
        if (auto screen = at(event.wheel.windowID, event.wheel.mouseX, event.wheel.mouseY); screen && lines != 0) {
            TWindowInput wheel =
                Made(TWindowInput::wiWheel, event.wheel.windowID, 0, *screen, MouseKeys(held.Modifiers, held.Buttons));
            wheel.Lines = lines;
            input.push_back(wheel);
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_KeyboardEvent& k = event.key;
        uint16_t code = VirtualKeyOfSdlKey(k.keysym.sym);
        // The corner itself is not needed for a key; the call only checks that the window is
        // known.
        if (!code || !origin(k.windowID))
            break;
        bool pressed = event.type == SDL_KEYDOWN;
        bool alt = (k.keysym.mod & KMOD_ALT) != 0;
        // Repeat count 1, the scan code, Alt as context, previous state and transition.
        int32_t keyData = 1 | ((k.keysym.scancode & 0xFF) << 16) | (alt ? 1 << 29 : 0);
        // A release sets bits 30 and 31, previously down and now going up. The shift is done
        // unsigned because bit 31 is the sign bit of int32_t. A repeat sets bit 30 alone.
        if (!pressed)
            keyData |= int32_t(3u << 30);
        else if (k.repeat)
            keyData |= 1 << 30;
        // F10 and keys pressed with Alt are system keys, as the menu takes them.
        bool system = alt || code == VK_F10;
        uint16_t msg = pressed ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
        TWindowInput key = Made(TWindowInput::wiKey, k.windowID, msg);
        key.Code = code;
        key.KeyData = keyData;
        // The key message goes in ahead of its character, because TWinControl decides at the key
        // down whether to skip the WM_CHAR that follows.
        input.push_back(key);
        if (!pressed)
            break;
        // The same record is reused, so the character carries the KeyData of its key press.
        if (uint16_t c = ControlCharacterOfKey(code, k.keysym.mod & KMOD_CTRL, alt)) {
            key.Msg = WM_CHAR;
            key.Code = c;
            input.push_back(key);
        } else if (alt && !(k.keysym.mod & (KMOD_CTRL | KMOD_MODE)) && k.keysym.sym >= SDLK_a &&
                   k.keysym.sym <= SDLK_z) {
            // Alt with a letter types nothing; it is the character of an accelerator.
            key.Msg = WM_SYSCHAR;
            // The key symbol is the lowercase letter whether or not Shift is held, so Alt+F sends
            // 'f'.
            key.Code = static_cast<uint16_t>(k.keysym.sym);
            input.push_back(key);
        }
        break;
    }
    case SDL_TEXTINPUT:
        // With Ctrl or the left Alt held a key is a command, not text (AltGr still types).
        if (origin(event.text.windowID) && !(held.Modifiers & (KMOD_CTRL | KMOD_LALT)))
            for (char c : Utf8ToWindows1252Dropping(event.text.text)) {
                // One text event can hold several characters; each becomes its own WM_CHAR with
                // repeat count 1 and no scan code.
                TWindowInput typed = Made(TWindowInput::wiKey, event.text.windowID, WM_CHAR);
                // Without the unsigned cast a character above 127 could be sign-extended: 0xE9
                // would become 0xFFE9.
                typed.Code = static_cast<unsigned char>(c);
                typed.KeyData = 1;
                input.push_back(typed);
            }
        break;
    case SDL_WINDOWEVENT:
        // Only close and expose requests are passed on; other window events, such as moves and
        // focus changes, yield nothing.
        if (!origin(event.window.windowID))
            break;
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            input.push_back(Made(TWindowInput::wiClose, event.window.windowID));
        else if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
            input.push_back(Made(TWindowInput::wiExpose, event.window.windowID));
        break;
    default: break;
    }
    // An empty list is an ordinary result; the caller's loop then delivers nothing.
    return input;
}

// A person's input as SDL reports it, turned into what the window system takes from a
// keyboard and a mouse: mouse messages at screen points with their MK_ flags, key messages
// with virtual-key codes, and characters in Windows-1252.
#pragma once

#include "platform/rtl/Export.h"
#include "platform/win/WinTypes.h"

#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

struct TWindowInput {
    enum TKind : uint8_t {
        wiMouse,  // Msg at Screen with Keys
        wiWheel,  // Lines to scroll (negative: up) at Screen
        wiKey,    // Msg (WM_KEYDOWN, WM_CHAR ...) with Code and KeyData
        wiClose,  // the desktop asks to close the window
        wiExpose, // the window's picture was lost and must be shown again
    } Kind = wiMouse;
    uint32_t WindowId = 0;
    uint16_t Msg = 0;
    TPoint Screen;
    uint16_t Keys = 0;
    int Lines = 0;
    uint16_t Code = 0;
    int32_t KeyData = 0;
};

// Where the window with this SDL id has its top-left corner on our screen; nothing for a
// window that is not ours.
using TWindowOrigin = std::function<std::optional<TPoint>(uint32_t windowId)>;

// What is held while an event comes: SDL's modifier state and mouse button mask. Key and
// motion events carry their own; button and wheel events take it from here.
struct THeldInput {
    uint16_t Modifiers = 0; // KMOD_ flags
    uint32_t Buttons = 0;   // SDL_BUTTON() masks
};

// The input an event makes (none for events that carry nothing for our windows).
TAMRIX_PLATFORM_EXPORT std::vector<TWindowInput> TranslateSdlEvent(const SDL_Event& event, const TWindowOrigin& origin,
                                                                   THeldInput held);

// The virtual-key code of an SDL key; 0 for keys that have none.
uint16_t VirtualKeyOfSdlKey(SDL_Keycode key);

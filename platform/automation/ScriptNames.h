// The names scripts give to keys, mouse buttons, message-box buttons and hit-test codes.
#pragma once

#include "platform/controls/Controls.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Enter, Esc, Tab, Space, Up, Down, Left, Right, Home, End, PageUp, PageDown, Backspace,
// Delete, F1 to F12, and the letters and digits; case-insensitive.
std::optional<uint16_t> VirtualKeyOfName(std::string_view name);
// "left", "right", "middle".
std::optional<TMouseButton> MouseButtonOfName(std::string_view name);
// HTCLIENT, HTCAPTION ... HTBOTTOMRIGHT (case-insensitive), or a number.
std::optional<int16_t> HitTestCodeOfName(std::string_view name);
// "HTCAPTION", or the number when the code has no name.
std::string HitTestCodeName(int code);
// The modal result that a message box's button of that name gives (OK, Cancel, Yes,
// No, Abort, Retry, Ignore; case-insensitive).
std::optional<int> ModalResultOfButtonName(std::string_view name);

/*
 * Supplies the fixed wording of the control-style flags and the small name helpers the generator
 * relies on. A new description copies the flag table by position, so it starts with the standard
 * flags, all unchecked. The helpers keep no state and know ASCII letters alone: an accented letter
 * is neither upper-cased nor taken as a first letter.
 */
#include "generator/ComponentDescription.h"

// Position matters: the constructor copies entry i to StyleFlags[i], and the unit's control-style
// list names its checked flags in this order.
const std::array<StyleFlagText, StyleFlagCount> StandardStyleFlags = {{
    {"csAcceptsControls", "The control becomes the parent of any controls dropped on it at design time."},
    {"csCaptureMouse", "The control captures mouse events."},
    {"csDesignInteractive",
     "The control maps right mouse-button clicks at design time into left-button clicks to manipulate the control."},
    {"csClickEvents", "The control can receive and respond to mouse clicks."},
    {"csFramed", "The control has a frame."},
    {"csSetCaption",
     "The control should change its caption to match the Name property if the caption has not been explicitly set "
     "to something else."},
    {"csOpaque", "The control hides any items behind it, making it unnecessary to draw them."},
    {"csDoubleClicks",
     "The control can receive and respond to double-click messages. Otherwise, map double-clicks into clicks."},
    {"csFixedWidth", "The width of the control does not vary."},
    {"csFixedHeight", "The height of the control does not vary."},
}};

ComponentDescription::ComponentDescription()
{
    for (int i = 0; i < StyleFlagCount; ++i) {
        StyleFlags[i].Name = StandardStyleFlags[i].Name;
        StyleFlags[i].Description = StandardStyleFlags[i].Description;
    }
}

std::string StripChar(char ch, std::string_view s)
{
    std::string result;
    result.reserve(s.size());
    for (char c : s)
        if (c != ch)
            result += c;
    return result;
}

std::string UpperCaseName(std::string_view s)
{
    std::string result(s);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

// The name is tested as it stands, so " Edit" gives false until StripChar has taken out the blank.
bool StartsWithLetter(std::string_view s)
{
    if (s.empty())
        return false;
    char first = UpperCaseName(s.substr(0, 1))[0];
    return first >= 'A' && first <= 'Z';
}

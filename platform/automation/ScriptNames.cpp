/*
 * Translates the words of a script into key codes, mouse buttons, hit-test codes and modal
 * results. Three tables share one case-insensitive lookup; keys and hit-test codes fall back to a
 * computed value when their table has no match, while mouse buttons are compared directly and with
 * case. An unknown name gives nullopt, leaving the wording of the error to the caller.
 */
#include "platform/automation/ScriptNames.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win/Messages.h"
#include "platform/win/VirtualKeys.h"

#include <utility>

namespace {

constexpr std::pair<std::string_view, uint16_t> KeyNames[] = {
    {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE},    {"Tab", VK_TAB},        {"Space", VK_SPACE},   {"Up", VK_UP},
    {"Down", VK_DOWN},    {"Left", VK_LEFT},     {"Right", VK_RIGHT},    {"Home", VK_HOME},     {"End", VK_END},
    {"PageUp", VK_PRIOR}, {"PageDown", VK_NEXT}, {"Backspace", VK_BACK}, {"Delete", VK_DELETE},
};

constexpr std::pair<std::string_view, int16_t> HitTestNames[] = {
    {"HTERROR", HTERROR},
    {"HTTRANSPARENT", HTTRANSPARENT},
    {"HTNOWHERE", HTNOWHERE},
    {"HTCLIENT", HTCLIENT},
    {"HTCAPTION", HTCAPTION},
    {"HTSYSMENU", HTSYSMENU},
    {"HTSIZE", HTSIZE},
    {"HTMENU", HTMENU},
    {"HTHSCROLL", HTHSCROLL},
    {"HTVSCROLL", HTVSCROLL},
    {"HTMINBUTTON", HTMINBUTTON},
    {"HTMAXBUTTON", HTMAXBUTTON},
    {"HTLEFT", HTLEFT},
    {"HTRIGHT", HTRIGHT},
    {"HTTOP", HTTOP},
    {"HTTOPLEFT", HTTOPLEFT},
    {"HTTOPRIGHT", HTTOPRIGHT},
    {"HTBOTTOM", HTBOTTOM},
    {"HTBOTTOMLEFT", HTBOTTOMLEFT},
    {"HTBOTTOMRIGHT", HTBOTTOMRIGHT},
    {"HTBORDER", HTBORDER},
};

// The modal results of the message box's buttons (mrOk = IDOK = 1 ... mrNo = IDNO = 7).
constexpr std::pair<std::string_view, int> ButtonNames[] = {
    {"OK", 1}, {"Cancel", 2}, {"Abort", 3}, {"Retry", 4}, {"Ignore", 5}, {"Yes", 6}, {"No", 7},
};

// The table's length is deduced from the array, so rows can be added without changing a count.
template <typename T, size_t N>
std::optional<T> Lookup(const std::pair<std::string_view, T> (&table)[N], std::string_view name)
{
    for (const auto& [n, value] : table)
        if (SameText(n, name))
            return value;
    return std::nullopt;
}

} // namespace

std::optional<uint16_t> VirtualKeyOfName(std::string_view name)
{
    if (auto key = Lookup(KeyNames, name))
        return key;
    if (name.size() == 1) {
        char c = UpCase(name[0]);
        // Windows virtual-key codes of letters and digits equal their uppercase ASCII codes: "a"
        // gives 65.
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return static_cast<uint16_t>(c);
    }
    if (name.size() >= 2 && name.size() <= 3 && UpCase(name[0]) == 'F') {
        int n = StrToIntDef(name.substr(1), 0);
        // F5 gives VK_F1 + 4. The default of 0 rejects text that is not a number, and the test for
        // '0' rejects F05.
        if (n >= 1 && n <= 12 && name[1] != '0')
            return static_cast<uint16_t>(VK_F1 + n - 1);
    }
    return std::nullopt;
}

std::optional<TMouseButton> MouseButtonOfName(std::string_view name)
{
    if (name == "left")
        return mbLeft;
    if (name == "right")
        return mbRight;
    if (name == "middle")
        return mbMiddle;
    return std::nullopt;
}

std::optional<int16_t> HitTestCodeOfName(std::string_view name)
{
    if (auto code = Lookup(HitTestNames, name))
        return code;
    // INT32_MIN lies below the accepted range, so text that is not a number fails the same test as
    // a code out of range.
    int32_t number = StrToIntDef(name, INT32_MIN);
    if (number >= HTERROR && number <= HTBORDER)
        return static_cast<int16_t>(number);
    return std::nullopt;
}

std::string HitTestCodeName(int code)
{
    for (const auto& [n, value] : HitTestNames)
        if (value == code)
            return std::string(n);
    return IntToStr(code);
}

std::optional<int> ModalResultOfButtonName(std::string_view name) { return Lookup(ButtonNames, name); }

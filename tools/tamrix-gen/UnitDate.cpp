/*
 * Reads a date of fixed layout by checking its shape, then its digits, then the calendar.
 */
#include "tools/tamrix-gen/UnitDate.h"

#include <charconv>

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table.
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

bool Digits(std::string_view text, int& value)
{
    // from_chars would take a leading minus sign, so each character is checked first.
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

} // namespace

std::optional<TDateParts> ParseIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    TDateParts date{};
    if (!Digits(text.substr(0, 4), date.Year) || !Digits(text.substr(5, 2), date.Month) ||
        !Digits(text.substr(8, 2), date.Day))
        return std::nullopt;
    // The month's range is tested before DaysInMonth is called. For 1996-02-30 that gives 29, and
    // the date is refused.
    if (date.Year < 1 || date.Month < 1 || date.Month > 12 || date.Day < 1 ||
        date.Day > DaysInMonth(date.Year, date.Month))
        return std::nullopt;
    return date;
}

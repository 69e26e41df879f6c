/*
 * Turns dates into text by the short-date picture that win.ini holds. DateToStr fetches the
 * picture anew on each call and hands it to FormatShortDate, which walks it from left to right.
 * CurrentDate supplies the date, either from an environment variable through CivilFromDays or from
 * the local clock.
 */
#include "platform/win/International.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win/Profile.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>

std::string ShortDateFormat()
{
    char buffer[256];
    int16_t length = GetProfileString("intl", "sShortDate", "M/d/yy", buffer, sizeof buffer);
    // An empty setting names no format either.
    return length > 0 ? std::string(buffer, size_t(length)) : std::string("M/d/yy");
}

// The sign stands outside the width: -5 at width 2 gives "-05".
static std::string Padded(int value, size_t width)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// The letter must be given in upper case, since only the text is upper-cased before comparing.
static bool MatchesRun(std::string_view rest, char letter, size_t count)
{
    if (rest.size() < count)
        return false;
    for (size_t i = 0; i < count; ++i)
        if (UpCase(rest[i]) != letter)
            return false;
    return true;
}

std::string FormatShortDate(std::string_view format, int year, int month, int day)
{
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        std::string_view rest = format.substr(i);
        // Longer runs are tried first: with the two-letter test ahead, "yyyy" would print 1996 as
        // "9696".
        if (MatchesRun(rest, 'Y', 4)) {
            out += Padded(year, 4);
            i += 4;
        } else if (MatchesRun(rest, 'Y', 2)) {
            // The second remainder keeps the result in 0 to 99 for negative years too: -5 gives
            // 95.
            out += Padded(((year % 100) + 100) % 100, 2);
            i += 2;
        } else if (MatchesRun(rest, 'M', 2) || MatchesRun(rest, 'D', 2)) {
            out += Padded(UpCase(rest[0]) == 'M' ? month : day, 2);
            i += 2;
        } else if (MatchesRun(rest, 'M', 1) || MatchesRun(rest, 'D', 1)) {
            out += std::to_string(UpCase(rest[0]) == 'M' ? month : day);
            i += 1;
        } else {
            out += format[i++];
        }
    }
    return out;
}

// Days since 1970-01-01 to a civil date in the proleptic Gregorian calendar.
static TDateParts CivilFromDays(int64_t days)
{
    // Counts from 1 March of year 0, so that a leap day ends its year. Day 0 becomes 719468: era
    // 4, day 135080 of the era, year 369 of it, day 306 of that year, mp 10, hence 1 January and
    // 1600 + 369 + 1 = 1970.
    days += 719468;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    int64_t dayOfEra = days - era * 146097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t mp = (5 * dayOfYear + 2) / 153;
    int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    int month = int(mp < 10 ? mp + 3 : mp - 9);
    int year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

static std::optional<int64_t> SourceDateEpoch()
{
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (!text || !*text)
        return std::nullopt;
    std::string_view s(text);
    int64_t seconds = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), seconds);
    // The number must fill the whole text: "12x" counts as unset and leaves CurrentDate with the
    // local clock.
    if (ec != std::errc() || end != s.data() + s.size() || seconds < 0)
        return std::nullopt;
    return seconds;
}

TDateParts CurrentDate()
{
    if (auto seconds = SourceDateEpoch())
        return CivilFromDays(*seconds / 86400);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string DateToStr(const TDateParts& date)
{
    return FormatShortDate(ShortDateFormat(), date.Year, date.Month, date.Day);
}

// The international settings of win.ini that the system reads: the short-date format.
#pragma once

#include "platform/rtl/Export.h"

#include <string>
#include <string_view>

// [intl] sShortDate of win.ini; "M/d/yy" when it names none.
TAMRIX_PLATFORM_EXPORT std::string ShortDateFormat();

// Formats a date by a short-date picture: d and dd (day), M and MM (month), yy and yyyy
// (year), letters in either case; everything else is copied as it stands.
// 14 March 1996 in "M/d/yy" is "3/14/96".
TAMRIX_PLATFORM_EXPORT std::string FormatShortDate(std::string_view format, int year, int month, int day);

struct TDateParts {
    int Year, Month, Day;
};

// The date in the user's short-date format (ShortDateFormat).
TAMRIX_PLATFORM_EXPORT std::string DateToStr(const TDateParts& date);

// Today: the UTC date of $SOURCE_DATE_EPOCH (seconds since 1970) when that holds a number,
// so that builds and tests can fix the date; the local date otherwise.
TAMRIX_PLATFORM_EXPORT TDateParts CurrentDate();

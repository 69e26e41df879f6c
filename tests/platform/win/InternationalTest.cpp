/*
 * Checks the formatting of short dates, where their format comes from and how the current date is
 * chosen. The format is read from WIN.INI in a temporary settings directory, and the date from
 * SOURCE_DATE_EPOCH or else the clock.
 */
#include "platform/win/International.h"
#include "platform/win/Profile.h"

#include "tests/support/TempSettingsDir.h"

#include <gtest/gtest.h>

TEST(International, FormatsShortDates)
{
    struct Case {
        const char *Format, *Expected;
        int Year, Month, Day;
    } cases[] = {
        {"M/d/yy", "3/14/96", 1996, 3, 14},
        {"m/d/yy", "3/14/96", 1996, 3, 14},
        {"MM/dd/yyyy", "03/04/1996", 1996, 3, 4},
        {"DD.MM.YYYY", "04.03.1996", 1996, 3, 4},
        {"yy-M-d", "05-12-1", 2005, 12, 1},
        {"d MMM yyy", "1 1212 05y", 2005, 12, 1}, // longest token first; a lone y is text
        {"[d]", "[31]", 2000, 1, 31},
        {"yy", "00", 2000, 1, 1},
        {"", "", 1996, 3, 14},
    };
    // For "d MMM yyy" on 1 December 2005, d gives 1, MMM splits into MM and M and gives 12 twice,
    // and yyy splits into yy, giving 05, and a y that is copied.
    for (const Case& c : cases)
        EXPECT_EQ(FormatShortDate(c.Format, c.Year, c.Month, c.Day), c.Expected) << c.Format;
}

TEST(International, ShortDateFormatComesFromWinIni)
{
    TempSettingsDir dir;
    EXPECT_EQ(ShortDateFormat(), "M/d/yy");
    dir.Write("WIN.INI", "[intl]\r\nsShortDate=dd.MM.yyyy\r\n");
    EXPECT_EQ(ShortDateFormat(), "dd.MM.yyyy");
    dir.Write("WIN.INI", "[intl]\r\nsShortDate=\r\n");
    // A key that is present but empty counts as unset and gives the default.
    EXPECT_EQ(ShortDateFormat(), "M/d/yy");
}

TEST(International, CurrentDateHonoursSourceDateEpoch)
{
    struct Case {
        const char* Epoch;
        int Year, Month, Day;
    } cases[] = {
        {"0", 1970, 1, 1},          {"826761599", 1996, 3, 13}, // the last second of a day stays on that day
        {"826761600", 1996, 3, 14}, {"951782400", 2000, 2, 29}, {"4102444800", 2100, 1, 1},
    };
    for (const Case& c : cases) {
        ::setenv("SOURCE_DATE_EPOCH", c.Epoch, 1);
        // Days change at midnight UTC: 826761600 is exactly 9569 days of 86400 seconds, so one
        // second less is still the 13th.
        TDateParts date = CurrentDate();
        EXPECT_EQ(date.Year, c.Year) << c.Epoch;
        EXPECT_EQ(date.Month, c.Month) << c.Epoch;
        EXPECT_EQ(date.Day, c.Day) << c.Epoch;
    }

    ::unsetenv("SOURCE_DATE_EPOCH");
    // Taken with the variable unset, this is what each malformed value must fall back to,
    // including a negative number and one too large for 64 bits.
    TDateParts local = CurrentDate();
    for (const char* malformed : {"", "12x", "-5", "soon", "99999999999999999999999"}) {
        ::setenv("SOURCE_DATE_EPOCH", malformed, 1);
        TDateParts date = CurrentDate();
        EXPECT_EQ(date.Year, local.Year) << malformed;
        EXPECT_EQ(date.Month, local.Month) << malformed;
    }
    ::unsetenv("SOURCE_DATE_EPOCH");
}

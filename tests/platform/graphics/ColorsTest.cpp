/*
 * Checks how colour values turn into pixel colours and text. Negative values name entries of the
 * system scheme, which SetSysColors can change while the program runs, and other values carry the
 * colour in their low three bytes.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Colors.h"
#include "platform/rtl/SysUtils.h"

TEST(Colors, SystemColoursResolveThroughTheCurrentScheme)
{
    // The value is minus the scheme index minus one, so index 15 gives -16.
    EXPECT_EQ(clWindowFrame, -7);
    EXPECT_EQ(clBtnFace, -16);
    EXPECT_EQ(clBtnShadow, -17);
    EXPECT_EQ(clBtnHighlight, -21);
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(192, 192, 192));
    EXPECT_EQ(ColorToRGB(clBtnShadow), RGB(128, 128, 128));
    EXPECT_EQ(ColorToRGB(clBtnHighlight), RGB(255, 255, 255));
    EXPECT_EQ(ColorToRGB(clWindowFrame), RGB(0, 0, 0));
    EXPECT_EQ(ColorToRGB(clHighlight), RGB(0, 0, 128));
    // An index past the end of the scheme resolves to black.
    EXPECT_EQ(ColorToRGB(SysColor(COLOR_ENDCOLORS + 1)), 0u);

    int index = COLOR_BTNFACE;
    COLORREF teal = RGB(0, 128, 128);
    ASSERT_TRUE(SetSysColors(1, &index, &teal));
    EXPECT_EQ(ColorToRGB(clBtnFace), teal);
    COLORREF grey = RGB(192, 192, 192);
    // The scheme is shared by the whole process, so the grey goes back for the tests that follow.
    SetSysColors(1, &index, &grey);

    int outside = 99;
    EXPECT_FALSE(SetSysColors(1, &outside, &teal));
}

TEST(Colors, PlainColoursKeepRedInTheLowByte)
{
    EXPECT_EQ(ColorToRGB(clRed), RGB(255, 0, 0));
    // 4227072 is 0x408000: blue 0x40, green 0x80 and red 0.
    EXPECT_EQ(ColorToRGB(4227072), RGB(0, 128, 64));
    // Bits above the colour (palette flags) do not reach the pixels.
    EXPECT_EQ(ColorToRGB(0x020000FF), RGB(255, 0, 0));
}

TEST(Colors, IdentifiersAndNumbers)
{
    struct Case {
        const char* Text;
        TColor Color;
        const char* Printed;
    };
    // Parsing ignores case and accepts aliases, but printing picks one name per colour, so
    // clLtGray comes back as clSilver. Values without a name print as eight hex digits.
    const Case cases[] = {
        {"clBtnFace", clBtnFace, "clBtnFace"}, {"CLWINDOWFRAME", clWindowFrame, "clWindowFrame"},
        {"clLtGray", clSilver, "clSilver"},    {"clWhite", 0xFFFFFF, "clWhite"},
        {"4227072", 4227072, "$00408000"},     {"$00408000", 4227072, "$00408000"},
        {"-16", clBtnFace, "clBtnFace"},       {"$80000005", TColor(0x80000005u), "$80000005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(StringToColor(c.Text), c.Color);
        EXPECT_EQ(ColorToString(c.Color), c.Printed);
    }
    // The last entry is a well-formed number that does not fit in 32 bits.
    for (const char* bad : {"", "clNothing", "12x", "$", "-", "99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StringToColor(bad), EConvertError);
    }
}

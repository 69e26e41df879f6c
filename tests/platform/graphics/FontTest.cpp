/*
 * Checks the default values, conversions and change notifications of fonts, pens and brushes. The
 * setters compare with the current value, so OnChange fires for real changes alone, and Assign
 * copies the settings as a single change between objects of the same kind.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Graphics.h"
#include "platform/rtl/SysUtils.h"

TEST(Font, SizeAndHeightFollowTheSignRuleAt96PixelsPerInch)
{
    struct Case {
        int Size;
        int Height;
    };
    // Height is the size times 96 / 72, rounded and negated: 14 gives 18.67 and so -19. Going
    // back, 13 gives 9.75, which rounds to 10.
    for (Case c : {Case{10, -13}, Case{8, -11}, Case{12, -16}, Case{18, -24}, Case{14, -19}, Case{0, 0}}) {
        SCOPED_TRACE(c.Size);
        TFont font;
        font.SetSize(c.Size);
        EXPECT_EQ(font.Height(), c.Height);
        EXPECT_EQ(font.Size(), c.Size);
    }
    TFont cell;
    cell.SetHeight(16); // a cell height gives a negative size
    EXPECT_EQ(cell.Size(), -12);
}

TEST(Font, DefaultsAndNameRules)
{
    TFont font;
    EXPECT_EQ(font.Name(), "System");
    EXPECT_EQ(font.Height(), -13);
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_TRUE(font.Style().Empty());
    EXPECT_EQ(font.Pitch(), fpDefault);
    // An empty name leaves the font at System.
    font.SetName("");
    EXPECT_EQ(font.Name(), "System");
    // Longer names are cut to 31 characters.
    font.SetName(std::string(40, 'A'));
    EXPECT_EQ(font.Name(), std::string(31, 'A'));
}

TEST(Font, EachRealChangeIsNotifiedOnce)
{
    TFont font;
    int changes = 0;
    font.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &font);
        ++changes;
    };
    font.SetColor(clWindowText);
    font.SetHeight(-13);
    // Size 10 is the height of -13 that the font already has, so this is no change either.
    font.SetSize(10);
    font.SetName("System");
    font.SetStyle({});
    font.SetPitch(fpDefault);
    EXPECT_EQ(changes, 0);
    font.SetColor(clBlue);
    font.SetSize(18);
    font.SetStyle({fsBold, fsItalic});
    font.SetName("Arial");
    font.SetPitch(fpVariable);
    EXPECT_EQ(changes, 5);

    TFont label;
    label.Assign(&font);
    EXPECT_EQ(label.Name(), "Arial");
    EXPECT_EQ(label.Height(), -24);
    EXPECT_EQ(label.Color(), clBlue);
    EXPECT_EQ(label.Style(), (TFontStyles{fsItalic, fsBold}));
    EXPECT_EQ(label.Pitch(), fpVariable);
    // Both fonts are equal at this point, so assigning back is silent until the height differs.
    changes = 0;
    font.Assign(&label);
    EXPECT_EQ(changes, 0);
    label.SetHeight(-9);
    font.Assign(&label);
    EXPECT_EQ(changes, 1);
    TPen pen;
    EXPECT_THROW(font.Assign(&pen), EConvertError);
}

TEST(PenAndBrush, DefaultsAndAssign)
{
    TPen pen;
    EXPECT_EQ(pen.Color(), clBlack);
    EXPECT_EQ(pen.Style(), psSolid);
    EXPECT_EQ(pen.Width(), 1);
    TBrush brush;
    EXPECT_EQ(brush.Color(), clWhite);
    EXPECT_EQ(brush.Style(), bsSolid);

    int changes = 0;
    brush.OnChange = [&](TObject*) { ++changes; };
    brush.SetStyle(bsClear);
    // The colour is the same as before, but the style changes, so this counts. The repeated call
    // below changes nothing, which leaves two notifications.
    brush.SetColor(clWhite); // a colour makes a clear brush solid again
    EXPECT_EQ(brush.Style(), bsSolid);
    brush.SetColor(clWhite);
    EXPECT_EQ(changes, 2);

    TPen other;
    other.SetColor(clBtnShadow);
    other.SetStyle(psDot);
    other.SetWidth(3);
    pen.Assign(&other);
    EXPECT_EQ(pen.Color(), clBtnShadow);
    EXPECT_EQ(pen.Style(), psDot);
    EXPECT_EQ(pen.Width(), 3);
    // A brush is no source for a pen, although both have a colour and a style.
    EXPECT_THROW(pen.Assign(&brush), EConvertError);
}

/*
 * Checks how panels and bevels paint and how a panel lays out its children, by taking a snapshot
 * of a control and comparing single pixels with the system colours. Controls are given small fixed
 * sizes so that each expected coordinate follows from the widths of the borders. The panel tests
 * change properties between checks, so their order matters, while the bevel test makes a new
 * control for each case.
 */
#include "ControlTesting.h"

#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Forms.h"

#include <gtest/gtest.h>

namespace {

// Resolved to plain RGB values, since that is what a bitmap's pixels hold.
const TColor Light = ColorToRGB(clBtnHighlight), Dark = ColorToRGB(clBtnShadow), Face = ColorToRGB(clBtnFace);

TEST(Panel, PaintsOuterBevelBorderAndInnerBevelAndAlignsChildrenInsideThem)
{
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 60, 40);
    panel.SetBevelWidth(2);
    panel.SetBorderWidth(3);
    panel.SetBevelInner(bvLowered);
    auto bitmap = Snapshot(panel);
    // Raised outer bevel two pixels wide, three pixels of face, lowered inner bevel.
    EXPECT_EQ(PixelAt(*bitmap, 0, 10), Light);
    EXPECT_EQ(PixelAt(*bitmap, 1, 10), Light);
    EXPECT_EQ(PixelAt(*bitmap, 59, 10), Dark);
    EXPECT_EQ(PixelAt(*bitmap, 2, 10), Face);
    EXPECT_EQ(PixelAt(*bitmap, 4, 10), Face);
    EXPECT_EQ(PixelAt(*bitmap, 5, 10), Dark);
    EXPECT_EQ(PixelAt(*bitmap, 6, 10), Dark);
    // The right side mirrors the left: 2 + 3 + 2 pixels in from 60 puts the inner bevel's first
    // column at 53.
    EXPECT_EQ(PixelAt(*bitmap, 53, 10), Light);
    EXPECT_EQ(PixelAt(*bitmap, 55, 10), Face);

    auto* child = new TPanel(&panel);
    child->SetParent(&panel);
    child->SetAlign(alClient);
    // The inset is 2 + 3 + 2 = 7 on each side, giving 60 - 7 = 53 and 40 - 7 = 33. Without the
    // inner bevel it falls to 5, and the child must follow without being aligned again by hand.
    EXPECT_EQ(child->BoundsRect(), (TRect{7, 7, 53, 33}));
    panel.SetBevelInner(bvNone);
    EXPECT_EQ(child->BoundsRect(), (TRect{5, 5, 55, 35}));
}

TEST(Panel, CentresItsCaptionAndKeepsItsCaptionApartFromItsName)
{
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetName("Panel1");
    EXPECT_EQ(panel->Caption(), "Panel1");
    panel->SetCaption("Hi");
    panel->SetBounds(0, 0, 80, 30);
    panel->Font()->SetColor(clBlack);
    auto bitmap = Snapshot(*panel);
    // Starting values outside the scanned range make the first ink pixel set both ends, and
    // inkRight stays -1 when there is none.
    int inkLeft = 80, inkRight = -1;
    for (int x = 0; x < 80; ++x)
        for (int y = 5; y < 25; ++y)
            if (PixelAt(*bitmap, x, y) == clBlack) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    ASSERT_GE(inkRight, 0);
    EXPECT_NEAR((inkLeft + inkRight) / 2, 40, 4);
    // Ink spread over the whole width would also average to the centre, so the left end is checked
    // as well.
    EXPECT_GT(inkLeft, 25);
}

TEST(Panel, ABorderStyleSingleFramesTheWindowInBlack)
{
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetBounds(0, 0, 40, 20);
    panel->SetParent(&form);
    panel->SetBorderStyle(bsSingle);
    // The border takes one pixel on each side: 40 - 2 = 38. The bevel then starts at column 1.
    EXPECT_EQ(panel->ClientWidth(), 38);
    auto bitmap = Snapshot(*panel);
    EXPECT_EQ(PixelAt(*bitmap, 0, 0), ColorToRGB(clWindowFrame));
    EXPECT_EQ(PixelAt(*bitmap, 39, 19), ColorToRGB(clWindowFrame));
    EXPECT_EQ(PixelAt(*bitmap, 1, 5), Light);
}

// A lowered frame is two nested one-pixel rectangles, dark at columns 0 and 18 and light at 1 and
// 19. A box has one edge per side, and raising it swaps the colours.
TEST(Bevel, DrawsEachShapeInTheColoursOfItsStyle)
{
    struct Case {
        TBevelShape Shape;
        TBevelStyle Style;
        int X, Y;
        TColor Expected;
    };
    // 20 x 10 bevels over white.
    const Case cases[] = {
        {bsBox, bsLowered, 0, 5, Dark},        {bsBox, bsLowered, 19, 5, Light},
        {bsBox, bsRaised, 0, 5, Light},        {bsBox, bsLowered, 10, 5, clWhite},
        {bsFrame, bsLowered, 0, 5, Dark},      {bsFrame, bsLowered, 1, 5, Light},
        {bsFrame, bsLowered, 18, 5, Dark},     {bsFrame, bsLowered, 19, 5, Light},
        {bsTopLine, bsLowered, 5, 0, Dark},    {bsTopLine, bsLowered, 5, 1, Light},
        {bsTopLine, bsLowered, 5, 9, clWhite}, {bsBottomLine, bsRaised, 5, 8, Light},
        {bsBottomLine, bsRaised, 5, 9, Dark},  {bsLeftLine, bsLowered, 1, 5, Light},
        {bsRightLine, bsLowered, 18, 5, Dark}, {bsRightLine, bsLowered, 0, 5, clWhite},
    };
    for (const Case& c : cases) {
        TBevel bevel(nullptr);
        bevel.SetBounds(0, 0, 20, 10);
        bevel.SetShape(c.Shape);
        bevel.SetStyle(c.Style);
        auto bitmap = Snapshot(bevel);
        EXPECT_EQ(PixelAt(*bitmap, c.X, c.Y), c.Expected)
            << "shape " << int(c.Shape) << " style " << int(c.Style) << " at " << c.X << "," << c.Y;
    }
}

} // namespace

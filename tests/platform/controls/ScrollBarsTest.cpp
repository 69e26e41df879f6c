#include "platform/controls/ScrollBars.h"
#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

namespace {

TEST(ScrollBar, PartsFollowTheThumbAndArrowsPointOutwards)
{
    const TRect bar{0, 0, 17, 100};
    // Arrows of 17, a thumb of 17, a track of 49 pixels: position 5 of 10 puts the thumb at 41.
    EXPECT_EQ(ScrollBarPartAt(bar, sbVertical, 5, 10, TPoint{8, 5}), spLineUp);
    EXPECT_EQ(ScrollBarPartAt(bar, sbVertical, 5, 10, TPoint{8, 30}), spPageUp);
    EXPECT_EQ(ScrollBarPartAt(bar, sbVertical, 5, 10, TPoint{8, 45}), spThumb);
    EXPECT_EQ(ScrollBarPartAt(bar, sbVertical, 5, 10, TPoint{8, 70}), spPageDown);
    EXPECT_EQ(ScrollBarPartAt(bar, sbVertical, 5, 10, TPoint{8, 95}), spLineDown);
    EXPECT_EQ(ScrollBarPartAt(bar, sbVertical, 5, 10, TPoint{20, 95}), spNone);
    EXPECT_EQ(ScrollPosition(spPageDown, 5, 10, 8), 10);
    EXPECT_EQ(ScrollPosition(spLineUp, 0, 10, 8), 0);

    TBitmap b;
    b.SetWidth(17);
    b.SetHeight(100);
    PaintScrollBar(b.Canvas(), bar, sbVertical, 0, 10);
    const TColor ink = ColorToRGB(clBtnText);
    // The up arrow's tip is its top row, the down arrow's its bottom row.
    EXPECT_EQ(b.Canvas()->Pixels(8, 6), ink);
    EXPECT_NE(b.Canvas()->Pixels(7, 6), ink);
    EXPECT_EQ(b.Canvas()->Pixels(5, 9), ink);
    EXPECT_EQ(b.Canvas()->Pixels(8, 83 + 10), ink);
    EXPECT_NE(b.Canvas()->Pixels(7, 83 + 10), ink);
}

} // namespace

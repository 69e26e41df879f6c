/*
 * Checks that the typed message views decode the fields of a raw message record, and that the
 * system metrics have fixed default values.
 */
#include "platform/win/Messages.h"
#include "platform/win/SystemMetrics.h"

#include <gtest/gtest.h>

TEST(Messages, TypedViewsReadTheRecord)
{
    TMessage size = MakeMessage(WM_SIZE, SIZE_MAXIMIZED, 640, 460);
    EXPECT_EQ(TWMSize{size}.SizeType(), SIZE_MAXIMIZED);
    EXPECT_EQ(TWMSize{size}.Width(), 640);
    EXPECT_EQ(TWMSize{size}.Height(), 460);

    // Coordinates are signed words: a point left of and above the screen stays negative.
    TMessage hit = MakeMessage(WM_NCHITTEST, 0, uint16_t(-3), uint16_t(-20));
    // The words arrive unsigned, -3 as 65533, and the view must turn them back. It refers to the
    // record and does not copy it, so the result set through it shows up in hit.
    TWMNCHitTest view{hit};
    EXPECT_EQ(view.XPos(), -3);
    EXPECT_EQ(view.YPos(), -20);
    view.SetResult(HTTRANSPARENT);
    EXPECT_EQ(hit.Result, -1);

    TMessage up = MakeMessage(WM_LBUTTONUP, MK_SHIFT, 12, 34);
    EXPECT_EQ(TWMLButtonUp{up}.Keys(), MK_SHIFT);
    EXPECT_EQ(TWMLButtonUp{up}.XPos(), 12);
    EXPECT_EQ(TWMLButtonUp{up}.YPos(), 34);
}

TEST(SystemMetrics, WindowsDefaults)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 20);
    EXPECT_EQ(GetSystemMetrics(-1), 0);
    // SM_CMETRICS is the count, one past the last index; an index outside the range on either side
    // answers 0.
    EXPECT_EQ(GetSystemMetrics(SM_CMETRICS), 0);
}

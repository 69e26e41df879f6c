// The listener's reset between tests. The binary runs whole, these tests in this order: the
// first leaves a shown window and a posted message behind, the second finds neither.
#include "platform/win/WinUser.h"

#include <gtest/gtest.h>

namespace {

struct TQuiet : TWindowProcedure {
    void MainWndProc(TMessage& message) override { message.Result = 0; }
} Procedure;

HWND LeftBehind = 0;

TEST(WindowSystemReset, AFirstTestLeavesAWindowAndAMessageBehind)
{
    TCreateParams params;
    params.Proc = &Procedure;
    params.Style = WS_VISIBLE;
    params.Bounds = TRect{0, 0, 100, 50};
    LeftBehind = CreateWindowEx(params);
    ASSERT_TRUE(IsWindowVisible(LeftBehind));
    ASSERT_TRUE(PostMessage(LeftBehind, WM_USER, 0, 0));
}

TEST(WindowSystemReset, TheNextTestFindsNeither)
{
    ASSERT_NE(LeftBehind, 0) << "run the binary whole, the first test before this one";
    EXPECT_FALSE(IsWindowVisible(LeftBehind));
    TMsg message;
    EXPECT_FALSE(PeekMessage(message, true));
}

} // namespace

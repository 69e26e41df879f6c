// Each test of a binary that links this meets the window system as a fresh process has it and
// leaves nothing in it for the next: every window, message, observer and input source is
// forgotten before the test's fixture is made and again once it is gone, whatever the test
// did or failed to clean up.
#include "platform/win/WinUserTesting.h"

#include <gtest/gtest.h>

namespace {

class TWindowSystemReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ResetWindowSystem(); }
    void OnTestEnd(const testing::TestInfo&) override { ResetWindowSystem(); }
};

// Installed while the program starts, before main() runs the tests; the listener list owns it.
[[maybe_unused]] const bool Installed =
    (testing::UnitTest::GetInstance()->listeners().Append(new TWindowSystemReset), true);

} // namespace

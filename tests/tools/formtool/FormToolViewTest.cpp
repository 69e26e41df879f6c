// formtool view in a real window, on an X server of the test's own without a window manager:
// Alt+F4 closes the form as the system menu's Close does, and the tool ends.
#include "tests/support/XvfbServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

namespace {

TEST(FormToolView, AltF4ClosesTheViewedForm)
{
    TXvfbServer server;
    if (!server.Running())
        GTEST_SKIP() << "no X server can be started here: " << server.Problem();
    const std::filesystem::path form =
        std::filesystem::temp_directory_path() / ("formtool-view-" + std::to_string(getpid()) + ".txt");
    std::ofstream(form) << "object Viewed: TForm\n  Caption = 'Viewed'\n  object Name1: TEdit\n    Left = 8\n"
                           "    Top = 8\n  end\nend\n";
    // The person waits for the window, presses Alt+F4 and sees the tool end. SDL loads the X11
    // libraries at run time and unloads them again, and what they keep for the process cannot
    // be told from a leak once they are gone: the tool runs without the leak checker here.
    const std::string command = "SDL_VIDEODRIVER=x11 LSAN_OPTIONS=detect_leaks=0 timeout 20 " +
                                std::string(TAMRIX_BINARY_DIR) +
                                "/bin/formtool view " + form.string() +
                                " & tool=$!; xdotool search --sync --onlyvisible --name '^Viewed$' >/dev/null && "
                                "sleep 0.3 && xdotool key alt+F4; wait $tool";
    const int status = std::system(command.c_str());
    std::filesystem::remove(form);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "124: the form stayed open";
}

} // namespace

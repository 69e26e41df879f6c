// formtool view in a real window, on an X server of the test's own without a window manager:
// Alt+F4 closes the form as the system menu's Close does, and the tool ends.
#include "tests/support/XvfbServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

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
    TRunningProgram tool(TProgram{TAMRIX_BINARY_DIR "/bin/formtool", "view", form.string()}
                             .WithEnvironment("SDL_VIDEODRIVER", "x11")
                             .WithEnvironment("LSAN_OPTIONS", "detect_leaks=0")
                             .WithTimeout(std::chrono::seconds(20)));
    ASSERT_TRUE(tool.Started()) << tool.Problem();
    if (server.XdoTool({"search", "--sync", "--onlyvisible", "--name", "^Viewed$"})) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        server.XdoTool({"key", "alt+F4"});
    }
    const TProgramResult r = tool.Wait();
    std::filesystem::remove(form);
    EXPECT_FALSE(r.TimedOut) << "the form stayed open";
    ASSERT_EQ(r.Signal, 0) << r.Describe();
    EXPECT_EQ(r.Status, 0) << r.Describe();
}

} // namespace

// Scripted input runs on a clock of its own: the same script means the same events whether
// its commands follow each other at once or with time between them (a slow, sanitized run).
#include "platform/automation/ScriptRunner.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Forms.h"
#include "platform/module/Module.h"
#include "platform/win/WinUserTesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace {

std::vector<std::string> EventsOfScript(std::chrono::milliseconds pause)
{
    std::vector<std::string> events;
    {
        TForm form(Application);
        form.SetName("Dlg");
        form.SetBounds(0, 0, 200, 100);
        auto* panel = new TPanel(&form);
        panel->SetName("Pad");
        panel->SetBounds(10, 10, 100, 60);
        panel->SetParent(&form);
        panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState shift, int16_t, int16_t) {
            events.push_back(shift.Contains(ssDouble) ? "down double" : "down");
        };
        panel->OnDblClick = [&](TObject*) { events.push_back("dblclick"); };
        form.Show();
        std::ostringstream out;
        TScriptRunner runner(TScript::Parse("click Pad\nclick Pad\ndblclick Pad\nclick Pad\nclick Pad\n", "t.script"),
                             out);
        while (runner.Step())
            std::this_thread::sleep_for(pause);
    }
    ResetWindowSystem();
    return events;
}

TEST(ScriptedInput, TheSameScriptGivesTheSameEventsFastOrSlow)
{
    // A short double-click time, so that the slow run pauses past it between its commands.
    SetDoubleClickTime(20);
    const std::vector<std::string> fast = EventsOfScript(std::chrono::milliseconds(0));
    const std::vector<std::string> slow = EventsOfScript(std::chrono::milliseconds(40));
    SetDoubleClickTime(500);
    const std::vector<std::string> expected{"down", "down", "down", "dblclick", "down double", "down", "down"};
    EXPECT_EQ(fast, expected);
    EXPECT_EQ(slow, expected);
}

} // namespace

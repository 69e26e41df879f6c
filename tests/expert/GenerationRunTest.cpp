// A generation run as the host sees it: the wizard driven by a script over the host's main
// window, and what reaches OpenNewModule.
#include "TestHost.h"

#include "tests/support/TempSettingsDir.h"

#include "generator/UnitText.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/classes/Streams.h"
#include "platform/controls/Forms.h"
#include "platform/ide/IStreams.h"
#include "platform/rtl/SysUtils.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// The top-level windows captioned as the wizard is.
int WizardWindows()
{
    int count = 0;
    for (HWND w = GetTopWindow(); w; w = GetNextWindow(w))
        count += GetWindowText(w) == "Tamrix Toolkit";
    return count;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::string ScriptsDir = TAMRIX_SOURCE_DIR "/tests/expert/scripts/";

// The date the worked example's banner shows: 14 March 1996, written M/d/yy.
class GenerationRun : public ExpertHost {
protected:
    void SetUp() override
    {
        ExpertHost::SetUp();
        // The IDE's main window, a real window of the host's own.
        MainForm.SetCaption("IDE");
        Services.MainWindow = MainForm.Handle();
        ::setenv("SOURCE_DATE_EPOCH", "826804800", 1);
        Settings.Write("win.ini", "[intl]\r\nsShortDate=M/d/yy\r\n");
        Settings.Write("Delphi.ini", "[CompLib.Dcl.Palette]\r\nStandard=TButton\r\nSamples=TGauge\r\n");
    }
    void TearDown() override
    {
        ::unsetenv("SOURCE_DATE_EPOCH");
        ExpertHost::TearDown();
    }
    // Runs the expert with the script as the person's hands.
    void Run(TIExpert* expert, const std::string& scriptText)
    {
        std::ostringstream out;
        TScriptRunner runner(TScript::Parse(scriptText, "run.script"), out);
        try {
            expert->Execute();
        } catch (const EInputExhausted&) {
            ADD_FAILURE() << (runner.Failure() ? runner.Failure()->Message() : "no input came");
        }
        EXPECT_TRUE(runner.Finished()) << "the dialog closed before the script ended";
    }
    void RunScript(TIExpert* expert, const std::string& fileName) { Run(expert, ReadFile(ScriptsDir + fileName)); }

    TempSettingsDir Settings;
    TForm MainForm{nullptr};
};

TEST_F(GenerationRun, CreateHandsTheWorkedExampleToTheHost)
{
    ASSERT_TRUE(Init(&Services));
    RunScript(TRegisteredExperts::Experts[0], "worked-example.script");
    ASSERT_EQ(Services.Opened.size(), 1u);
    const THandedModule& module = Services.Opened[0];
    EXPECT_EQ(module.Name, "Blinker.Pas");
    EXPECT_EQ(module.Position, 0);
    EXPECT_FALSE(module.FormStream);
    EXPECT_EQ(module.Flags, 0x8A);
    const std::string golden = ReadFile(TAMRIX_SOURCE_DIR "/tests/generator/golden/Blinker.Pas");
    ASSERT_EQ(golden.size(), 2795u);
    EXPECT_EQ(module.Text, golden);
    EXPECT_EQ(Services.OwnerOfActiveWindow, Services.MainWindow) << "the wizard is owned by the host's main window";
    EXPECT_EQ(WizardWindows(), 0);
}

// The host's units come first in the unit list, the standard units after them, a name that
// differs from a standard unit only in letter case listed once as the host gives it.
TEST_F(GenerationRun, HostUnitsAreOffered)
{
    Services.Units = {"Main", "MESSAGES"};
    ASSERT_TRUE(Init(&Services));
    Run(TRegisteredExperts::Experts[0], "key Enter\n"
                                        "focus VCLName\ntype \"TX\"\nfocus CompFileName\ntype \"X\"\n"
                                        "click Next\n"
                                        "expect UnitList.Items.Count 15\n"
                                        "expect UnitList.Items[0] \"Main\"\n"
                                        "expect UnitList.Items[1] \"MESSAGES\"\n"
                                        "expect UnitList.Items[2] \"WinTypes\"\n"
                                        "click btnCancel\n");
}

// A unit that cannot be written (the output stream cannot grow) fails the run: nothing is
// handed over, stream and dialog are released, and the failure reaches the host.
TEST_F(GenerationRun, FailureWhileWritingHandsNothingOverAndReachesTheHost)
{
    ASSERT_TRUE(Init(&Services));
    SetMemoryStreamGrowthLimit(1024);
    try {
        RunScript(TRegisteredExperts::Experts[0], "worked-example.script");
        ADD_FAILURE() << "the run did not fail";
    } catch (const EStreamError&) {
    }
    SetMemoryStreamGrowthLimit(-1);
    EXPECT_TRUE(Services.Opened.empty());
    EXPECT_EQ(WizardWindows(), 0) << "the dialog was not released";
    RunScript(TRegisteredExperts::Experts[0], "worked-example.script");
    EXPECT_EQ(Services.Opened.size(), 1u);
}

// Either expert runs the same wizard, and each run starts from a fresh dialog.
TEST_F(GenerationRun, BothExpertsAndEveryRunGiveTheSameUnit)
{
    ASSERT_TRUE(Init(&Services));
    RunScript(TRegisteredExperts::Experts[0], "worked-example.script");
    RunScript(TRegisteredExperts::Experts[1], "worked-example.script");
    RunScript(TRegisteredExperts::Experts[1], "worked-example.script");
    ASSERT_EQ(Services.Opened.size(), 3u);
    EXPECT_EQ(Services.Opened[1].Text, Services.Opened[0].Text);
    EXPECT_EQ(Services.Opened[2].Text, Services.Opened[0].Text);
}

TEST_F(GenerationRun, SecondRunStartsFresh)
{
    ASSERT_TRUE(Init(&Services));
    RunScript(TRegisteredExperts::Experts[0], "worked-example.script");
    Run(TRegisteredExperts::Experts[0], "expect SetupPage.PageIndex 0\n"
                                        "key Enter\n"
                                        "expect VCLName.Text \"\"\n"
                                        "expect CompFileName.Text \"\"\n"
                                        "expect EnableCom.Checked false\n"
                                        "click btnCancel\n");
    EXPECT_EQ(Services.Opened.size(), 1u);
}

// Every way of closing the dialog other than Create hands nothing over.
TEST_F(GenerationRun, ClosingWithoutCreateHandsNothingOver)
{
    ASSERT_TRUE(Init(&Services));
    const char* closings[] = {"click btnCancel\n", "key Esc\n", "key Enter\nkey Esc\n",
                              "key Enter\n" /* the script ends: closed as with the system menu */};
    // No stream is made either: one that could not grow at all would fail the run.
    SetMemoryStreamGrowthLimit(0);
    for (const char* closing : closings) {
        SCOPED_TRACE(closing);
        Run(TRegisteredExperts::Experts[0], closing);
        EXPECT_EQ(WizardWindows(), 0);
    }
    SetMemoryStreamGrowthLimit(-1);
    EXPECT_TRUE(Services.Opened.empty());
}

TEST_F(GenerationRun, WithoutHostServicesNothingIsHandedOver)
{
    ASSERT_TRUE(Init(nullptr));
    // Without a host the unit list holds only the ancestor's unit.
    std::string script = ReadFile(ScriptsDir + "worked-example.script");
    for (const char* unit : {"Messages", "Classes", "Graphics"}) {
        const std::string line = std::string("click-item UnitList \"") + unit + "\"\n";
        script.erase(script.find(line), line.size());
    }
    Run(TRegisteredExperts::Experts[0], script);
    EXPECT_TRUE(Services.Opened.empty());
}

} // namespace

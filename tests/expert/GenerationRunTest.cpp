// A generation run as the host sees it: the wizard driven by a script over the host's main
// window, and what reaches OpenNewModule.
#include "TestHost.h"

#include "tests/platform/TempSettingsDir.h"

#include "generator/UnitText.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/ide/IStreams.h"
#include "platform/vcl/SysUtils.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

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
        expert->Execute();
        EXPECT_TRUE(runner.Finished()) << "the dialog closed before the script ended";
    }
    void RunScript(TIExpert* expert, const std::string& fileName) { Run(expert, ReadFile(ScriptsDir + fileName)); }

    TempSettingsDir Settings;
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
    for (const char* closing : closings) {
        SCOPED_TRACE(closing);
        Run(TRegisteredExperts::Experts[0], closing);
    }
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

// The IDE with the plug-in library: the wizard started from the Help menu and from the
// gallery, the worked example handed over and saved as the golden unit, the project's units
// on the Uses page, and sessions one after the other in one run.
#include "IdeRun.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

const std::string Golden = TIdeRun::Read(TAMRIX_SOURCE_DIR "/tests/generator/golden/Blinker.Pas");
const std::string WorkedExample = TIdeRun::Read(TAMRIX_SOURCE_DIR "/examples/worked-example.script");

// The worked example's script with another way of starting the wizard than its first command.
std::string StartedBy(const std::string& start)
{
    const std::string menu = "menu Help \"Tamrix ToolKit...\"\n";
    std::string script = WorkedExample;
    script.replace(script.find(menu), menu.size(), start);
    return script;
}

// The worked example's date, 14 March 1996, shown M/d/yy; the library named in the settings.
class Wizard : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("SOURCE_DATE_EPOCH", "826804800", 1);
        TIdeRun::Write(Run.Settings() / "win.ini", "[intl]\r\nsShortDate=M/d/yy\r\n");
        Run.WriteSettings({{"Tamrix", TAMRIX_LIBRARY}});
    }
    void TearDown() override { ::unsetenv("SOURCE_DATE_EPOCH"); }
    std::string Saved(const std::string& name) const { return TIdeRun::Read(Run.ProjectFolder() / name); }

    TIdeRun Run;
};

TEST_F(Wizard, TheWorkedExampleFromTheHelpMenuIsSavedAsTheGoldenUnit)
{
    ASSERT_EQ(Golden.size(), 2795u);
    auto result = Run.Run(WorkedExample);
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(Saved("Blinker.Pas"), Golden);
}

TEST_F(Wizard, TheGalleryOffersTheWizardWithItsCommentAndGivesTheSameUnit)
{
    auto result = Run.Run("menu File \"New...\"\n"
                          "click GalleryDlg.Experts 60 40\n"
                          "expect GalleryDlg.Comment.Caption \"Tamrix ToolKit Expert\"\n"
                          "click Cancel\n" +
                          StartedBy("gallery \"Tamrix\"\n"));
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(Saved("Blinker.Pas"), Golden);
}

TEST_F(Wizard, TheKeyboardReachesTheWizardThroughTheHelpMenusAccelerators)
{
    auto result = Run.Run(StartedBy("key H alt\nkey T\ntype \"t\"\n"));
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(Saved("Blinker.Pas"), Golden);
}

TEST_F(Wizard, TheProjectsUnitsComeFirstOnTheUsesPage)
{
    const fs::path dpr = Run.ProjectFolder() / "Project1.dpr";
    TIdeRun::Write(dpr, "program Project1;\r\n\r\nuses\r\n  Forms,\r\n  Main in 'MAIN.PAS' {MainForm},\r\n  MyUnit;\r\n\r\n"
                        "{$R *.RES}\r\n\r\nbegin\r\nend.\r\n");
    auto result = Run.Run("menu Help \"Tamrix ToolKit...\"\n"
                          "key Enter\n"
                          "focus VCLName\ntype \"TX\"\nfocus CompFileName\ntype \"X\"\n"
                          "click Next\n"
                          "expect UnitList.Items[0] \"Forms\"\n"
                          "expect UnitList.Items[1] \"Main\"\n"
                          "expect UnitList.Items[2] \"MyUnit\"\n"
                          "expect UnitList.Items[3] \"WinTypes\"\n"
                          // Forms is a standard unit too and is listed once.
                          "expect UnitList.Items.Count 16\n"
                          "click btnCancel\n",
                          {dpr.string()});
    EXPECT_EQ(result.Status, 0) << result.Err;
}

TEST_F(Wizard, CancelOpensNothingAndEachSessionStartsFresh)
{
    const std::string question =
        "expect-message \"\\\"" + (Run.ProjectFolder() / "Blinker.Pas").string() + "\\\" already exists. Replace it?\"\n";
    auto result = Run.Run("menu Help \"Tamrix ToolKit...\"\n"
                          "key Enter\nfocus VCLName\ntype \"TGone\"\n"
                          "click btnCancel\n"
                          "save\n"
                          "expect-error \"No module is open in the editor\"\n" +
                          WorkedExample +
                          // Saved, it closes without a question; the next session knows
                          // nothing of this one.
                          "menu File \"Close\"\n"
                          "menu Help \"Tamrix ToolKit...\"\n"
                          "expect SetupPage.PageIndex 0\n"
                          "key Enter\n"
                          "expect VCLName.Text \"\"\n"
                          "expect EnableCom.Checked False\n"
                          "click btnCancel\n" +
                          StartedBy("gallery \"Tamrix\"\n") + question + "answer Yes\n");
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(Saved("Blinker.Pas"), Golden);
    EXPECT_EQ(std::distance(fs::directory_iterator(Run.ProjectFolder()), fs::directory_iterator()), 1);
}

TEST_F(Wizard, TheWizardsUnitReplacesNoOpenModuleOfItsName)
{
    // The second session up to Create, without the saving that follows it.
    std::string second = StartedBy("gallery \"Tamrix\"\n");
    second.resize(second.find("expect-module"));
    auto result = Run.Run(WorkedExample + second +
                          "expect-message \"A module named Blinker.Pas is open already.\"\n"
                          "answer OK\n"
                          "expect-module \"Blinker.Pas\"\n");
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(Saved("Blinker.Pas"), Golden);
}

} // namespace

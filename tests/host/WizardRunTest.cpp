// The IDE with the plug-in library: the wizard started from the Help menu and from the
// gallery, the worked example handed over and saved as the golden unit, the project's units
// on the Uses page, sessions one after the other in one run, and a second session's unit merged
// into the file edited since the first.
#include "IdeRun.h"
#include "merge/LineMerge.h"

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
    TIdeRun::Write(dpr,
                   "program Project1;\r\n\r\nuses\r\n  Forms,\r\n  Main in 'MAIN.PAS' {MainForm},\r\n  MyUnit;\r\n\r\n"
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
    const std::string question = "expect-message \"\\\"" + (Run.ProjectFolder() / "Blinker.Pas").string() +
                                 "\\\" already exists. Replace it?\"\n";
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
    // The unit, and the folder where the IDE remembers what was handed over.
    EXPECT_EQ(std::distance(fs::directory_iterator(Run.ProjectFolder()), fs::directory_iterator()), 2);
    EXPECT_EQ(TIdeRun::Read(Run.ProjectFolder() / ".tamrix" / "Blinker.Pas"), Golden);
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

// The worked example with another choice or two, up to Create; what follows Create is the test's.
std::string SecondSession(const std::string& page = "Samples")
{
    std::string script = WorkedExample;
    // The destructor stays overridden.
    script.erase(script.find("click ckDestr\n"), 14);
    script.replace(script.find("\"Samples\""), 9, "\"" + page + "\"");
    return script.substr(0, script.find("click btnCreate\n") + 16);
}

const std::string Edited = TIdeRun::Read(TAMRIX_SOURCE_DIR "/tests/tools/tamrix-gen/units/Blinker-edited.Pas");

class Merge : public Wizard {
protected:
    // The first session saved, the file then edited outside the IDE.
    void SetUp() override
    {
        Wizard::SetUp();
        auto first = Run.Run(WorkedExample);
        ASSERT_EQ(first.Status, 0) << first.Err;
        ASSERT_EQ(TIdeRun::Read(Run.ProjectFolder() / ".tamrix" / "Blinker.Pas"), Golden);
    }
    // The unit the second session hands over, as a first session would save it.
    std::string SecondUnit(const std::string& page = "Samples") const
    {
        TIdeRun fresh;
        TIdeRun::Write(fresh.Settings() / "win.ini", "[intl]\r\nsShortDate=M/d/yy\r\n");
        fresh.WriteSettings({{"Tamrix", TAMRIX_LIBRARY}});
        auto result = fresh.Run(SecondSession(page) + "save\n");
        EXPECT_EQ(result.Status, 0) << result.Err;
        return TIdeRun::Read(fresh.ProjectFolder() / "Blinker.Pas");
    }
};

TEST_F(Merge, YesMergesTheNewUnitIntoTheEditedFileAndSaveWritesIt)
{
    TIdeRun::Write(Run.ProjectFolder() / "Blinker.Pas", Edited);
    const std::string question = "expect-message \"Blinker.Pas in the project folder was changed since it was last "
                                 "handed over. Merge the new Blinker.Pas into it, keeping those changes?\"\n";
    auto result =
        Run.Run(SecondSession() + question + "answer Yes\nexpect Editor.Caption \"Editor - Blinker.Pas\"\nsave\n");
    ASSERT_EQ(result.Status, 0) << result.Err;
    const std::string second = SecondUnit();
    const MergeResult expected = MergeLines(Golden, second, Edited);
    ASSERT_TRUE(expected.Conflicts.empty());
    EXPECT_EQ(Saved("Blinker.Pas"), expected.Text);
    EXPECT_NE(Saved("Blinker.Pas").find("Destructor TBlinker.Destroy;"), std::string::npos);
    EXPECT_NE(Saved("Blinker.Pas").find("    FillRect(ClientRect);\r\n"), std::string::npos);
    // The next merge starts from what this session handed over.
    EXPECT_EQ(TIdeRun::Read(Run.ProjectFolder() / ".tamrix" / "Blinker.Pas"), second);
}

TEST_F(Merge, NoOpensTheNewUnitAsBefore)
{
    TIdeRun::Write(Run.ProjectFolder() / "Blinker.Pas", Edited);
    const std::string replace = "expect-message \"\\\"" + (Run.ProjectFolder() / "Blinker.Pas").string() +
                                "\\\" already exists. Replace it?\"\n";
    auto result = Run.Run(SecondSession() + "answer No\nsave\n" + replace + "answer Yes\n");
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(Saved("Blinker.Pas"), SecondUnit());
}

TEST_F(Merge, CancelOpensNothing)
{
    TIdeRun::Write(Run.ProjectFolder() / "Blinker.Pas", Edited);
    auto result = Run.Run(SecondSession() + "answer Cancel\nsave\nexpect-error \"No module is open in the editor\"\n");
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(Saved("Blinker.Pas"), Edited);
}

TEST_F(Merge, AConflictShowsMarkersAndWritesNothingUntilSaved)
{
    std::string edited = Edited;
    const std::string line = "  RegisterComponents('Samples',[TBlinker]);";
    edited.replace(edited.find(line), line.size(), "  RegisterComponents('Samples',[TBlinker, TBlinkerPro]);");
    TIdeRun::Write(Run.ProjectFolder() / "Blinker.Pas", edited);
    const MergeResult expected = MergeLines(Golden, SecondUnit("Additional"), edited, {"handed over", "Blinker.Pas"});
    ASSERT_EQ(expected.Conflicts.size(), 1u);
    const std::string conflict = "expect-message \"The merge of Blinker.Pas has 1 conflict, at line " +
                                 std::to_string(expected.Conflicts[0].MergedLine) +
                                 ": between <<<<<<< and >>>>>>> stands what was handed over, then what the file has. "
                                 "Nothing is written until the module is saved.\"\nanswer OK\n";
    const std::string merged = SecondSession("Additional") + "answer Yes\n" + conflict;
    auto unsaved = Run.Run(merged);
    ASSERT_EQ(unsaved.Status, 0) << unsaved.Err;
    EXPECT_EQ(Saved("Blinker.Pas"), edited);
    auto saved = Run.Run(merged + "save\n");
    ASSERT_EQ(saved.Status, 0) << saved.Err;
    EXPECT_EQ(Saved("Blinker.Pas"), expected.Text);
    EXPECT_NE(expected.Text.find("<<<<<<< handed over\r\n  RegisterComponents('Additional',[TBlinker]);\r\n=======\r\n"
                                 "  RegisterComponents('Samples',[TBlinker, TBlinkerPro]);\r\n>>>>>>> Blinker.Pas\r\n"),
              std::string::npos);
}

} // namespace

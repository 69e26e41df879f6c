// tamrix-ide run headless by scripts, with expert libraries of the tests' own: settings,
// the menu and the gallery, modules handed over, saved and refused, failing experts and
// libraries, and what the end of a run releases.
#include "host/DelphiIni.h"

#include "IdeRun.h"
#include "experts/GoodUnit.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The libraries' lines on standard error, in order, without the IDE's own.
std::vector<std::string> LibraryLines(const std::string& err, const std::string& library)
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(library + ": ", 0) == 0)
            lines.push_back(line.substr(library.size() + 2));
    return lines;
}

class Ide : public testing::Test {
protected:
    TIdeRun Run;

    TIdeRun::TResult Script(const std::string& script, const std::vector<std::string>& arguments = {})
    {
        TIdeRun::TResult result = Run.Run(script, arguments);
        return result;
    }
    std::string Saved(const std::string& name) const { return TIdeRun::Read(Run.ProjectFolder() / name); }
};

#define EXPECT_RAN(result) EXPECT_EQ((result).Status, 0) << (result).Err

TEST_F(Ide, TheDefaultSettingsAreWrittenOnceAndThenKept)
{
    const fs::path bundled = fs::path(TAMRIX_IDE).parent_path().parent_path() / "lib" / "libtamrix.so";
    // The library built beside the IDE offers its wizard; were it missing, that is reported
    // and the IDE goes on.
    const std::string start = fs::exists(bundled)
                                  ? "menu Help \"Tamrix ToolKit...\"\nclick btnCancel\n"
                                  : "expect-message \"The expert library " + bundled.string() + " cannot be found.\"\nanswer OK\n";
    auto first = Script(start + "menu Help \"About...\"\nanswer OK\n");
    EXPECT_RAN(first);
    // The wizard writes its own key back behind what the IDE wrote.
    const std::string written = TIdeRun::Read(Run.Settings() / "Delphi.ini");
    EXPECT_EQ(written.substr(0, DefaultDelphiIni(bundled).size()), DefaultDelphiIni(bundled));

    // A file of the person's own is never replaced.
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    const std::string mine = TIdeRun::Read(Run.Settings() / "Delphi.ini");
    auto second = Script("menu Help \"Good Unit...\"\nclick GoodDialog.Cancel\n");
    EXPECT_RAN(second);
    EXPECT_EQ(TIdeRun::Read(Run.Settings() / "Delphi.ini"), mine);
}

TEST_F(Ide, ExpertsOfStyleZeroAreHelpItemsAndOfStyleOneGalleryEntries)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    auto result = Script("menu Help \"Sleepy...\"\n"
                         "expect-error \"The menu item Help > Sleepy... is disabled\"\n"
                         // A gallery expert is no Help item, and the other way round.
                         "menu Help \"Good Unit\"\n"
                         "expect-error \"The menu Help has no item Good Unit\"\n"
                         "gallery \"Good Unit (Help)\"\n"
                         "expect-error \"The gallery has no expert Good Unit (Help)\"\n"
                         "click Cancel\n"
                         "gallery \"Sleepy\"\n"
                         "expect-error \"The expert Sleepy is disabled\"\n"
                         "expect GalleryDlg.OK.Enabled False\n"
                         "click GalleryDlg.Experts 60 40\n"
                         "expect GalleryDlg.Comment.Caption \"Writes a unit of its own\"\n"
                         "expect GalleryDlg.OK.Enabled True\n"
                         "click Cancel\n"
                         "gallery \"Good Unit\"\n"
                         "expect GoodDialog.Owner.Caption \"main window\"\n"
                         "click GoodDialog.Cancel\n");
    EXPECT_RAN(result);
    EXPECT_EQ(LibraryLines(result.Err, "good").size(), 8u) << "six releases, termination, exit procedure: "
                                                           << result.Err;
}

TEST_F(Ide, AModuleFromTheMenuAndFromTheGalleryIsTheSameAndIsSavedByteForByte)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    TIdeRun::Write(Run.ProjectFolder() / "Project1.dpr",
                   "program Project1;\r\n\r\nuses\r\n  Forms,\r\n  Unit1 in 'UNIT1.PAS' {Form1},\r\n  Blinker;\r\n\r\n"
                   "begin\r\nend.\r\n");
    const std::vector<std::string> project{(Run.ProjectFolder() / "Project1.dpr").string()};
    auto fromMenu = Script("menu Help \"Good Unit...\"\n"
                           "set GoodDialog.UnitName.Text \"Menu\"\n"
                           "click GoodDialog.OK\n"
                           "expect-module \"Menu.Pas\"\n"
                           "save\n",
                           project);
    EXPECT_RAN(fromMenu);
    // From another folder: FILE is the project folder's all the same.
    auto fromGallery = Run.Run("gallery \"Good Unit\"\n"
                               "set GoodDialog.UnitName.Text \"Menu\"\n"
                               "click GoodDialog.OK\n"
                               "save \"FromGallery.Pas\"\n",
                               project, Run.Dir());
    EXPECT_RAN(fromGallery);
    const std::string expected = GoodUnitText("Menu", {"Forms", "Unit1", "Blinker"});
    EXPECT_EQ(Saved("Menu.Pas"), expected);
    EXPECT_EQ(Saved("FromGallery.Pas"), expected);
    EXPECT_EQ(LibraryLines(fromMenu.Err, "good")[0], "opened Menu.Pas: true");
}

TEST_F(Ide, CancelOpensNothing)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    auto result = Script("gallery \"Good Unit\"\n"
                         "click GoodDialog.Cancel\n"
                         "save\n"
                         "expect-error \"No module is open in the editor\"\n"
                         "menu File \"Save\"\n"
                         "expect-error \"The menu item File > Save is disabled\"\n");
    EXPECT_RAN(result);
    EXPECT_TRUE(fs::is_empty(Run.ProjectFolder()));
}

TEST_F(Ide, AnEditedModuleIsSavedWithItsChangesAndItsOwnLineBreaks)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    auto result = Script("menu Help \"Good Unit...\"\n"
                         "click GoodDialog.OK\n"
                         "click Editor.Source 5 5\n"
                         "key Home\n"
                         "type \"{ first }\"\n"
                         "key Enter\n"
                         "save\n");
    EXPECT_RAN(result);
    EXPECT_EQ(Saved("GoodUnit.Pas"), "{ first }\r\n" + GoodUnitText("GoodUnit", {}));
}

TEST_F(Ide, SavingOverAnExistingFileAsksFirst)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    const fs::path file = Run.ProjectFolder() / "GoodUnit.Pas";
    TIdeRun::Write(file, "old");
    const std::string question = "expect-message \"\\\"" + file.string() + "\\\" already exists. Replace it?\"\n";
    auto result = Script("menu Help \"Good Unit...\"\n"
                         "click GoodDialog.OK\n"
                         "save\n" +
                         question + "answer No\n"
                         "save\n" +
                         question + "answer Yes\n"
                         // Its own file now: saved again without a question.
                         "save\n");
    EXPECT_RAN(result);
    EXPECT_EQ(TIdeRun::Read(file), GoodUnitText("GoodUnit", {}));

    // Unanswered, the question is still open when the script ends: a failure. (With what was
    // handed over forgotten: else the IDE would offer to merge into the changed file first.)
    TIdeRun::Write(file, "old");
    fs::remove_all(Run.ProjectFolder() / ".tamrix");
    auto unanswered = Script("menu Help \"Good Unit...\"\nclick GoodDialog.OK\nsave\n");
    EXPECT_EQ(unanswered.Status, 1);
    EXPECT_NE(unanswered.Err.find("run.script:3: the script ended while MessageDlg was still open"), std::string::npos)
        << unanswered.Err;
    EXPECT_EQ(TIdeRun::Read(file), "old");
}

TEST_F(Ide, ClosingAModifiedModuleAsksToSaveIt)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    auto result = Script("menu Help \"Good Unit...\"\n"
                         "click GoodDialog.OK\n"
                         "menu File \"Close\"\n"
                         "expect-message \"Save changes to GoodUnit.Pas?\"\n"
                         "answer Cancel\n"
                         "expect-module \"GoodUnit.Pas\"\n"
                         "menu File \"Close\"\n"
                         "answer No\n"
                         "expect-module \"GoodUnit.Pas\"\n"
                         "expect-error \"No editor page GoodUnit.Pas is open\"\n"
                         // Not marked modified, nor shown: closed without a question.
                         "menu Help \"Quiet Unit...\"\n"
                         "click GoodDialog.OK\n"
                         "expect Editor.Visible False\n"
                         "expect-module \"GoodUnit.Pas\"\n"
                         "menu File \"Close\"\n"
                         "menu Help \"Good Unit...\"\n"
                         "click GoodDialog.OK\n"
                         "menu File \"Close\"\n"
                         "answer Yes\n"
                         // It has no file yet: where to is asked.
                         "expect SaveModuleDlg.FileName.Text \"" + (Run.ProjectFolder() / "GoodUnit.Pas").string() + "\"\n"
                         "set SaveModuleDlg.FileName.Text \"Other.Pas\"\n"
                         "click SaveModuleDlg.OK\n");
    EXPECT_RAN(result);
    EXPECT_EQ(Saved("Other.Pas"), GoodUnitText("GoodUnit", {}));
    EXPECT_FALSE(fs::exists(Run.ProjectFolder() / "GoodUnit.Pas"));
}

TEST_F(Ide, AModuleForTheProjectJoinsItsUsesClauseWhenSaved)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    const fs::path dpr = Run.ProjectFolder() / "P.dpr";
    TIdeRun::Write(dpr, "program P;\r\n\r\nuses\r\n  Forms;\r\n\r\nbegin\r\nend.\r\n");
    auto result = Script("menu Help \"Project Unit...\"\n"
                         "set GoodDialog.UnitName.Text \"Joined\"\n"
                         "click GoodDialog.OK\n"
                         "save\n"
                         "menu Help \"Good Unit...\"\n"
                         "click GoodDialog.OK\n"
                         "save\n",
                         {dpr.string()});
    EXPECT_RAN(result);
    EXPECT_EQ(TIdeRun::Read(dpr), "program P;\r\n\r\nuses\r\n  Forms,\r\n  Joined in 'Joined.Pas';\r\n\r\nbegin\r\nend.\r\n");
    EXPECT_EQ(Saved("Joined.Pas"), GoodUnitText("Joined", {"Forms"}));
    EXPECT_EQ(Saved("GoodUnit.Pas"), GoodUnitText("GoodUnit", {"Forms", "Joined"})) << "the experts see the new unit";
}

TEST_F(Ide, ModuleNamesThatAreNoPlainFileNamesAreRefused)
{
    Run.WriteSettings({{"Paths", PATH_EXPERTS}});
    struct Case {
        const char* menu;
        const char* shown;
        const char* why;
    } cases[] = {
        {"Parent", "../x.Pas", "it holds a folder separator"},
        {"Folder", "a/b.Pas", "it holds a folder separator"},
        {"Absolute", "/tmp/x.Pas", "it holds a folder separator"},
        {"Control", "x#1y.Pas", "it holds a control character"},
        {"Nothing", "", "it is empty"},
    };
    std::string script;
    for (const Case& c : cases)
        script += std::string("menu Help \"") + c.menu + "\"\nexpect-message \"The module name \\\"" + c.shown +
                  "\\\" is refused: " + c.why + ".\"\nanswer OK\n";
    script += "menu Help \"Plain\"\nexpect-module \"x.Pas\"\nsave\n";
    auto result = Script(script);
    EXPECT_RAN(result);
    EXPECT_EQ(LibraryLines(result.Err, "paths"),
              (std::vector<std::string>{"answered false", "answered false", "answered false", "answered false",
                                        "answered false", "answered true", "released Plain", "released Nothing",
                                        "released Control", "released Absolute", "released Folder", "released Parent"}));
    // Only the plain name made a file, and only in the project folder (beside the folder where
    // the IDE remembers what was handed over).
    EXPECT_EQ(std::distance(fs::directory_iterator(Run.ProjectFolder()), fs::directory_iterator()), 2);
    EXPECT_EQ(TIdeRun::Read(Run.ProjectFolder() / ".tamrix" / "x.Pas"), "unit x;\r\nEnd.");
    EXPECT_EQ(Saved("x.Pas"), "unit x;\r\nEnd.");
    EXPECT_FALSE(fs::exists(Run.Dir() / "x.Pas"));
}

TEST_F(Ide, AnExceptionOfAnExpertIsShownAndTheIdeGoesOn)
{
    Run.WriteSettings({{"Faulty", FAULTY_EXPERTS}, {"Good", GOOD_EXPERTS}});
    auto result = Script("menu Help \"Faulty...\"\n"
                         "expect-message \"The expert \\\"Faulty\\\" failed: Execute failed on purpose\"\n"
                         "answer OK\n"
                         "menu Help \"Faulty Standard...\"\n"
                         "expect-message \"The expert \\\"Faulty Standard\\\" failed: a standard failure\"\n"
                         "answer OK\n"
                         "gallery \"Faulty Unknown\"\n"
                         "expect-message \"The expert \\\"Faulty Unknown\\\" failed: an exception of an unknown kind\"\n"
                         "answer OK\n"
                         "menu Help \"Good Unit...\"\n"
                         "click GoodDialog.OK\n"
                         "save\n");
    EXPECT_RAN(result);
    EXPECT_EQ(Saved("GoodUnit.Pas"), GoodUnitText("GoodUnit", {}));
}

TEST_F(Ide, LibrariesThatCannotServeAreReportedAndTheIdeGoesOnWithoutThem)
{
    const fs::path missing = Run.Dir() / "missing.so", text = Run.Dir() / "text.so";
    TIdeRun::Write(text, "not a library");
    Run.WriteSettings({{"Missing", missing.string()},
                       {"Text", text.string()},
                       {"NoEntry", NO_ENTRY_LIBRARY},
                       {"Refusing", REFUSING_EXPERTS},
                       {"Good", GOOD_EXPERTS}});
    const std::string noEntry = std::string("The expert library ") + NO_ENTRY_LIBRARY +
                                " is not an expert library: it has no entry point INITEXPERT0012.";
    const std::string refusing = std::string("The expert library ") + REFUSING_EXPERTS +
                                 " registered no experts: its entry point INITEXPERT0012 answered false.";
    auto result = Script("expect-message \"The expert library " + missing.string() + " cannot be found.\"\n"
                         "answer OK\n"
                         "print MessageDlg.Message.Caption\n"
                         "answer OK\n"
                         "expect-message \"" + noEntry + "\"\n"
                         "answer OK\n"
                         "expect-message \"" + refusing + "\"\n"
                         "answer OK\n"
                         "menu Help \"Refused...\"\n"
                         "expect-error \"The menu Help has no item Refused...\"\n"
                         "menu Help \"Good Unit...\"\n"
                         "click GoodDialog.Cancel\n");
    EXPECT_RAN(result);
    EXPECT_NE(result.Out.find("The expert library " + text.string() + " is not an expert library: "), std::string::npos)
        << result.Out;
    // Headless, each report goes to standard error as well.
    EXPECT_NE(result.Err.find("tamrix-ide: " + noEntry + "\n"), std::string::npos) << result.Err;
    // The refused library's expert was released and the library let go at once.
    EXPECT_EQ(LibraryLines(result.Err, "refusing"),
              (std::vector<std::string>{"released Refused", "terminated", "exit procedure"}));
    EXPECT_LT(result.Err.find("refusing: exit procedure"), result.Err.find("good: released"));
}

TEST_F(Ide, TheEndReleasesEveryExpertThenTerminatesAndUnloadsTheLibrary)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}, {"Faulty", FAULTY_EXPERTS}});
    auto result = Script("menu Help \"About...\"\nanswer OK\n");
    EXPECT_RAN(result);
    EXPECT_EQ(LibraryLines(result.Err, "good"),
              (std::vector<std::string>{"released Quiet Unit", "released Project Unit", "released Sleepy (Help)",
                                        "released Sleepy", "released Good Unit (Help)", "released Good Unit",
                                        "terminated", "exit procedure"}));
    // Every expert goes before any library: the faulty ones were registered last.
    EXPECT_LT(result.Err.find("faulty: released Faulty\n"), result.Err.find("good: released Quiet Unit"));
    EXPECT_LT(result.Err.find("faulty: exit procedure"), result.Err.find("good: exit procedure"))
        << "the last loaded library goes first";
}

TEST_F(Ide, ScriptFailuresStopAtTheirLineWithStatusOne)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    struct Case {
        std::string script;
        std::string error;
        bool ran; // read whole, so that it started
    } cases[] = {
        {"menu Help \"About...\"\nanswer OK\nexpect-module \"Nope.Pas\"\n",
         "run.script:3: expect-module: raised \"No editor page Nope.Pas is open\"", true},
        {"gallery \"Good Unit\"\n", "run.script:1: the script ended while GoodDialog was still open", true},
        {"menu Edit \"Cut\"\n", "run.script:1: menu: raised \"The menu of MainWindow has no Edit\"", true},
        {"menu Help\n", "run.script:1: missing arguments (usage: menu MENU ITEM)", false},
        {"click OK\nfrobnicate\n", "run.script:2: unknown command \"frobnicate\"", false},
    };
    for (const Case& c : cases) {
        auto result = Script(c.script);
        EXPECT_EQ(result.Status, 1) << c.script;
        EXPECT_NE(result.Err.find((Run.Dir() / c.error).string()), std::string::npos) << c.script << result.Err;
        // A failed run still releases and unloads; a script that cannot be read runs nothing.
        EXPECT_EQ(result.Err.find("good: exit procedure") != std::string::npos, c.ran) << c.script;
    }
}

TEST_F(Ide, BadArgumentsAreUsageErrors)
{
    auto missing = Script("", {(Run.ProjectFolder() / "None.dpr").string()});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_NE(missing.Err.find("None.dpr"), std::string::npos) << missing.Err;
    TIdeRun::Write(Run.ProjectFolder() / "Bad.dpr", "unit Bad;");
    auto bad = Script("", {(Run.ProjectFolder() / "Bad.dpr").string()});
    EXPECT_EQ(bad.Status, 2);
    EXPECT_NE(bad.Err.find("no \"program\" or \"library\" heading"), std::string::npos) << bad.Err;
    auto unknown = Script("", {"--no-such-option"});
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_NE(unknown.Err.find("--no-such-option"), std::string::npos) << unknown.Err;
}

TEST_F(Ide, AnswersHelpAndVersionAsTheToolsDo)
{
    auto help = Script("", {"--help"});
    EXPECT_EQ(help.Status, 0);
    for (const char* part : {"Usage: tamrix-ide", "--script", "PROJECT", "--version", "Exit status:", "  0  ", "  1  ",
                             "  2  "})
        EXPECT_NE(help.Out.find(part), std::string::npos) << part << "\n" << help.Out;
    auto version = Script("", {"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_TRUE(version.Out.starts_with("tamrix-ide ")) << version.Out;
}

} // namespace

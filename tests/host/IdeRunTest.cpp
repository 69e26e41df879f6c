// tamrix-ide run headless by scripts, with expert libraries of the tests' own: settings,
// the menu and the gallery, modules handed over, saved and refused, failing experts and
// libraries, and what the end of a run releases.
#include "host/DelphiIni.h"

#include "IdeRun.h"
#include "experts/GoodUnit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The libraries' lines on standard error, in order, without the IDE's own.
std::vector<std::string> LibraryLines(const std::string& err, const std::string& library)
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    // The match must start the line, so a library merely mentioned in an IDE message is not
    // counted. The two extra characters dropped are the colon and the space: "good: terminated"
    // becomes "terminated".
    for (std::string line; std::getline(in, line);)
        if (line.rfind(library + ": ", 0) == 0)
            lines.push_back(line.substr(library.size() + 2));
    return lines;
}

// A text as a script writes it: quoted, with its quotes and backslashes escaped.
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    // Quotes and backslashes each gain a backslash, so that the script reads the text back
    // unchanged; a\b"c is written as "a\\b\"c".
    for (char c : text)
        quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return quoted + "\"";
}

// Googletest builds a new fixture for each test, so each gets its own folders. Several runs within
// one test share them, which the tests of saved and remembered files rely on.
class Ide : public testing::Test {
protected:
    TIdeRun Run;

    // Starts the IDE in the project folder; a test that needs another starting folder calls
    // Run.Run itself.
    TIdeRun::TResult Script(const std::string& script, const std::vector<std::string>& arguments = {})
    {
        TIdeRun::TResult result = Run.Run(script, arguments);
        return result;
    }
    std::string Saved(const std::string& name) const { return TIdeRun::Read(Run.ProjectFolder() / name); }
};

// A macro, so that a failure is reported at the test's own line, with the IDE's error text. The
// argument is evaluated again when the check fails, so pass a stored result and not a call that
// runs a script.
#define EXPECT_RAN(result) EXPECT_EQ((result).Status, 0) << (result).Err

TEST_F(Ide, TheDefaultSettingsAreWrittenOnceAndThenKept)
{
    // Two levels up from the program and then into lib: an IDE at /b/bin/tamrix-ide looks for
    // /b/lib/libtamrix.so.
    const fs::path bundled = fs::path(TAMRIX_IDE).parent_path().parent_path() / "lib" / "libtamrix.so";
    // The library built beside the IDE offers its wizard; were it missing, that is reported
    // and the IDE goes on.
    const std::string start = fs::exists(bundled) ? "menu Help \"Tamrix ToolKit...\"\nclick btnCancel\n"
                                                  : "expect-message \"The expert library " + bundled.string() +
                                                        " cannot be found.\"\nanswer OK\n";
    auto first = Script(start + "menu Help \"About...\"\nanswer OK\n");
    EXPECT_RAN(first);
    // The wizard writes its own key back behind what the IDE wrote.
    const std::string written = TIdeRun::Read(Run.Settings() / "Delphi.ini");
    // Only the beginning is compared, as long as the default text, because the wizard's key may
    // follow it.
    EXPECT_EQ(written.substr(0, DefaultDelphiIni(bundled).size()), DefaultDelphiIni(bundled));

    // A file of the person's own is never replaced.
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    const std::string mine = TIdeRun::Read(Run.Settings() / "Delphi.ini");
    auto second = Script("menu Help \"Good Unit...\"\nclick GoodDialog.Cancel\n");
    EXPECT_RAN(second);
    // This run loads the Good library in place of the bundled wizard, so nothing adds a key and
    // the whole file can be compared.
    EXPECT_EQ(TIdeRun::Read(Run.Settings() / "Delphi.ini"), mine);
}

TEST_F(Ide, ExpertsOfStyleZeroAreHelpItemsAndOfStyleOneGalleryEntries)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    // An expect-error line takes up the failure of the command before it. A gallery command that
    // finds no usable expert leaves the gallery open, which is why Cancel follows the first such
    // failure and why the controls can be examined after the second. The click in the list then
    // selects Good Unit, which enables OK.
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
    // The dialog is cancelled, so no line about an opened module joins the six releases, the
    // termination and the exit procedure.
    EXPECT_EQ(LibraryLines(result.Err, "good").size(), 8u)
        << "six releases, termination, exit procedure: " << result.Err;
}

TEST_F(Ide, TheGalleryTakesTheArrowsAndEnter)
{
    // Nothing is selected at first, so OK is disabled. The first Down selects Good Unit, and the
    // three further arrows have no other enabled expert to move to, so Enter must still open Good
    // Unit's dialog.
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    // Good Unit, then Sleepy, which is disabled: the arrows pass it by.
    auto result = Script("menu File \"New...\"\n"
                         "expect GalleryDlg.OK.Enabled False\n"
                         "key Down\n"
                         "expect GalleryDlg.Comment.Caption \"Writes a unit of its own\"\n"
                         "key Right\n"
                         "key Down\n"
                         "key Left\n"
                         "expect GalleryDlg.OK.Enabled True\n"
                         "key Enter\n"
                         "expect GoodDialog.Owner.Caption \"main window\"\n"
                         "click GoodDialog.Cancel\n");
    EXPECT_RAN(result);
}

TEST_F(Ide, AModuleFromTheMenuAndFromTheGalleryIsTheSameAndIsSavedByteForByte)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    // The uses clause mixes a plain name, a unit with a path and a form comment, and a last unit
    // ended by a semicolon. The experts should receive the bare names alone: Forms, Unit1 and
    // Blinker.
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
    // One expected text serves both runs. Saving as FromGallery.Pas changes the file's name but
    // not the unit name Menu inside it.
    const std::string expected = GoodUnitText("Menu", {"Forms", "Unit1", "Blinker"});
    EXPECT_EQ(Saved("Menu.Pas"), expected);
    EXPECT_EQ(Saved("FromGallery.Pas"), expected);
    // The answer to opening the module is the library's first line; its releases come later, as
    // the IDE closes.
    EXPECT_EQ(LibraryLines(fromMenu.Err, "good")[0], "opened Menu.Pas: true");
}

TEST_F(Ide, CancelOpensNothing)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    // With no module open, the script's save command and the menu item fail in different ways: the
    // command finds nothing to save, while the item is disabled.
    auto result = Script("gallery \"Good Unit\"\n"
                         "click GoodDialog.Cancel\n"
                         "save\n"
                         "expect-error \"No module is open in the editor\"\n"
                         "menu File \"Save\"\n"
                         "expect-error \"The menu item File > Save is disabled\"\n");
    EXPECT_RAN(result);
    // Entirely empty, so the .tamrix folder, where handed-over modules are remembered, was not
    // made either.
    EXPECT_TRUE(fs::is_empty(Run.ProjectFolder()));
}

TEST_F(Ide, AnEditedModuleIsSavedWithItsChangesAndItsOwnLineBreaks)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    // The click puts the caret into the text and Home moves it to the start of the line, so the
    // typed comment and the Enter go before the unit's first line.
    auto result = Script("menu Help \"Good Unit...\"\n"
                         "click GoodDialog.OK\n"
                         "click Editor.Source 5 5\n"
                         "key Home\n"
                         "type \"{ first }\"\n"
                         "key Enter\n"
                         "save\n");
    EXPECT_RAN(result);
    // The line break added by Enter must be CR LF like those of the module, not a bare line feed.
    EXPECT_EQ(Saved("GoodUnit.Pas"), "{ first }\r\n" + GoodUnitText("GoodUnit", {}));
}

TEST_F(Ide, SavingOverAnExistingFileAsksFirst)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    const fs::path file = Run.ProjectFolder() / "GoodUnit.Pas";
    TIdeRun::Write(file, "old");
    // The quotes around the path are escaped twice, once for C++ and once for the script, which
    // reads \" as a quote inside its own quoted text.
    const std::string question = "expect-message \"\\\"" + file.string() + "\\\" already exists. Replace it?\"\n";
    // After No the second save must ask again, which shows that the refusal neither wrote the file
    // nor made it the module's own. Only Yes does that, so the third save needs no answer, and a
    // question there would fail the run for being left open.
    auto result = Script("menu Help \"Good Unit...\"\n"
                         "click GoodDialog.OK\n"
                         "save\n" +
                         question +
                         "answer No\n"
                         "save\n" +
                         question +
                         "answer Yes\n"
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
    // A question left without an answer must not count as consent.
    EXPECT_EQ(TIdeRun::Read(file), "old");
}

TEST_F(Ide, ClosingAModifiedModuleAsksToSaveIt)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    // The three answers are tried in turn: Cancel keeps the module open, No closes it without
    // saving, and Yes leads on to the question for a file name. After No, expect-module is meant
    // to fail, which proves that the page is gone.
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
                         "expect SaveModuleDlg.FileName.Text \"" +
                         (Run.ProjectFolder() / "GoodUnit.Pas").string() +
                         "\"\n"
                         "set SaveModuleDlg.FileName.Text \"Other.Pas\"\n"
                         "click SaveModuleDlg.OK\n");
    EXPECT_RAN(result);
    // The relative name given in the dialog lands in the project folder. The source still says
    // GoodUnit, as saving under another name does not rename the unit.
    EXPECT_EQ(Saved("Other.Pas"), GoodUnitText("GoodUnit", {}));
    // The name the dialog proposed was replaced before OK, so no file of that name may appear.
    EXPECT_FALSE(fs::exists(Run.ProjectFolder() / "GoodUnit.Pas"));
}

TEST_F(Ide, AModuleForTheProjectJoinsItsUsesClauseWhenSaved)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    const fs::path dpr = Run.ProjectFolder() / "P.dpr";
    TIdeRun::Write(dpr, "program P;\r\n\r\nuses\r\n  Forms;\r\n\r\nbegin\r\nend.\r\n");
    // The order matters: Joined is saved first, so the project's uses clause already names it when
    // Good Unit is created and asks for the units.
    auto result = Script("menu Help \"Project Unit...\"\n"
                         "set GoodDialog.UnitName.Text \"Joined\"\n"
                         "click GoodDialog.OK\n"
                         "save\n"
                         "menu Help \"Good Unit...\"\n"
                         "click GoodDialog.OK\n"
                         "save\n",
                         {dpr.string()});
    EXPECT_RAN(result);
    // The last unit's semicolon becomes a comma and the new entry takes over the semicolon.
    // GoodUnit is saved too but does not appear, because it was not handed over as a module of the
    // project.
    EXPECT_EQ(TIdeRun::Read(dpr),
              "program P;\r\n\r\nuses\r\n  Forms,\r\n  Joined in 'Joined.Pas';\r\n\r\nbegin\r\nend.\r\n");
    // Joined was written before it became part of the project, so its own text lists Forms alone.
    EXPECT_EQ(Saved("Joined.Pas"), GoodUnitText("Joined", {"Forms"}));
    EXPECT_EQ(Saved("GoodUnit.Pas"), GoodUnitText("GoodUnit", {"Forms", "Joined"})) << "the experts see the new unit";
}

TEST_F(Ide, ModuleNamesThatAreNoPlainFileNamesAreRefused)
{
    Run.WriteSettings({{"Paths", PATH_EXPERTS}});
    // The menu item to choose, the module name as the script writes it, and the reason in the
    // message. For Control, C++ turns four backslashes into two and the script turns these into
    // one, so the box is expected to show the control byte as the visible text \x01.
    struct Case {
        const char* menu;
        const char* shown;
        const char* why;
    } cases[] = {
        {"Parent", "../x.Pas", "it holds a folder separator"},
        {"Folder", "a/b.Pas", "it holds a folder separator"},
        {"Absolute", "/tmp/x.Pas", "it holds a folder separator"},
        {"Control", "x\\\\x01y.Pas", "it holds a control character"},
        {"Nothing", "", "it is empty"},
    };
    std::string script;
    // Each case adds three script lines: the menu command, the expected message and the answer
    // that closes the box for the next case.
    for (const Case& c : cases)
        script += std::string("menu Help \"") + c.menu + "\"\nexpect-message \"The module name \\\"" + c.shown +
                  "\\\" is refused: " + c.why + ".\"\nanswer OK\n";
    // A valid name comes last, to show that five refusals in a row do not stop the next module
    // from opening.
    script += "menu Help \"Plain\"\nexpect-module \"x.Pas\"\nsave\n";
    auto result = Script(script);
    EXPECT_RAN(result);
    // The answers follow the order of the menu commands, five refusals and then one success. The
    // releases run backwards, from Plain to Parent.
    EXPECT_EQ(
        LibraryLines(result.Err, "paths"),
        (std::vector<std::string>{"answered false", "answered false", "answered false", "answered false",
                                  "answered false", "answered true", "released Plain", "released Nothing",
                                  "released Control", "released Absolute", "released Folder", "released Parent"}));
    // Only the plain name made a file, and only in the project folder (beside the folder where
    // the IDE remembers what was handed over).
    EXPECT_EQ(std::distance(fs::directory_iterator(Run.ProjectFolder()), fs::directory_iterator()), 2);
    // The remembered copy equals the text as handed over, just as the saved file does.
    EXPECT_EQ(TIdeRun::Read(Run.ProjectFolder() / ".tamrix" / "x.Pas"), "unit x;\r\nEnd.");
    EXPECT_EQ(Saved("x.Pas"), "unit x;\r\nEnd.");
    // From the project folder, the refused "../x.Pas" would have ended up here.
    EXPECT_FALSE(fs::exists(Run.Dir() / "x.Pas"));
}

TEST_F(Ide, AnExceptionOfAnExpertIsShownAndTheIdeGoesOn)
{
    // Faulty is listed before Good, so the last steps also show that a library loaded after a
    // failing one still works.
    Run.WriteSettings({{"Faulty", FAULTY_EXPERTS}, {"Good", GOOD_EXPERTS}});
    // Three kinds of failure are covered: an exception whose text is shown as it is, a standard
    // exception, and one of an unknown kind, for which the IDE supplies its own words. The last is
    // started from the gallery, so both ways of running an expert are guarded.
    auto result =
        Script("menu Help \"Faulty...\"\n"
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

TEST_F(Ide, LibrariesThatCannotServeAreReportedInOneBoxAndTheIdeGoesOnWithoutThem)
{
    // Three paths fail for different reasons: one does not exist, one is a regular file without
    // library contents, and one is a FIFO.
    const fs::path missing = Run.Dir() / "missing.so", text = Run.Dir() / "text.so", fifo = Run.Dir() / "fifo.so";
    TIdeRun::Write(text, "not a library");
    // A FIFO is neither waited on nor loaded.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Run.WriteSettings({{"Missing", missing.string()},
                       {"Text", text.string()},
                       {"Fifo", fifo.string()},
                       {"NoEntry", NO_ENTRY_LIBRARY},
                       {"Refusing", REFUSING_EXPERTS},
                       // An entry without a key is left out; the ones after it are read.
                       {"", "/nowhere.so"},
                       {"Good", GOOD_EXPERTS}});
    // The entry without a key comes first although it is the sixth in the settings: it is found
    // while the file is read, before a library is loaded. The other five keep the order of the
    // settings.
    const std::vector<std::string> problems{
        "An expert entry of the settings has no key, and is left out: \"=/nowhere.so\".",
        "The expert library " + missing.string() + " cannot be found.",
        "The expert library " + text.string() + " is not an expert library: " + text.string() + ": file too short.",
        "The expert library " + fifo.string() + " is not an expert library: it is not a regular file.",
        std::string("The expert library ") + NO_ENTRY_LIBRARY +
            " is not an expert library: it has no entry point INITEXPERT0012.",
        std::string("The expert library ") + REFUSING_EXPERTS +
            " registered no experts: its entry point INITEXPERT0012 answered false.",
    };
    std::string script = "expect-message \"The IDE met 6 problems, each written to standard error:\"\n";
    // Quoted is needed because the first problem holds quotes of its own.
    for (size_t i = 0; i < problems.size(); ++i)
        script += "expect MessageDlg.Problems.Items[" + std::to_string(i) + "] " + Quoted(problems[i]) + "\n";
    auto result = Script(script + "answer OK\n"
                                  "menu Help \"Refused...\"\n"
                                  "expect-error \"The menu Help has no item Refused...\"\n"
                                  "menu Help \"Good Unit...\"\n"
                                  "click GoodDialog.Cancel\n");
    EXPECT_RAN(result);
    // Each goes to standard error as well.
    for (const std::string& problem : problems)
        EXPECT_NE(result.Err.find("tamrix-ide: " + problem + "\n"), std::string::npos) << problem << "\n" << result.Err;
    // The refused library's expert was released and the library let go at once.
    EXPECT_EQ(LibraryLines(result.Err, "refusing"),
              (std::vector<std::string>{"released Refused", "terminated", "exit procedure"}));
    // The refused library's exit procedure comes before the first release of the Good library, so
    // it was let go during the start and not kept until the IDE closed.
    EXPECT_LT(result.Err.find("refusing: exit procedure"), result.Err.find("good: released"));
}

TEST_F(Ide, ALibraryIsLoadedFromExactlyThePathTheSettingsName)
{
    // The library's own path with slashes enough that the first 4,095 bytes name it, and more
    // after them: a path the system refuses as too long, never the one it starts with.
    const std::string good = GOOD_EXPERTS;
    // One leading slash, 4095 - n - 1 more and the n characters of the library's path make 4,095.
    // For a path of 40 characters that is 4,054 slashes after the first. Repeated slashes count as
    // one, so this still names the real library.
    const std::string cut = "/" + std::string(4095 - good.size() - 1, '/') + good;
    // A different length would let the test pass without reaching the limit it is about.
    ASSERT_EQ(cut.size(), 4095u);
    Run.WriteSettings({{"Cut", cut + ".not-this-one"}});
    // The box shows the start of a message too long for it.
    auto result = Script("expect MessageDlg.Problems.Items[0] \"The expert library " + cut.substr(0, 252 - 19) +
                         "...\"\nanswer OK\n");
    // The box text expected above has 255 characters, the most a short string holds: 19 of "The
    // expert library ", 233 of the path and 3 dots, hence the 252 - 19.
    EXPECT_RAN(result);
    // Standard error has the path uncut, so its end and the system's reason can be checked there.
    EXPECT_NE(result.Err.find(".not-this-one cannot be opened: File name too long.\n"), std::string::npos)
        << result.Err;
    // No line from the library means that the shortened path was not loaded in its place.
    EXPECT_TRUE(LibraryLines(result.Err, "good").empty()) << result.Err;
}

TEST_F(Ide, AProblemOfTheSettingsFileIsReportedInABoxAndOnStandardError)
{
    // The 4 bytes are the zero byte, the x, CR and LF. The count is needed because the zero byte
    // would end a plain C string, and the file would then look like a valid one.
    TIdeRun::Write(Run.Settings() / "Delphi.ini",
                   std::string("[Experts]\r\nGood=") + GOOD_EXPERTS + std::string("\0x\r\n", 4));
    const std::string problem = "The settings file is left unread: Cannot read file \"" +
                                (Run.Settings() / "Delphi.ini").string() + "\": it is binary, not text.";
    auto result = Script("expect MessageDlg.Problems.Items[0] " + Quoted(problem) + "\nanswer OK\n");
    EXPECT_RAN(result);
    EXPECT_NE(result.Err.find("tamrix-ide: " + problem + "\n"), std::string::npos) << result.Err;
}

TEST_F(Ide, ExpertsThatNameNothingLoadableAreSaidOnce)
{
    // The same text is expected in two places: as the message itself when it is the sole problem,
    // and as the last item of the list when there are others.
    const std::string none = "No expert library was loaded: the [Experts] section of " +
                             (Run.Settings() / "Delphi.ini").string() +
                             " names none that loads, so the IDE offers no experts. Remove the section, and the IDE "
                             "writes its default one again.";
    // This writes an [Experts] section without entries. As the section exists, the IDE must not
    // add its default one, and is left without experts.
    Run.WriteSettings({});
    auto empty = Script("expect-message \"" + none + "\"\nanswer OK\nmenu Help \"About...\"\nanswer OK\n");
    EXPECT_RAN(empty);
    // The error text is compared whole, so a second copy of the message or some other line would
    // fail here.
    EXPECT_EQ(empty.Err, "tamrix-ide: " + none + "\n");

    const fs::path missing = Run.Dir() / "missing.so";
    // Two entries fail, one for a missing file and one for an empty path, and the message that
    // nothing was loaded is the third problem.
    Run.WriteSettings({{"Missing", missing.string()}, {"Empty", ""}});
    // With the problems of the entries, in one box.
    auto failing = Script("expect-message \"The IDE met 3 problems, each written to standard error:\"\n"
                          "expect MessageDlg.Problems.Items[2] \"" +
                          none + "\"\nanswer OK\n");
    EXPECT_RAN(failing);
    EXPECT_EQ(failing.Err, "tamrix-ide: The expert library " + missing.string() + " cannot be found.\n" +
                               "tamrix-ide: The expert entry Empty of the settings names no library.\n" +
                               "tamrix-ide: " + none + "\n");
}

TEST_F(Ide, TheEndReleasesEveryExpertThenTerminatesAndUnloadsTheLibrary)
{
    // Two libraries are needed to see the order between them; Good is loaded first and Faulty
    // last.
    Run.WriteSettings({{"Good", GOOD_EXPERTS}, {"Faulty", FAULTY_EXPERTS}});
    auto result = Script("menu Help \"About...\"\nanswer OK\n");
    EXPECT_RAN(result);
    // Within a library the experts are released in the reverse of their registration, so Quiet
    // Unit goes first and Good Unit last. Only then is the library terminated, and its exit
    // procedure runs as it is unloaded.
    EXPECT_EQ(LibraryLines(result.Err, "good"),
              (std::vector<std::string>{"released Quiet Unit", "released Project Unit", "released Sleepy (Help)",
                                        "released Sleepy", "released Good Unit (Help)", "released Good Unit",
                                        "terminated", "exit procedure"}));
    // Every expert goes before any library: the faulty ones were registered last.
    EXPECT_LT(result.Err.find("faulty: released Faulty\n"), result.Err.find("good: released Quiet Unit"));
    // The exit procedure marks the unloading, so comparing the two positions gives the order of
    // the libraries.
    EXPECT_LT(result.Err.find("faulty: exit procedure"), result.Err.find("good: exit procedure"))
        << "the last loaded library goes first";
}

// What fails while the IDE closes goes to standard error: no window opens in a destructor,
// and the IDE ends as it would have, with every library unloaded.
TEST_F(Ide, ExpertsThatFailAsTheIdeClosesAreReportedOnStandardError)
{
    Run.WriteSettings({{"Hostile", HOSTILE_EXPERTS}});
    auto result = Script("menu Help \"About...\"\nanswer OK\n");
    // Neither failure changes the status: the script itself succeeded, so the run still ends with
    // 0.
    EXPECT_RAN(result);
    const std::string library = std::string("The expert library ") + HOSTILE_EXPERTS;
    EXPECT_NE(result.Err.find("tamrix-ide: " + library + " (releasing an expert) failed: release failed on purpose\n"),
              std::string::npos)
        << result.Err;
    // Termination is reached although releasing an expert failed before it, so one failure must
    // not skip the remaining steps.
    EXPECT_NE(result.Err.find("tamrix-ide: " + library + " (terminating) failed: termination failed on purpose\n"),
              std::string::npos)
        << result.Err;
    // The exit procedure's line shows that the library was still unloaded after both failures.
    EXPECT_EQ(LibraryLines(result.Err, "hostile"), std::vector<std::string>{"exit procedure"});
}

// Whatever an expert raises is its failure: neither the script runner's error nor the end of
// input, raised by an expert, is the IDE's.
TEST_F(Ide, TheIdesOwnSignalsRaisedByAnExpertAreTheExpertsFailures)
{
    // Exhausting is listed first so that its failure happens while libraries are still to be
    // loaded: Hostile and Good must load all the same.
    Run.WriteSettings({{"Exhausting", EXHAUSTING_EXPERTS}, {"Hostile", HOSTILE_EXPERTS}, {"Good", GOOD_EXPERTS}});
    // The first box comes from loading and is therefore answered before the first menu command.
    // The forged failure carries a script name and line like those of the runner, yet it must
    // appear as the expert's message, and the script must go on.
    auto result = Script(std::string("expect-message \"The expert library ") + EXHAUSTING_EXPERTS +
                         " failed: the input ended, says the expert\"\n"
                         "answer OK\n"
                         "menu Help \"Forged...\"\n"
                         "expect-message \"The expert \\\"Forged\\\" failed: forged.script:99: a failure of nobody's "
                         "script\"\n"
                         "answer OK\n"
                         "menu Help \"Good Unit...\"\n"
                         "click GoodDialog.OK\n"
                         "save\n");
    EXPECT_RAN(result);
    EXPECT_EQ(Saved("GoodUnit.Pas"), GoodUnitText("GoodUnit", {})) << "the script ran to its end";
}

// The texts an expert gives are short strings and its source is bounded: longer is cut or
// refused, and no text the IDE prints can steer the terminal.
TEST_F(Ide, WhatAnExpertHandsOverIsBoundedAndPrintedEscaped)
{
    Run.WriteSettings({{"Hostile", HOSTILE_EXPERTS}});
    // 255 characters are the longest a short string can be, so the name and the menu text arrive
    // whole and must be usable at that length.
    const std::string name(255, 'N'), menuText(255, 'L');
    // The oversized module is refused as a whole, not cut: after the message no editor page of
    // that name exists.
    auto result = Script("menu Help \"" + menuText +
                         "\"\n"
                         "answer OK\n"
                         "menu Help \"Endless...\"\n"
                         "expect-message \"The module Endless.Pas is refused: its source is larger than 64 MB.\"\n"
                         "answer OK\n"
                         "expect-module \"Endless.Pas\"\n"
                         "expect-error \"No editor page Endless.Pas is open\"\n"
                         "menu Help \"Control...\"\n"
                         "answer OK\n");
    EXPECT_RAN(result);
    // The library's first line is the answer it got for the oversized module.
    EXPECT_EQ(LibraryLines(result.Err, "hostile")[0], "refused");
    EXPECT_NE(result.Err.find("tamrix-ide: The expert \"" + name + "\" failed: long failed\n"), std::string::npos);
    // The limit is 65,536 bytes, far above what the expected messages need and far below a text of
    // megabytes.
    EXPECT_LT(result.Err.size(), size_t(64) << 10) << "no text of megabytes reaches the terminal";
    // In the expected text \x1B is four visible characters, not the escape byte, both in the
    // expert's name and in its message.
    EXPECT_NE(result.Err.find("tamrix-ide: The expert \"Ctl\\x1B]0;owned\\x07\" failed: a title for the terminal: "
                              "\\x1B]0;owned\\x07\n"),
              std::string::npos)
        << result.Err;
    // No raw escape byte may occur anywhere in the output, not just in the message above.
    EXPECT_EQ(result.Err.find('\x1B'), std::string::npos);
}

// A crash inside an expert leaves one line that names the library and the call.
TEST_F(Ide, ACrashInsideAnExpertIsNamedAndEndsTheIdeWithStatusThree)
{
    Run.WriteSettings({{"Hostile", HOSTILE_EXPERTS}});
    // No answer follows, because the crash ends the process and no box is shown.
    auto result = Script("menu Help \"Crash...\"\n");
    // Status 3 sets a crash apart from a failed run, 1, and from bad input, 2.
    EXPECT_EQ(result.Status, 3) << result.Err;
    EXPECT_NE(result.Err.find(std::string("tamrix-ide: the expert library ") + HOSTILE_EXPERTS +
                              " crashed in Execute of the expert \"Crash\" (SIGSEGV)\n"),
              std::string::npos)
        << result.Err;
}

TEST_F(Ide, AFailedSaveFailsTheRunUnlessTheScriptExpectsIt)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    // The folder "missing" does not exist, and saving must fail instead of creating it.
    const std::string unit = "menu Help \"Good Unit...\"\nclick GoodDialog.OK\nsave \"missing/x.Pas\"\n";
    const std::string failure = "Cannot create file \\\"" + (Run.ProjectFolder() / "missing" / "x.Pas").string() +
                                "\\\": No such file or directory";
    // Answering the box is not enough: the failure was shown but not named by the script, so the
    // run counts as failed.
    auto unchecked = Script(unit + "answer OK\n");
    EXPECT_EQ(unchecked.Status, 1) << unchecked.Err;
    EXPECT_NE(unchecked.Err.find("tamrix-ide: the run failed: a save failed and the script did not expect it\n"),
              std::string::npos)
        << unchecked.Err;
    // The same steps succeed once expect-message names the failure before the answer.
    auto checked = Script(unit + "expect-message \"" + failure + "\"\nanswer OK\n");
    EXPECT_RAN(checked);
}

// A module's file that leads out of the project folder is replaced only after a question
// that names where it leads.
TEST_F(Ide, TheQuestionBeforeReplacingALinkedFileNamesItsRealTarget)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    const fs::path elsewhere = Run.Dir() / "elsewhere", real = elsewhere / "Real.Pas";
    fs::create_directories(elsewhere);
    TIdeRun::Write(real, "old");
    const fs::path link = Run.ProjectFolder() / "GoodUnit.Pas";
    // The link has the name the module will be saved under, but it points to a file beside the
    // project folder.
    fs::create_symlink(real, link);
    auto result = Script("menu Help \"Good Unit...\"\n"
                         "click GoodDialog.OK\n"
                         "save\n"
                         "expect-message \"\\\"" +
                         link.string() + "\\\" leads to \\\"" + real.string() +
                         "\\\", outside the project folder. Replace that file?\"\n"
                         "answer Yes\n");
    EXPECT_RAN(result);
    // The text goes through the link into the real file, as the question said.
    EXPECT_EQ(TIdeRun::Read(real), GoodUnitText("GoodUnit", {}));
    // Writing a new file over the name would have turned the link into a regular file.
    EXPECT_TRUE(fs::is_symlink(link));
}

// A script that fails stops at its line with status 1; one that does not read as a script runs
// nothing and is bad input, status 2.
TEST_F(Ide, ScriptFailuresStopAtTheirLine)
{
    Run.WriteSettings({{"Good", GOOD_EXPERTS}});
    // Each error starts with the script's file name because the check puts the test folder in
    // front with the path operator. A text that began with a slash would replace the folder
    // instead of following it.
    struct Case {
        std::string script;
        std::string error;
        int status;
    } cases[] = {
        {"menu Help \"About...\"\nanswer OK\nexpect-module \"Nope.Pas\"\n",
         "run.script:3: expect-module: raised \"No editor page Nope.Pas is open\"", 1},
        {"gallery \"Good Unit\"\n", "run.script:1: the script ended while GoodDialog was still open", 1},
        {"menu Edit \"Cut\"\n", "run.script:1: menu: raised \"The menu of MainWindow has no Edit\"", 1},
        {"menu Help\n", "run.script:1: missing arguments (usage: menu MENU ITEM)", 2},
        {"click OK\nfrobnicate\n", "run.script:2: unknown command \"frobnicate\"", 2},
    };
    for (const Case& c : cases) {
        auto result = Script(c.script);
        EXPECT_EQ(result.Status, c.status) << c.script;
        EXPECT_NE(result.Err.find((Run.Dir() / c.error).string()), std::string::npos) << c.script << result.Err;
        // A failed run still releases and unloads; a script that does not read runs nothing.
        EXPECT_EQ(result.Err.find("good: exit procedure") != std::string::npos, c.status == 1) << c.script;
    }
}

// A project file that cannot be read is a failed run (1), as any file that cannot be read; one
// that is no project, or an unknown option, is bad input (2).
TEST_F(Ide, BadArgumentsAreUsageErrors)
{
    // The script is empty, so the project argument alone decides the outcome.
    auto missing = Script("", {(Run.ProjectFolder() / "None.dpr").string()});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find("None.dpr"), std::string::npos) << missing.Err;
    // A readable Pascal unit, so it fails for its content and not for being unreadable, which
    // makes the status 2 instead of 1.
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
    // Script passes --script as well, so --help must take effect even beside it and end with
    // status 0.
    auto help = Script("", {"--help"});
    EXPECT_EQ(help.Status, 0);
    // Only landmarks of the help are looked for, so its wording can change as long as the options
    // and the three status codes stay listed.
    for (const char* part :
         {"Usage: tamrix-ide", "--script", "PROJECT", "--version", "Exit status:", "  0  ", "  1  ", "  2  "})
        EXPECT_NE(help.Out.find(part), std::string::npos) << part << "\n" << help.Out;
    auto version = Script("", {"--version"});
    EXPECT_EQ(version.Status, 0);
    // The number after the name is left open, so a new version does not break the test.
    EXPECT_TRUE(version.Out.starts_with("tamrix-ide ")) << version.Out;
}

} // namespace

// The three programs on the same mistakes: a missing file, a bad script (for tamrix-gen, a bad
// description), a control character in a name. Each mistake ends every program with the same
// status, and the message names what was wrong, escaped.
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// An ESC ] 0 ; ... BEL sequence, which terminals take as an order to set the window title; printed
// raw, it would act on the terminal instead of being shown.
const std::string Escape = "\x1b]0;owned\x07";
// Each control byte turns into a backslash, an x and two upper-case hex digits; the printable
// characters between stay as they are.
const std::string Escaped = "\\x1B]0;owned\\x07";

class SameMistakes : public testing::Test {
protected:
    using TResult = TProgramResult;

    void SetUp() override
    {
        fs::create_directories(FDir / "settings");
        // Each temporary stream closes at the end of its statement, so the contents are written
        // out before a program starts.
        std::ofstream(FDir / "form.txt") << "object Dlg: TForm\nend\n";
        std::ofstream(FDir / "bad.script") << "# a typing error\nfrobnicate Dlg\n";
        std::ofstream(FDir / "bad.json") << "{\"ClassName\": \"TX\",\n \"UnitName\": 5}\n";
        std::ofstream(FDir / "empty.script") << "";
    }

    // Runs the program in the test's folder with a settings folder of its own; killed after a minute.
    TResult Run(std::vector<std::string> args) const
    {
        // Running inside the folder lets the arguments be bare names, which the messages repeat,
        // so the expected texts hold no temporary path.
        return RunProgram(TProgram(std::move(args))
                              .InDirectory(FDir)
                              .WithEnvironment("TAMRIX_SETTINGS_DIR", (FDir / "settings").string())
                              .WithTimeout(std::chrono::minutes(1)));
    }

    TTempDir FTemp{"tamrix-same-mistakes"};
    // Initialised from FTemp, which must therefore stay declared before it.
    const fs::path& FDir = FTemp.Path();
};

TEST_F(SameMistakes, EndEveryProgramWithTheSameStatusAndMessage)
{
    struct Case {
        const char* mistake;
        std::vector<std::string> args;
        int status;
        std::string err; // standard error, whole: nothing else, and nothing unescaped
    };
    // Starts with the quote that closes the file name, so the expected texts below leave that
    // quote open.
    const std::string noFile = "\": No such file or directory\n";
    const std::string unexpected =
        ": The following argument was not expected: --" + Escaped + "\nRun with --help for more information.\n";
    // A file that cannot be opened gives 1, even when its name holds control characters; wrong
    // content or an unknown option gives 2. Errors in content begin with the file and line, the
    // others with the program's name.
    std::vector<Case> cases = {
        {"a missing file", {TAMRIX_GEN, "missing.json"}, 1, "tamrix-gen: Cannot open file \"missing.json" + noFile},
        {"a missing file", {FORMTOOL, "dump", "missing.txt"}, 1, "formtool: Cannot open file \"missing.txt" + noFile},
        {"a missing file",
         {FORMTOOL, "run", "form.txt", "--script", "missing.script"},
         1,
         "formtool: Cannot open file \"missing.script" + noFile},
        {"a bad script",
         {FORMTOOL, "run", "form.txt", "--script", "bad.script"},
         2,
         "bad.script:2: unknown command \"frobnicate\"\n"},
        {"a bad description",
         {TAMRIX_GEN, "bad.json"},
         2,
         "bad.json:2:14: UnitName: expected a string, found the number 5\n"},
        {"a control character in a name",
         {TAMRIX_GEN, Escape + ".json"},
         1,
         "tamrix-gen: Cannot open file \"" + Escaped + ".json" + noFile},
        {"a control character in a name",
         {FORMTOOL, "dump", Escape + ".txt"},
         1,
         "formtool: Cannot open file \"" + Escaped + ".txt" + noFile},
        {"a control character in an option", {TAMRIX_GEN, "--" + Escape}, 2, "tamrix-gen" + unexpected},
        {"a control character in an option", {FORMTOOL, "dump", "form.txt", "--" + Escape}, 2, "formtool" + unexpected},
    };
#ifdef TAMRIX_IDE
    // The empty script opens and holds no command, which leaves the missing project as that run's
    // one mistake.
    cases.insert(cases.end(),
                 {
                     {"a missing file",
                      {TAMRIX_IDE, "--script", "missing.script"},
                      1,
                      "tamrix-ide: Cannot open file \"missing.script" + noFile},
                     {"a missing file",
                      {TAMRIX_IDE, "--script", "empty.script", "missing.dpr"},
                      1,
                      "tamrix-ide: Cannot open file \"missing.dpr" + noFile},
                     {"a bad script",
                      {TAMRIX_IDE, "--script", "bad.script"},
                      2,
                      "bad.script:2: unknown command \"frobnicate\"\n"},
                     {"a control character in a name",
                      {TAMRIX_IDE, "--script", Escape + ".script"},
                      1,
                      "tamrix-ide: Cannot open file \"" + Escaped + ".script" + noFile},
                     {"a control character in an option", {TAMRIX_IDE, "--" + Escape}, 2, "tamrix-ide" + unexpected},
                 });
#endif
    for (const Case& c : cases) {
        // Several cases share one mistake text, so the trace adds the program, cut from its path
        // to the file name.
        SCOPED_TRACE(std::string(c.mistake) + ": " + fs::path(c.args[0]).filename().string());
        const TResult r = Run(c.args);
        // These checks do not end the test: a wrong status still shows both streams, and the later
        // cases still run.
        EXPECT_EQ(r.Status, c.status);
        EXPECT_EQ(r.Err, c.err);
        EXPECT_EQ(r.Out, "");
    }
}

} // namespace

// The programs of the toolkit share one settings folder: a formtool run before the IDE's
// first start leaves a Delphi.ini of one key, and the IDE still finds its wizard.
#include "host/DelphiIni.h"

#include "IdeRun.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(SharedSettings, TheIdeAfterAFormtoolRunInTheSameSettingsFolderFindsItsWizard)
{
    TIdeRun run;
    // formtool run does what the dialog does: the wizard writes its key back when it goes.
    TIdeRun::Write(run.Dir() / "cancel.script", "key Esc\n");
    const TProgramResult formtool =
        RunProgram(TProgram{TAMRIX_FORMTOOL, "run", TAMRIX_SOURCE_DIR "/wizard/TamrixDlg.txt", "--script",
                            (run.Dir() / "cancel.script").string()}
                       .WithEnvironment("TAMRIX_SETTINGS_DIR", run.Settings().string()));
    ASSERT_TRUE(formtool.Succeeded()) << formtool.Describe();
    const std::string written = TIdeRun::Read(run.Settings() / "Delphi.ini");
    ASSERT_EQ(written, "[Tamrix ToolKit]\r\nRCIncludePath=\r\n");

    // The IDE adds its default [Experts] behind every byte of it and offers the wizard.
    auto result = run.Run("menu Help \"Tamrix ToolKit...\"\nexpect TamrixDlg.Caption \"Tamrix Toolkit\"\n"
                          "click btnCancel\n");
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    const fs::path bundled = fs::path(TAMRIX_IDE).parent_path().parent_path() / "lib" / "libtamrix.so";
    EXPECT_EQ(TIdeRun::Read(run.Settings() / "Delphi.ini"),
              written + "\r\n[Experts]\r\nTamrix=" + bundled.string() + "\r\n");
}

} // namespace

// What the wizard tests share: the module as the plug-in library makes it (the ancestor
// registry built at load, FILLLIST exported), a settings directory of the test's own, a
// stand-in host, and the dialog shown modally and driven by a script as a person would.
#pragma once

#include "platform/automation/ScriptError.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/ide/ToolIntf.h"
#include "platform/module/Module.h"
#include "tests/support/TempSettingsDir.h"
#include "wizard/TamrixDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace wizard_test {

// The host's services as the dialog uses them: the project's units.
class TFakeHost : public TIToolServices {
public:
    std::vector<std::string> Units;
    int UnitCountCalls = 0;

    HWND MainWindowHandle() override { return 0; }
    int16_t HostUnitCount() override
    {
        ++UnitCountCalls;
        return int16_t(Units.size());
    }
    std::string HostUnitName(int16_t index) override { return Units.at(size_t(index)); }
    bool OpenNewModule(const std::string&, TIStream*, TIStream*, uint8_t) override { return false; }
};

// A settings file with two palette pages.
inline constexpr const char* StandardSettings = "[CompLib.Dcl.Palette]\r\nStandard=TButton\r\nSamples=TGauge\r\n";

// The cells of a grid row, joined with "|", and those of every row below the titles.
std::string RowText(const TStringGrid& grid, int32_t row);
std::vector<std::string> DataRows(const TStringGrid& grid);

class Wizard : public ::testing::Test {
protected:
    Wizard();
    ~Wizard() override;

    // The dialog, created on first use, after the test has written its settings.
    TTamrixDlg& Dialog();
    // Destroys the dialog, as the end of a run releases it.
    void Release() { FDialog.reset(); }
    // Shows the dialog modally and drives it with the script (one command a line); answers
    // the modal result. A failing command fails the test. When the script ends with the
    // dialog open, it is closed as with the system menu's Close.
    TModalResult Drive(const std::string& script);
    // What the script's print and dump commands wrote.
    std::string Printed() const { return FPrinted.str(); }

    // Lines of a session that reaches the page of that index with acceptable names and,
    // from page 3 on, TControl picked as the ancestor.
    static std::string ToPage(int page);

    TempSettingsDir Settings;
    TFakeHost Host;

private:
    std::unique_ptr<TTamrixDlg> FDialog;
    std::ostringstream FPrinted;
};

} // namespace wizard_test

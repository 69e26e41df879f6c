/*
 * Backs the wizard tests with a dialog that is created lazily, run modally under a script and torn
 * down between tests. Drive takes the dialog from Dialog, parses the script and shows the dialog
 * while the runner is alive; its outcome comes back as a modal result or as a test failure. ToPage
 * supplies opening lines for such scripts, and the grid helpers turn cells into text to compare.
 */
#include "tests/wizard/WizardFixture.h"

#include "registry/BuiltInAncestors.h"

namespace wizard_test {

namespace {

// The registry, built when the program loads as the plug-in library builds it at its start-up.
TBuiltInAncestors AncestorsAtLoad;

} // namespace

Wizard::Wizard()
{
    HostServices = nullptr;
    Settings.Write("Delphi.ini", StandardSettings);
}

Wizard::~Wizard()
{
    // Members outlive the destructor body, so without this reset the dialog would be destroyed
    // after HostServices had been cleared.
    FDialog.reset();
    HostServices = nullptr;
}

TTamrixDlg& Wizard::Dialog()
{
    if (!FDialog)
        FDialog = std::make_unique<TTamrixDlg>(Application);
    return *FDialog;
}

TModalResult Wizard::Drive(const std::string& script)
{
    TTamrixDlg& dialog = Dialog();
    try {
        TScriptRunner runner(TScript::Parse(script, "session"), FPrinted);
        try {
            TModalResult result = dialog.ShowModal();
            EXPECT_TRUE(runner.Finished()) << "the dialog closed before the script ended";
            return result;
        } catch (const EInputExhausted&) {
            // A failing script ends the input; what failed is the runner's to say.
            if (!runner.Failure())
                throw;
            ADD_FAILURE() << runner.Failure()->Message();
        }
    } catch (const EScriptError& e) {
        ADD_FAILURE() << e.Message();
    }
    return mrNone;
}

// The ancestor is picked on page 2, before the click that leaves it: page 4 gives the names, one
// Next, the pick, then two more.
std::string Wizard::ToPage(int page)
{
    std::string lines;
    if (page >= 1)
        lines += "click Next\nclick VCLName\ntype \"TMyButton\"\nclick CompFileName\ntype \"MYBTN\"\n";
    if (page >= 2)
        lines += "click Next\n";
    if (page >= 3)
        lines += "click-item ClassOutLine \"TControl\"\n";
    for (int p = 3; p <= page; ++p)
        lines += "click Next\n";
    return lines + "expect SetupPage.PageIndex " + std::to_string(page) + "\n";
}

std::string RowText(const TStringGrid& grid, int32_t row)
{
    std::string text;
    for (int32_t col = 0; col < grid.ColCount(); ++col)
        text += (col ? "|" : "") + grid.Cells(col, row);
    return text;
}

std::vector<std::string> DataRows(const TStringGrid& grid)
{
    std::vector<std::string> rows;
    for (int32_t row = 1; row < grid.RowCount(); ++row)
        rows.push_back(RowText(grid, row));
    return rows;
}

} // namespace wizard_test

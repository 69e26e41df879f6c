// Create asks before it writes a unit whose uses clause lacks a unit the unit needs: Yes
// selects them and the unit compiles, No writes the unit as chosen, Cancel stays on the page.
#include "tests/wizard/WizardFixture.h"

#include "generator/MessageCatalogue.h"
#include "generator/UnitText.h"
#include "tests/generator/CaptureStream.h"
#include "tests/generator/FreePascal.h"
#include "wizard/CaptureDescription.h"

#include <fstream>

namespace wizard_test {
namespace {

class CreateQuestion : public Wizard {
protected:
    // A panel as a new user made it: an Integer, a Boolean and a TColor property, a published
    // inherited Cursor, three message handlers and csOpaque; only ExtCtrls, the ancestor's
    // unit, is selected. The session ends on the last page.
    static std::string PanelSession()
    {
        std::string script = "click Next\nclick VCLName\ntype \"TMyPanel\"\nclick CompFileName\ntype \"MyPanel\"\n"
                             "click Next\nclick-item ClassOutLine \"TCustomPanel\"\nclick Next\n"
                             "click CheckBox7\nclick Next\n";
        for (const char* property : {"Count|Integer", "Active|Boolean", "Shade|TColor"}) {
            const std::string p = property;
            script += "click BitBtn5\nfocus Edit1\ntype \"" + p.substr(0, p.find('|')) + "\"\nfocus Edit2\ntype \"" +
                      p.substr(p.find('|') + 1) + "\"\nclick Next\n";
        }
        script += "click-cell ListMsg 3 7\n" // Cursor, read from a field
                  "expect ListMsg.Cells[0,7] \"Cursor\"\nclick Next\n";
        for (const char* message : {"WM_PAINT", "WM_SIZE", "WM_LBUTTONDOWN"})
            script += "click-cell MsgList 1 " + std::to_string(RowOf(message)) + "\n";
        return script + "click Next\nclick Next\nexpect SetupPage.PageIndex 7\n";
    }

    static int RowOf(const std::string& message)
    {
        const std::vector<CatalogueMessage>& catalogue = MessageCatalogue();
        for (size_t i = 0; i < catalogue.size(); ++i)
            if (catalogue[i].Name == message)
                return int(i) + 1;
        ADD_FAILURE() << message;
        return 0;
    }

    static constexpr const char* Question =
        "The unit names what these units declare, and they are not selected: Controls (TCursor, csOpaque), "
        "Graphics (TColor), Messages (WM_LBUTTONDOWN, WM_PAINT, WM_SIZE), Classes (TComponent, RegisterComponents). "
        "Select them for its uses clause?";

    std::vector<std::string> SelectedUnits()
    {
        std::vector<std::string> units;
        for (const UnitEntry& u : CaptureDescription(Dialog()).Units)
            if (u.Selected)
                units.push_back(u.Text);
        return units;
    }

    std::string UnitText()
    {
        CaptureStream s;
        WriteUnitText(s, CaptureDescription(Dialog()), [] { return std::string("3/14/96"); });
        return s.Bytes;
    }
};

TEST_F(CreateQuestion, YesSelectsTheUnitsAndTheUnitCompiles)
{
    ASSERT_EQ(Drive(PanelSession() + "click btnCreate\nexpect-message \"" + Question + "\"\nanswer Yes\n"), mrOk);
    EXPECT_EQ(SelectedUnits(), (std::vector<std::string>{"ExtCtrls", "Controls", "Graphics", "Messages", "Classes"}));

    ASSERT_FALSE(free_pascal::FindLclUnits().empty()) << "scripts/setup installs fp-compiler and lcl-units";
    const std::filesystem::path dir = std::filesystem::path(TAMRIX_BINARY_DIR) / "fpc-wizard-yes";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Saved under the unit's name, as Free Pascal looks for it.
    std::ofstream(dir / "MyPanel.pas", std::ios::binary) << UnitText();
    const free_pascal::Compiled compiled = free_pascal::Compile(dir, "MyPanel.pas");
    EXPECT_EQ(compiled.Status, 0) << "the unit (in " << dir << ") does not compile:\n" << compiled.Output;
}

TEST_F(CreateQuestion, NoWritesTheUnitAsChosen)
{
    ASSERT_EQ(Drive(PanelSession() + "click btnCreate\nexpect-message \"" + Question + "\"\nanswer No\n"), mrOk);
    EXPECT_EQ(SelectedUnits(), std::vector<std::string>{"ExtCtrls"});
    EXPECT_NE(UnitText().find("Uses\r\n  ExtCtrls;\r\n"), std::string::npos);
}

TEST_F(CreateQuestion, CancelStaysOnThePageAndCreateAsksAgain)
{
    HostServices = &Host; // the standard units listed
    ASSERT_EQ(Drive(PanelSession() + "click btnCreate\nanswer Cancel\n"
                                     "expect TamrixDlg.Visible True\nexpect SetupPage.PageIndex 7\n"
                                     "click Prev\nclick-item UnitList \"Messages\"\nclick Next\n"
                                     "click btnCreate\n"
                                     "expect-message \"The unit names what these units declare, and they are not "
                                     "selected: Controls (TCursor, csOpaque), Graphics (TColor), Classes (TComponent, "
                                     "RegisterComponents). Select them for its uses clause?\"\n"
                                     "answer Yes\n"),
              mrOk);
    EXPECT_EQ(SelectedUnits(), (std::vector<std::string>{"Messages", "Classes", "Graphics", "Controls", "ExtCtrls"}));
}

TEST_F(CreateQuestion, UnitsThatAreAllSelectedAskNothing)
{
    HostServices = &Host; // the standard units listed
    std::string select;
    for (const char* unit : {"Graphics", "Controls", "Messages", "Classes"})
        select += std::string("click-item UnitList \"") + unit + "\"\n";
    const std::string session = PanelSession();
    const size_t uses = session.rfind("click Next\nclick Next\n");
    // Select them on the Uses page, then Create closes at once.
    EXPECT_EQ(Drive(session.substr(0, uses) + "click Next\n" + select + "click Next\nclick btnCreate\n"), mrOk);
}

} // namespace
} // namespace wizard_test

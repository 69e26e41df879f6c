// The description read from the closed dialog after a person's session, and the unit the
// generator writes from it.
#include "tests/wizard/WizardFixture.h"

#include "generator/MessageCatalogue.h"
#include "generator/UnitText.h"
#include "tests/generator/CaptureStream.h"
#include "wizard/CaptureDescription.h"

#include <fstream>

namespace wizard_test {
namespace {

using Capture = Wizard;

// Binary mode keeps the carriage returns, so the text can be compared byte for byte. A file that
// cannot be opened gives an empty string and no error, which is why the caller checks the size
// first.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every field, one a line, so that a difference names its place.
std::string Shown(const ComponentDescription& d)
{
    std::ostringstream out;
    // The six options print as one run of 0 and 1 in this order, so a difference is found by its
    // position in the run.
    out << "ClassName " << d.ClassName << "\nUnitName " << d.UnitName << "\nPalettePage " << d.PalettePage
        << "\nAncestorClass " << d.AncestorClass << "\nOptions " << d.EnableComments << d.CreateInitSection
        << d.OverrideConstructor << d.OverridePaint << d.OverrideDestructor << d.OverrideLoaded << "\n";
    for (const StyleFlag& f : d.StyleFlags)
        out << "Flag " << f.Name << " " << f.Checked << " " << f.Description << "\n";
    for (const UnitEntry& u : d.Units)
        out << "Unit " << u.Text << " " << u.Selected << "\n";
    for (const PropertyEntry& p : d.Properties)
        out << "Property " << p.Name << "|" << p.TypeName << "|" << p.Published << "|" << p.Read << "|" << p.Write
            << "|" << p.Default << "\n";
    for (const MessageEntry& m : d.Messages)
        out << "Message " << m.Name << "|" << m.Override << "|" << m.Description << "\n";
    out << "NameColumnWidth " << d.NameColumnWidth << "\n";
    return out.str();
}

// What the worked example's session enters, as the dialog holds it.
ComponentDescription Entered()
{
    ComponentDescription d;
    d.ClassName = "TBlinker";
    d.UnitName = "Blinker";
    d.PalettePage = "Samples";
    d.AncestorClass = "TGraphicControl";
    d.EnableComments = d.CreateInitSection = true;
    // OverrideConstructor and OverridePaint are not set here and keep the defaults of the
    // description.
    d.OverrideDestructor = d.OverrideLoaded = false;
    // A new description already holds the style flags with their names and texts; only the check
    // marks of these two have to be set.
    d.StyleFlags[6].Checked = d.StyleFlags[7].Checked = true;
    for (const char* unit : {"WinTypes", "Messages", "SysUtils", "Classes", "WinProcs", "Graphics", "Controls", "Forms",
                             "Dialogs", "StdCtrls", "Buttons", "ExtCtrls", "Wincrt", "Menus"}) {
        // The comparisons below need a std::string: on the plain pointers, == would compare
        // addresses and not the text.
        const std::string text = unit;
        d.Units.push_back({text, text == "Messages" || text == "Classes" || text == "Graphics" || text == "Controls"});
    }
    // The order counts, since Shown prints entry after entry: Interval, Active and Color stand
    // between Cursor and Hint, not at the end.
    d.Properties = {{"Name", "TComponentName", "No", "No", "No", "<Disabled>"},
                    {"Tag", "Longint", "No", "No", "No", "No"},
                    {"Left", "Integer", "No", "No", "No", "No"},
                    {"Top", "Integer", "No", "No", "No", "No"},
                    {"Width", "Integer", "No", "No", "No", "No"},
                    {"Height", "Integer", "No", "No", "No", "No"},
                    {"Cursor", "TCursor", "No", "No", "No", "No"},
                    {"Interval", "Integer", "Yes", "Field", "Proc/Func", "Default"},
                    {"Active", "Boolean", "Yes", "Proc/Func", "Field", "Stored Func"},
                    {"Color", "TColor", "Yes", "No", "No", "No"},
                    {"Hint", "String", "No", "No", "No", "No"}};
    // Each catalogue message is an entry, overridden or not; only WM_TIMER says Yes.
    for (const CatalogueMessage& m : MessageCatalogue())
        d.Messages.push_back({m.Name, m.Name == "WM_TIMER" ? "Yes" : "No", m.Description});
    d.NameColumnWidth = 32;
    return d;
}

TEST_F(Capture, TheWorkedExamplesSessionGivesItsDescriptionAndItsUnit)
{
    HostServices = &Host;
    std::ostringstream out;
    {
        // The runner must exist before ShowModal, which takes its input from the script. The block
        // ends it before the closed dialog is read.
        TScriptRunner runner(TScript::Load(TAMRIX_SOURCE_DIR "/tests/wizard/scripts/worked-example.script"), out);
        try {
            ASSERT_EQ(Dialog().ShowModal(), mrOk);
        } catch (const EInputExhausted&) {
            // A failed script line also ends in exhausted input, so the runner's own message is
            // shown first when there is one.
            FAIL() << (runner.Failure() ? runner.Failure()->Message() : "no input came");
        }
        // The dialog could close with mrOk before the script's last line; this catches lines that
        // were never run.
        EXPECT_TRUE(runner.Finished());
    }
    const ComponentDescription captured = CaptureDescription(Dialog());
    EXPECT_EQ(Shown(captured), Shown(Entered()));

    CaptureStream unit;
    // The date comes from a function, so a fixed one keeps the unit's text the same on any day.
    WriteUnitText(unit, captured, [] { return std::string("3/14/96"); });
    const std::string golden = ReadFile(TAMRIX_SOURCE_DIR "/tests/generator/golden/Blinker.Pas");
    // A golden file that is missing or has changed line ends stops the test here, before the long
    // comparison.
    ASSERT_EQ(golden.size(), 2795u);
    EXPECT_EQ(unit.Bytes, golden);
}

TEST_F(Capture, StyleFlagsAreFoundByNameAndTakeTheirTextsFromTheControls)
{
    TTamrixDlg& d = Dialog();
    auto* box = dynamic_cast<TCheckBox*>(d.FindComponent("CheckBox3"));
    auto* label = dynamic_cast<TLabel*>(d.FindComponent("Label23"));
    // A cast gives null both for a missing component and for one of another class, so this one
    // check covers both.
    ASSERT_TRUE(box && label);
    box->SetState(cbGrayed);
    label->SetCaption("changed");
    // The capture looks controls up by name, so a renamed check box makes it throw. The name has
    // to be put back before the second capture can succeed.
    d.FindComponent("CheckBox10")->SetName("Renamed");
    EXPECT_THROW(CaptureDescription(d), EComponentError);
    d.FindComponent("Renamed")->SetName("CheckBox10");
    const ComponentDescription captured = CaptureDescription(d);
    EXPECT_EQ(captured.StyleFlags[2].Name, "csDesignInteractive");
    EXPECT_EQ(captured.StyleFlags[2].Description, "changed");
    EXPECT_FALSE(captured.StyleFlags[2].Checked) << "grayed counts as unset";
    for (size_t i = 0; i < captured.StyleFlags.size(); ++i) {
        // Flag 2 belongs to CheckBox3, whose label was changed above; the other flags must still
        // have their standard texts.
        if (i == 2)
            continue;
        EXPECT_EQ(captured.StyleFlags[i].Description, StandardStyleFlags[i].Description) << i;
    }
    // Before any pick: no ancestor, the grid's one empty row is an entry like any other.
    EXPECT_EQ(captured.AncestorClass, "");
    // The new grid has two rows, the title and one empty row, and the empty one is captured.
    EXPECT_EQ(captured.Properties.size(), 1u);
    EXPECT_EQ(captured.Messages.size(), 1u);
}

} // namespace
} // namespace wizard_test

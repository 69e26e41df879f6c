// Page 1: the rule for going on, the corrections while names are typed, the palette pages
// from the settings file and the key written back when the dialog goes.
#include "tests/wizard/WizardFixture.h"

#include "platform/win/Profile.h"

namespace wizard_test {
namespace {

using NameFields = Wizard;

TEST_F(NameFields, NextFollowsTheNamesWhateverThePalette)
{
    // Each case sets both names and empties the palette, so an acceptable pair must enable Next
    // without any palette page.
    const struct {
        const char* ClassName;
        const char* UnitName;
        bool Acceptable;
    } cases[] = {
        {"TMyButton", "MYBTN", true},
        {"tool", "x", true},
        {"T_2", "B_1", true},
        // Names the unit could not declare: no identifier, or a reserved word.
        {" MyButton", "MYBTN", false},
        {"TMyButton", " B", false},
        {"TMy Button", "MYBTN", false},
        {"TMyButton", "MY-BTN", false},
        {"Unit", "MYBTN", false},
        {"TMyButton", "unit", false},
        {"TMyButton", "Begin", false},
        {"Type", "X", false},
        {"1Button", "MYBTN", false},
        {"_Button", "MYBTN", false},
        {"   ", "MYBTN", false},
        {"", "MYBTN", false},
        {"TMyButton", "", false},
        {"TMyButton", "9LIVES", false},
        {"\xC3\xA9t\xC3\xA9", "MYBTN", false}, // only a to z are letters here (a script is UTF-8)
    };
    std::string script = "click Next\n";
    // Next is checked only after all three fields are set, because between the first two settings
    // the new class name stands beside the unit name of the case before.
    for (const auto& c : cases)
        script += std::string("set VCLName.Text \"") + c.ClassName + "\"\nset CompFileName.Text \"" + c.UnitName +
                  "\"\nset ComPalete.Text \"\"\nexpect Next.Enabled " + (c.Acceptable ? "True" : "False") + "\n";
    Drive(script);
}

// The first letter decides, in either case: "tool" stays. A leading blank is no T, so " MyButton"
// becomes "T MyButton". An empty name stays empty.
TEST_F(NameFields, LeavingTheClassNamePutsATInFrontUnlessItStartsWithOne)
{
    const struct {
        const char* Typed;
        const char* Left;
    } cases[] = {
        {"Button", "TButton"}, {"tool", "tool"}, {"TMyButton", "TMyButton"}, {" MyButton", "T MyButton"}, {"", ""}};
    std::string script = "click Next\n";
    // The correction comes on leaving the field, so the script must put the focus there and press
    // Tab; setting the text alone would not bring it about.
    for (const auto& c : cases)
        script += std::string("set VCLName.Text \"") + c.Typed + "\"\nclick VCLName\nkey Tab\nexpect VCLName.Text \"" +
                  c.Left + "\"\n";
    // Leaving an empty field must not make a name of a lone T, so Next goes from enabled to
    // disabled here.
    Drive(script + R"(
set VCLName.Text "Button"
set CompFileName.Text "BTN"
expect Next.Enabled True
set VCLName.Text ""
click VCLName
key Tab
expect Next.Enabled False
)");
}

TEST_F(NameFields, TheUnitNameTakesEightCharactersAndNoBlankFromTheSpaceBar)
{
    // The space bar adds nothing, so MY and BTN make five characters. Of ABCDEFG only ABC still
    // fits into the eight.
    Drive(R"(
click Next
click CompFileName
type "MY"
key Space
type "BTN"
expect CompFileName.Text "MYBTN"
type "ABCDEFG"
expect CompFileName.Text "MYBTNABC"
)");
}

TEST_F(NameFields, PalettePagesComeFromTheSettingsFile)
{
    // With 130 letters the file name alone is past the limit of 127, so the cut takes away the
    // whole ".Palette" ending and the section is found under 127 letters.
    const std::string longName(130, 'L');
    const struct {
        const char* Name;
        std::string Settings; // "" for no settings file at all
        std::vector<std::string> Pages;
    } cases[] = {
        {"primary section in file order",
         "[CompLib.Dcl.Palette]\r\nStandard=1\r\nAdditional=2\r\nSamples=3\r\n"
         "[Library]\r\nComponentLibrary=C:\\DELPHI\\BIN\\COMPLIB.DCL\r\n[COMPLIB.DCL.Palette]\r\nOther=1\r\n",
         {"Standard", "Additional", "Samples"}},
        {"fallback named by the library's file name",
         "[Library]\r\nComponentLibrary=C:\\TOOLS\\BIN\\COMPLIB.DCL\r\n[COMPLIB.DCL.Palette]\r\nTools=1\r\nMore=2\r\n",
         {"Tools", "More"}},
        {"fallback of a bare file name",
         "[CompLib.Dcl.Palette]\r\n[Library]\r\nComponentLibrary=MYLIB.DCL\r\n[MYLIB.DCL.Palette]\r\nMine=1\r\n",
         {"Mine"}},
        {"fallback of an empty library value", "[Library]\r\nComponentLibrary=\r\n[.Palette]\r\nBare=1\r\n", {"Bare"}},
        {"fallback section name cut at 127 characters",
         "[Library]\r\nComponentLibrary=C:\\" + longName + "\r\n[" + longName.substr(0, 127) + "]\r\nLong=1\r\n",
         {"Long"}},
        {"no palette section anywhere", "[Library]\r\nComponentLibrary=C:\\X\\Y.DCL\r\n", {}},
        {"no settings file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The settings file has to go before each case, or the case without one would read an
        // earlier file.
        std::filesystem::remove(Settings.Path() / "Delphi.ini");
        if (!c.Settings.empty())
            Settings.Write("Delphi.ini", c.Settings);
        // The pages are read while the dialog is created, so the file must be in place by now.
        TTamrixDlg& d = Dialog();
        std::vector<std::string> pages;
        for (int i = 0; i < d.ComPalete->Items()->Count(); ++i)
            pages.push_back(d.ComPalete->Items()->Strings(i));
        EXPECT_EQ(pages, c.Pages);
        // The first page is chosen at the start; without pages the text is empty and the index is
        // -1.
        EXPECT_EQ(d.ComPalete->Text(), c.Pages.empty() ? "" : c.Pages[0]);
        EXPECT_EQ(d.ComPalete->ItemIndex(), c.Pages.empty() ? -1 : 0);
        // Without this the next case would get the same dialog, with the pages already read.
        Release();
    }
}

// Key names of 10 characters take 11 bytes each in the 8,192-byte buffer.
std::string PaletteOf(int count, int width)
{
    // Each name is P, zeros and its number, filled to the width: number 743 at width 10 is
    // P000000743. The number may have at most width - 1 digits, or the unsigned count of zeros
    // would wrap.
    std::string text = "[CompLib.Dcl.Palette]\r\n";
    for (int i = 0; i < count; ++i) {
        std::string name = std::to_string(i);
        text += "P" + std::string(size_t(width - 1) - name.size(), '0') + name + "=x\r\n";
    }
    return text;
}

TEST_F(NameFields, APalettePageThatTheBufferWouldCutIsLeftOut)
{
    // 744 names end within the 8,190 bytes that a cut list keeps; the 745th is cut in the middle.
    Settings.Write("Delphi.ini", PaletteOf(1000, 10));
    char probe[8192];
    // A null key asks for all key names of the section, each ended by a NUL. A list that does not
    // fit returns the buffer size less two.
    ASSERT_EQ(GetPrivateProfileString("CompLib.Dcl.Palette", nullptr, "", probe, sizeof probe, "Delphi.ini"), 8190);
    // 744 names of 11 bytes end at 8,184, so six bytes are left for the next one: the first six
    // characters of P000000744.
    ASSERT_EQ(std::string(probe + 8184), "P00000") << "the class library's buffer holds a cut name";
    TStrings* items = Dialog().ComPalete->Items();
    EXPECT_EQ(items->Count(), 744);
    // Numbering starts at 0, so the last of 744 whole names is number 743.
    EXPECT_EQ(items->Strings(743), "P000000743");
}

TEST_F(NameFields, APaletteThatFillsTheBufferExactlyKeepsEveryPage)
{
    // 819 names of 9 characters and the final NUL take 8,191 bytes: the list fits.
    Settings.Write("Delphi.ini", PaletteOf(819, 9));
    TStrings* items = Dialog().ComPalete->Items();
    // The names with their NULs fill 8,190 bytes, just what a cut list fills, so the length alone
    // does not tell the two apart and the last name must not be dropped here.
    EXPECT_EQ(items->Count(), 819);
    EXPECT_EQ(items->Strings(818), "P00000818");
}

TEST_F(NameFields, TheIncludePathIsReadAtCreationAndWrittenBackAtDestruction)
{
    Settings.Write("Delphi.ini",
                   std::string(StandardSettings) + "[Tamrix ToolKit]\r\nRCIncludePath=C:\\RES;C:\\INC\r\n");
    EXPECT_EQ(Dialog().SavedRCIncludePath, "C:\\RES;C:\\INC");
    // Changed meanwhile, the value the dialog read comes back.
    WritePrivateProfileString("Tamrix ToolKit", "RCIncludePath", "elsewhere", "Delphi.ini");
    // Release destroys the dialog, and that writes the path; the file can be checked only
    // afterwards.
    Release();
    char value[256];
    // The default "?" would show a missing key, which an empty default would hide.
    GetPrivateProfileString("Tamrix ToolKit", "RCIncludePath", "?", value, sizeof value, "Delphi.ini");
    EXPECT_STREQ(value, "C:\\RES;C:\\INC");
    // Writing the one key back must leave the other sections of the file as they were.
    GetPrivateProfileString("CompLib.Dcl.Palette", "Samples", "?", value, sizeof value, "Delphi.ini");
    EXPECT_STREQ(value, "TGauge");
}

TEST_F(NameFields, WithoutTheKeyDestructionWritesItEmpty)
{
    Dialog();
    Release();
    // A missing key is read as an empty path, and the write at the end then creates the section
    // and the key.
    EXPECT_NE(Settings.Read("Delphi.ini").find("[Tamrix ToolKit]\r\nRCIncludePath=\r\n"), std::string::npos)
        << Settings.Read("Delphi.ini");
}

} // namespace
} // namespace wizard_test

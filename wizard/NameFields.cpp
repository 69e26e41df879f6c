// Page 1: the class name, unit name and palette fields, the rule that lets the user go on,
// the palette list from the host's settings file and the one key the dialog keeps there.
#include "wizard/TamrixDlg.h"

#include "generator/ComponentDescription.h"
#include "generator/PascalNames.h"
#include "platform/classes/IniFiles.h"
#include "platform/win/Profile.h"
#include "platform/win/VirtualKeys.h"

#include <string_view>
#include <vector>

namespace {

constexpr const char* SettingsFile = "Delphi.Ini";
constexpr const char* PaletteSection = "CompLib.Dcl.Palette";
constexpr const char* LibrarySection = "Library";
constexpr const char* LibraryKey = "ComponentLibrary";
constexpr const char* OwnSection = "Tamrix ToolKit";
constexpr const char* IncludePathKey = "RCIncludePath";

// The class library passes a section name of at most 127 characters and fetches a
// section's key names into 8,192 bytes.
constexpr size_t MaxSectionName = 127;
constexpr int16_t KeyNamesBuffer = 8192;
// Large enough to see past the end of that buffer.
constexpr int16_t LookAheadBuffer = 32767;

// The key names of the section that the 8,192-byte buffer holds whole. A name that the
// buffer would cut in the middle is left out: offering it would register a component on a
// page that does not exist.
std::vector<std::string> PalettePages(std::string section)
{
    section.resize(std::min(section.size(), MaxSectionName));
    std::vector<char> buffer(size_t(LookAheadBuffer), '\0');
    const int16_t length =
        GetPrivateProfileString(section.c_str(), nullptr, "", buffer.data(), LookAheadBuffer, SettingsFile);
    // A list that fits leaves room for its final NUL; one that does not is cut to this many bytes.
    const int limit = length + 1 <= KeyNamesBuffer ? length : KeyNamesBuffer - 2;
    std::vector<std::string> names;
    for (int at = 0; at < length;) {
        const std::string_view name(buffer.data() + at);
        if (at + int(name.size()) > limit)
            break;
        if (!name.empty())
            names.emplace_back(name);
        at += int(name.size()) + 1;
    }
    return names;
}

} // namespace

bool TTamrixDlg::NamesAcceptable() const
{
    // Beyond a letter first, both names must compile: identifiers, no reserved word.
    auto acceptable = [](const std::string& name) {
        return StartsWithLetter(StripChar(' ', name)) && !IdentifierFault(name);
    };
    return acceptable(VCLName->Text()) && acceptable(CompFileName->Text());
}

void TTamrixDlg::VCLNameChange(TObject* Sender) { Next->SetEnabled(NamesAcceptable()); }

void TTamrixDlg::VCLNameExit(TObject* Sender)
{
    // An empty name has no first character to test and stays empty.
    const std::string text = VCLName->Text();
    if (!text.empty() && UpperCaseName(text.substr(0, 1)) != "T")
        VCLName->SetText("T" + text);
}

void TTamrixDlg::CompFileNameKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift)
{
    if (Key == VK_SPACE)
        Key = 0;
}

void TTamrixDlg::FillPalette()
{
    TStrings* items = ComPalete->Items();
    for (const std::string& page : PalettePages(PaletteSection))
        items->Add(page);
    if (items->Count() == 0) {
        const std::string library = TIniFile(SettingsFile).ReadString(LibrarySection, LibraryKey, "");
        const size_t slash = library.rfind('\\');
        const std::string fileName = slash == std::string::npos ? library : library.substr(slash + 1);
        for (const std::string& page : PalettePages(fileName + ".Palette"))
            items->Add(page);
    }
    if (items->Count() > 0)
        ComPalete->SetItemIndex(0);
}

void TTamrixDlg::ReadIncludePath()
{
    SavedRCIncludePath = TIniFile("Delphi.ini").ReadString(OwnSection, IncludePathKey, "");
    FIncludePathRead = true;
}

void TTamrixDlg::WriteIncludePath()
{
    // Only what was read goes back: a dialog whose creation failed leaves the key alone. A
    // settings file that cannot be written keeps its old value; nothing is reported.
    if (FIncludePathRead)
        WritePrivateProfileString(OwnSection, IncludePathKey, SavedRCIncludePath.c_str(), "Delphi.ini");
}

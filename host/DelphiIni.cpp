/*
 * Creates or completes the settings file and reads the expert libraries out of it. EnsureDelphiIni
 * makes the directory, then either writes the default text to a new file or hands an existing one
 * to AddExpertsSection; both ways take the section from ExpertsSection. For reading, both public
 * functions parse into a profile document and pass it to one helper. Failures to write are thrown,
 * while faulty entries and an unreadable file come back as Problems.
 */
#include "host/DelphiIni.h"

#include "platform/rtl/FileAccess.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/ProfileDocument.h"
#include "platform/win/Settings.h"

#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr const char* FileName = "Delphi.ini";
constexpr const char* ExpertsSectionName = "Experts";

// The component palette's pages as the IDE ships them, each with its components.
constexpr std::pair<std::string_view, std::string_view> Palette[] = {
    {"Standard", "TMainMenu;TPopupMenu;TLabel;TEdit;TMemo;TButton;TCheckBox;TRadioButton;TListBox;TComboBox;"
                 "TScrollBar;TGroupBox;TRadioGroup;TPanel"},
    {"Additional", "TBitBtn;TSpeedButton;TTabSet;TNotebook;TTabbedNotebook;TMaskEdit;TOutline;TStringGrid;"
                   "TDrawGrid;TImage;TShape;TBevel;THeader;TScrollBox"},
    {"Data Access", "TDataSource;TTable;TQuery;TStoredProc;TDatabase;TBatchMove;TReport"},
    {"Data Controls", "TDBGrid;TDBNavigator;TDBText;TDBEdit;TDBMemo;TDBImage;TDBListBox;TDBComboBox;"
                      "TDBCheckBox;TDBRadioGroup;TDBLookupList;TDBLookupCombo"},
    {"Dialogs", "TOpenDialog;TSaveDialog;TFontDialog;TColorDialog;TPrintDialog;TPrinterSetupDialog;"
                "TFindDialog;TReplaceDialog"},
    {"System", "TTimer;TPaintBox;TFileListBox;TDirectoryListBox;TDriveComboBox;TFilterComboBox;TMediaPlayer;"
               "TOLEContainer;TDDEClientConv;TDDEClientItem;TDDEServerConv;TDDEServerItem"},
    {"VBX", "TBiSwitch;TBiGauge;TBiPict;TChart"},
    {"Samples", "TGauge;TColorGrid;TSpinButton;TSpinEdit;TDirectoryOutline;TCalendar"},
};

// The heading must name the same section as ExpertsSectionName. If they differed,
// AddExpertsSection would not find the section it had added and would append another on the next
// call.
std::string ExpertsSection(const fs::path& expertLibrary, std::string_view lineEnd)
{
    return "[Experts]" + std::string(lineEnd) + "Tamrix=" + expertLibrary.string() + std::string(lineEnd);
}

// Adds the default [Experts] section at the end of an existing file that has none, in the
// file's own line endings, after a blank line.
bool AddExpertsSection(const fs::path& file, const fs::path& expertLibrary)
{
    std::string text;
    try {
        text = ReadRegularFile(file);
    } catch (const EFOpenError& e) {
        // Rethrown as EFCreateError, so that callers of EnsureDelphiIni meet a file that cannot be
        // opened as the same exception as one that cannot be created.
        throw EFCreateError(e.Message());
    }
    if (TProfileDocument::Parse(text).HasSection(ExpertsSectionName))
        return false;
    // Line feeds are used only when the file has some and no CR LF at all; a mixed file, or one
    // without breaks, gets CR LF.
    const bool lineFeedsOnly = text.find('\n') != std::string::npos && text.find("\r\n") == std::string::npos;
    const std::string lineEnd = lineFeedsOnly ? "\n" : "\r\n";
    // Two steps make the blank line: for "a=1" the first ends the line and the second adds the
    // empty one. A text already ending in a blank line of its own kind gets neither, and an empty
    // file starts directly with the section.
    if (!text.empty() && !text.ends_with('\n'))
        text += lineEnd;
    if (!text.empty() && !text.ends_with(lineEnd + lineEnd))
        text += lineEnd;
    WriteFileAtomically(file, text + ExpertsSection(expertLibrary, lineEnd));
    return true;
}

} // namespace

std::string DefaultDelphiIni(const fs::path& expertLibrary)
{
    std::string text = "[Library]\r\nComponentLibrary=COMPLIB.DCL\r\nSearchPath=\r\n\r\n[CompLib.Dcl.Palette]\r\n";
    for (const auto& [page, components] : Palette)
        text += std::string(page) + "=" + std::string(components) + "\r\n";
    return text + "\r\n" + ExpertsSection(expertLibrary, "\r\n");
}

bool EnsureDelphiIni(const fs::path& expertLibrary)
{
    const fs::path directory = SettingsDirectory();
    std::error_code error;
    fs::create_directories(directory, error);
    // A directory that already exists is no error for create_directories but makes it return
    // false, so error is tested and not the result.
    if (error)
        throw EFCreateError("Cannot create the settings folder \"" + directory.string() + "\": " + error.message());
    const fs::path existing = SettingsFilePath(FileName);
    if (fs::exists(existing, error))
        return AddExpertsSection(existing, expertLibrary);
    bool created = false;
    // No failure does not yet mean a file was written: created stays false when another program's
    // file got there first, after the check above.
    if (auto failure = CreateFileAtomically(directory / FileName, DefaultDelphiIni(expertLibrary), created))
        throw EFCreateError(*failure);
    return created;
}

fs::path DelphiIniPath() { return SettingsFilePath(FileName); }

namespace {

TExpertSettings ReadExpertSettings(const TProfileDocument& doc, const fs::path& settingsDirectory)
{
    TExpertSettings settings;
    for (const auto& [key, value] : doc.Entries(ExpertsSectionName)) {
        fs::path library = value;
        if (key.empty()) {
            settings.Problems.push_back(
                "An expert entry of the settings has no key, and is left out: \"=" + library.string() + "\".");
            continue;
        }
        // An empty value stays empty; joined to the directory, it would become the path of the
        // directory itself.
        if (!library.empty() && library.is_relative())
            library = settingsDirectory / library;
        settings.Entries.push_back({key, library});
    }
    return settings;
}

} // namespace

TExpertSettings ReadExpertSettings(std::string_view text, const fs::path& settingsDirectory)
{
    return ReadExpertSettings(TProfileDocument::Parse(text), settingsDirectory);
}

TExpertSettings ExpertSettings()
{
    std::string failure;
    // The whole section, every value whole: no buffer cuts a list or a path.
    const TProfileDocument doc = TProfileDocument::Load(SettingsFilePath(FileName), failure);
    TExpertSettings settings = ReadExpertSettings(doc, SettingsDirectory());
    // A failed load is reported in the result, after the problems of the entries, and not thrown.
    if (!failure.empty())
        settings.Problems.push_back("The settings file is left unread: " + failure + ".");
    return settings;
}

#include "host/DelphiIni.h"

#include "platform/rtl/FileAccess.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Profile.h"
#include "platform/win/Settings.h"

#include <cstring>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr const char* FileName = "Delphi.ini";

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

} // namespace

std::string DefaultDelphiIni(const fs::path& expertLibrary)
{
    std::string text = "[Library]\r\nComponentLibrary=COMPLIB.DCL\r\nSearchPath=\r\n\r\n[CompLib.Dcl.Palette]\r\n";
    for (const auto& [page, components] : Palette)
        text += std::string(page) + "=" + std::string(components) + "\r\n";
    text += "\r\n[Experts]\r\nTamrix=" + expertLibrary.string() + "\r\n";
    return text;
}

bool EnsureDelphiIni(const fs::path& expertLibrary)
{
    const fs::path directory = SettingsDirectory();
    std::error_code error;
    fs::create_directories(directory, error);
    if (error)
        throw EFCreateError("Cannot create the settings folder \"" + directory.string() + "\": " + error.message());
    const fs::path existing = SettingsFilePath(FileName);
    if (fs::exists(existing, error))
        return false;
    bool created = false;
    if (auto failure = CreateFileAtomically(directory / FileName, DefaultDelphiIni(expertLibrary), created))
        throw EFCreateError(*failure);
    return created;
}

std::vector<TExpertSetting> ExpertSettings()
{
    const std::string file = SettingsFilePath(FileName).string();
    // Key names first, then each value; paths may be longer than a short string.
    std::vector<char> keys(8192);
    int16_t length = GetPrivateProfileString("Experts", nullptr, "", keys.data(), int16_t(keys.size()), file.c_str());
    std::vector<TExpertSetting> settings;
    for (const char* key = keys.data(); key < keys.data() + length && *key; key += std::strlen(key) + 1) {
        std::vector<char> value(4096);
        GetPrivateProfileString("Experts", key, "", value.data(), int16_t(value.size()), file.c_str());
        fs::path library = value.data();
        if (!library.empty() && library.is_relative())
            library = SettingsDirectory() / library;
        settings.push_back({key, library});
    }
    return settings;
}

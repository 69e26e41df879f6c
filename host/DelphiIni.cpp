#include "host/DelphiIni.h"

#include "platform/vcl/SysUtils.h"
#include "platform/win/Profile.h"
#include "platform/win/Settings.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Creates path with data unless it exists: the data goes to a temporary file beside it,
// which is then linked under the name; the link fails, and nothing is replaced, when the
// name is taken.
bool CreateNewFile(const fs::path& path, std::string_view data)
{
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        throw EFCreateError("Cannot create file \"" + path.string() + "\": " + std::strerror(errno));
    auto fail = [&](int error) {
        close(fd);
        unlink(temporary.c_str());
        throw EFCreateError("Cannot write file \"" + path.string() + "\": " + std::strerror(error));
    };
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd, 0666 & ~mask) != 0)
        fail(errno);
    for (size_t written = 0; written < data.size();) {
        const ssize_t n = write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errno);
        written += size_t(n);
    }
    if (fsync(fd) != 0)
        fail(errno);
    close(fd);
    const bool created = link(temporary.c_str(), path.c_str()) == 0;
    const int error = errno;
    unlink(temporary.c_str());
    if (!created && error != EEXIST)
        throw EFCreateError("Cannot create file \"" + path.string() + "\": " + std::strerror(error));
    return created;
}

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
    return CreateNewFile(directory / FileName, DefaultDelphiIni(expertLibrary));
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

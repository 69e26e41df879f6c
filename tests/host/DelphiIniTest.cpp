// The host's settings file: the default one written when there is none, never over one, and
// the expert libraries it names.
#include "host/DelphiIni.h"
#include "platform/classes/IniFiles.h"
#include "platform/classes/StringList.h"

#include "../platform/TempSettingsDir.h"

#include <gtest/gtest.h>

namespace {

TEST(DelphiIni, TheDefaultFileHoldsTheErasPaletteAndTheBundledLibrary)
{
    TempSettingsDir settings;
    EXPECT_TRUE(EnsureDelphiIni("/opt/tamrix/lib/libtamrix.so"));
    TIniFile ini("Delphi.ini");
    TStringList pages;
    ini.ReadSection("CompLib.Dcl.Palette", &pages);
    EXPECT_EQ(pages.Text(), "Standard\r\nAdditional\r\nData Access\r\nData Controls\r\nDialogs\r\nSystem\r\nVBX\r\nSamples\r\n");
    EXPECT_EQ(ini.ReadString("CompLib.Dcl.Palette", "Samples", ""),
              "TGauge;TColorGrid;TSpinButton;TSpinEdit;TDirectoryOutline;TCalendar");
    EXPECT_EQ(ini.ReadString("Library", "ComponentLibrary", ""), "COMPLIB.DCL");
    ASSERT_EQ(ExpertSettings().size(), 1u);
    EXPECT_EQ(ExpertSettings()[0].Key, "Tamrix");
    EXPECT_EQ(ExpertSettings()[0].Library, "/opt/tamrix/lib/libtamrix.so");
    EXPECT_EQ(settings.Read("Delphi.ini"), DefaultDelphiIni("/opt/tamrix/lib/libtamrix.so"));
}

TEST(DelphiIni, AnExistingFileIsKeptWhateverTheCaseOfItsName)
{
    TempSettingsDir settings;
    settings.Write("DELPHI.INI", "[Experts]\r\nMine=mine.so\r\n");
    EXPECT_FALSE(EnsureDelphiIni("/x/libtamrix.so"));
    EXPECT_EQ(settings.Read("DELPHI.INI"), "[Experts]\r\nMine=mine.so\r\n");
    EXPECT_FALSE(std::filesystem::exists(settings.Path() / "Delphi.ini"));
    // A relative path is the settings directory's.
    ASSERT_EQ(ExpertSettings().size(), 1u);
    EXPECT_EQ(ExpertSettings()[0].Library, settings.Path() / "mine.so");
}

TEST(DelphiIni, TheSettingsFolderIsMadeWhenMissing)
{
    TempSettingsDir settings;
    const auto nested = settings.Path() / "a" / "b";
    setenv("TAMRIX_SETTINGS_DIR", nested.c_str(), 1);
    EXPECT_TRUE(EnsureDelphiIni("/x/libtamrix.so"));
    EXPECT_TRUE(std::filesystem::exists(nested / "Delphi.ini"));
    EXPECT_FALSE(EnsureDelphiIni("/y/libtamrix.so")) << "written once";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(nested), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left";
}

TEST(DelphiIni, AFileWithoutExpertsGetsTheDefaultSectionAndKeepsEveryByte)
{
    const struct {
        const char* Before;
        const char* After;
    } cases[] = {
        {"[Tamrix ToolKit]\r\nRCIncludePath=\r\n", "[Tamrix ToolKit]\r\nRCIncludePath=\r\n\r\n[Experts]\r\nTamrix=/x/t.so\r\n"},
        {"; mine\n[Library]\nSearchPath= a \n", "; mine\n[Library]\nSearchPath= a \n\n[Experts]\nTamrix=/x/t.so\n"},
        {"[A]\r\nk=v", "[A]\r\nk=v\r\n\r\n[Experts]\r\nTamrix=/x/t.so\r\n"},
        {"[A]\r\n\r\n", "[A]\r\n\r\n[Experts]\r\nTamrix=/x/t.so\r\n"},
        {"", "[Experts]\r\nTamrix=/x/t.so\r\n"},
    };
    for (const auto& c : cases) {
        TempSettingsDir settings;
        settings.Write("DELPHI.INI", c.Before);
        EXPECT_TRUE(EnsureDelphiIni("/x/t.so")) << c.Before;
        EXPECT_EQ(settings.Read("DELPHI.INI"), c.After);
        EXPECT_FALSE(EnsureDelphiIni("/y/t.so")) << "added once";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(settings.Path()), std::filesystem::directory_iterator()),
                  1);
    }
    // A section of another letter case, even an empty one, is the person's own.
    TempSettingsDir settings;
    settings.Write("Delphi.ini", "[experts]\r\n");
    EXPECT_FALSE(EnsureDelphiIni("/x/t.so"));
    EXPECT_EQ(settings.Read("Delphi.ini"), "[experts]\r\n");
}

TEST(DelphiIni, LongLibraryPathsAreReadWhole)
{
    TempSettingsDir settings;
    const std::string path = "/" + std::string(300, 'p') + "/lib.so";
    settings.Write("Delphi.ini", "[Experts]\r\nLong=" + path + "\r\nEmpty=\r\n");
    const auto experts = ExpertSettings();
    ASSERT_EQ(experts.size(), 2u);
    EXPECT_EQ(experts[0].Library, path);
    EXPECT_TRUE(experts[1].Library.empty());
}

} // namespace

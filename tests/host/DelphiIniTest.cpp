// The host's settings file: the default one written when there is none, never over one, and
// the expert libraries it names.
#include "host/DelphiIni.h"
#include "platform/classes/IniFiles.h"
#include "platform/classes/StringList.h"

#include "tests/support/TempSettingsDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(DelphiIni, TheDefaultFileHoldsTheErasPaletteAndTheBundledLibrary)
{
    // This comes first because the calls below give no folder: EnsureDelphiIni and TIniFile must
    // already resolve to the test's own settings directory.
    TempSettingsDir settings;
    EXPECT_TRUE(EnsureDelphiIni("/opt/tamrix/lib/libtamrix.so"));
    TIniFile ini("Delphi.ini");
    TStringList pages;
    ini.ReadSection("CompLib.Dcl.Palette", &pages);
    // The section's keys come back in file order, each ended by CR LF, so this pins the order of
    // the palette pages as well as their names.
    EXPECT_EQ(pages.Text(),
              "Standard\r\nAdditional\r\nData Access\r\nData Controls\r\nDialogs\r\nSystem\r\nVBX\r\nSamples\r\n");
    EXPECT_EQ(ini.ReadString("CompLib.Dcl.Palette", "Samples", ""),
              "TGauge;TColorGrid;TSpinButton;TSpinEdit;TDirectoryOutline;TCalendar");
    EXPECT_EQ(ini.ReadString("Library", "ComponentLibrary", ""), "COMPLIB.DCL");
    const TExpertSettings experts = ExpertSettings();
    ASSERT_EQ(experts.Entries.size(), 1u);
    EXPECT_EQ(experts.Entries[0].Key, "Tamrix");
    EXPECT_EQ(experts.Entries[0].Library, "/opt/tamrix/lib/libtamrix.so");
    EXPECT_TRUE(experts.Problems.empty());
    // Beyond the values read above, the file must equal the default text byte for byte.
    EXPECT_EQ(settings.Read("Delphi.ini"), DefaultDelphiIni("/opt/tamrix/lib/libtamrix.so"));
}

TEST(DelphiIni, AnExistingFileIsKeptWhateverTheCaseOfItsName)
{
    TempSettingsDir settings;
    // The name differs from Delphi.ini only in letter case. On a case-sensitive file system a
    // plain lookup would miss it, and a second settings file would appear beside it.
    settings.Write("DELPHI.INI", "[Experts]\r\nMine=mine.so\r\n");
    EXPECT_FALSE(EnsureDelphiIni("/x/libtamrix.so"));
    EXPECT_EQ(settings.Read("DELPHI.INI"), "[Experts]\r\nMine=mine.so\r\n");
    EXPECT_FALSE(std::filesystem::exists(settings.Path() / "Delphi.ini"));
    // A relative path is the settings directory's.
    ASSERT_EQ(ExpertSettings().Entries.size(), 1u);
    EXPECT_EQ(ExpertSettings().Entries[0].Library, settings.Path() / "mine.so");
}

TEST(DelphiIni, TheSettingsFolderIsMadeWhenMissing)
{
    TempSettingsDir settings;
    const auto nested = settings.Path() / "a" / "b";
    // Set after TempSettingsDir is built so that this value is the one in force. Neither "a" nor
    // "b" exists yet, so both levels have to be created.
    setenv("TAMRIX_SETTINGS_DIR", nested.c_str(), 1);
    EXPECT_TRUE(EnsureDelphiIni("/x/libtamrix.so"));
    EXPECT_TRUE(std::filesystem::exists(nested / "Delphi.ini"));
    EXPECT_FALSE(EnsureDelphiIni("/y/libtamrix.so")) << "written once";
    // Counting the directory's entries proves that the settings file is the only one there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(nested), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left";
}

TEST(DelphiIni, AFileWithoutExpertsGetsTheDefaultSectionAndKeepsEveryByte)
{
    // The added section follows the file's own line breaks, LF or CR LF. An unfinished last line
    // is ended first, and one blank line separates the section from what precedes it, unless a
    // blank line is already there or the file is empty: "k=v" gains two breaks, "[A]" with a blank
    // line after it gains none.
    const struct {
        const char* Before;
        const char* After;
    } cases[] = {
        {"[Tamrix ToolKit]\r\nRCIncludePath=\r\n",
         "[Tamrix ToolKit]\r\nRCIncludePath=\r\n\r\n[Experts]\r\nTamrix=/x/t.so\r\n"},
        {"; mine\n[Library]\nSearchPath= a \n", "; mine\n[Library]\nSearchPath= a \n\n[Experts]\nTamrix=/x/t.so\n"},
        {"[A]\r\nk=v", "[A]\r\nk=v\r\n\r\n[Experts]\r\nTamrix=/x/t.so\r\n"},
        {"[A]\r\n\r\n", "[A]\r\n\r\n[Experts]\r\nTamrix=/x/t.so\r\n"},
        {"", "[Experts]\r\nTamrix=/x/t.so\r\n"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, so that the section added for one cannot satisfy the next.
        TempSettingsDir settings;
        settings.Write("DELPHI.INI", c.Before);
        EXPECT_TRUE(EnsureDelphiIni("/x/t.so")) << c.Before;
        EXPECT_EQ(settings.Read("DELPHI.INI"), c.After);
        // The second call gives another path, so a repeated or replaced entry would show up in the
        // text as well as in the result.
        EXPECT_FALSE(EnsureDelphiIni("/y/t.so")) << "added once";
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(settings.Path()), std::filesystem::directory_iterator()),
            1);
    }
    // A section of another letter case, even an empty one, is the person's own.
    TempSettingsDir settings;
    settings.Write("Delphi.ini", "[experts]\r\n");
    EXPECT_FALSE(EnsureDelphiIni("/x/t.so"));
    EXPECT_EQ(settings.Read("Delphi.ini"), "[experts]\r\n");
}

TEST(DelphiIni, TheWholeSectionIsReadWithEveryValueWhole)
{
    TempSettingsDir settings;
    // The path is 5,008 characters long: one slash, 5,000 letters and the 7 of "/lib.so".
    const std::string path = "/" + std::string(5000, 'p') + "/lib.so";
    std::string text = "[Experts]\r\nLong=" + path + "\r\nEmpty=\r\n=/no/key.so\r\nAfter=/after.so\r\n";
    // More entries than any buffer of key names held.
    for (int i = 0; i < 10000; ++i)
        text += "Expert" + std::to_string(i) + "=/x/" + std::to_string(i) + ".so\r\n";
    // The section that follows must end the reading: its entry is not an expert.
    settings.Write("Delphi.ini", text + "[Other]\r\nNot=/mine.so\r\n");
    const TExpertSettings experts = ExpertSettings();
    // 10,000 numbered entries plus Long, Empty and After make 10,003. The entry without a key is
    // not counted, but the one without a library is.
    ASSERT_EQ(experts.Entries.size(), 10003u);
    EXPECT_EQ(experts.Entries[0].Library, path);
    EXPECT_TRUE(experts.Entries[1].Library.empty());
    // An entry without a key is left out with a word, and the entries after it are read.
    EXPECT_EQ(experts.Entries[2].Key, "After");
    EXPECT_EQ(experts.Entries.back().Library, "/x/9999.so");
    EXPECT_EQ(experts.Problems, std::vector<std::string>{
                                    "An expert entry of the settings has no key, and is left out: \"=/no/key.so\"."});
}

TEST(DelphiIni, ARefusedSettingsFileIsAProblem)
{
    TempSettingsDir settings;
    // The 42 bytes are 11 for the heading line, 15 up to the zero byte, the zero byte, 13 after it
    // and the line break. Reading up to the zero byte would yield a believable but wrong path, so
    // the whole file is refused.
    settings.Write("Delphi.ini", std::string("[Experts]\r\nTamrix=/real.so\0.not-this-one\r\n", 42));
    TExpertSettings experts = ExpertSettings();
    EXPECT_TRUE(experts.Entries.empty());
    EXPECT_EQ(experts.Problems,
              std::vector<std::string>{"The settings file is left unread: Cannot read file \"" +
                                       (settings.Path() / "Delphi.ini").string() + "\": it is binary, not text."});
    // The regular file has to go first, because mkfifo fails when the name exists.
    std::filesystem::remove(settings.Path() / "Delphi.ini");
    ASSERT_EQ(mkfifo((settings.Path() / "Delphi.ini").c_str(), 0600), 0);
    // Opening a FIFO for reading normally waits for a writer, and there is none here. The kind of
    // file must be found out without such a wait, or this call would hang.
    experts = ExpertSettings();
    ASSERT_EQ(experts.Problems.size(), 1u);
    EXPECT_NE(experts.Problems[0].find("it is not a regular file"), std::string::npos) << experts.Problems[0];
}

} // namespace

/*
 * Checks reading and writing of INI files through the Windows profile calls, and the choice of the
 * settings directory. Most tests put a file into a temporary settings directory, make calls that
 * name only the file, and compare the answer or the exact bytes left on disk. Reads must be
 * lenient about case, blanks and line endings, while writes must keep untouched lines byte for
 * byte. The last tests cover the environment variables behind the directory and files that are
 * refused as settings.
 */
#include "platform/win/Profile.h"
#include "platform/rtl/FileAccess.h"
#include "platform/win/Settings.h"

#include "tests/support/TempSettingsDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <sys/stat.h>

namespace {

// Holds the awkward cases side by side: blanks around a value, quotes, a repeated key, a commented
// key, an empty value, a line without an equals sign and an empty section.
// WritingAKeyKeepsTheRestOfTheFile searches it for exact pieces, so "Count=42abc" and the blank
// line before [CompLib.Dcl.Palette] must stay as they are.
const char* const Fixture = "; settings of the host\r\n"
                            "[Library]\r\n"
                            "ComponentLibrary = C:\\DELPHI\\BIN\\COMPLIB.DCL \r\n"
                            "Quoted=\"  padded  \"\r\n"
                            "Count=42abc\r\n"
                            "Negative=-5\r\n"
                            "\r\n"
                            "[CompLib.Dcl.Palette]\r\n"
                            "Standard=TMainMenu;TPopupMenu\r\n"
                            "; Samples=commented out\r\n"
                            "Additional=TBitBtn\r\n"
                            "standard=second spelling is ignored\r\n"
                            "Dialogs=\r\n"
                            "NoValue\r\n"
                            "[Empty]\r\n";

std::string ReadValue(const char* section, const char* key, const char* fallback, const char* file = "Delphi.ini")
{
    char buffer[256];
    int16_t n = GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, file);
    // The count returned leaves out the closing NUL, so it must equal the length of the string in
    // the buffer.
    EXPECT_EQ(std::string(buffer).size(), size_t(n));
    return std::string(buffer, size_t(n));
}

// The NUL-separated names of a list answer, and the answer itself.
std::vector<std::string> SplitList(const char* buffer, int16_t n)
{
    std::vector<std::string> names;
    // Each step passes a name and its NUL. For "Standard" and "Additional" n is 20, and i goes 0,
    // 9, 20 and stops before the extra NUL that ends the list.
    for (int16_t i = 0; i < n;) {
        std::string name(buffer + i);
        names.push_back(name);
        i += int16_t(name.size() + 1);
    }
    return names;
}

} // namespace

TEST(Profile, ReadsValuesAsWindowsDoes)
{
    TempSettingsDir dir;
    dir.Write("DELPHI.INI", Fixture); // found whatever the case of its name

    struct Case {
        const char *Section, *Key, *Default, *Expected;
    } cases[] = {
        {"Library", "ComponentLibrary", "", "C:\\DELPHI\\BIN\\COMPLIB.DCL"}, // blanks around trimmed
        {"LIBRARY", "componentlibrary", "", "C:\\DELPHI\\BIN\\COMPLIB.DCL"}, // names ignore case
        {" Library ", " ComponentLibrary ", "", "C:\\DELPHI\\BIN\\COMPLIB.DCL"},
        {"Library", "Quoted", "", "  padded  "},                         // quotes kept the blanks
        {"CompLib.Dcl.Palette", "Standard", "", "TMainMenu;TPopupMenu"}, // the first of two spellings
        {"CompLib.Dcl.Palette", "Samples", "none", "none"},              // a comment is no key
        {"CompLib.Dcl.Palette", "Dialogs", "none", ""},                  // present and empty
        {"CompLib.Dcl.Palette", "ComponentLibrary", "none", "none"},     // key of another section
        {"Missing", "Key", "fallback  ", "fallback"},                    // default loses trailing blanks
        {"Library", "Missing", nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadValue(c.Section, c.Key, c.Default), c.Expected) << c.Section << "/" << c.Key;

    // A missing file answers as a missing key does, with the default.
    EXPECT_EQ(ReadValue("Library", "ComponentLibrary", "gone", "NoSuch.ini"), "gone");
}

TEST(Profile, LineFeedOnlyFilesReadAlike)
{
    TempSettingsDir dir;
    std::string lf = Fixture;
    // Erasing one character removes the carriage return and leaves the line feed, so the loop ends
    // when no pair is left.
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;)
        lf.erase(at, 1);
    dir.Write("delphi.ini", lf);
    EXPECT_EQ(ReadValue("Library", "ComponentLibrary", ""), "C:\\DELPHI\\BIN\\COMPLIB.DCL");
    EXPECT_EQ(ReadValue("CompLib.Dcl.Palette", "Additional", ""), "TBitBtn");
}

TEST(Profile, ValueIsCutToTheBuffer)
{
    TempSettingsDir dir;
    dir.Write("Delphi.ini", Fixture);
    char buffer[8];
    // Standard is no key of [Library], so the default is what gets cut: 7 of its 10 characters fit
    // beside the NUL.
    EXPECT_EQ(GetPrivateProfileString("Library", "Standard", "0123456789", buffer, 8, "Delphi.ini"), 7);
    EXPECT_STREQ(buffer, "0123456");
    // With a size of 0 there is no room even for a NUL, and the answer is 0.
    EXPECT_EQ(GetPrivateProfileString("Library", "Standard", "x", buffer, 0, "Delphi.ini"), 0);
}

TEST(Profile, ListsKeyAndSectionNames)
{
    TempSettingsDir dir;
    dir.Write("Delphi.ini", Fixture);
    char buffer[256];
    // A null key asks for the names of the section's keys. The commented line is left out, the
    // second spelling of Standard is not repeated, and NoValue is listed although it has no equals
    // sign.
    int16_t n = GetPrivateProfileString("complib.dcl.palette", nullptr, "", buffer, sizeof buffer, "Delphi.ini");
    EXPECT_EQ(SplitList(buffer, n), (std::vector<std::string>{"Standard", "Additional", "Dialogs", "NoValue"}));
    // The list ends with a second NUL, which the count leaves out.
    EXPECT_EQ(buffer[n], '\0');

    // A null section asks for the names of the sections, in file order.
    n = GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, "Delphi.ini");
    EXPECT_EQ(SplitList(buffer, n), (std::vector<std::string>{"Library", "CompLib.Dcl.Palette", "Empty"}));

    for (const char* section : {"Empty", "Missing"}) {
        // Dirtied first, so that the NUL found below must come from the call.
        buffer[0] = buffer[1] = 'x';
        EXPECT_EQ(GetPrivateProfileString(section, nullptr, "", buffer, sizeof buffer, "Delphi.ini"), 0);
        EXPECT_EQ(buffer[0], '\0');
    }
}

TEST(Profile, KeyListIsCutAtTheBufferEnd)
{
    TempSettingsDir dir;
    dir.Write("Delphi.ini", "[P]\nStandard=1\nAdditional=2\n");
    // "Standard\0Additional\0\0" needs 21 bytes.
    struct Case {
        int16_t Size, Answer;
        // Built with explicit lengths below, because the expected bytes contain NULs.
        std::string Bytes;
    } cases[] = {
        {21, 20, std::string("Standard\0Additional\0\0", 21)},
        {20, 18, std::string("Standard\0Additiona\0\0", 20)},
        {11, 9, std::string("Standard\0\0\0", 11)},
        {10, 8, std::string("Standard\0\0", 10)},
        {5, 3, std::string("Sta\0\0", 5)},
        {2, 0, std::string("\0\0", 2)},
        {1, 0, std::string("\0", 1)},
    };
    for (const Case& c : cases) {
        std::string buffer(32, '#');
        // A list that does not fit is cut to the size less 2 and still ends in two NULs. With 20
        // bytes, "Standard" and its NUL take 9 and "Additiona" 9 more, so the answer is 18. A size
        // of 1 has room for a single NUL and answers 0.
        EXPECT_EQ(GetPrivateProfileString("P", nullptr, "", buffer.data(), c.Size, "Delphi.ini"), c.Answer) << c.Size;
        EXPECT_EQ(buffer.substr(0, size_t(c.Size)), c.Bytes) << c.Size;
        // The byte just after the given size must still hold the filler.
        EXPECT_EQ(buffer[size_t(c.Size)], '#') << "wrote past the buffer of " << c.Size;
    }
}

TEST(Profile, ReadsIntegers)
{
    TempSettingsDir dir;
    dir.Write("Delphi.ini", Fixture);
    // Reading stops at the first character that is no digit, so "42abc" gives 42.
    EXPECT_EQ(GetPrivateProfileInt("Library", "Count", 7, "Delphi.ini"), 42);
    // A negative number gives 0, and so does text without leading digits; the default is only for
    // a key that is missing.
    EXPECT_EQ(GetPrivateProfileInt("Library", "Negative", 7, "Delphi.ini"), 0);
    EXPECT_EQ(GetPrivateProfileInt("Library", "ComponentLibrary", 7, "Delphi.ini"), 0);
    EXPECT_EQ(GetPrivateProfileInt("Library", "Missing", 7, "Delphi.ini"), 7);
}

TEST(Profile, WritingAKeyKeepsTheRestOfTheFile)
{
    TempSettingsDir dir;
    dir.Write("delphi.INI", Fixture);
    // The key is matched without regard to case, and the line keeps the file's own spelling,
    // Count.
    ASSERT_TRUE(WritePrivateProfileString("library", "COUNT", "9", "Delphi.ini"));
    ASSERT_TRUE(WritePrivateProfileString("Library", "Added", "new", "Delphi.ini"));
    ASSERT_TRUE(WritePrivateProfileString("Tamrix ToolKit", "RCIncludePath", "C:\\INC", "Delphi.ini"));

    std::string expected = Fixture;
    // 11 is the length of "Count=42abc".
    expected.replace(expected.find("Count=42abc"), 11, "Count=9");
    // The match begins at the line end after "Negative=-5", so the new key lands after the
    // section's last key and before the blank line that separates the sections.
    expected.replace(expected.find("\r\n\r\n[CompLib"), 2, "\r\nAdded=new\r\n");
    // A new section goes to the end of the file, set off by a blank line.
    expected += "\r\n[Tamrix ToolKit]\r\nRCIncludePath=C:\\INC\r\n";
    EXPECT_EQ(dir.Read("delphi.INI"), expected);
    // The existing file was rewritten under its own spelling; a second one beside it would make
    // later lookups ambiguous.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Delphi.ini"));
    EXPECT_EQ(ReadValue("Tamrix ToolKit", "RCIncludePath", ""), "C:\\INC");
}

TEST(Profile, WritesANewFileAndDeletes)
{
    TempSettingsDir dir;
    // With the directory gone, the first write has to make it as well as the file.
    std::filesystem::remove(dir.Path());
    ASSERT_TRUE(WritePrivateProfileString("A", "One", "1", "new.ini"));
    ASSERT_TRUE(WritePrivateProfileString("A", "Two", "2", "new.ini"));
    ASSERT_TRUE(WritePrivateProfileString("B", "Three", "3", "new.ini"));
    EXPECT_EQ(dir.Read("new.ini"), "[A]\r\nOne=1\r\nTwo=2\r\n\r\n[B]\r\nThree=3\r\n");

    // A null value deletes one key, and a null key deletes the whole section.
    ASSERT_TRUE(WritePrivateProfileString("A", "One", nullptr, "new.ini"));
    ASSERT_TRUE(WritePrivateProfileString("B", nullptr, nullptr, "new.ini"));
    // The blank line that stood before [B] stays behind when the section goes.
    EXPECT_EQ(dir.Read("new.ini"), "[A]\r\nTwo=2\r\n\r\n");

    // Deleting from a file that does not exist succeeds, having nothing to do, and must not create
    // the file.
    ASSERT_TRUE(WritePrivateProfileString("A", "One", nullptr, "other.ini"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "other.ini"));
}

TEST(Profile, KeepsLineFeedEndings)
{
    TempSettingsDir dir;
    dir.Write("lf.ini", "[A]\nx=1\n");
    // The added line takes the line ending the file already uses, not the CR LF of a new file.
    ASSERT_TRUE(WritePrivateProfileString("A", "y", "2", "lf.ini"));
    EXPECT_EQ(dir.Read("lf.ini"), "[A]\nx=1\ny=2\n");
}

TEST(Profile, ReadOnlySettingsAreReadAndNeverWritten)
{
    TempSettingsDir dir;
    dir.Write("lf.ini", "[A]\nx=1\n");
    // The switch is shared by the whole process and must be set back before the test ends, or
    // later writes would fail. The checks in between are EXPECTs, which do not leave the test
    // early.
    SetSettingsReadOnly(true);
    EXPECT_EQ(GetPrivateProfileInt("A", "x", 0, "lf.ini"), 1);
    EXPECT_FALSE(WritePrivateProfileString("A", "y", "2", "lf.ini"));
    EXPECT_FALSE(WritePrivateProfileString("A", nullptr, nullptr, "lf.ini"));
    EXPECT_FALSE(WriteProfileString("intl", "sShortDate", "d/M/yy"));
    SetSettingsReadOnly(false);
    EXPECT_EQ(dir.Read("lf.ini"), "[A]\nx=1\n");
    // The refused WriteProfileString must not leave an empty file either.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "win.ini"));
}

TEST(Profile, RefusesWritesThatWouldBreakTheFile)
{
    TempSettingsDir dir;
    dir.Write("x.ini", "[A]\r\nx=1\r\n");
    // Each entry would be read back as something else: a line break in a value starts a new line
    // and here a section, an equals sign moves the end of the key, a leading bracket or semicolon
    // makes a header or a comment, and a closing bracket ends the section name early. Empty and
    // null names have no line to stand on.
    struct Case {
        const char *Section, *Key, *Value;
    } cases[] = {
        {"A", "x", "1\r\n[B]"}, {"A", "k=v", "1"}, {"A", "[B]", "1"}, {"A", ";c", "1"},
        {"A]", "x", "1"},       {"", "x", "1"},    {"A", "", "1"},    {nullptr, "x", "1"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(WritePrivateProfileString(c.Section, c.Key, c.Value, "x.ini")) << (c.Key ? c.Key : "");
    EXPECT_EQ(dir.Read("x.ini"), "[A]\r\nx=1\r\n");
}

TEST(Profile, FileNamesWithADirectory)
{
    TempSettingsDir dir;
    std::filesystem::create_directory(dir.Path() / "sub");
    std::ofstream(dir.Path() / "sub" / "My.Ini") << "[S]\nk=v\n";
    // The name differs from the file's only in case, so the lookup has to ignore case inside the
    // given directory too.
    std::string path = (dir.Path() / "sub" / "MY.INI").string();
    EXPECT_EQ(ReadValue("S", "k", "", path.c_str()), "v");
}

TEST(Profile, WinIniForms)
{
    TempSettingsDir dir;
    ASSERT_TRUE(WriteProfileString("intl", "sShortDate", "dd.MM.yyyy"));
    char buffer[32];
    // The answer is the length of "dd.MM.yyyy", 10, without the NUL.
    EXPECT_EQ(GetProfileString("INTL", "SSHORTDATE", "", buffer, sizeof buffer), 10);
    EXPECT_STREQ(buffer, "dd.MM.yyyy");
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "win.ini"));
}

TEST(Settings, DirectoryFollowsTheEnvironment)
{
    // Copied into a string, since the pointer from getenv may no longer be valid once setenv
    // changes HOME.
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::unsetenv("TAMRIX_SETTINGS_DIR");
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_CONFIG_HOME", "/xdg", 1);
    EXPECT_EQ(SettingsDirectory(), "/xdg/tamrix");
    ::setenv("XDG_CONFIG_HOME", "", 1);
    // An empty XDG_CONFIG_HOME counts as unset, so the directory under HOME is used.
    EXPECT_EQ(SettingsDirectory(), "/home/someone/.config/tamrix");
    ::setenv("TAMRIX_SETTINGS_DIR", "/explicit", 1);
    // The explicit directory wins over both others and is taken as it stands, with no "tamrix"
    // added.
    EXPECT_EQ(SettingsDirectory(), "/explicit");
    EXPECT_EQ(SettingsFilePath("Delphi.ini"), "/explicit/Delphi.ini");
    ::unsetenv("TAMRIX_SETTINGS_DIR");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", oldHome.c_str(), 1);
}

// A settings file that is a link to a device, a FIFO, an oversized or a binary file reads as
// empty, at once and with a message that names it; no profile call blocks or fills the memory,
// and no value is cut at a NUL byte.
TEST(Profile, ReadsOnlyRegularFilesOfASaneSize)
{
    TempSettingsDir dir;
    std::filesystem::create_symlink("/dev/zero", dir.Path() / "win.ini");
    // Nobody writes to this FIFO, so an ordinary open for reading would wait forever.
    ASSERT_EQ(mkfifo((dir.Path() / "Delphi.ini").c_str(), 0600), 0);
    // The key stands at the very start, so a reader that merely stopped at the limit would still
    // find it; the expected "none" shows that the whole file is refused.
    dir.Write("large.ini", "[Big]\r\nKey=found\r\n" + std::string(SettingsFileLimit, ';'));
    dir.Write("good.ini", "[Small]\r\nKey=found\r\n");
    // The length of 28 is given because the text has a NUL inside, where a plain C string would
    // end. A reader that stopped there would answer "found".
    dir.Write("binary.ini", std::string("[Big]\r\nKey=found\0.not-this\r\n", 28));
    for (const char* file : {"win.ini", "Delphi.ini", "large.ini", "binary.ini"}) {
        // Captured anew for each file, so that the message checked is the one for that file.
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReadValue("Big", "Key", "none", file), "none") << file;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("Settings file ignored: Cannot read file \"" + (dir.Path() / file).string() + "\""),
                  std::string::npos)
            << said;
    }
    // A regular file in the same directory is still read after the others were refused.
    EXPECT_EQ(ReadValue("Small", "Key", "none", "good.ini"), "found");
}

/*
 * Checks TIniFile against settings files written into a temporary directory, which each test
 * creates before it opens an ini file by its bare name. One test follows ordinary reads, writes
 * and erasures through a single file, so its later checks build on what earlier lines stored. The
 * other pins the lengths at which values, name lists and section names are cut.
 */
#include "platform/classes/Classes.h"
#include "platform/classes/IniFiles.h"
#include "platform/rtl/SysUtils.h"

#include "tests/support/TempSettingsDir.h"

#include <gtest/gtest.h>

TEST(IniFile, ReadsAndWritesThroughTheProfileFunctions)
{
    TempSettingsDir dir;
    dir.Write("DELPHI.INI", "[CompLib.Dcl.Palette]\r\nStandard=x\r\nAdditional=y\r\n[Tamrix ToolKit]\r\nNum=$10\r\n");
    TIniFile ini("Delphi.Ini");
    TStringList pages;
    ini.ReadSection("CompLib.Dcl.Palette", &pages);
    EXPECT_EQ(pages.Text(), "Standard\r\nAdditional\r\n");
    // Reading a section that does not exist leaves the two names from the previous read in the
    // list.
    ini.ReadSection("Missing", &pages);
    EXPECT_EQ(pages.Count(), 2);

    EXPECT_EQ(ini.ReadString("Tamrix ToolKit", "RCIncludePath", ""), "");
    ini.WriteString("Tamrix ToolKit", "RCIncludePath", "C:\\RC");
    // A second object sees the write at once, and file, section and key names all match without
    // regard to case.
    EXPECT_EQ(TIniFile("delphi.ini").ReadString("tamrix toolkit", "rcincludepath", ""), "C:\\RC");
    // The stored text is "$10": the dollar sign marks hexadecimal, so the result is 16, not 10.
    EXPECT_EQ(ini.ReadInteger("Tamrix ToolKit", "Num", 0), 16);
    // "C:\RC" is no number, so the caller's default of -1 comes back.
    EXPECT_EQ(ini.ReadInteger("Tamrix ToolKit", "RCIncludePath", -1), -1);
    ini.WriteBool("Tamrix ToolKit", "On", true);
    EXPECT_TRUE(ini.ReadBool("Tamrix ToolKit", "On", false));

    TStringList values;
    ini.ReadSectionValues("CompLib.Dcl.Palette", &values);
    EXPECT_EQ(values.Text(), "Standard=x\r\nAdditional=y\r\n");
    ini.EraseSection("CompLib.Dcl.Palette");
    EXPECT_EQ(ini.ReadString("CompLib.Dcl.Palette", "Standard", "gone"), "gone");
    // A line break would split the entry into two lines of the file, so the write is refused.
    EXPECT_THROW(ini.WriteString("A", "B", "line\nbreak"), EInOutError);
}

TEST(IniFile, KeepsTheClassLibrarysLimits)
{
    TempSettingsDir dir;
    std::string longValue(300, 'v');
    std::string text = "[P]\r\nLong=" + longValue + "\r\n";
    // 1,000 names of 9 characters need 10,001 bytes: more than the 8,192 the list is read into.
    for (int i = 0; i < 1000; ++i)
        text += "Page" + std::to_string(10000 + i) + "=\r\n";
    dir.Write("big.ini", text);
    TIniFile ini("big.ini");
    EXPECT_EQ(ini.ReadString("P", "Long", ""), std::string(255, 'v'));
    TStringList names;
    ini.ReadSection("P", &names);
    // "Long" and 818 whole names fill 8,190 bytes; the cut leaves part of one more.
    EXPECT_EQ(names.Count(), 820);
    // "Long" takes index 0, so index 818 holds the page made with i = 817, which is 10000 + 817.
    EXPECT_EQ(names.Strings(818), "Page10817");
    EXPECT_EQ(names.Strings(819), "Page1");

    std::string longSection(200, 's');
    ini.WriteString(longSection, "k", "v");
    // The section name is cut to 127 characters on writing, so reading with just those 127 finds
    // the same entry.
    EXPECT_EQ(ini.ReadString(longSection.substr(0, 127), "k", ""), "v");
}

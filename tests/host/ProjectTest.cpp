// The project's uses clause: the units it names, in order, and a unit added to it.
#include "host/Project.h"
#include "platform/rtl/SysUtils.h"

#include "IdeRun.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Units = std::vector<std::string>;

// Keywords count in either case, comments of all three kinds are passed over, and a doubled quote
// does not end a file name. Only the unit names are returned, without their files, and a program
// without a uses clause gives an empty list.
TEST(Project, TheUsesClauseNamesTheUnitsInOrder)
{
    struct Case {
        const char* text;
        Units units;
    } cases[] = {
        {"program Project1;\r\n\r\nuses\r\n  Forms,\r\n  Unit1 in 'UNIT1.PAS' {Form1},\r\n  Blinker;\r\n\r\n"
         "{$R *.RES}\r\n\r\nbegin\r\nend.\r\n",
         {"Forms", "Unit1", "Blinker"}},
        {"PROGRAM P; USES A IN 'it''s.pas', (* b *) B // c\n, C; begin end.", {"A", "B", "C"}},
        {"library Lib;\nuses Shared in 'x\\shared.pas';\nexports X;\nend.", {"Shared"}},
        {"program P(Input, Output);\nuses WinCrt;\nbegin end.", {"WinCrt"}},
        {"{ a heading comment }\nprogram P;\nbegin end.", {}},
        {"program P;\n{$R *.RES}\nbegin end.", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TProject::UsesClause(c.text), c.units) << c.text;
}

TEST(Project, AHeadThatIsNoProjectsIsAnError)
{
    // Each text breaks off or has a wrong symbol in its heading or uses clause. The empty text is
    // an error too, unlike a program that merely has no uses clause.
    const char* texts[] = {
        "unit U; interface end.",
        "program ;",
        "program P uses A;",
        "program P; uses A B;",
        "program P; uses A,;",
        "program P; uses A in B;",
        "program P; uses A in 'x;",
        "program P; { open",
        "",
        // Strings that hold the symbols are no symbols.
        "program P ';'",
        "program P; uses A ';'",
        "program P; uses A ',' B;",
        "program P('(' ')';",
    };
    for (const char* text : texts)
        EXPECT_THROW(TProject::UsesClause(text), EParserError) << text;
}

TEST(Project, WithoutAProjectTheFolderIsTheCurrentOneAndThereAreNoUnits)
{
    TProject none;
    EXPECT_FALSE(none.Exists());
    EXPECT_EQ(none.Folder(), std::filesystem::current_path());
    EXPECT_TRUE(none.Units().empty());
    // With no file behind it, the project still remembers the added unit by name.
    none.AddUnit("Blinker", "Blinker.Pas");
    EXPECT_EQ(none.Units(), Units{"Blinker"});
}

TEST(Project, AnAddedUnitGoesAtTheEndOfTheUsesClauseOrIntoANewOne)
{
    TIdeRun dir;
    const auto file = dir.ProjectFolder() / "Project1.dpr";
    TIdeRun::Write(
        file, "program Project1;\r\n\r\nuses\r\n  Forms,\r\n  Unit1 in 'UNIT1.PAS' {Form1};\r\n\r\nbegin\r\nend.\r\n");
    TProject project = TProject::Open(file);
    EXPECT_EQ(project.Folder(), dir.ProjectFolder());
    project.AddUnit("Blinker", "Blinker.Pas");
    // Pascal names ignore case, so this is the Blinker added above: neither the list nor the file
    // changes, and other.pas appears nowhere.
    project.AddUnit("blinker", "other.pas");
    EXPECT_EQ(project.Units(), (Units{"Forms", "Unit1", "Blinker"}));
    // The comma goes behind the {Form1} comment, where the semicolon stood, and the new entry gets
    // a line of its own. The rest of the file stays byte for byte.
    EXPECT_EQ(TIdeRun::Read(file), "program Project1;\r\n\r\nuses\r\n  Forms,\r\n  Unit1 in 'UNIT1.PAS' {Form1},\r\n"
                                   "  Blinker in 'Blinker.Pas';\r\n\r\nbegin\r\nend.\r\n");

    // Without a uses clause a new one follows the program heading. The line ends are the file's
    // own, here a bare line feed, and the quote in the file name is doubled.
    TIdeRun::Write(file, "program P;\nbegin end.\n");
    TProject bare = TProject::Open(file);
    bare.AddUnit("It", "it's.pas");
    EXPECT_EQ(TIdeRun::Read(file), "program P;\n\nuses\n  It in 'it''s.pas';\nbegin end.\n");
    // Reading the file again shows that the clause just written can be parsed, quote included.
    EXPECT_EQ(TProject::Open(file).Units(), Units{"It"});
}

TEST(Project, AnEntryThatWouldBreakTheProjectIsRefusedAndTheFileKept)
{
    TIdeRun dir;
    const auto file = dir.ProjectFolder() / "P.dpr";
    const std::string text = "program P;\nuses A;\nbegin end.\n";
    TIdeRun::Write(file, text);
    TProject project = TProject::Open(file);
    struct Case {
        const char* name;
        std::string fileName;
    } cases[] = {
        {"x-y", "x-y.Pas"},  // a module's name that is no identifier
        {"B", "b\r\nc.pas"}, // a file name that ends its string
    };
    // Both cases use the same open project, and the file is compared after each, so a refusal must
    // leave the file and the list of units as they were.
    for (const Case& c : cases) {
        EXPECT_THROW(project.AddUnit(c.name, c.fileName), EParserError) << c.name;
        EXPECT_EQ(TIdeRun::Read(file), text) << c.name;
    }
    EXPECT_EQ(project.Units(), Units{"A"});
    // The name a matches the unit A, so the text comes back unchanged instead of raising an error.
    EXPECT_EQ(TProject::WithUnit(text, "a", "other.pas"), text) << "named already";
}

TEST(Project, AProjectThatCannotBeReadIsAnError)
{
    TIdeRun dir;
    EXPECT_THROW(TProject::Open(dir.ProjectFolder() / "missing.dpr"), EFOpenError);
    EXPECT_THROW(TProject::Open(dir.ProjectFolder()), EFOpenError);
    // Neither waited on nor read to a limit: a FIFO and a device are no project files.
    const auto fifo = dir.ProjectFolder() / "fifo.dpr";
    // Opening a FIFO for reading normally blocks until someone writes to it, so a plain open would
    // hang the test here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(TProject::Open(fifo), EFOpenError);
    EXPECT_THROW(TProject::Open("/dev/zero"), EFOpenError);
    const auto large = dir.ProjectFolder() / "large.dpr";
    // The heading is 11 bytes, so the file is 11 over the limit. Its start is a proper program,
    // which leaves the size as the reason for the error.
    TIdeRun::Write(large, "program P;\n" + std::string(ProjectFileLimit, ' '));
    EXPECT_THROW(TProject::Open(large), EFOpenError);
}

} // namespace

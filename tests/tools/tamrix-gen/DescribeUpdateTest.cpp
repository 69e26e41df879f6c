// tamrix-gen --describe and --update as a user runs them: every description's unit reads back
// as a description that writes it again, and an edited worked example is updated from a changed
// description with its writer's edits intact.
#include "generator/UnitText.h"
#include "merge/LineMerge.h"
#include "tests/tools/tamrix-gen/ToolRun.h"
#include "tools/tamrix-gen/DescriptionFile.h"

#include <sys/stat.h>

namespace {

const std::string Edited = TAMRIX_SOURCE_DIR "/tests/tools/tamrix-gen/units/Blinker-edited.Pas";
// The arguments after the date options that fix the unit's header.
std::vector<std::string> Dated(std::vector<std::string> arguments)
{
    // The four strings go in front, so each option in the caller's list keeps its value next to
    // it. In the format M/d/yy the date 1996-05-01 comes out as 5/1/96, the text that the merge
    // and dry-run tests look for in the header.
    arguments.insert(arguments.begin(), {"--date-format", "M/d/yy", "--date", "1996-05-01"});
    return arguments;
}

// The worked example with one more property and a second message, and perhaps another page.
std::string Changed(const std::string& page = "Samples")
{
    std::string json = ReadFile(Example);
    // Replaces the first occurrence only. A text that is missing from the example is reported as a
    // failure but does not stop the test, and the JSON then stays as it was at that place.
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = json.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            json.replace(at, from.size(), to);
    };
    replace(R"("$schema": "../tools/tamrix-gen/description.schema.json",)", "");
    replace(R"("Samples")", "\"" + page + "\"");
    replace(R"({"Name": "Hint")", R"({"Name": "Blinks", "TypeName": "Integer"},
    {"Name": "Hint")");
    // The short form of a message stands for "Override": "Yes". WM_SIZE is listed in the example
    // already, but only this change gives the unit a handler for it, so the tool reports it as an
    // added message.
    replace(R"({"Name": "WM_SIZE", "Override": "No"})", R"("WM_SIZE")");
    return json;
}

class Update : public TamrixGen {
protected:
    void SetUp() override
    {
        // This override replaces the base fixture's setup, so that has to be called here, before
        // Dir is used.
        TamrixGen::SetUp();
        fs::copy_file(Edited, Dir / "Blinker.Pas");
        ::chmod((Dir / "Blinker.Pas").c_str(), 0640);
    }
    // Reads the file anew at each call. A test that compares before and after must therefore store
    // the text before it runs the tool.
    std::string Unit() { return ReadFile(Dir / "Blinker.Pas"); }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

// Each description is turned into a unit, the unit into a description, and that into a second
// unit. The two units are compared, not the two descriptions, so the description read back may be
// worded differently as long as it yields the same bytes. Both units get the same fixed date, so
// their headers can agree.
TEST_F(TamrixGen, EveryDescriptionsUnitReadsBackAsADescriptionThatWritesItAgain)
{
    std::vector<fs::path> files;
    for (const char* folder : {"/examples", "/tests/tools/tamrix-gen/descriptions", "/fuzz/corpus/FuzzDescription"})
        for (const auto& entry : fs::directory_iterator(TAMRIX_SOURCE_DIR + std::string(folder)))
            if (entry.path().extension() == ".json")
                files.push_back(entry.path());
    // Without a minimum the test would pass without checking anything if the folders held no
    // descriptions.
    ASSERT_GE(files.size(), 8u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        // The three file names are reused for each description. The assertions end the test at the
        // first step that fails, so a later step never reads what an earlier round left behind.
        ASSERT_EQ(Run(Dated({"--output", "unit.pas", file.string()})).Status, 0);
        const Result described = Run({"--describe", "unit.pas", "--output", "described.json"});
        ASSERT_EQ(described.Status, 0) << described.Err;
        ASSERT_EQ(Run(Dated({"--output", "again.pas", "described.json"})).Status, 0);
        EXPECT_EQ(ReadFile(Dir / "again.pas"), ReadFile(Dir / "unit.pas"));
    }
}

TEST_F(TamrixGen, DescribesTheWorkedExampleAsTheGoldenDescription)
{
    const std::string expected = ReadFile(TAMRIX_SOURCE_DIR "/tests/tools/tamrix-gen/described/Blinker.json");
    Result r = Run({"--describe", Golden});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, expected) << "to regenerate: build/bin/tamrix-gen --describe tests/generator/golden/Blinker.Pas "
                                  "--output tests/tools/tamrix-gen/described/Blinker.json";
    // With line feeds alone, and with the writer's edits, the description is the same but for
    // the constant the writer filled in.
    std::string lf;
    // Drops the carriage returns and keeps the rest, to show that reading a unit does not depend
    // on its line ends.
    for (char c : ReadFile(Golden))
        if (c != '\r')
            lf += c;
    Write("lf.pas", lf);
    EXPECT_EQ(Run({"--describe", "lf.pas"}).Out, expected);
    std::string filled = expected;
    // The text searched for is 21 characters long, closing brace included: 9 for each quoted word,
    // 2 for the colon and blank, 1 for the brace. The brace makes it match only a property that
    // ends there, without a DefaultValue. If it is not found, replace throws and the test fails.
    filled.replace(filled.find(R"("Default": "Default"})"), 21, R"("Default": "Default", "DefaultValue": "500"})");
    EXPECT_EQ(Run({"--describe", Edited}).Out, filled);
}

TEST_F(TamrixGen, DescribeRefusesWhatNoGeneratorWrote)
{
    Write("P.pas", "program P;\r\nbegin\r\nend.");
    Result r = Run({"--describe", "P.pas"});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Err, "tamrix-gen: P.pas: not a unit that tamrix-gen or the wizard wrote: it has no banner of Tamrix "
                     "ToolKit\n");
    // A file that cannot be read gives status 1, while a file of the wrong kind and a second input
    // file both give 2.
    EXPECT_EQ(Run({"--describe", "missing.pas"}).Status, 1);
    EXPECT_EQ(Run({"--describe", "P.pas", Example}).Status, 2);
}

TEST_F(Update, MergesTheChangedDescriptionKeepingTheWritersEdits)
{
    Write("changed.json", Changed());
    // Has to be read before the run, which overwrites the file: it is the edited side of the merge
    // expected below.
    const std::string before = Unit();
    Result r = Run(Dated({"--update", "Blinker.Pas", "changed.json"}));
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The three-way merge: the unit as first written, the changed description's unit with the
    // first date kept, the unit as edited.
    const std::string ours = UnitTextOf(ReadDescription(Changed(), MessageCatalogue()), "3/14/96", "5/1/96");
    const std::string merged = MergeLines(ReadFile(Golden), ours, before).Text;
    EXPECT_EQ(Unit(), merged);
    // The expected text comes from MergeLines itself, so these checks look for the writer's edits
    // and the description's additions independently of it.
    for (const char* edit : {"  DefIntervalValue               = 500;", "    FTimer : THandle;\r\n",
                             "    FillRect(ClientRect);\r\n", "  FInterval := NewInterval;\r\n", "A. Writer"})
        EXPECT_TRUE(Contains(Unit(), edit)) << edit;
    EXPECT_TRUE(Contains(Unit(), "  Create on   : 3/14/96\r\n  Last update : 5/1/96\r\n"));
    EXPECT_TRUE(Contains(Unit(), "    Property Blinks                  : Integer Read FBlinks Write FBlinks;\r\n"));
    EXPECT_TRUE(Contains(Unit(), "Procedure TBlinker.WMSIZE( Var Msg : TWMSIZE );\r\n"));
    EXPECT_EQ(r.Err, "tamrix-gen: Blinker.Pas updated: added property Blinks, added message WM_SIZE; 5 edits of the "
                     "unit's writer kept\n");
    struct stat status {};
    ASSERT_EQ(::stat((Dir / "Blinker.Pas").c_str(), &status), 0);
    // The mask leaves the permission bits and drops the file type that st_mode also holds.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

// The writer left the registration line alone, so the new page goes in without a conflict and the
// edit elsewhere in the unit stays.
TEST_F(Update, ChangesThePalettePageToo)
{
    Write("changed.json", Changed("Additional"));
    ASSERT_EQ(Run(Dated({"--update", "Blinker.Pas", "changed.json"})).Status, 0);
    EXPECT_TRUE(Contains(Unit(), "  RegisterComponents('Additional',[TBlinker]);\r\n"));
    EXPECT_TRUE(Contains(Unit(), "    FillRect(ClientRect);\r\n"));
}

// The writer set the constant to 500 and the description now asks for 250. Both sides change the
// same line, yet this is no conflict: the run ends with status 0 and the description's value
// stands.
TEST_F(Update, TheDescriptionsDefaultValueReplacesTheWritersConstant)
{
    std::string json = Changed();
    json.replace(json.find(R"("Default": "Default"})"), 21, R"("Default": "Default", "DefaultValue": "250"})");
    Write("changed.json", json);
    ASSERT_EQ(Run(Dated({"--update", "Blinker.Pas", "changed.json"})).Status, 0);
    EXPECT_TRUE(Contains(Unit(), "  DefIntervalValue               = 250;"));
}

// Here the writer added a class to the registration line and the description changes the page in
// that same line. Status 3 marks the conflict, and neither the unit nor the file named by --output
// is written.
TEST_F(Update, AConflictWritesNothingAndSaysWhere)
{
    std::string unit = Unit();
    const std::string line = "  RegisterComponents('Samples',[TBlinker]);";
    unit.replace(unit.find(line), line.size(), "  RegisterComponents('Samples',[TBlinker, TBlinkerPro]);");
    Write("Blinker.Pas", unit);
    Write("changed.json", Changed("Additional"));
    Result r = Run(Dated({"--update", "Blinker.Pas", "changed.json", "--output", "other.pas"}));
    EXPECT_EQ(r.Status, 3);
    EXPECT_EQ(Unit(), unit);
    EXPECT_FALSE(fs::exists(Dir / "other.pas"));
    EXPECT_EQ(r.Err, "Blinker.Pas:58: conflict: the description changes lines that were changed in the unit\n"
                     "  the description:\n"
                     "    |   RegisterComponents('Additional',[TBlinker]);\n"
                     "  the unit:\n"
                     "    |   RegisterComponents('Samples',[TBlinker, TBlinkerPro]);\n"
                     "tamrix-gen: 1 conflict; nothing was written\n");
}

TEST_F(Update, AProgramNoGeneratorWroteIsBadInput)
{
    Write("Blinker.Pas", "program P;\r\nbegin\r\nend.");
    Write("changed.json", Changed());
    Result r = Run(Dated({"--update", "Blinker.Pas", "changed.json"}));
    EXPECT_EQ(r.Status, 2);
    EXPECT_TRUE(Contains(r.Err, "Blinker.Pas: not a unit that tamrix-gen or the wizard wrote")) << r.Err;
    EXPECT_EQ(Unit(), "program P;\r\nbegin\r\nend.");
}

TEST_F(Update, DryRunShowsTheDiffAndWritesNothing)
{
    Write("changed.json", Changed());
    const std::string before = Unit();
    Result r = Run(Dated({"--update", "Blinker.Pas", "changed.json", "--dry-run"}));
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(Unit(), before);
    EXPECT_TRUE(r.Out.starts_with("--- a/Blinker.Pas\n+++ b/Blinker.Pas\n@@ -10,7 +10,7 @@\n")) << r.Out;
    EXPECT_TRUE(Contains(r.Out, "\n-  Last update : 3/14/96\r\n+  Last update : 5/1/96\r\n"));
    EXPECT_TRUE(Contains(r.Err, "Blinker.Pas would be updated: added property Blinks")) << r.Err;
    EXPECT_EQ(Run({"--dry-run", "changed.json"}).Status, 2) << "--dry-run needs --update";
}

// With --output the merged text goes to the named file, and the unit is only read.
TEST_F(Update, OutputLeavesTheUnitAsItIs)
{
    Write("changed.json", Changed());
    const std::string before = Unit();
    ASSERT_EQ(Run(Dated({"--update", "Blinker.Pas", "changed.json", "--output", "Updated.Pas"})).Status, 0);
    EXPECT_EQ(Unit(), before);
    EXPECT_TRUE(Contains(ReadFile(Dir / "Updated.Pas"), "Property Blinks"));
}

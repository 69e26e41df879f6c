/*
 * Checks the Pascal text that WriteUnitText produces from a ComponentDescription. One test
 * compares a whole unit byte for byte with a golden file; most others start from a bare
 * description, switch on one feature and look for exact pieces of the text. A CaptureStream
 * collects the bytes and counts the writes, and the date comes from a callback, so the output does
 * not depend on the day. Line ends are CR LF throughout and are part of what is compared.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "generator/UnitText.h"
#include "tests/generator/CaptureStream.h"
#include "tests/generator/WorkedExample.h"

namespace {

// A bare description: no comments, no overrides, no lists.
ComponentDescription Bare()
{
    // Tests add to this just what they are about, so whatever else appears in the unit comes from
    // the fixed frame.
    ComponentDescription d;
    d.ClassName = "TX";
    d.UnitName = "X";
    d.PalettePage = "P";
    d.AncestorClass = "TControl";
    // Switched off explicitly because a fresh description has the constructor override on.
    d.OverrideConstructor = d.OverridePaint = d.OverrideDestructor = d.OverrideLoaded = false;
    return d;
}

std::string Generate(const ComponentDescription& d)
{
    CaptureStream s;
    // The callback returns a fixed date, the one in the golden unit, so equal descriptions give
    // equal text.
    WriteUnitText(s, d, [] { return std::string("3/14/96"); });
    return s.Bytes;
}

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps the CR LF pairs as they are on disk. A file that cannot be opened yields
    // an empty string, which the size check of the golden test then reports.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

TEST(UnitText, WorkedExampleMatchesTheGoldenUnit)
{
    const std::string golden = ReadFile(TAMRIX_SOURCE_DIR "/tests/generator/golden/Blinker.Pas");
    // Checks the golden file itself before it is compared: a checkout that turned its CR LF into
    // LF would change the size and stop the test here, instead of showing up as a generator
    // difference.
    ASSERT_EQ(golden.size(), 2795u);
    const std::string actual = Generate(WorkedExample());
    if (actual != golden) {
        const std::string dump = TAMRIX_BINARY_DIR "/Blinker.actual.Pas";
        // The temporary stream is closed at the end of this statement, so the dump is complete
        // before the failure message names it.
        std::ofstream(dump, std::ios::binary) << actual;
        FAIL() << "generated unit differs from tests/generator/golden/Blinker.Pas; actual output: " << dump
               << "\nto regenerate: build/bin/tamrix-gen --date 1996-03-14 --date-format M/d/yy examples/Blinker.json"
                  " --output tests/generator/golden/Blinker.Pas (only when the change is intended)";
    }
    // Like the size above, this number has to be updated by hand when an intended change alters
    // the length of the golden unit.
    EXPECT_EQ(std::count(actual.begin(), actual.end(), '\n'), 115);
}

TEST(UnitText, WritesEachLineOrPieceAtOnce)
{
    CaptureStream s;
    WriteUnitText(s, WorkedExample(), [] { return std::string("3/14/96"); });
    // One write per composed line and one per line break; the three property lines in pieces.
    EXPECT_EQ(s.Writes, 225);
}

TEST(UnitText, LinesOfExtremeLengthAreWrittenWhole)
{
    ComponentDescription d = Bare();
    d.NameColumnWidth = 600;
    // Name, type and default value of 250 characters each, in a column of 600, give lines well
    // beyond 255 characters, the limit of a Pascal short string.
    d.Properties = {{std::string(250, 'P'), std::string(250, 'T'), "Yes", "Proc/Func", "Proc/Func", "Default",
                     std::string(250, '9')}};
    const std::string text = Generate(d);
    const std::string p(250, 'P'), t(250, 'T');
    // The constant's two-blank indent counts towards the column: 2 + 3 for Def + 250 + 5 for Value
    // make 260, which leaves 340 blanks.
    EXPECT_TRUE(Contains(text, "\r\n  Def" + p + "Value" + std::string(600 - 260, ' ') + " = " + std::string(250, '9') +
                                   "; { Set default value for " + p + " (" + t + ") property}\r\n"));
    EXPECT_TRUE(Contains(text, "\r\n    Procedure Set" + p + "(Const New" + p + " : " + t + ");\r\n"));
    // Here the four-blank indent is not counted: "Property " is 9 characters and the name 250, so
    // 259 are taken off the 600.
    EXPECT_TRUE(Contains(text, "\r\n    Property " + p + std::string(600 - 259, ' ') + " : " + t + " Read Get" + p +
                                   " Write Set" + p + " Default Def" + p + "Value;\r\n"));
}

TEST(UnitText, AsksForTheDateOnceForEachBannerLine)
{
    CaptureStream s;
    int asked = 0;
    // Each call returns the next number, so the banner shows which call filled which line. A date
    // asked for once and reused would print 1 twice.
    WriteUnitText(s, WorkedExample(), [&] { return std::to_string(++asked); });
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(Contains(s.Bytes, "  Create on   : 1\r\n  Last update : 2\r\n"));
}

TEST(UnitText, UsesClause)
{
    struct Case {
        const char* what;
        std::vector<UnitEntry> units;
        const char* expected;
    };
    // The unit name is what follows the last backslash, up to the first dot after it:
    // C:\WORK\UNIT1.PAS gives UNIT1, My.Unit.Pas gives only My, and in C:\A.B\NAME the dot belongs
    // to the folder, so NAME stays whole. The semicolon goes to the last selected entry, which
    // need not be the last in the list: with A and B selected and C not, B ends the clause.
    const Case cases[] = {
        {"no selected unit", {{"Classes", false}}, "Uses\r\n\r\n"},
        {"one selected unit ends with a semicolon", {{"Forms", true}}, "Uses\r\n  Forms;\r\n\r\n"},
        {"full file name", {{"C:\\WORK\\UNIT1.PAS", true}, {"Forms", true}}, "Uses\r\n  UNIT1,\r\n  Forms;\r\n\r\n"},
        {"dot without backslash", {{"My.Unit.Pas", true}}, "Uses\r\n  My;\r\n\r\n"},
        {"dot in the directory only", {{"C:\\A.B\\NAME", true}}, "Uses\r\n  NAME;\r\n\r\n"},
        {"last selected is not the last entry",
         {{"A", true}, {"B", true}, {"C", false}},
         "Uses\r\n  A,\r\n  B;\r\n\r\n"},
    };
    for (const Case& c : cases) {
        ComponentDescription d = Bare();
        d.Units = c.units;
        const std::string text = Generate(d);
        // The clause is held between the banner's closing brace and Type, so a surplus unit or
        // blank line fails too. No Const section comes between, as the description has no
        // properties.
        EXPECT_TRUE(Contains(text, std::string("}\r\n") + c.expected + "Type\r\n")) << c.what << "\n" << text;
    }
}

TEST(UnitText, PropertyDeclarations)
{
    struct Case {
        const char* what;
        PropertyEntry property;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::string pad12 = std::string(12, ' '); // "Property Abc" padded to 24
    // Read and Write both "No" make a redeclaration, which shows neither type nor padding and has
    // no field, hence no assignment in the constructor. Any other combination declares the type;
    // "Field" names FAbc directly, "Proc/Func" names GetAbc or SetAbc and adds their declarations
    // and bodies. An empty default value leaves "= ;" in the constant for the writer to fill in.
    const Case cases[] = {
        {"redeclaration with a default: constant and clause, no field, no assignment",
         {"Abc", "Integer", "Yes", "No", "No", "Default"},
         {"Const\r\n  DefAbcValue            = ; { Set default value for Abc (Integer) property}\r\n\r\nType",
          "    Property Abc Default DefAbcValue;\r\n"},
         {"FAbc", "Set default value for properties"}},
        {"not published leaves no trace",
         {"Abc", "Integer", "No", "Proc/Func", "Proc/Func", "Stored Func"},
         {},
         {"Abc", "Const\r\n"}},
        {"stored true",
         {"Abc", "Integer", "Yes", "Field", "Field", "Stored True"},
         {"    Property Abc" + pad12 + " : Integer Read FAbc Write FAbc Stored True;\r\n",
          "    FAbc                     : Integer;\r\n"},
         {"Const\r\n"}},
        {"stored false",
         {"Abc", "Integer", "Yes", "Field", "No", "Stored False"},
         {"    Property Abc" + pad12 + " : Integer Read FAbc Stored False;\r\n"},
         {"Write"}},
        {"disabled adds nothing",
         {"Abc", "Integer", "Yes", "No", "Field", "<Disabled>"},
         {"    Property Abc" + pad12 + " : Integer Write FAbc;\r\n"},
         {"Stored", "Default"}},
        {"read and write methods",
         {"Abc", "Byte", "Yes", "Proc/Func", "Proc/Func", "No"},
         {"    Function  GetAbc : Byte;\r\n    Procedure SetAbc(Const NewAbc : Byte);\r\n",
          "Read GetAbc Write SetAbc;\r\n", "Function  TX.GetAbc : Byte;\r\nBegin;\r\n  Result := FAbc;\r\nEnd;\r\n\r\n",
          "Procedure TX.SetAbc(Const NewAbc : Byte);\r\nBegin;\r\n  If NewAbc=FAbc Then Exit;\r\nEnd;\r\n\r\n"},
         {"Modify field"}},
        {"a given default value stands between \"=\" and \";\"",
         {"Abc", "Integer", "Yes", "Field", "Field", "Default", "-1"},
         {"  DefAbcValue            = -1; { Set default value for Abc (Integer) property}\r\n",
          "Default DefAbcValue;\r\n", "  FAbc := DefAbcValue;\r\n"},
         {"= ;"}},
        {"name longer than the column",
         {"AVeryLongPropertyNameOverTheColumn", "Integer", "Yes", "Field", "Field", "No"},
         {"    FAVeryLongPropertyNameOverTheColumn : Integer;\r\n",
          "    Property AVeryLongPropertyNameOverTheColumn : Integer Read"},
         {}},
    };
    for (const Case& c : cases) {
        ComponentDescription d = Bare();
        // The padding in the expected lines is worked out for this width: "Property Abc" is 12
        // characters, so pad12 fills it to 24.
        d.NameColumnWidth = 24;
        // The initial values are assigned in the constructor, so it must be there for the cases
        // that expect an assignment or rule one out.
        d.OverrideConstructor = true;
        d.Properties = {c.property};
        const std::string text = Generate(d);
        for (const std::string& part : c.present)
            EXPECT_TRUE(Contains(text, part)) << c.what << ": " << part << "\n" << text;
        // The search covers the whole unit, so an absent part must be a string that the fixed
        // frame does not contain either.
        for (const std::string& part : c.absent)
            EXPECT_FALSE(Contains(text, part)) << c.what << ": " << part << "\n" << text;
    }
}

TEST(UnitText, MessageHandlers)
{
    ComponentDescription d = Bare();
    d.NameColumnWidth = 32;
    // Only the first underscore is dropped for the method name, so WM_DDE_ACK becomes WMDDE_ACK.
    // The WM_ messages here get a record type made from that name, such as TWMPAINT, while
    // LB_GETITEMDATA gets the general TMessage.
    d.Messages = {{"LB_GETITEMDATA\t", "Yes", "Retrieves a value "},
                  {"WM_PAINT", "Yes", "Paints "},
                  {"EM_UNDO", "No", "Undoes "},
                  {"WM_DDE_ACK", "Yes", "Acks "}};
    std::string text = Generate(d);
    // The tab is kept and counts as one character of the column: "Procedure LBGETITEMDATA" and the
    // tab make 24, and 8 blanks fill up to 32.
    EXPECT_TRUE(
        Contains(text, "    Procedure LBGETITEMDATA\t        ( Var Msg : TMessage ); Message LB_GETITEMDATA\t;\r\n"));
    EXPECT_TRUE(Contains(text, "    Procedure WMPAINT               ( Var Msg : TWMPAINT ); Message WM_PAINT;\r\n"));
    // The body's heading is not padded, unlike the declaration in the class.
    EXPECT_TRUE(
        Contains(text, "Procedure TX.WMDDE_ACK( Var Msg : TWMDDE_ACK );\r\nBegin;\r\n  Inherited;\r\nEnd;\r\n\r\n"));
    EXPECT_TRUE(Contains(text, "Procedure TX.LBGETITEMDATA\t( Var Msg : TMessage );\r\n"));
    EXPECT_FALSE(Contains(text, "EMUNDO"));
    EXPECT_FALSE(Contains(text, "{ Paints  }")) << "no comments unless enabled";

    d.EnableComments = true;
    text = Generate(d);
    // The description ends with a blank of its own and the comment adds another, hence the two
    // blanks before the brace.
    EXPECT_TRUE(Contains(text, "    { Paints  }\r\n    Procedure WMPAINT")) << "declaration comment two steps in";
    EXPECT_TRUE(Contains(text, "\r\n{ Paints  }\r\nProcedure TX.WMPAINT(")) << "body comment in column 1";
}

TEST(UnitText, ControlStyleAssignment)
{
    struct Case {
        const char* what;
        std::vector<int> checked; // 0-based flag indexes
        bool comments, constructor;
        const char* expected; // text between "Inherited Create ( AOwner );\r\n" and "End;"
    };
    // Each flag has a line of its own, and every one but the last ends with a comma and a blank
    // before the line break. The closing bracket follows the last flag directly, and two empty
    // lines come after the assignment.
    const Case cases[] = {
        {"no flag", {}, false, true, ""},
        {"one flag", {8}, false, true, "  ControlStyle := [\r\n                   csFixedWidth];\r\n\r\n\r\n"},
        {"several flags",
         {0, 3, 9},
         false,
         true,
         "  ControlStyle := [\r\n                   csAcceptsControls, \r\n                   csClickEvents, \r\n"
         "                   csFixedHeight];\r\n\r\n\r\n"},
        {"comments before each item",
         {1, 4},
         true,
         true,
         "  ControlStyle := [\r\n  { The control captures mouse events. }\r\n                   csCaptureMouse, \r\n"
         "  { The control has a frame. }\r\n                   csFramed];\r\n\r\n\r\n"},
    };
    for (const Case& c : cases) {
        ComponentDescription d = Bare();
        d.OverrideConstructor = c.constructor;
        d.EnableComments = c.comments;
        // The index is the flag's place in StyleFlags; 8, for example, is csFixedWidth.
        for (int i : c.checked)
            d.StyleFlags[i].Checked = true;
        const std::string text = Generate(d);
        // The expected text is enclosed by the inherited call and End, so the empty string of the
        // first case proves that nothing at all is written between them.
        EXPECT_TRUE(Contains(text, std::string("  Inherited Create ( AOwner );\r\n") + c.expected + "End;\r\n"))
            << c.what << "\n"
            << text;
    }
}

TEST(UnitText, WithoutConstructorNoStyleOrInitialValues)
{
    ComponentDescription d = Bare();
    d.StyleFlags[0].Checked = true;
    d.Properties = {{"Abc", "Integer", "Yes", "Field", "Field", "Default"}};
    const std::string text = Generate(d);
    // Both the style and the initial values are statements of the constructor and disappear with
    // it.
    EXPECT_FALSE(Contains(text, "ControlStyle"));
    EXPECT_FALSE(Contains(text, ":= DefAbcValue"));
    // The constant and the Default clause belong to the declarations, so they stay although
    // nothing assigns the value.
    EXPECT_TRUE(Contains(text, "Const\r\n"));
    EXPECT_TRUE(Contains(text, " Default DefAbcValue;\r\n"));
}

TEST(UnitText, BareUnitEndsRightAfterTheRegistration)
{
    const std::string text = Generate(Bare());
    // The final End. has no line break after it.
    EXPECT_TRUE(text.ends_with("  RegisterComponents('P',[TX]);\r\nEnd;\r\n\r\nEnd."));
    EXPECT_TRUE(Contains(text, "Uses\r\n\r\nType\r\n  TX = Class (TControl)\r\n  Private\r\n"));
    EXPECT_TRUE(Contains(text,
                         "  Published\r\n  { Published declarations }\r\n  End;\r\n\r\nProcedure Register;\r\n\r\n"
                         "Implementation\r\n\r\n"));
}

TEST(UnitText, InitSectionEndsTheUnit)
{
    ComponentDescription d = Bare();
    d.CreateInitSection = true;
    // With the section, the closing End. gets a Begin and a call of InitModule before it, and the
    // procedure itself comes after the registration, two empty lines apart.
    EXPECT_TRUE(
        Generate(d).ends_with("End;\r\n\r\n\r\nProcedure InitModule;\r\nBegin\r\n  { Make your module init here }\r\n"
                              "End;\r\n\r\nBegin\r\n  InitModule;\r\nEnd."));
}

TEST(UnitText, PalettePageQuotesAreDoubled)
{
    ComponentDescription d = Bare();
    // Inside a Pascal string literal a quote is written twice; a single one would end the literal
    // after Bob.
    d.PalettePage = "Bob's";
    EXPECT_TRUE(Contains(Generate(d), "  RegisterComponents('Bob''s',[TX]);\r\n"));
    d.PalettePage = "";
    // An empty page still yields a valid literal of two quotes.
    EXPECT_TRUE(Contains(Generate(d), "  RegisterComponents('',[TX]);\r\n"));
}

TEST(UnitText, StandardMethodsFollowTheirCheckBoxes)
{
    ComponentDescription d = Bare();
    d.OverrideDestructor = d.OverrideLoaded = true;
    const std::string text = Generate(d);
    // Loaded is declared in the section before Public and Destroy in Public itself, so the
    // expected text runs across the border between them.
    EXPECT_TRUE(Contains(text, "    Procedure Loaded; Override;\r\n  Public\r\n  { Public declarations }\r\n"
                               "    Destructor Destroy; Override;\r\n  Published"));
    // The bodies come in another order than the declarations, Destroy first. Its inherited call
    // stands last, after the place for the writer's own freeing, because the object is gone once
    // that call returns.
    EXPECT_TRUE(Contains(
        text, "Destructor TX.Destroy;\r\nBegin\r\n  { Make your free here }\r\n  Inherited Destroy;\r\nEnd;\r\n\r\n"
              "Procedure TX.Loaded;\r\nBegin\r\n  Inherited Loaded;\r\nEnd;\r\n\r\nEnd."));
}

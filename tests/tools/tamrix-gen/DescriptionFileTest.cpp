/*
 * Checks how a JSON description becomes a ComponentDescription, and how an ISO date is parsed. The
 * tests build their JSON as strings, mostly around one minimal set of required keys, and pass it
 * to the reader together with the message catalogue. Accepted input is judged by the fields of the
 * result, refused input by the path, message, line and column that the thrown EDescriptionError
 * carries. Two folders of sample files then go through the same reader, one to be accepted and one
 * to be refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/tamrix-gen/DescriptionFile.h"
#include "tools/tamrix-gen/UnitDate.h"

namespace {

// Supplies the message catalogue, so that a test gives only the JSON. An EDescriptionError passes
// through to the caller.
ComponentDescription Read(const std::string& json) { return ReadDescription(json, MessageCatalogue()); }

// The braces are left out so that a test can append further keys. The length matters to the
// expected columns below: the opening brace is column 1, these 63 characters fill columns 2 to 64,
// a comma and a blank follow, and so an appended key starts at column 67. Another text here shifts
// those numbers.
const std::string Minimal = R"("ClassName": "TX", "UnitName": "X", "AncestorClass": "TControl")";

} // namespace

// With only the required keys given, the four overrides are on, while comments, the initialization
// section and the style flags are off. The name column is 32 wide when there are no properties.
TEST(DescriptionFile, AppliesTheDialogsDefaults)
{
    ComponentDescription d = Read("{" + Minimal + "}");
    EXPECT_EQ(d.PalettePage, "");
    EXPECT_FALSE(d.EnableComments);
    EXPECT_FALSE(d.CreateInitSection);
    EXPECT_TRUE(d.OverrideConstructor && d.OverridePaint && d.OverrideDestructor && d.OverrideLoaded);
    for (const StyleFlag& flag : d.StyleFlags)
        EXPECT_FALSE(flag.Checked);
    EXPECT_EQ(d.NameColumnWidth, 32);
}

// List entries may be plain strings or objects. A string stands for an object whose other cells
// have their defaults, so "Classes" is a selected unit and "WM_PAINT" an overridden message.
TEST(DescriptionFile, ReadsListsWithTheirShortForms)
{
    ComponentDescription d = Read("{" + Minimal + R"(,
        // comments are allowed
        "StyleFlags": ["csOpaque", "csAcceptsControls"],
        "Units": ["Classes", {"Text": "C:\\W\\U1.PAS", "Selected": false}],
        "Properties": [{"Name": "AVeryLongPropertyNameOfThirtyChars", "TypeName": "Integer"},
                       {"Name": "B", "TypeName": "Byte", "Published": "No", "Read": "Proc/Func", "Write": "No",
                        "Default": "Stored Func"}],
        "Messages": ["WM_PAINT", "LB_GETITEMDATA", {"Name": "WM_SIZE", "Override": "No"},
                    {"Name": "WM_MYOWN", "Description": "Mine "}]})");
    // StyleFlags holds the known flags in a fixed order, each with its Checked mark, not the JSON
    // list. The two flags listed above are therefore found at 0 and 6, and the entries between
    // them exist unchecked.
    EXPECT_TRUE(d.StyleFlags[0].Checked);
    EXPECT_TRUE(d.StyleFlags[6].Checked);
    EXPECT_FALSE(d.StyleFlags[1].Checked);
    // Units, by contrast, keep the order of the JSON, and an entry that is not selected stays in
    // the list.
    ASSERT_EQ(d.Units.size(), 2u);
    EXPECT_TRUE(d.Units[0].Selected);
    EXPECT_EQ(d.Units[1].Text, "C:\\W\\U1.PAS");
    EXPECT_FALSE(d.Units[1].Selected);
    // The first property gives only its name and type, so these four values are the defaults of a
    // property's cells.
    EXPECT_EQ(d.Properties[0].Published, "Yes");
    EXPECT_EQ(d.Properties[0].Read, "Field");
    EXPECT_EQ(d.Properties[0].Write, "Field");
    EXPECT_EQ(d.Properties[0].Default, "No");
    EXPECT_EQ(d.Properties[1].Default, "Stored Func");
    ASSERT_EQ(d.Messages.size(), 4u);
    EXPECT_EQ(d.Messages[0].Override, "Yes");
    // The JSON gave only the name; the description text is filled in from the catalogue.
    EXPECT_EQ(d.Messages[0].Description, "Indicates a window frame needs painting ");
    EXPECT_EQ(d.Messages[1].Name, "LB_GETITEMDATA\t") << "the catalogue's own name, tab included";
    EXPECT_EQ(d.Messages[2].Override, "No");
    // A message outside the catalogue brings its own description, and the blank at its end is
    // kept.
    EXPECT_EQ(d.Messages[3].Description, "Mine ");
    // The longest property name has 34 letters, and 8 are added to it, which makes 42 instead of
    // the default 32.
    EXPECT_EQ(d.NameColumnWidth, 34 + 8) << "longest property name wins over the catalogue";
}

TEST(DescriptionFile, UnitsNotSelectedMayRepeatASelectedOne)
{
    // Only selected units reach the uses clause: a project may list two files of one name.
    ComponentDescription d = Read("{" + Minimal + R"(, "Units": ["Classes", {"Text": "CLASSES", "Selected": false},
        {"Text": "C:\\A\\U1.PAS", "Selected": false}, "C:\\B\\U1.PAS"]})");
    // The repeated names are accepted and also kept: all four entries are in the result, not just
    // the two selected ones.
    EXPECT_EQ(d.Units.size(), 4u);
}

// The JSON is UTF-8, but the texts in the result hold one byte per character: the euro sign
// becomes 0x80 and the accented e 0xE9. A hexadecimal escape in C++ takes in all the hex digits
// that follow it, so the blank and the quote after the escapes below are what ends them.
TEST(DescriptionFile, TextsAreWindows1252)
{
    ComponentDescription d = Read(R"({"ClassName": "TCafe", "UnitName": "Cafe", "AncestorClass": "TControl",
                                      "PalettePage": "€ page", "Properties": [{"Name": "P", "TypeName": "T",
                                      "Default": "Default", "DefaultValue": "'Café'"}]})");
    EXPECT_EQ(d.PalettePage, "\x80 page");
    EXPECT_EQ(d.Properties[0].DefaultValue, "'Caf\xE9'");
}

// The accepted side of the naming rules. An ancestor or a property's type may be qualified with a
// unit name and a dot, and a property name may begin with an underscore, which the next test shows
// refused for a unit name.
TEST(DescriptionFile, NamesThatCompile)
{
    ComponentDescription d =
        Read(R"({"ClassName": "T_Blinker2", "UnitName": "Blink_2", "AncestorClass": "ExtCtrls.TPanel",
        "Properties": [{"Name": "_Speed", "TypeName": "Graphics.TColor"}, {"Name": "Caption", "TypeName": "string"},
                       {"Name": "Read", "TypeName": "Boolean"}],
        "Messages": [{"Name": "CM_MOUSEENTER", "Description": "The mouse enters "}]})");
    EXPECT_EQ(d.AncestorClass, "ExtCtrls.TPanel");
    EXPECT_EQ(d.Properties[1].TypeName, "string") << "String is a reserved word that names a type";
    EXPECT_EQ(d.Properties[2].Name, "Read") << "directives are no reserved words";
    EXPECT_EQ(d.Messages[0].Name, "CM_MOUSEENTER");
}

TEST(DescriptionFile, RefusesBadDescriptionsNamingThePlace)
{
    // One refused description and what its error must say. An empty place means that the position
    // is not checked, but an empty path is checked: the error must then have no path at all.
    struct Case {
        const char* what;
        std::string json;
        std::string where;   // the path, "" for a syntax error
        std::string message; // a part of the message
        // For an unknown or repeated key this is the position of the key, as in 1:67; for a bad
        // value it is that of the value. With "EnableComments" the key fills columns 67 to 82, the
        // colon and blank 83 and 84, and the value starts at 85.
        std::string place;   // "LINE:COLUMN" of the offending value, when checked
    };
    // A valid first property, so that the faulty one is Properties[1] and can clash with the name
    // "A".
    const std::string p0 = R"({"Name": "A", "TypeName": "Integer"})";
    const std::string props = "{" + Minimal + ",\n \"Properties\": [" + p0 + ",\n  ";
    const Case cases[] = {
        {"syntax", "{" + Minimal + ",}", "", "not valid JSON", "1:66"},
        {"syntax after a line break", "{\n  \"ClassName\": \n}", "", "not valid JSON: syntax error", "3:1"},
        {"not an object", "[]", "(top level)", "expected an object", "1:1"},
        {"missing class name", R"({"UnitName": "X", "AncestorClass": "T"})", "(top level)", "\"ClassName\" is required",
         "1:1"},
        {"unknown key", "{" + Minimal + R"(, "Colour": 1})", "Colour", "unknown key", "1:67"},
        {"key given twice", "{" + Minimal + R"(, "UnitName": "Y"})", "UnitName", "given twice", "1:67"},
        {"wrong type", "{" + Minimal + R"(, "EnableComments": "yes"})", "EnableComments", "expected true or false",
         "1:85"},
        {"class name starting with a digit", R"({"ClassName": " 1X", "UnitName": "X", "AncestorClass": "T"})",
         "ClassName", "starts with a letter", "1:15"},
        {"class name of blanks", R"({"ClassName": "   ", "UnitName": "X", "AncestorClass": "T"})", "ClassName",
         "starts with a letter", ""},
        {"class name with a letter outside A to Z", R"({"ClassName": "TCafé", "UnitName": "X", "AncestorClass": "T"})",
         "ClassName", "an Object Pascal identifier", ""},
        {"class name with a blank", R"({"ClassName": "T X", "UnitName": "X", "AncestorClass": "T"})", "ClassName",
         "identifier", ""},
        {"class name that is a reserved word", R"({"ClassName": "Begin", "UnitName": "X", "AncestorClass": "T"})",
         "ClassName", "\"Begin\" is a reserved word", ""},
        {"unit name with an underscore first", R"({"ClassName": "TX", "UnitName": "_X", "AncestorClass": "T"})",
         "UnitName", "starts with a letter", ""},
        {"unit name with a dash", R"({"ClassName": "TX", "UnitName": "A-B", "AncestorClass": "T"})", "UnitName",
         "identifier", ""},
        {"unit name that is a reserved word", R"({"ClassName": "TX", "UnitName": "unit", "AncestorClass": "T"})",
         "UnitName", "reserved word", ""},
        {"unit name too long", R"({"ClassName": "TX", "UnitName": "ABCDEFGHI", "AncestorClass": "T"})", "UnitName",
         "1 to 8 characters", ""},
        {"empty unit name", R"({"ClassName": "TX", "UnitName": "", "AncestorClass": "T"})", "UnitName",
         "1 to 8 characters", ""},
        {"blank in the unit name", R"({"ClassName": "TX", "UnitName": "A B", "AncestorClass": "T"})", "UnitName",
         "without blanks", ""},
        {"empty ancestor", R"({"ClassName": "TX", "UnitName": "X", "AncestorClass": ""})", "AncestorClass", "not empty",
         ""},
        {"ancestor with a parameter list", R"j({"ClassName": "TX", "UnitName": "X", "AncestorClass": "TA(TB)"})j",
         "AncestorClass", "identifier", ""},
        {"ancestor qualified by a reserved word", R"({"ClassName": "TX", "UnitName": "X", "AncestorClass": "Type.TA"})",
         "AncestorClass", "\"Type\" is a reserved word", ""},
        {"text longer than a short string", "{" + Minimal + R"(, "PalettePage": ")" + std::string(256, 'p') + "\"}",
         "PalettePage", "at most 255", ""},
        {"character outside the code page", "{" + Minimal + R"(, "PalettePage": "☃"})", "PalettePage", "Windows-1252",
         ""},
        {"escaped NUL in a text", "{" + Minimal + R"(, "PalettePage": "a\u0000b"})", "PalettePage",
         "without control characters, found U+0000", ""},
        {"line break in a text", "{" + Minimal + R"(, "PalettePage": "a\nb"})", "PalettePage", "U+000A", ""},
        {"NUL byte after the description", "{" + Minimal + "}" + std::string(1, '\0') + "garbage", "", "a NUL byte",
         "1:66"},
        {"number too large for a double", "[1e400]", "", "number overflow", "1:2"},
        {"cell outside the vocabulary", props + R"({"Name": "B", "TypeName": "T", "Read": "field"}]})",
         "Properties[1].Read", "\"No\", \"Field\" or \"Proc/Func\", found \"field\"", "3:42"},
        {"names that differ in case only", props + R"({"Name": "a", "TypeName": "Byte"}]})", "Properties[1].Name",
         "already named by Properties[0] (names that differ only in letter case are the same name)", "3:12"},
        {"the same name twice", props + R"({"Name": "A", "TypeName": "Byte"}]})", "Properties[1].Name",
         "already named by Properties[0]", ""},
        {"property name that is a reserved word", props + R"({"Name": "Property", "TypeName": "Byte"}]})",
         "Properties[1].Name", "reserved word", ""},
        {"property whose field name is a reserved word", props + R"({"Name": "ile", "TypeName": "Byte"}]})",
         "Properties[1].Name", "the field name \"File\"", ""},
        {"type name that is no identifier", props + R"({"Name": "B", "TypeName": "array of Byte"}]})",
         "Properties[1].TypeName", "identifier", ""},
        {"type name that is a reserved word", props + R"({"Name": "B", "TypeName": "record"}]})",
         "Properties[1].TypeName", "reserved word", ""},
        {"default value without a constant", props + R"({"Name": "B", "TypeName": "T", "DefaultValue": "1"}]})",
         "Properties[1].DefaultValue", "needs \"Default\": \"Default\"", ""},
        {"empty default value", props + R"({"Name": "B", "TypeName": "T", "Default": "Default", "DefaultValue": ""}]})",
         "Properties[1].DefaultValue", "not empty", ""},
        {"property without a type", "{" + Minimal + R"(, "Properties": [{"Name": "A"}]})", "Properties[0]",
         "\"TypeName\" is required", ""},
        {"unknown property key", "{" + Minimal + R"(, "Properties": [{"Name": "A", "TypeName": "T", "Stored": 1}]})",
         "Properties[0].Stored", "unknown key", ""},
        {"properties not a list", "{" + Minimal + R"(, "Properties": {"Name": "A"}})", "Properties",
         "expected an array, found an object", ""},
        {"unknown style flag", "{" + Minimal + R"(, "StyleFlags": ["csOpaque", "csBogus"]})", "StyleFlags[1]",
         "\"csAcceptsControls\"", ""},
        {"style flag twice", "{" + Minimal + R"(, "StyleFlags": ["csOpaque", "csOpaque"]})", "StyleFlags[1]",
         "listed twice", ""},
        {"unit entry of the wrong type", "{" + Minimal + R"(, "Units": [3]})", "Units[0]", "expected a unit name", ""},
        {"message outside the catalogue", "{" + Minimal + R"(, "Messages": ["WM_BOGUS"]})", "Messages[0]",
         "found \"WM_BOGUS\"; a message of your own is declared with its \"Description\": {\"Name\": \"WM_BOGUS\", "
         "\"Description\": \"...\"}",
         ""},
        {"catalogue message in other letters", "{" + Minimal + R"(, "Messages": ["wm_Paint"]})", "Messages[0]",
         "found \"wm_Paint\"; did you mean \"WM_PAINT\"?", ""},
        {"own message without a description", "{" + Minimal + R"(, "Messages": [{"Name": "WM_BOGUS"}]})", "Messages[0]",
         "\"Description\" is required for a message that is not in the catalogue: it declares a message "
         "of your own",
         ""},
        {"catalogue message in other letters without a description",
         "{" + Minimal + R"(, "Messages": [{"Name": "lb_getitemdata", "Override": "No"}]})", "Messages[0]",
         "of your own; did you mean \"LB_GETITEMDATA\"?", ""},
        {"a unit selected twice", "{" + Minimal + R"(, "Units": ["Classes", "Graphics", "Classes"]})", "Units[2]",
         "the unit \"Classes\" is already selected at Units[0]", ""},
        {"units equal in other letters", "{" + Minimal + R"(, "Units": ["Classes", {"Text": "classes"}]})", "Units[1]",
         "the unit \"classes\" is already selected at Units[0] (unit names that differ only in letter case are the "
         "same unit)",
         ""},
        {"a file naming a selected unit", "{" + Minimal + R"(, "Units": ["Grids", "C:\\LIB\\GRIDS.PAS"]})", "Units[1]",
         "the unit \"GRIDS\" is already selected at Units[0]", ""},
        {"description with a brace", "{" + Minimal + R"(, "Messages": [{"Name": "WM_X", "Description": "a } b"}]})",
         "Messages[0].Description", "curly braces", ""},
        {"message name that is no identifier",
         "{" + Minimal + R"(, "Messages": [{"Name": "WM X", "Description": "d"}]})", "Messages[0].Name",
         "message constant", ""},
        {"message name that is a reserved word",
         "{" + Minimal + R"(, "Messages": [{"Name": "Xor", "Description": "d"}]})", "Messages[0].Name", "reserved word",
         ""},
        {"message twice", "{" + Minimal + R"(, "Messages": ["WM_PAINT", {"Name": "WM_PAINT", "Override": "No"}]})",
         "Messages[1].Name", "already listed at Messages[0]", ""},
        {"override outside the vocabulary",
         "{" + Minimal + R"(, "Messages": [{"Name": "WM_PAINT", "Override": "yes"}]})", "Messages[0].Override",
         "\"Yes\" or \"No\"", ""},
        {"name column out of range", "{" + Minimal + R"(, "NameColumnWidth": 300})", "NameColumnWidth",
         "0 to 255, found 300", ""},
        {"name column not an integer", "{" + Minimal + R"(, "NameColumnWidth": 3.5})", "NameColumnWidth", "integer",
         ""},
        {"duplicate key deep inside", props + R"({"Name": "B", "Name": "C", "TypeName": "T"}]})", "Properties[1].Name",
         "given twice", "3:17"},
        {"nesting deeper than the bound",
         "{" + Minimal + R"(, "NameColumnWidth": )" + std::string(100, '[') + std::string(100, ']') + "}",
         "NameColumnWidth[0][0][0]", "Nesting deeper than 64 levels", ""},
    };
    for (const Case& c : cases) {
        try {
            // The result is dropped because only the exception counts. The next line is reached
            // only if the description was accepted, and it records the failure without ending the
            // loop, so the remaining cases still run.
            Read(c.json);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const EDescriptionError& e) {
            // A given path needs to match only the start of the reported one. The nesting case
            // relies on this: it names the first three levels and leaves open how the rest of the
            // path is written.
            EXPECT_TRUE(c.where.empty() ? e.Where().empty() : e.Where().starts_with(c.where))
                << c.what << ": at " << e.Where();
            // Only a part of the message is compared, so the wording around it may change without
            // touching the table.
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << c.what << ": " << e.Message();
            if (!c.place.empty()) {
                EXPECT_EQ(std::to_string(e.Line()) + ":" + std::to_string(e.Column()), c.place) << c.what;
            }
        }
    }
}

// Each input holds a wrong or unfinished value of 300 characters or more. An error that quoted
// such a value whole would reach the limit of 300 with the value alone, so passing means that the
// text was cut.
TEST(DescriptionFile, MessagesShowAShortExcerptOfAWrongValue)
{
    // Far beyond the 64 levels that the reader allows, so the limit must stop it long before the
    // innermost bracket.
    const std::string deep(80000, '[');
    const std::string cases[] = {
        "{" + Minimal + R"(, "NameColumnWidth": )" + deep + std::string(80000, ']') + "}",
        "{" + Minimal + R"(, "NameColumnWidth": 1)" + std::string(5000, '0') + "}",
        "{" + Minimal + R"(, "NameColumnWidth": ")" + std::string(5000, 'x') + "\"}",
        "{" + Minimal + R"(, "Properties": [{"Name": "A", "TypeName": "T", "Read": ")" + std::string(300, 'y') +
            "\"}]}",
        "{" + Minimal + R"(, "ClassName": )" + std::string(5000, 'z') + "}",
        "{" + Minimal + R"(, "ClassName": "unterminated)" + std::string(5000, 'u'),
        "{" + Minimal + ", /* an unclosed comment 'quoted' " + std::string(5000, 'c'),
    };
    for (const std::string& json : cases) {
        try {
            Read(json);
            ADD_FAILURE() << "accepted";
        } catch (const EDescriptionError& e) {
            // Path and message are counted together, because deep nesting can lengthen the path as
            // a long value can lengthen the message.
            EXPECT_LT(e.Where().size() + e.Message().size(), 300u) << e.Where() << ": " << e.Message();
        }
    }
}

TEST(DescriptionFile, ColumnsCountCharacters)
{
    try {
        Read(R"({"ClassName": "TX", "UnitName": "X", "PalettePage": "äöü", "AncestorClass": 7})");
        FAIL();
    } catch (const EDescriptionError& e) {
        // The 7 is the 77th character of the line but its 80th byte, so a reader that counted
        // bytes would report 80.
        EXPECT_EQ(e.Column(), 77u) << "three letters of two bytes each count once";
    }
}

// The same files the schema check reads: what the schema accepts, the reader accepts, and the
// other way round.
TEST(DescriptionFile, ReadsTheTestDescriptionsAndRefusesTheRefusedOnes)
{
    // Opens the file in binary mode, so the reader gets its bytes and line ends unchanged.
    auto text = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const std::filesystem::path dir = TAMRIX_SOURCE_DIR "/tests/tools/tamrix-gen";
    int good = 0, refused = 0;
    // Takes each entry of the folder, whatever its extension, so a file added to "descriptions"
    // must be readable and one added to "refused" must not be.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "descriptions")) {
        EXPECT_NO_THROW(Read(text(entry.path()))) << entry.path();
        ++good;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir / "refused")) {
        EXPECT_THROW(Read(text(entry.path())), EDescriptionError) << entry.path();
        ++refused;
    }
    // The minimum counts keep the test from passing on folders that have lost their files.
    EXPECT_GE(good, 3);
    EXPECT_GE(refused, 10);
}

// A date needs exactly four, two and two digits and must exist in the calendar. 2000 is a leap
// year because 400 divides it, while 1900 is not, so only the first has a 29 February. The text
// "+996-03-14" has the right length and dashes in the right places, and shows that a sign does not
// pass for a digit.
TEST(UnitDate, ParsesCalendarDatesOnly)
{
    struct Case {
        const char* text;
        bool valid;
    };
    for (Case c : {Case{"1996-03-14", true}, Case{"2000-02-29", true}, Case{"1900-02-29", false},
                   Case{"1996-02-30", false}, Case{"1996-13-01", false}, Case{"1996-3-14", false},
                   Case{"0000-01-01", false}, Case{"1996-03-14x", false}, Case{"+996-03-14", false}, Case{"", false}})
        EXPECT_EQ(ParseIsoDate(c.text).has_value(), c.valid) << c.text;
    // Month 3 and day 14 differ, so a parser that swapped the two would be noticed.
    TDateParts d = *ParseIsoDate("1996-03-14");
    EXPECT_EQ(d.Year, 1996);
    EXPECT_EQ(d.Month, 3);
    EXPECT_EQ(d.Day, 14);
}

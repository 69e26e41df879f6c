#include <gtest/gtest.h>

#include "tools/tamrix-gen/DescriptionFile.h"
#include "tools/tamrix-gen/UnitDate.h"

namespace {

ComponentDescription Read(const std::string& json) { return ReadDescription(json, MessageCatalogue()); }

const std::string Minimal = R"("ClassName": "TX", "UnitName": "X", "AncestorClass": "TControl")";

}  // namespace

TEST(DescriptionFile, AppliesTheDialogsDefaults) {
    ComponentDescription d = Read("{" + Minimal + "}");
    EXPECT_EQ(d.PalettePage, "");
    EXPECT_FALSE(d.EnableComments);
    EXPECT_FALSE(d.CreateInitSection);
    EXPECT_TRUE(d.OverrideConstructor && d.OverridePaint && d.OverrideDestructor && d.OverrideLoaded);
    for (const StyleFlag& flag : d.StyleFlags) EXPECT_FALSE(flag.Checked);
    EXPECT_EQ(d.NameColumnWidth, 32);
}

TEST(DescriptionFile, ReadsListsWithTheirShortForms) {
    ComponentDescription d = Read("{" + Minimal + R"(,
        // comments are allowed
        "StyleFlags": ["csOpaque", "csAcceptsControls"],
        "Units": ["Classes", {"Text": "C:\\W\\U1.PAS", "Selected": false}],
        "Properties": [{"Name": "AVeryLongPropertyNameOfThirtyChars", "TypeName": "Integer"},
                       {"Name": "B", "TypeName": "Byte", "Published": "No", "Read": "Proc/Func", "Write": "No",
                        "Default": "Stored Func"}],
        "Messages": ["WM_PAINT", "LB_GETITEMDATA", {"Name": "WM_SIZE", "Override": "No"},
                    {"Name": "WM_MYOWN", "Description": "Mine "}]})");
    EXPECT_TRUE(d.StyleFlags[0].Checked);
    EXPECT_TRUE(d.StyleFlags[6].Checked);
    EXPECT_FALSE(d.StyleFlags[1].Checked);
    ASSERT_EQ(d.Units.size(), 2u);
    EXPECT_TRUE(d.Units[0].Selected);
    EXPECT_EQ(d.Units[1].Text, "C:\\W\\U1.PAS");
    EXPECT_FALSE(d.Units[1].Selected);
    EXPECT_EQ(d.Properties[0].Published, "Yes");
    EXPECT_EQ(d.Properties[0].Read, "Field");
    EXPECT_EQ(d.Properties[0].Write, "Field");
    EXPECT_EQ(d.Properties[0].Default, "No");
    EXPECT_EQ(d.Properties[1].Default, "Stored Func");
    ASSERT_EQ(d.Messages.size(), 4u);
    EXPECT_EQ(d.Messages[0].Override, "Yes");
    EXPECT_EQ(d.Messages[0].Description, "Indicates a window frame needs painting ");
    EXPECT_EQ(d.Messages[1].Name, "LB_GETITEMDATA\t") << "the catalogue's own name, tab included";
    EXPECT_EQ(d.Messages[2].Override, "No");
    EXPECT_EQ(d.Messages[3].Description, "Mine ");
    EXPECT_EQ(d.NameColumnWidth, 34 + 8) << "longest property name wins over the catalogue";
}

TEST(DescriptionFile, TextsAreWindows1252) {
    ComponentDescription d = Read(R"({"ClassName": "TCafé", "UnitName": "Café", "AncestorClass": "TControl",
                                      "PalettePage": "€ page"})");
    EXPECT_EQ(d.ClassName, "TCaf\xE9");
    EXPECT_EQ(d.PalettePage, "\x80 page");
}

TEST(DescriptionFile, RefusesBadDescriptionsNamingThePlace) {
    struct Case {
        const char* what;
        std::string json;
        std::string where;
        std::string message;  // a part of the message
    };
    const std::string p0 = R"({"Name": "A", "TypeName": "Integer"})";
    const Case cases[] = {
        {"syntax", "{" + Minimal + ",}", "line 1, column", "not valid JSON"},
        {"not an object", "[]", "(top level)", "expected an object"},
        {"missing class name", R"({"UnitName": "X", "AncestorClass": "T"})", "(top level)", "\"ClassName\" is required"},
        {"unknown key", "{" + Minimal + R"(, "Colour": 1})", "Colour", "unknown key"},
        {"key given twice", "{" + Minimal + R"(, "UnitName": "Y"})", "UnitName", "given twice"},
        {"wrong type", "{" + Minimal + R"(, "EnableComments": "yes"})", "EnableComments", "expected true or false"},
        {"class name starting with a digit", R"({"ClassName": " 1X", "UnitName": "X", "AncestorClass": "T"})",
         "ClassName", "starts with a letter"},
        {"class name of blanks", R"({"ClassName": "   ", "UnitName": "X", "AncestorClass": "T"})", "ClassName",
         "starts with a letter"},
        {"unit name with an underscore first", R"({"ClassName": "TX", "UnitName": "_X", "AncestorClass": "T"})",
         "UnitName", "starts with a letter"},
        {"unit name too long", R"({"ClassName": "TX", "UnitName": "ABCDEFGHI", "AncestorClass": "T"})", "UnitName",
         "1 to 8 characters"},
        {"empty unit name", R"({"ClassName": "TX", "UnitName": "", "AncestorClass": "T"})", "UnitName",
         "1 to 8 characters"},
        {"blank in the unit name", R"({"ClassName": "TX", "UnitName": "A B", "AncestorClass": "T"})", "UnitName",
         "without blanks"},
        {"empty ancestor", R"({"ClassName": "TX", "UnitName": "X", "AncestorClass": ""})", "AncestorClass",
         "not empty"},
        {"text longer than a short string", "{" + Minimal + R"(, "PalettePage": ")" + std::string(256, 'p') + "\"}",
         "PalettePage", "at most 255"},
        {"character outside the code page", "{" + Minimal + R"(, "PalettePage": "☃"})", "PalettePage",
         "Windows-1252"},
        {"cell outside the vocabulary", "{" + Minimal + R"(, "Properties": [)" + p0 +
                                            R"(, {"Name": "B", "TypeName": "T", "Read": "field"}]})",
         "Properties[1].Read", "\"No\", \"Field\" or \"Proc/Func\""},
        {"names that differ in case only", "{" + Minimal + R"(, "Properties": [)" + p0 +
                                               R"(, {"Name": "a", "TypeName": "Byte"}]})",
         "Properties[1].Name", "already named by Properties[0]"},
        {"property without a type", "{" + Minimal + R"(, "Properties": [{"Name": "A"}]})", "Properties[0]",
         "\"TypeName\" is required"},
        {"unknown property key", "{" + Minimal + R"(, "Properties": [{"Name": "A", "TypeName": "T", "Stored": 1}]})",
         "Properties[0].Stored", "unknown key"},
        {"unknown style flag", "{" + Minimal + R"(, "StyleFlags": ["csOpaque", "csBogus"]})", "StyleFlags[1]",
         "\"csAcceptsControls\""},
        {"style flag twice", "{" + Minimal + R"(, "StyleFlags": ["csOpaque", "csOpaque"]})", "StyleFlags[1]",
         "listed twice"},
        {"unit entry of the wrong type", "{" + Minimal + R"(, "Units": [3]})", "Units[0]", "expected a unit name"},
        {"message outside the catalogue", "{" + Minimal + R"(, "Messages": ["WM_BOGUS"]})", "Messages[0]",
         "message of the catalogue"},
        {"own message without a description", "{" + Minimal + R"(, "Messages": [{"Name": "WM_BOGUS"}]})",
         "Messages[0]", "\"Description\" is required"},
        {"description with a brace", "{" + Minimal + R"(, "Messages": [{"Name": "WM_X", "Description": "a } b"}]})",
         "Messages[0].Description", "curly braces"},
        {"message name that is no identifier", "{" + Minimal + R"(, "Messages": [{"Name": "WM X", "Description": "d"}]})",
         "Messages[0].Name", "message constant"},
        {"message twice", "{" + Minimal + R"(, "Messages": ["WM_PAINT", {"Name": "WM_PAINT", "Override": "No"}]})",
         "Messages[1].Name", "already listed at Messages[0]"},
        {"override outside the vocabulary", "{" + Minimal + R"(, "Messages": [{"Name": "WM_PAINT", "Override": "yes"}]})",
         "Messages[0].Override", "\"Yes\" or \"No\""},
        {"name column out of range", "{" + Minimal + R"(, "NameColumnWidth": 300})", "NameColumnWidth", "0 to 255"},
        {"name column not an integer", "{" + Minimal + R"(, "NameColumnWidth": 3.5})", "NameColumnWidth", "integer"},
        {"duplicate key deep inside", "{" + Minimal + R"(, "Properties": [)" + p0 +
                                          R"(, {"Name": "B", "Name": "C", "TypeName": "T"}]})",
         "Properties[1].Name", "given twice"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.json);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const EDescriptionError& e) {
            EXPECT_TRUE(e.Where().starts_with(c.where)) << c.what << ": at " << e.Where();
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << c.what << ": " << e.Message();
        }
    }
}

TEST(UnitDate, ParsesCalendarDatesOnly) {
    struct Case { const char* text; bool valid; };
    for (Case c : {Case{"1996-03-14", true}, Case{"2000-02-29", true}, Case{"1900-02-29", false},
                   Case{"1996-02-30", false}, Case{"1996-13-01", false}, Case{"1996-3-14", false},
                   Case{"0000-01-01", false}, Case{"1996-03-14x", false}, Case{"+996-03-14", false}, Case{"", false}})
        EXPECT_EQ(ParseIsoDate(c.text).has_value(), c.valid) << c.text;
    TDateParts d = *ParseIsoDate("1996-03-14");
    EXPECT_EQ(d.Year, 1996);
    EXPECT_EQ(d.Month, 3);
    EXPECT_EQ(d.Day, 14);
}

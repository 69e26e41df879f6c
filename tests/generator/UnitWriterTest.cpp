/*
 * Checks the helpers that shape generated Pascal text and the functions that write it to a stream.
 * FitToWidth and RemoveUnderscore are compared by their results, while the writing functions fill
 * a CaptureStream whose Bytes are compared whole. Each space, semicolon and CR LF is therefore
 * part of the check, and a change of layout in the writer needs the same change in the expected
 * strings.
 */
#include <gtest/gtest.h>

#include "generator/UnitWriter.h"
#include "tests/generator/CaptureStream.h"

TEST(FitToWidth, PadsShortTextsAndLeavesLongOnesAlone)
{
    EXPECT_EQ(FitToWidth("FInterval", 32), "FInterval" + std::string(23, ' '));
    // A text over the width comes back whole instead of cut: 33 characters in a column of 32 stay
    // 33.
    std::string long33(33, 'x');
    EXPECT_EQ(FitToWidth(long33, 32), long33);
    EXPECT_EQ(FitToWidth(std::string(32, 'y'), 32), std::string(32, 'y'));
    EXPECT_EQ(FitToWidth("", 3), "   ");
    // Zero and negative widths add no padding; -5 must not turn into a huge unsigned count of
    // spaces.
    EXPECT_EQ(FitToWidth("abc", 0), "abc");
    EXPECT_EQ(FitToWidth("abc", -5), "abc");
}

TEST(RemoveUnderscore, RemovesOnlyTheFirst)
{
    struct Case {
        const char* name;
        const char* expected;
    };
    // The search ends at the first underscore, so WM_DDE_ACK keeps its second one. A trailing tab
    // and a name without an underscore pass through.
    for (Case c : {Case{"WM_PAINT", "WMPAINT"}, Case{"WM_DDE_ACK", "WMDDE_ACK"},
                   Case{"WM_CHOOSEFONT_GETLOGFONT", "WMCHOOSEFONT_GETLOGFONT"},
                   Case{"LB_GETITEMDATA\t", "LBGETITEMDATA\t"}, Case{"_X", "X"}, Case{"NOUNDERSCORE", "NOUNDERSCORE"}})
        EXPECT_EQ(RemoveUnderscore(c.name), c.expected) << c.name;
}

TEST(WriteText, WritesBytesExactlyOnePieceAtATime)
{
    CaptureStream s;
    // The length is passed because a plain C string would end at the zero byte.
    WriteText(s, std::string("a\0\xE9", 3));
    WriteLineBreak(s);
    WriteText(s, "");
    EXPECT_EQ(s.Bytes, std::string("a\0\xE9\r\n", 5));
    // Three calls make two writes, since the empty text causes none.
    EXPECT_EQ(s.Writes, 2);
}

TEST(WriteText, KeepsLinesLongerThanAShortString)
{
    CaptureStream s;
    // 300 characters are more than the 255 a Pascal short string holds.
    std::string line(300, 'q');
    WriteLine(s, line);
    EXPECT_EQ(s.Bytes, line + "\r\n");
}

// The body does not own its lines: their array lives as long as the case built from the braced
// list, so do not fill it from a list that ends sooner.
struct MethodCase {
    const char* what;
    bool declarationOnly, isFunction;
    const char *qualifier, *name, *parameters, *resultType;
    std::initializer_list<TextPieces> body;
    const char* expected;
};

// Declarations are indented by four spaces and have no body. Parentheses appear only with
// parameters, the result type only for a function that has one, and empty body lines are skipped.
// "Function" takes two spaces so that names line up with those after "Procedure".
TEST(WriteMethod, ComposesHeadAndBody)
{
    const MethodCase cases[] = {
        {"read declaration",
         true,
         true,
         "",
         "GetInterval",
         "",
         "Integer",
         {},
         "    Function  GetInterval : Integer;\r\n"},
        {"write declaration",
         true,
         false,
         "",
         "SetInterval",
         "Const NewInterval : Integer",
         "",
         {},
         "    Procedure SetInterval(Const NewInterval : Integer);\r\n"},
        {"message handler head",
         false,
         false,
         "TBlinker",
         "WMTIMER",
         " Var Msg : TWMTIMER ",
         "",
         {"Inherited;"},
         "Procedure TBlinker.WMTIMER( Var Msg : TWMTIMER );\r\nBegin;\r\n  Inherited;\r\nEnd;\r\n"},
        {"function without parameters",
         false,
         true,
         "TBlinker",
         "GetInterval",
         "",
         "Integer",
         {"Result := FInterval;"},
         "Function  TBlinker.GetInterval : Integer;\r\nBegin;\r\n  Result := FInterval;\r\nEnd;\r\n"},
        {"write procedure without comments",
         false,
         false,
         "TBlinker",
         "SetInterval",
         "Const NewInterval : Integer",
         "",
         {"If NewInterval=FInterval Then Exit;", ""},
         "Procedure TBlinker.SetInterval(Const NewInterval : Integer);\r\nBegin;\r\n"
         "  If NewInterval=FInterval Then Exit;\r\nEnd;\r\n"},
        {"four body lines in order",
         false,
         true,
         "T",
         "StoreX",
         "",
         "Boolean",
         {"a", "b", "c", "d"},
         "Function  T.StoreX : Boolean;\r\nBegin;\r\n  a\r\n  b\r\n  c\r\n  d\r\nEnd;\r\n"},
        {"empty body", false, false, "T", "P", "", "", {""}, "Procedure T.P;\r\nBegin;\r\nEnd;\r\n"},
        {"procedure never gets a result type",
         false,
         false,
         "",
         "P",
         "",
         "Integer",
         {""},
         "Procedure P;\r\nBegin;\r\nEnd;\r\n"},
        {"function with empty result type", true, true, "", "F", "", "", {}, "    Function  F;\r\n"},
        {"declaration ignores the body", true, false, "T", "P", "", "", {"x"}, "    Procedure T.P;\r\n"},
    };
    for (const MethodCase& c : cases) {
        CaptureStream s;
        WriteMethod(s, c.declarationOnly, c.isFunction, c.qualifier, c.name, c.parameters, c.resultType, c.body);
        EXPECT_EQ(s.Bytes, c.expected) << c.what;
    }
}

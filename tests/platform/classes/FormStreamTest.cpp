// Conversion between the binary form stream and the text form.
#include "platform/classes/FormStream.h"

#include "platform/classes/Writer.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Taking ints allows values such as 0xFF without a narrowing error, and appending them one by one
// keeps zero bytes, at which a C string literal would end.
std::string Bytes(std::initializer_list<int> bytes)
{
    std::string result;
    for (int b : bytes)
        result.push_back(static_cast<char>(b));
    return result;
}

// A form that uses every kind of value, in the printer's own layout.
const char* const EveryValueKind = R"(object Form1: TForm1
  Left = 200
  Top = -100
  Width = 640
  Height = -32768
  HelpContext = 2147483647
  Tag = -2147483648
  Caption = 'it''s'#13#10'ok'
  Hint = ''
  Ratio = 1.5
  Small = -2.5e-10
  Whole = 3.0
  Align = alClient
  Font.Style = [fsBold, fsItalic]
  Options = []
  Visible = False
  Enabled = True
  PopupMenu = nil
  DataSource = Form2.Source1
  CtOrd = (2, 1, 0)
  Empty = ()
  Long = 'abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijkl' +
    'mnopqrstuvwxyz'
  Lines.Strings = (
    'one'
    'two'
    (1, 2)
    {
      0102})
  Picture.Data = {
    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
    20FF}
  object Panel1: TPanel
    Caption = #7
    object Button1: TButton
    end
  end
  object TTimer
    Accents = 'Caf)"
                                   "\xE9"
                                   R"('
  end
end
)";

// The result can equal the source only because the source follows the printer's layout: strings
// break after 64 characters and binary data after 32 bytes a line. The lone byte 0xE9 sits in an
// ordinary literal between the raw ones, since a raw literal would keep the escape as text; it
// checks that a character above 127 survives both ways.
TEST(FormStream, TextToBinaryAndBackGivesTheSameText)
{
    const std::string binary = ObjectTextToBinary(EveryValueKind);
    ASSERT_TRUE(IsBinaryForm(binary));
    EXPECT_EQ(ObjectBinaryToText(binary), EveryValueKind);
}

// Starting from bytes shows that the text loses nothing the binary form holds. It works because
// the writer and the text parser choose the same encoding for a value, for instance the narrowest
// integer that fits: -128 takes one byte, 300 two and 70000 four.
TEST(FormStream, BinaryToTextAndBackGivesTheSameBytes)
{
    TWriter w;
    w.WriteSignature();
    w.WriteStr("TForm1");
    w.WriteStr("Form1");
    w.WriteStr("I8"), w.WriteInteger(-128);
    w.WriteStr("I16"), w.WriteInteger(300);
    w.WriteStr("I32"), w.WriteInteger(70000);
    // 0.1 has no exact binary form, so the text must carry enough digits to read back as the same
    // bits.
    w.WriteStr("F"), w.WriteFloat(0.1);
    // 302 characters exceed what a one-byte length can hold, and the quote and control character
    // need escaping in the text.
    w.WriteStr("S"), w.WriteString(std::string(300, 'x') + "'\x01");
    w.WriteStr("Id"), w.WriteIdent("clBtnFace");
    w.WriteStr("B"), w.WriteBoolean(true);
    w.WriteStr("N"), w.WriteIdent("nil");
    w.WriteStr("Set"), w.WriteSet({"a", "b"});
    w.WriteStr("Bin"), w.WriteBinary(std::string(70, '\xAB'));
    w.WriteStr("L"), w.WriteListBegin(), w.WriteInteger(1), w.WriteString("s"), w.WriteListEnd();
    // Ends the form's properties; its child components follow.
    w.WriteListEnd();
    // The child has an empty name, no properties and no children, hence two end marks in a row.
    // The next one closes the form's own list of children.
    w.WriteStr("TChild"), w.WriteStr(""), w.WriteListEnd(), w.WriteListEnd();
    w.WriteListEnd();
    const std::string binary = w.Data();
    EXPECT_EQ(ObjectTextToBinary(ObjectBinaryToText(binary)), binary);
}

TEST(FormStream, ExactBytesOfAComponentWithAList)
{
    const std::string binary = ObjectTextToBinary("object A: TB\n  CtOrd = (2, 1, 0)\nend\n");
    // After the signature come the class and the name, each behind its length, then the property
    // name. Tag 1 opens the list, each 2 announces a one-byte integer (2, 1 and 0), and the three
    // closing zeros end the list, the properties and the children.
    EXPECT_EQ(binary, "TPF0" + Bytes({2, 'T', 'B', 1, 'A', 5, 'C', 't', 'O', 'r', 'd', 1, 2, 2, 2, 1, 2, 0, 0, 0, 0}));
}

TEST(FormStream, ValueEncodings)
{
    struct Case {
        const char* text;
        std::string bytes;
    };
    // The first byte of each result is the value's tag. Integers are signed and little-endian: 127
    // fits one byte, while 128 needs two, as 0x80 alone would mean -128. $FFFFFFFF is taken as a
    // 32-bit pattern, so it becomes -1 and fits in one byte. Floats take ten bytes, with sign and
    // exponent in the last two, so -0.0 differs from zero by its final 0x80.
    const Case cases[] = {
        {"127", Bytes({2, 0x7F})},
        {"-128", Bytes({2, 0x80})},
        {"128", Bytes({3, 0x80, 0})},
        {"-129", Bytes({3, 0x7F, 0xFF})},
        {"32768", Bytes({4, 0, 0x80, 0, 0})},
        {"-2147483648", Bytes({4, 0, 0, 0, 0x80})},
        {"$FFFFFFFF", Bytes({2, 0xFF})},
        {"1.5", Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F})},
        {"-0.0", Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
        {"'ab'", Bytes({6, 2, 'a', 'b'})},
        {"'a' +\n 'b'#$41", Bytes({6, 3, 'a', 'b', 'A'})},
        {"alTop", Bytes({7, 5, 'a', 'l', 'T', 'o', 'p'})},
        {"false", Bytes({8})},
        {"TRUE", Bytes({9})},
        {"{ 0a B0 }", Bytes({10, 2, 0, 0, 0, 0x0A, 0xB0})},
        {"[x,y]", Bytes({11, 1, 'x', 1, 'y', 0})},
        {"NIL", Bytes({13})},
        {"(1 'a'\n 2)", Bytes({1, 2, 1, 6, 1, 'a', 2, 2, 0})},
    };
    // A form of class T with no name and a property P; the suffix ends its properties and its
    // children. What lies between them is the value alone.
    const std::string prefix = "TPF0" + Bytes({1, 'T', 0, 1, 'P'});
    const std::string suffix = Bytes({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The CRLF line ends and the upper-case END check in passing that neither affects the
        // result.
        const std::string text = std::string("object T\r\n  P = ") + c.text + "\r\nEND";
        EXPECT_EQ(ObjectTextToBinary(text), prefix + c.bytes + suffix);
    }
}

TEST(FormStream, LongStringsUseTheLongForm)
{
    const std::string text = "object T\n  P = '" + std::string(256, 'q') + "'\nend\n";
    const std::string binary = ObjectTextToBinary(text);
    // The value starts at offset 9: four bytes of signature, two for the class, one for the empty
    // name and two for P. Tag 12 is followed by a four-byte length, 256 being one more than a
    // single byte can hold.
    EXPECT_EQ(binary.substr(9, 5), Bytes({12, 0, 1, 0, 0}));
}

// Expects the call to raise an exception of type E whose message holds every one of parts.
template <typename E, typename F>
void ExpectError(F&& call, std::initializer_list<std::string> parts)
{
    // An exception of an unrelated type isn't caught here and fails the test through the
    // framework. The parts are searched for separately, so the rest of the wording may change
    // freely.
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const E& e) {
        for (const std::string& part : parts)
            EXPECT_NE(e.Message().find(part), std::string::npos) << e.Message() << "\nlacks: " << part;
    }
}

TEST(FormStream, MalformedBinaryStreamsNameTheOffsetAndThePlace)
{
    // The offsets expected below follow from these prefixes: head is 4 + 7 + 6 = 17 bytes long and
    // prop adds 5, so a value's tag stands at byte 22. Lengthening either one shifts them.
    const std::string head = "TPF0" + Bytes({6, 'T', 'F', 'o', 'r', 'm', '1', 5, 'F', 'o', 'r', 'm', '1'});
    const std::string prop = head + Bytes({4, 'L', 'e', 'f', 't'});
    std::string deepLists = prop;
    // Each byte opens another list and none is closed, so the depth limit has to stop the reader
    // before the data runs out.
    deepLists.append(100, '\x01');
    std::string deepComponents = "TPF0";
    for (int i = 0; i < 100; ++i)
        deepComponents += Bytes({1, 'T', 0, 0});
    struct Case {
        const char* what;
        std::string stream;
        // An initializer_list doesn't own its strings; they live as long as the array below, which
        // is initialised in place. A Case copied out of it would be left pointing at destroyed
        // strings.
        std::initializer_list<std::string> parts;
    };
    // Names and identifiers are checked even though the binary form could hold them, because a
    // property called "end" would produce text that can't be read back. The huge string length
    // must be compared with the bytes left; there the tag is at 22, the length at 23 to 26, and
    // the missing contents start at 27.
    const Case cases[] = {
        {"wrong signature", "TPF1" + head.substr(4), {"does not begin with \"TPF0\"", "at byte 0"}},
        {"empty stream", "", {"TPF0", "at byte 0"}},
        {"unknown tag", prop + Bytes({14}), {"unknown value type 14", "at byte 22", "Form1.Left"}},
        {"long string longer than the rest",
         prop + Bytes({12, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}),
         {"end of stream", "at byte 27", "Form1.Left"}},
        {"binary longer than the rest", prop + Bytes({10, 9, 0, 0, 0}), {"end of stream", "Form1.Left"}},
        {"end of list as a value", prop + Bytes({0}), {"unexpected end of list", "Form1.Left"}},
        {"lists nested too deep", deepLists, {"Nesting deeper than 64", "Form1.Left"}},
        {"components nested too deep", deepComponents, {"Nesting deeper than 64", "T.T.T"}},
        {"empty class name", "TPF0" + Bytes({0, 0, 0, 0}), {"Invalid class name", "at byte 4"}},
        {"class name not an identifier", "TPF0" + Bytes({2, 'T', ' ', 0, 0, 0}), {"Invalid class name \"T \""}},
        {"property named like a keyword", head + Bytes({3, 'e', 'n', 'd', 2, 1}), {"Invalid property name \"end\""}},
        {"data after the form", head + Bytes({0, 0, 0}), {"Unexpected data after the end", "at byte 19"}},
        {"bad floating point", prop + Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}), {"Invalid floating point"}},
        {"identifier that is a keyword",
         prop + Bytes({7, 6, 'o', 'b', 'j', 'e', 'c', 't'}),
         {"Invalid identifier \"object\""}},
        {"set element not an identifier", prop + Bytes({11, 1, '1', 0}), {"Invalid set element \"1\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectError<EReadError>([&] { ObjectBinaryToText(c.stream); }, c.parts);
    }
}

TEST(FormStream, BinaryStreamTruncatedAtAnyByteRaisesReadError)
{
    const std::string binary = ObjectTextToBinary(EveryValueKind);
    // The full size is left out, as that stream is valid. Every shorter one must fail, even with
    // just the last byte missing, since that byte ends the form's children.
    for (size_t size = 0; size < binary.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW(ObjectBinaryToText(binary.substr(0, size)), EReadError);
    }
}

TEST(FormStream, MalformedTextNamesTheLineAndThePlace)
{
    std::string deep = "object A: T\n  P = ";
    // No bracket is closed, so the nesting limit must be reported before the end of the text.
    deep.append(100, '(');
    struct Case {
        const char* what;
        std::string text;
        std::initializer_list<std::string> parts;
    };
    const Case cases[] = {
        {"no object", "Caption = 'x'", {"'object' expected", "line 1"}},
        {"missing equals", "object A: T\n  Left 5\nend", {"'=' expected but integer 5 found", "line 2", "A.Left"}},
        {"unterminated string", "object A: T\n\n  Caption = 'abc\nend", {"Unterminated string", "line 3", "A.Caption"}},
        {"character code too big", "object A: T\n  Caption = #256\nend", {"Character code out of range", "A.Caption"}},
        {"odd hex digits", "object A: T\n  Data = {\n 012}\nend", {"odd number of hex digits", "line 3"}},
        {"not a hex digit", "object A: T\n  Data = {0G}\nend", {"'G' is not a hex digit", "A.Data"}},
        {"integer out of range", "object A: T\n  Tag = 2147483648\nend", {"Integer out of range", "A.Tag"}},
        {"hex out of range", "object A: T\n  Tag = $100000000\nend", {"Integer out of range"}},
        {"float out of range", "object A: T\n  X = 1e999\nend", {"out of range"}},
        {"missing end", "object A: T\n  object B: T\n  end\n", {"'end' expected but end of text found", "line 4", "A"}},
        {"text after the end", "object A: T\nend\nend", {"Unexpected text after the end", "line 3"}},
        {"value missing", "object A: T\n  Left =\nend", {"Property value expected but 'end' found", "A.Left"}},
        {"list item missing after comma", "object A: T\n  L = (1, )\nend", {"Value expected after ','", "A.L"}},
        {"set of non-identifiers", "object A: T\n  S = [1]\nend", {"identifier expected", "A.S"}},
        {"control character", "object A: T\n  \x01\nend", {"Invalid character #1", "line 2"}},
        {"string after plus missing", "object A: T\n  S = 'a' + 5\nend", {"string expected", "A.S"}},
        {"nested too deep", deep, {"Nesting deeper than 64", "A.P"}},
        {"dotted name too long",
         "object A: T\n  " + std::string(200, 'a') + "." + std::string(200, 'b') + " = 1\nend",
         {"longer than 255"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectError<EParserError>([&] { ObjectTextToBinary(c.text); }, c.parts);
    }
}

} // namespace

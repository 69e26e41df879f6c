/*
 * Converts forms between the binary stream and the text form, in both directions. BinaryToText
 * pulls values from a TReader and appends text; TextToBinary pulls tokens from a TParser and feeds
 * a TWriter. Both recurse into child components and nested lists, and both follow one binary
 * layout: class name, component name, properties up to an end mark, children up to an end mark.
 * Names are checked on the way to text because they stand there unquoted and must be readable as
 * symbols again.
 */
#include "platform/classes/FormStream.h"

#include "platform/classes/Parser.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/SysUtils.h"

#include <charconv>
#include <utility>
#include <vector>

namespace {

// One identifier, or several joined by dots when dotted is allowed.
bool IsNameText(std::string_view text, bool dotted)
{
    if (!dotted)
        return IsValidIdent(text);
    // Font.Size is cut into Font and then Size; with no dot left, dot - start is a huge count that
    // substr clips to the rest of the text. A leading, doubled or trailing dot sends an empty
    // piece to IsValidIdent.
    for (size_t start = 0;;) {
        const size_t dot = text.find('.', start);
        if (!IsValidIdent(text.substr(start, dot - start)))
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

// The words that open and close a component in the text form cannot name a property.
bool IsKeyword(std::string_view name)
{
    // Only the first part matters, since the parser decides at the first symbol whether a
    // property, a child or the end follows: end.Size is refused, Font.End is not.
    const std::string_view first = name.substr(0, name.find('.'));
    return SameText(first, "object") || SameText(first, "end");
}

} // namespace

bool IsPropertyNameText(std::string_view name) { return !name.empty() && IsNameText(name, true) && !IsKeyword(name); }

namespace {

constexpr size_t StringChunk = 64;     // characters of a string per line of text
constexpr size_t BinaryLineBytes = 32; // bytes of binary data per line of text

class BinaryToText {
public:
    explicit BinaryToText(TReader& reader) : FReader(reader) {}

    std::string Convert()
    {
        FReader.ReadSignature();
        ConvertObject(0);
        if (!FReader.AtEnd())
            FReader.ReadError("Unexpected data after the end of the form");
        return std::move(FText);
    }

    std::string ReadName(bool dotted, bool allowEmpty, const char* what)
    {
        const size_t start = FReader.Position();
        std::string name = FReader.ReadStr();
        if ((name.empty() && !allowEmpty) || (!name.empty() && !IsNameText(name, dotted)))
            FReader.ReadError(std::string("Invalid ") + what + " \"" + name + "\"", start);
        return name;
    }

    void ConvertObject(int indent)
    {
        // The binary form puts the class first, the text puts it after the name: TPanel and Panel1
        // become "object Panel1: TPanel", and an unnamed panel "object TPanel".
        const std::string className = ReadName(false, false, "class name");
        const std::string name = ReadName(false, true, "component name");
        FReader.EnterNesting();
        FReader.Path().Enter(name, className);
        FText.append(indent, ' ').append("object ");
        if (!name.empty())
            FText.append(name).append(": ");
        FText.append(className).append("\n");
        while (!FReader.EndOfList()) {
            const size_t start = FReader.Position();
            const std::string property = ReadName(true, false, "property name");
            if (IsKeyword(property))
                FReader.ReadError("Invalid property name \"" + property + "\"", start);
            FReader.Path().SetProperty(property);
            bool simple = true;
            const std::string value = ValueText(indent + 4, simple);
            FText.append(indent + 2, ' ').append(property).append(" = ").append(value).append("\n");
        }
        // EndOfList only looks ahead, so the mark that ends the properties must be read here
        // before the children start, and the one that ends the children after them.
        FReader.ReadValue();
        FReader.Path().SetProperty({});
        while (!FReader.EndOfList())
            ConvertObject(indent + 2);
        FReader.ReadValue();
        FText.append(indent, ' ').append("end\n");
        FReader.Path().Leave();
        FReader.LeaveNesting();
    }

    // The text of the next value. Lines after the first start at indent; simple tells
    // whether the value may stand beside others on one line of a list.
    std::string ValueText(int indent, bool& simple)
    {
        const size_t start = FReader.Position();
        simple = true;
        switch (FReader.NextValue()) {
        case vaNull: FReader.ReadError("Invalid property value: unexpected end of list", start);
        case vaList: return ListText(indent, simple);
        case vaInt8:
        case vaInt16:
        case vaInt32: return std::to_string(FReader.ReadInteger());
        case vaExtended: return FloatText(FReader.ReadFloat());
        case vaString:
        case vaLString: simple = false; return QuotedText(FReader.ReadString(), indent);
        case vaIdent: {
            FReader.ReadValue();
            std::string ident = ReadName(true, false, "identifier");
            if (IsKeyword(ident))
                FReader.ReadError("Invalid identifier \"" + ident + "\"", start + 1);
            // The text form cannot tell these words from the values of their own tags.
            for (const char* word : {"False", "True", "nil"})
                if (SameText(ident, word))
                    ident = word;
            return ident;
        }
        case vaFalse:
        case vaTrue:
        case vaNil: return FReader.ReadIdent();
        case vaBinary:
            FReader.ReadValue();
            simple = false;
            return BinaryText(FReader.ReadBinaryData(), indent);
        case vaSet: {
            FReader.ReadValue();
            std::string text = "[";
            for (;;) {
                // An empty name ends the set: fsBold, fsItalic and an empty one give [fsBold,
                // fsItalic]. Text longer than the bracket alone means that an element is already
                // there and a comma is due.
                const std::string item = ReadName(false, true, "set element");
                if (item.empty())
                    break;
                if (text.size() > 1)
                    text += ", ";
                text += item;
            }
            return text + "]";
        }
        }
        return {}; // not reached: NextValue rejects unknown tags
    }

private:
    std::string ListText(int indent, bool& simple)
    {
        FReader.ReadListBegin();
        // Items are gathered first because one string, binary value or nested list among them
        // decides the layout of all: three integers give (1, 2, 3), while 1 and 'a' each get a
        // line of their own.
        std::vector<std::string> items;
        while (!FReader.EndOfList()) {
            bool itemSimple = true;
            items.push_back(ValueText(indent + 2, itemSimple));
            simple = simple && itemSimple;
        }
        FReader.ReadListEnd();
        std::string text = "(";
        for (size_t i = 0; i < items.size(); ++i) {
            if (simple) {
                if (i > 0)
                    text += ", ";
            } else {
                // No comma is needed here, as ConvertValue accepts items without one; a string
                // broken over lines stays a single item through its + signs.
                text.append("\n").append(indent, ' ');
            }
            text += items[i];
        }
        // A list of strings, binary data or lists puts each item on a line of its own.
        simple = false;
        return text + ")";
    }

    static std::string FloatText(double value)
    {
        char buffer[64];
        // Gives the shortest text that reads back as the same double, at most 24 characters, so
        // the buffer cannot run out. 3.0 comes out as 3 and gets its .0 below; 1e+30 has an e and
        // stays.
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        std::string text(buffer, end);
        if (text.find_first_of(".e") == std::string::npos)
            text += ".0"; // keeps it a floating point number when read back
        return text;
    }

    static std::string QuotedText(std::string_view value, int indent)
    {
        if (value.empty())
            return "''";
        std::string text;
        // Each chunk is written as a literal of its own, joined by +: 150 bytes give pieces of 64,
        // 64 and 22.
        for (size_t chunk = 0; chunk < value.size(); chunk += StringChunk) {
            if (chunk > 0)
                text.append(" +\n").append(indent, ' ');
            bool quoted = false;
            for (char c : value.substr(chunk, StringChunk)) {
                const auto byte = static_cast<uint8_t>(c);
                const bool printable = byte >= ' ' && byte != 127;
                // A quote opens or closes wherever printable and control bytes meet: It's followed
                // by CR and LF becomes 'It''s'#13#10. Bytes from 128 up count as printable and
                // pass through unchanged.
                if (printable != quoted) {
                    text += '\'';
                    quoted = printable;
                }
                if (!printable)
                    text += "#" + std::to_string(byte);
                else if (c == '\'')
                    text += "''";
                else
                    text += c;
            }
            if (quoted)
                text += '\'';
        }
        return text;
    }

    static std::string BinaryText(std::string_view data, int indent)
    {
        static const char digits[] = "0123456789ABCDEF";
        std::string text = "{";
        for (size_t i = 0; i < data.size(); ++i) {
            // 40 bytes take a line of 32 and one of 8, with two digits to a byte, high half first;
            // no bytes give {}.
            if (i % BinaryLineBytes == 0)
                text.append("\n").append(indent, ' ');
            const auto byte = static_cast<uint8_t>(data[i]);
            text += digits[byte >> 4];
            text += digits[byte & 15];
        }
        return text + "}";
    }

    TReader& FReader;
    std::string FText;
};

class TextToBinary {
public:
    explicit TextToBinary(std::string_view text) : FParser(text) {}

    std::string Convert()
    {
        FWriter.WriteSignature();
        ConvertObject();
        if (FParser.Token() != toEOF)
            FParser.Error("Unexpected text after the end of the form");
        return FWriter.TakeData();
    }

private:
    void EnterNesting()
    {
        // Components and lists share this count: 64 levels pass and the 65th is refused. A
        // converter serves one conversion, so the count is not restored when an error unwinds.
        if (FNesting >= MaxFormNesting)
            FParser.Error("Nesting deeper than " + std::to_string(MaxFormNesting) + " levels");
        ++FNesting;
    }

    // A symbol, or symbols joined by dots when dotted; the next token is read.
    std::string ReadName(bool dotted)
    {
        FParser.CheckToken(toSymbol);
        std::string name = FParser.TokenString();
        // The loop condition reads the token after each part, so a dotted name ends with its
        // follower already current, while an undotted one needs the extra NextToken below. For
        // Font.Size = 8 the loop stops at the = sign.
        while (dotted && FParser.NextToken() == '.') {
            FParser.NextToken();
            FParser.CheckToken(toSymbol);
            name += "." + FParser.TokenString();
        }
        if (!dotted)
            FParser.NextToken();
        if (name.size() > 255)
            FParser.Error("Name longer than 255 characters");
        return name;
    }

    void ConvertObject()
    {
        FParser.CheckTokenSymbol("object");
        FParser.NextToken();
        std::string name = ReadName(false);
        std::string className;
        if (FParser.Token() == ':') {
            FParser.NextToken();
            className = ReadName(false);
        } else {
            // Without a colon the one symbol read was the class, so "object TPanel" gives class
            // TPanel and an empty name.
            className = std::exchange(name, std::string());
        }
        EnterNesting();
        FParser.Path().Enter(name, className);
        // The binary order is the reverse of the text's, so both names had to be read before
        // either is written.
        FWriter.WriteStr(className);
        FWriter.WriteStr(name);
        while (!FParser.TokenSymbolIs("end") && !FParser.TokenSymbolIs("object"))
            ConvertProperty();
        FWriter.WriteListEnd();
        FParser.Path().SetProperty({});
        // Once a child has been read, only more children or the closing word may follow, so
        // properties must stand before the first child.
        while (FParser.TokenSymbolIs("object"))
            ConvertObject();
        FWriter.WriteListEnd();
        FParser.CheckTokenSymbol("end");
        FParser.NextToken();
        FParser.Path().Leave();
        --FNesting;
    }

    void ConvertProperty()
    {
        if (FParser.Token() != toSymbol)
            FParser.Error("Property name or 'end' expected");
        const std::string name = ReadName(true);
        FParser.Path().SetProperty(name);
        FWriter.WriteStr(name);
        FParser.CheckToken('=');
        FParser.NextToken();
        ConvertValue();
    }

    void ConvertValue()
    {
        // On entry the value's first token is current, and on return the token after the value is,
        // which the property and list loops rely on.
        switch (FParser.Token()) {
        case toInteger:
            FWriter.WriteInteger(FParser.TokenInt());
            FParser.NextToken();
            break;
        case toFloat:
            FWriter.WriteFloat(FParser.TokenFloat());
            FParser.NextToken();
            break;
        case toString: {
            std::string value = FParser.TokenString();
            // Literals joined by + form one value and are put together before writing: 'ab' + 'cd'
            // is written once, as abcd.
            while (FParser.NextToken() == '+') {
                FParser.NextToken();
                FParser.CheckToken(toString);
                value += FParser.TokenString();
            }
            FWriter.WriteString(value);
            break;
        }
        case toSymbol:
            // Keeps a property without a value from swallowing the word that closes its component
            // or opens a child.
            if (FParser.TokenSymbolIs("end") || FParser.TokenSymbolIs("object"))
                FParser.Error("Property value expected but '" + FParser.TokenString() + "' found");
            FWriter.WriteIdent(ReadName(true));
            break;
        case '[':
            FWriter.WriteValue(vaSet);
            // An empty set goes straight to the empty name that ends it. After a comma ReadName
            // insists on a symbol, so [a,] is refused.
            if (FParser.NextToken() != ']') {
                for (;;) {
                    FWriter.WriteStr(ReadName(false));
                    if (FParser.Token() == ']')
                        break;
                    FParser.CheckToken(',');
                    FParser.NextToken();
                }
            }
            FWriter.WriteStr("");
            FParser.NextToken();
            break;
        case '(':
            EnterNesting();
            FWriter.WriteListBegin();
            FParser.NextToken();
            // A list left open runs into the toEOF error of ConvertValue, which ends the loop.
            while (FParser.Token() != ')') {
                ConvertValue();
                // Items are separated by commas or by line breaks alone.
                if (FParser.Token() == ',' && FParser.NextToken() == ')')
                    FParser.Error("Value expected after ','");
            }
            FWriter.WriteListEnd();
            FParser.NextToken();
            --FNesting;
            break;
        case '{':
            FWriter.WriteBinary(FParser.HexToBinary());
            FParser.NextToken();
            break;
        case toEOF: FParser.Error("Property value expected but end of text found");
        default: FParser.Error("Invalid property value '" + FParser.TokenString() + "'");
        }
    }

    TParser FParser;
    TWriter FWriter;
    int FNesting = 0;
};

} // namespace

// substr clips to shorter data, so fewer than four bytes simply compare unequal and count as text.
bool IsBinaryForm(std::string_view data) { return data.substr(0, FilerSignature.size()) == FilerSignature; }

std::string ObjectBinaryToText(std::string_view binary)
{
    TReader reader(binary);
    return BinaryToText(reader).Convert();
}

// The reader must stand at the tag of a value; no signature is expected. indent applies to lines
// after the first, and whether the value could share a line is dropped.
std::string ReadValueText(TReader& reader, int indent)
{
    bool simple = true;
    return BinaryToText(reader).ValueText(indent, simple);
}

std::string ObjectTextToBinary(std::string_view text) { return TextToBinary(text).Convert(); }

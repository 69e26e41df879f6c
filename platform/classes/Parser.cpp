/*
 * The text of a stored form is split into tokens by a scanner that holds one current token. The
 * constructor reads the first one; NextToken skips blanks, looks at the next character and hands
 * over to the reader for symbols, strings or numbers, which leaves its result in the FToken
 * fields. The check methods test the current token without moving on. HexToBinary steps outside
 * the token scheme and reads raw digits straight from the text. Failures go through Error, which
 * adds the line and the form path.
 */
#include "platform/classes/Parser.h"

#include "platform/rtl/SysUtils.h"

#include <charconv>
#include <cmath>

namespace {

bool IsLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(int c) { return IsLetter(c) || IsDigit(c); }

// Gives -1 for anything that is not a hex digit, including the -1 that Peek returns at the end, so
// digit loops stop there by themselves.
int HexValue(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

constexpr size_t MaxSymbolLength = 255;

} // namespace

TParser::TParser(std::string_view text) : FText(text) { NextToken(); }

void TParser::Error(const std::string& message) const
{
    throw EParserError(message + " on line " + std::to_string(FTokenLine) + FPath.Suffix("reading"));
}

int TParser::Peek(size_t ahead) const
{
    const size_t at = FPosition + ahead;
    // The cast keeps bytes from 128 up positive; as a signed char, byte 255 would look like the
    // end of the text.
    return at < FText.size() ? static_cast<uint8_t>(FText[at]) : -1;
}

void TParser::SkipBlanks()
{
    for (;;) {
        const int c = Peek();
        // A CR followed by LF is not counted here because the LF will be, so CRLF, a lone LF and a
        // lone CR each add one line.
        if (c == '\n' || (c == '\r' && Peek(1) != '\n'))
            ++FLine;
        else if (c != ' ' && c != '\t' && c != '\r')
            return;
        ++FPosition;
    }
}

char TParser::NextToken()
{
    SkipBlanks();
    // Taken after the blanks, so messages name the line on which the token starts, not the one
    // where the previous token ended.
    FTokenLine = FLine;
    FTokenString.clear();
    const int c = Peek();
    if (c < 0)
        FToken = toEOF;
    else if (IsLetter(c))
        ReadSymbol();
    else if (c == '\'' || c == '#')
        ReadStringToken();
    else if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(Peek(1)) || Peek(1) == '$')))
        ReadNumber();
    else if (c < ' ' || c == 127)
        Error("Invalid character #" + std::to_string(c));
    else {
        // Control characters were refused above, so a character that is its own token cannot be
        // mistaken for the kinds 0 to 4. A '-' arrives here when neither a digit nor '$' follows
        // it.
        FToken = static_cast<char>(c);
        FTokenString.assign(1, static_cast<char>(c));
        ++FPosition;
    }
    return FToken;
}

void TParser::ReadSymbol()
{
    const size_t start = FPosition;
    while (IsLetterOrDigit(Peek()))
        ++FPosition;
    if (FPosition - start > MaxSymbolLength)
        Error("Identifier longer than 255 characters");
    FTokenString.assign(FText.substr(start, FPosition - start));
    FToken = toSymbol;
}

void TParser::ReadStringToken()
{
    // Quoted pieces and character codes that touch form one string: 'a'#66'c' gives aBc. A blank
    // between them ends the token.
    for (;;) {
        const int c = Peek();
        if (c == '\'') {
            ++FPosition;
            for (;;) {
                const int d = Peek();
                // A string may not run over a line end; a line break inside the value has to be
                // written as a code such as #13.
                if (d < 0 || d == '\r' || d == '\n')
                    Error("Unterminated string");
                ++FPosition;
                if (d == '\'') {
                    if (Peek() != '\'')
                        break;
                    ++FPosition; // a doubled quote stands for one
                }
                FTokenString.push_back(static_cast<char>(d));
            }
        } else if (c == '#') {
            ++FPosition;
            uint32_t code = 0;
            size_t digits = 0;
            if (Peek() == '$') {
                ++FPosition;
                // code may wrap on a long run of digits, but the limit of three digits below
                // refuses such input whatever value is left.
                for (int h; (h = HexValue(Peek())) >= 0; ++FPosition, ++digits)
                    code = code * 16 + static_cast<uint32_t>(h);
            } else {
                for (; IsDigit(Peek()); ++FPosition, ++digits)
                    code = code * 10 + static_cast<uint32_t>(Peek() - '0');
            }
            if (digits == 0)
                Error("Character code expected after '#'");
            // Leading zeros count as digits, so #065 is accepted and #0065 is not.
            if (digits > 3 || code > 255)
                Error("Character code out of range");
            FTokenString.push_back(static_cast<char>(code));
        } else {
            break;
        }
    }
    FToken = toString;
}

void TParser::ReadNumber()
{
    const size_t start = FPosition;
    const bool negative = Peek() == '-';
    if (negative)
        ++FPosition;
    if (Peek() == '$') {
        ++FPosition;
        uint64_t value = 0;
        size_t digits = 0;
        // Digits past the ninth are consumed but not added, which keeps value from overflowing;
        // more than eight are refused below anyway.
        for (int h; (h = HexValue(Peek())) >= 0; ++FPosition, ++digits)
            if (digits < 9)
                value = value * 16 + static_cast<uint64_t>(h);
        FTokenString.assign(FText.substr(start, FPosition - start));
        if (digits == 0)
            Error("Hexadecimal digits expected after '$'");
        // Unsigned hex spells a 32-bit pattern ($FFFFFFFF is -1); with a sign it is a magnitude.
        if (digits > 8 || (negative && value > 0x80000000u))
            Error("Integer out of range: " + FTokenString);
        // Negating in 64 bits lets -$80000000 become -2147483648, whose magnitude does not fit in
        // an int32_t.
        FTokenInt = negative ? static_cast<int32_t>(-static_cast<int64_t>(value))
                             : static_cast<int32_t>(static_cast<uint32_t>(value));
        FToken = toInteger;
        return;
    }
    while (IsDigit(Peek()))
        ++FPosition;
    bool isFloat = false;
    // The point belongs to the number only when a digit follows; in "1." the point is left as the
    // next token.
    if (Peek() == '.' && IsDigit(Peek(1))) {
        isFloat = true;
        ++FPosition;
        while (IsDigit(Peek()))
            ++FPosition;
    }
    if ((Peek() == 'e' || Peek() == 'E') &&
        (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
        isFloat = true;
        // Passes the 'e' and the sign or first digit after it; the condition has already made sure
        // that a digit is there.
        FPosition += 2;
        while (IsDigit(Peek()))
            ++FPosition;
    }
    // "12abc" is an error instead of the number 12 followed by a symbol. The same test catches an
    // exponent without digits, as in "1e".
    if (IsLetter(Peek()))
        Error("Invalid number: " + std::string(FText.substr(start, FPosition - start + 1)));
    FTokenString.assign(FText.substr(start, FPosition - start));
    const char* first = FTokenString.data();
    const char* last = first + FTokenString.size();
    if (isFloat) {
        const auto [end, ec] = std::from_chars(first, last, FTokenFloat);
        if (ec != std::errc() || end != last || !std::isfinite(FTokenFloat))
            Error("Floating point number out of range: " + FTokenString);
        FToken = toFloat;
    } else {
        const auto [end, ec] = std::from_chars(first, last, FTokenInt);
        // from_chars takes the leading '-' itself and reports a value outside the int32_t range,
        // so 2147483648 fails while -2147483648 passes.
        if (ec != std::errc() || end != last)
            Error("Integer out of range: " + FTokenString);
        FToken = toInteger;
    }
}

bool TParser::TokenSymbolIs(std::string_view symbol) const
{
    return FToken == toSymbol && SameText(FTokenString, symbol);
}

std::string TParser::TokenDescription(char token)
{
    switch (token) {
    case toEOF: return "end of text";
    case toSymbol: return "identifier";
    case toString: return "string";
    case toInteger: return "integer";
    case toFloat: return "number";
    default: return std::string("'") + token + "'";
    }
}

void TParser::CheckToken(char token) const
{
    if (FToken == token)
        return;
    std::string found = TokenDescription(FToken);
    // The spelling is added for symbols and numbers; a string's contents are kept out of the
    // message.
    if (FToken == toSymbol || FToken == toInteger || FToken == toFloat)
        found += " " + FTokenString;
    Error(TokenDescription(token) + " expected but " + found + " found");
}

void TParser::CheckTokenSymbol(std::string_view symbol) const
{
    if (!TokenSymbolIs(symbol))
        Error("'" + std::string(symbol) + "' expected but " +
              (FToken == toSymbol ? FTokenString : TokenDescription(FToken)) + " found");
}

std::string TParser::HexToBinary()
{
    std::string bytes;
    // Holds the first digit of a pair, or -1 between pairs. Blanks and line breaks may fall
    // anywhere, even inside a pair: "4 1" gives the byte $41.
    int high = -1;
    for (;;) {
        SkipBlanks();
        // Moves the error line along with the data, so a bad digit is reported where it stands and
        // not at the '{'.
        FTokenLine = FLine;
        const int c = Peek();
        if (c < 0)
            Error("Unterminated binary data: '}' expected");
        ++FPosition;
        if (c == '}')
            break;
        const int digit = HexValue(c);
        if (digit < 0)
            Error("Invalid binary data: '" + std::string(1, static_cast<char>(c)) + "' is not a hex digit");
        if (high < 0)
            high = digit;
        else {
            bytes.push_back(static_cast<char>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0)
        Error("Invalid binary data: odd number of hex digits");
    // The '}' is consumed but FToken is still '{', so the caller must call NextToken before
    // looking at the token again.
    return bytes;
}

// TParser: splits the text form of a stored form into tokens, counting lines for messages.
#pragma once

#include "platform/classes/Filer.h"

#include <cstdint>
#include <string>
#include <string_view>

// Token kinds besides the single characters ('=', ':', '(', ...) that are their own token.
constexpr char toEOF = 0;
constexpr char toSymbol = 1;
constexpr char toString = 2;
constexpr char toInteger = 3;
constexpr char toFloat = 4;

class TParser {
public:
    // Parses text, which must outlive the parser, and reads its first token.
    explicit TParser(std::string_view text);

    char Token() const { return FToken; }
    char NextToken();

    // The symbol's spelling, the string's characters (quotes and #n resolved) or the number as written.
    const std::string& TokenString() const { return FTokenString; }
    int32_t TokenInt() const { return FTokenInt; }
    double TokenFloat() const { return FTokenFloat; }
    bool TokenSymbolIs(std::string_view symbol) const;

    // Line of the current token, from 1.
    int SourceLine() const { return FTokenLine; }

    void CheckToken(char token) const;
    void CheckTokenSymbol(std::string_view symbol) const;

    // After a '{' token: the hex digits up to the closing '}' as bytes. The next token is
    // read by the caller's NextToken.
    std::string HexToBinary();

    // Where in the form parsing stands, for messages.
    TFormPath& Path() { return FPath; }

    // Raises EParserError naming the line and what was being read.
    [[noreturn]] void Error(const std::string& message) const;

private:
    int Peek(size_t ahead = 0) const;
    void SkipBlanks();
    void ReadSymbol();
    void ReadStringToken();
    void ReadNumber();
    static std::string TokenDescription(char token);

    std::string_view FText;
    size_t FPosition = 0;
    int FLine = 1;
    int FTokenLine = 1;
    char FToken = toEOF;
    std::string FTokenString;
    int32_t FTokenInt = 0;
    double FTokenFloat = 0;
    TFormPath FPath;
};

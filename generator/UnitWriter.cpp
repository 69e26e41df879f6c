/*
 * Composes generated lines in a 255-byte buffer and sends them to the stream. A caller takes the
 * cursor from Start, passes it through each Put and ends with Write; since a Put may flush the
 * buffer and move the cursor back, the returned cursor must replace the old one. Padding and
 * quoting are built on the same Put calls, and WriteMethod assembles whole methods from them.
 */
#include "generator/UnitWriter.h"

#include <algorithm>
#include <cstring>

// A full buffer is sent only when more text is waiting, so a composition of exactly 255 bytes is
// left to the final Write. Of 300 bytes put into an empty buffer, 255 go out here and 45 remain.
char* ComposedText::PutInPieces(char* at, std::string_view text)
{
    while (!text.empty()) {
        if (at == FBuffer + ShortStringLength) {
            // A composition longer than a short string goes out whole, in pieces.
            FStream.Write(FBuffer, static_cast<int32_t>(ShortStringLength));
            FSent += ShortStringLength;
            at = FBuffer;
        }
        const size_t n = std::min(text.size(), static_cast<size_t>(FBuffer + ShortStringLength - at));
        std::memcpy(at, text.data(), n);
        at += n;
        text.remove_prefix(n);
    }
    return at;
}

char* ComposedText::PutBlanks(char* at, size_t count)
{
    static constexpr std::string_view Blanks = "                                                                ";
    while (count > 0) {
        const size_t n = std::min(count, Blanks.size());
        at = Put(at, Blanks.substr(0, n));
        count -= n;
    }
    return at;
}

char* ComposedText::Put(char* at, const FittedTo& fitted)
{
    // Measured with Composed, not by subtracting cursors, because a flush sets the cursor back: 10
    // bytes put at offset 250 end at offset 5, yet 260 - 250 still gives 10, and a width of 12
    // adds 2 blanks.
    const size_t start = Composed(at);
    at = Put(at, fitted.Text);
    const size_t length = Composed(at) - start;
    if (fitted.Width > 0 && length < static_cast<size_t>(fitted.Width))
        at = PutBlanks(at, static_cast<size_t>(fitted.Width) - length);
    return at;
}

char* ComposedText::Put(char* at, const PascalString& literal)
{
    at = Put(at, "'");
    std::string_view rest = literal.Text;
    // Each piece is copied up to and including its quote, then a second quote follows: it's goes
    // out as 'it''s'.
    for (size_t quote = rest.find('\''); quote != std::string_view::npos; quote = rest.find('\'')) {
        at = Put(at, rest.substr(0, quote + 1));
        at = Put(at, "'");
        rest.remove_prefix(quote + 1);
    }
    at = Put(at, rest);
    return Put(at, "'");
}

std::string FitToWidth(std::string_view text, int width)
{
    std::string result(text);
    if (width > 0 && result.size() < static_cast<size_t>(width))
        result.resize(static_cast<size_t>(width), ' ');
    return result;
}

NameParts SplitAtFirstUnderscore(std::string_view name)
{
    // Both parts are views into name and must not outlive its characters.
    const size_t at = name.find('_');
    if (at == std::string_view::npos)
        return {name, {}};
    return {name.substr(0, at), name.substr(at + 1)};
}

std::string RemoveUnderscore(std::string_view name)
{
    const NameParts parts = SplitAtFirstUnderscore(name);
    return std::string(parts.Head) + std::string(parts.Tail);
}

void WriteMethod(TIStream& stream, bool DeclarationOnly, bool IsFunction, const TextPieces& Qualifier,
                 const TextPieces& MethodName, const TextPieces& Parameters, const TextPieces& ResultType,
                 std::initializer_list<TextPieces> Body)
{
    ComposedText head(stream);
    char* at = head.Start();
    if (DeclarationOnly)
        at = head.Put(at, TwoSteps);
    at = head.Put(at, IsFunction ? std::string_view("Function  ") : std::string_view("Procedure "));
    if (!Qualifier.empty()) {
        at = head.Put(at, Qualifier);
        at = head.Put(at, ".");
    }
    at = head.Put(at, MethodName);
    if (!Parameters.empty()) {
        at = head.Put(at, "(");
        at = head.Put(at, Parameters);
        at = head.Put(at, ")");
    }
    if (IsFunction && !ResultType.empty()) {
        at = head.Put(at, " : ");
        at = head.Put(at, ResultType);
    }
    at = head.Put(at, ";");
    head.Write(at);
    WriteLineBreak(stream);
    if (DeclarationOnly)
        return;

    WriteLine(stream, "Begin;");
    for (const TextPieces& text : Body)
        if (!text.empty())
            WriteLine(stream, IndentStep, text);
    WriteLine(stream, "End;");
}

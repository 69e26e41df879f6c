// The primitives every generated line goes through. Text goes to the stream byte for byte,
// one composed line (or line piece) per write; nothing of the unit is held or re-read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/classes/Streams.h"
#include "platform/ide/ToolIntf.h"

inline constexpr std::string_view LineBreak = "\r\n";
inline constexpr std::string_view IndentStep = "  ";
inline constexpr std::string_view TwoSteps = "    ";

// A text handed over in pieces and joined only where its line is composed, so that callers
// pass "Get" + Name without building it first. It refers to its pieces (a braced list of them
// lives only as long as the call it is written in), so it is made only as an argument.
class TextPieces {
public:
    TextPieces(const char* text) : FSingle(text) {}
    TextPieces(std::string_view text) : FSingle(text) {}
    TextPieces(const std::string& text) : FSingle(text) {}
    TextPieces(std::initializer_list<std::string_view> pieces) : FPieces(pieces), FIsList(true) {}

    const std::string_view* begin() const { return FIsList ? FPieces.begin() : &FSingle; }
    const std::string_view* end() const { return FIsList ? FPieces.end() : &FSingle + 1; }
    bool empty() const
    {
        for (std::string_view piece : *this)
            if (!piece.empty())
                return false;
        return true;
    }

private:
    std::string_view FSingle;
    std::initializer_list<std::string_view> FPieces;
    bool FIsList = false;
};

// FitToWidth of the joined pieces, as a piece of a line.
struct FittedTo {
    int Width;
    TextPieces Text;
};

// A Pascal string literal of the text: between single quotes, every quote inside doubled.
struct PascalString {
    std::string_view Text;
};

// One line, or one piece of a line, composed in a short-string buffer and written at once.
// A composition longer than a short string still goes out whole, in several writes.
//
// Pieces are put at a cursor that the caller keeps (in a register, where nothing the copies
// store can touch it) and hands back: `at = text.Put(at, piece)`, then `text.Write(at)`.
class ComposedText {
public:
    static constexpr size_t ShortStringLength = 255;

    explicit ComposedText(TIStream& stream) : FStream(stream) {}
    ComposedText(const ComposedText&) = delete;
    ComposedText& operator=(const ComposedText&) = delete;

    char* Start() { return FBuffer; }

    char* Put(char* at, std::string_view text)
    {
        if (text.size() > static_cast<size_t>(FBuffer + ShortStringLength - at))
            return PutInPieces(at, text);
        CopyBytes(at, text.data(), text.size());
        return at + text.size();
    }
    // A literal's length is known where it is written, so its copy needs no length test.
    template <size_t N>
    char* Put(char* at, const char (&text)[N])
    {
        return Put(at, std::string_view(text, N - 1));
    }
    char* Put(char* at, const std::string& text) { return Put(at, std::string_view(text)); }
    char* Put(char* at, const TextPieces& text)
    {
        for (std::string_view piece : text)
            at = Put(at, piece);
        return at;
    }
    char* Put(char* at, const FittedTo& fitted);
    char* Put(char* at, const PascalString& literal);
    char* PutBlanks(char* at, size_t count);

    // Writes what is composed up to at (nothing when that is empty).
    void Write(char* at)
    {
        if (at != FBuffer)
            FStream.Write(FBuffer, static_cast<int32_t>(at - FBuffer));
    }

private:
    char* PutInPieces(char* at, std::string_view text);
    // Bytes composed so far, those already sent included.
    size_t Composed(const char* at) const { return FSent + static_cast<size_t>(at - FBuffer); }

    TIStream& FStream;
    char FBuffer[ShortStringLength];
    size_t FSent = 0;
};

// Writes the pieces joined, as one piece. A text of one piece that fits a short string needs
// no composing: it is written from where it lies.
template <typename... Pieces>
void WriteText(TIStream& stream, const Pieces&... pieces)
{
    if constexpr (sizeof...(Pieces) == 1 && (std::is_convertible_v<const Pieces&, std::string_view> && ...)) {
        const std::string_view text(pieces...);
        if (text.size() <= ComposedText::ShortStringLength) {
            if (!text.empty())
                stream.Write(text.data(), static_cast<int32_t>(text.size()));
            return;
        }
    }
    ComposedText text(stream);
    char* at = text.Start();
    ((at = text.Put(at, pieces)), ...);
    text.Write(at);
}

inline void WriteLineBreak(TIStream& stream) { stream.Write(LineBreak.data(), static_cast<int32_t>(LineBreak.size())); }

// A line: the pieces joined, then the line break.
template <typename... Pieces>
void WriteLine(TIStream& stream, const Pieces&... pieces)
{
    WriteText(stream, pieces...);
    WriteLineBreak(stream);
}

// Pads with blanks up to width; a text already that long or longer comes back unchanged.
std::string FitToWidth(std::string_view text, int width);

// The name without its first underscore: "WM_DDE_ACK" gives "WMDDE_ACK".
std::string RemoveUnderscore(std::string_view name);

// The same name as the parts before and after its first underscore, to compose without a copy.
struct NameParts {
    std::string_view Head, Tail;
};
NameParts SplitAtFirstUnderscore(std::string_view name);

// A method declaration inside the class (DeclarationOnly) or a whole method with its body.
// Empty body texts are skipped.
void WriteMethod(TIStream& stream, bool DeclarationOnly, bool IsFunction, const TextPieces& Qualifier,
                 const TextPieces& MethodName, const TextPieces& Parameters, const TextPieces& ResultType,
                 std::initializer_list<TextPieces> Body = {});

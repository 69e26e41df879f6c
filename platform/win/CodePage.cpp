/*
 * Converts text between Windows-1252 and UTF-8, one character at a time, with a Unicode code point
 * as the middle step. The High table serves both directions: it is indexed by byte on the way out
 * and searched by code point on the way back. Of the two conversions from UTF-8, one gives up at
 * the first character it cannot carry over and the other leaves it out and goes on.
 */
#include "platform/win/CodePage.h"

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr char32_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are enough because the largest code point in the table is 0x2122. The euro sign,
// 0x20AC, becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[at]; nothing for malformed, overlong or surrogate forms.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& at)
{
    // The caller must make sure that at is inside the text. It moves past the sequence only on
    // success, so after a failure the caller decides how far to skip.
    unsigned char lead = static_cast<unsigned char>(text[at]);
    int extra;
    char32_t c;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // at + extra is the index of the last byte needed. A text ending in E2 82 is refused here,
    // since its third byte is absent.
    if (at + extra >= text.size())
        return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // Indexed by the number of continuation bytes, this is the least value that needs that length.
    // C1 81 decodes to 0x41, which is below 0x80, so it is refused as overlong.
    static constexpr char32_t Smallest[4] = {0, 0x80, 0x800, 0x10000};
    if (c < Smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    at += extra + 1;
    return c;
}

} // namespace

char32_t Windows1252ToCodePoint(unsigned char byte) { return byte >= 0x80 && byte <= 0x9F ? High[byte - 0x80] : byte; }

std::optional<unsigned char> CodePointToWindows1252(char32_t codePoint)
{
    // Code points 0x80 to 0x9F must go through the table: 0x81 is found there and keeps its value,
    // while 0x80 yields nothing because that byte means the euro sign.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (int i = 0; i < 32; ++i)
        if (High[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::string Windows1252ToUtf8(std::string_view text)
{
    std::string out;
    // This is only a starting size, as one input byte can grow to three.
    out.reserve(text.size());
    for (char c : text)
        AppendUtf8(out, Windows1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        std::optional<char32_t> c = DecodeUtf8(text, at);
        if (!c)
            return std::nullopt;
        std::optional<unsigned char> byte = CodePointToWindows1252(*c);
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string Utf8ToWindows1252Dropping(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // After a failure reading resumes one byte on, so E2 82 41 drops the first two bytes and still
    // keeps the letter A.
    for (size_t at = 0; at < text.size();) {
        std::optional<char32_t> c = DecodeUtf8(text, at);
        if (!c) {
            ++at; // a stray byte: skip it and read on
            continue;
        }
        if (std::optional<unsigned char> byte = CodePointToWindows1252(*c))
            out += static_cast<char>(*byte);
    }
    return out;
}

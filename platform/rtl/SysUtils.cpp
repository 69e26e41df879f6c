/*
 * Defines the destructors of exception classes and the text routines for folding case, comparing,
 * trimming, converting integers and escaping messages. Letters fold one byte at a time by fixed
 * code ranges, so a folded string keeps its length and the locale has no influence. One comparison
 * loop takes the fold as a parameter, so the plain and the Windows-1252 comparisons follow the
 * same ordering rules. Integer parsing likewise has one core that answers success or failure,
 * which StrToInt turns into EConvertError and StrToIntDef into the caller's default.
 */
#include "platform/rtl/SysUtils.h"

// Out-of-line destructors give each exception class one home for its type information,
// so that a class raised in one module is caught by its name in every other.
Exception::~Exception() = default;

// Leaves out the final semicolon, which each use supplies. A class declared with
// TAMRIX_EXCEPTION_CLASS needs one such definition, since its header only declares the destructor.
#define TAMRIX_EXCEPTION_DESTRUCTOR(Name) Name::~Name() = default

TAMRIX_EXCEPTION_DESTRUCTOR(EOutOfMemory);
TAMRIX_EXCEPTION_DESTRUCTOR(EConvertError);
TAMRIX_EXCEPTION_DESTRUCTOR(EInvalidCast);
TAMRIX_EXCEPTION_DESTRUCTOR(EInvalidOperation);
TAMRIX_EXCEPTION_DESTRUCTOR(EListError);
TAMRIX_EXCEPTION_DESTRUCTOR(EStringListError);
TAMRIX_EXCEPTION_DESTRUCTOR(EComponentError);
TAMRIX_EXCEPTION_DESTRUCTOR(EPropertyError);
TAMRIX_EXCEPTION_DESTRUCTOR(EResNotFound);
TAMRIX_EXCEPTION_DESTRUCTOR(EInOutError);
TAMRIX_EXCEPTION_DESTRUCTOR(EStreamError);
TAMRIX_EXCEPTION_DESTRUCTOR(EFCreateError);
TAMRIX_EXCEPTION_DESTRUCTOR(EFOpenError);
TAMRIX_EXCEPTION_DESTRUCTOR(EFilerError);
TAMRIX_EXCEPTION_DESTRUCTOR(EReadError);
TAMRIX_EXCEPTION_DESTRUCTOR(EWriteError);
TAMRIX_EXCEPTION_DESTRUCTOR(EClassNotFound);
TAMRIX_EXCEPTION_DESTRUCTOR(EParserError);
TAMRIX_EXCEPTION_DESTRUCTOR(EOutOfResources);
TAMRIX_EXCEPTION_DESTRUCTOR(EInvalidGraphic);
TAMRIX_EXCEPTION_DESTRUCTOR(EInvalidGraphicOperation);
TAMRIX_EXCEPTION_DESTRUCTOR(EInvalidGridOperation);
TAMRIX_EXCEPTION_DESTRUCTOR(EInputExhausted);

#include <algorithm>
#include <charconv>
#include <limits>

char UpCase(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

static char LowCase(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string UpperCase(std::string_view s)
{
    std::string result(s);
    std::transform(result.begin(), result.end(), result.begin(), UpCase);
    return result;
}

std::string LowerCase(std::string_view s)
{
    std::string result(s);
    std::transform(result.begin(), result.end(), result.begin(), LowCase);
    return result;
}

// The first differing folded byte decides; when one text is a prefix of the other, the shorter
// sorts first. "ab" against "ABC" matches for two bytes, then gives -1.
template <typename Fold>
static int CompareFolded(std::string_view a, std::string_view b, Fold fold)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so bytes from 0x80 up sort after the ASCII letters even where char
        // is signed.
        int ca = static_cast<unsigned char>(fold(a[i]));
        int cb = static_cast<unsigned char>(fold(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareText(std::string_view a, std::string_view b) { return CompareFolded(a, b, UpCase); }

// Folding never changes a length, so texts of different sizes are rejected without looking at
// their bytes.
bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }

static char AnsiUpCase(char c)
{
    auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z')
        return char(u - 32);
    // Upper case lies 32 below in this range too: 0xE9 becomes 0xC9. Without the exception, the
    // division sign 0xF7 would fold to the multiplication sign 0xD7.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) // à..þ except the division sign
        return char(u - 32);
    // These four letters have their upper case at other distances, so they are mapped singly.
    switch (u) {
    case 0x9A: return char(0x8A); // š
    case 0x9C: return char(0x8C); // œ
    case 0x9E: return char(0x8E); // ž
    case 0xFF: return char(0x9F); // ÿ
    default: return c;
    }
}

std::string AnsiUpperCase(std::string_view s)
{
    std::string result(s);
    std::transform(result.begin(), result.end(), result.begin(), AnsiUpCase);
    return result;
}

int AnsiCompareText(std::string_view a, std::string_view b) { return CompareFolded(a, b, AnsiUpCase); }

std::string Trim(std::string_view s)
{
    // Control characters are trimmed along with spaces. The unsigned cast keeps accented bytes
    // from counting as negative and being cut. For blank text first reaches last, and the result
    // is empty.
    size_t first = 0, last = s.size();
    while (first < last && static_cast<unsigned char>(s[first]) <= ' ')
        ++first;
    while (last > first && static_cast<unsigned char>(s[last - 1]) <= ' ')
        --last;
    return std::string(s.substr(first, last - first));
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

// The sign comes before the '$', so "-$10" is -16 and "$-10" is refused. Empty text, a lone sign
// and a lone '$' are refused as well.
static bool ParseInt(std::string_view text, int32_t& value)
{
    std::string trimmed = Trim(text);
    std::string_view s = trimmed;
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s[0] == '$') {
        base = 16;
        s.remove_prefix(1);
    }
    if (s.empty())
        return false;
    uint64_t magnitude = 0;
    // Parsing into an unsigned type accepts no second sign, and the check on end refuses trailing
    // characters, as in "12x".
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (ec != std::errc() || end != s.data() + s.size())
        return false;
    // Hexadecimal spells the bit pattern, so $FFFFFFFF is -1.
    if (base == 16 && magnitude <= std::numeric_limits<uint32_t>::max()) {
        int32_t bits = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
        value = negative ? -bits : bits;
        return !(negative && bits == std::numeric_limits<int32_t>::min());
    }
    // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is not.
    // Hexadecimal values wider than 32 bits also arrive here and are refused.
    uint64_t limit =
        negative ? uint64_t(std::numeric_limits<int32_t>::max()) + 1 : uint64_t(std::numeric_limits<int32_t>::max());
    if (magnitude > limit)
        return false;
    // Negated in 64 bits, because 2147483648 does not fit in int32_t before its sign is applied.
    value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
    return true;
}

int32_t StrToInt(std::string_view s)
{
    int32_t value = 0;
    if (!ParseInt(s, value))
        throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
    return value;
}

int32_t StrToIntDef(std::string_view s, int32_t defaultValue)
{
    int32_t value = 0;
    return ParseInt(s, value) ? value : defaultValue;
}

std::string EscapeForTerminal(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char byte) {
        out += "\\x";
        out += Hex[byte >> 4];
        out += Hex[byte & 15];
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Doubling the backslash keeps a literal "\x1B" in the text distinct from an escape
        // written here.
        if (c == '\\') {
            out += "\\\\";
            ++i;
        } else if (c == '\n' || (c >= 0x20 && c < 0x7F)) {
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x80) {
            // Tab, carriage return and DEL are escaped too: a tab becomes \x09.
            escape(c);
            ++i;
        } else {
            // A well-formed UTF-8 sequence passes, unless it encodes a C1 control character.
            const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
            // The lead byte gives the top bits and each following byte adds six: E2 82 AC builds
            // 0x02, 0x82, then 0x20AC. The size check on good keeps a sequence cut off at the end
            // from being read past the text.
            char32_t code = length == 4 ? c & 0x07 : length == 3 ? c & 0x0F : c & 0x1F;
            bool good = length > 0 && i + length <= text.size();
            for (size_t k = 1; good && k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                good = (next & 0xC0) == 0x80;
                code = (code << 6) | (next & 0x3F);
            }
            // The least code that needs each length, indexed by length, so an overlong form is
            // refused: C0 AF decodes to 0x2F, below 0x80.
            static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
            good = good && code >= Least[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF) &&
                   !(code >= 0x80 && code <= 0x9F);
            if (good) {
                out.append(text.substr(i, length));
                i += length;
            } else {
                // Only the lead byte is consumed, and the scan resumes at the next one: E2
                // followed by 'A' gives \xE2 and then a plain A.
                escape(c);
                ++i;
            }
        }
    }
    return out;
}

bool IsValidIdent(std::string_view s)
{
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (s.empty() || !alpha(s[0]))
        return false;
    // The empty text has already been refused, so begin() + 1 is valid; a single letter or
    // underscore passes with nothing left to test.
    return std::all_of(s.begin() + 1, s.end(), [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

/*
 * Parses JSON with nlohmann's SAX parser into a tree of values that carry byte offsets. The
 * iterator publishes through a shared pointer how far the parser has read, and the builder works
 * out where each token starts from that. Opening an array or object pushes a frame on a stack; a
 * finished value goes to the innermost open frame, to the element handler or, with the stack
 * empty, to the root. Faults are thrown as EJsonError from inside the events, which ends the
 * parse. The functions at the end turn offsets into line and column and cut quotations for
 * messages.
 */
#include "tools/tamrix-gen/JsonDocument.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

EJsonError::EJsonError(size_t offset, std::string path, std::string message)
    : Exception(std::move(message)), FOffset(offset), FPath(std::move(path))
{
}
EJsonError::~EJsonError() = default;

const JsonMember* JsonValue::Find(std::string_view key) const
{
    // A linear search; the pointer returned points into Members and holds until that vector
    // changes or goes away.
    for (const JsonMember& member : Members)
        if (member.Key == key)
            return &member;
    return nullptr;
}

namespace {

// The parser reads through this iterator, which tells where it has read to: the events then
// find the start of the token that they report by looking back from there.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // Copies share readTo, so whichever copy the parser advances, the builder sees the position.
    CountingIterator(const char* at, const char** readTo) : FAt(at), FReadTo(readTo) {}
    reference operator*() const { return *FAt; }
    CountingIterator& operator++()
    {
        *FReadTo = ++FAt;
        return *this;
    }
    CountingIterator operator++(int)
    {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return FAt == other.FAt; }
    bool operator!=(const CountingIterator& other) const { return FAt != other.FAt; }

private:
    const char* FAt;
    const char** FReadTo;
};

bool IsNumberCharacter(char c)
{
    // Wider than the number grammar, which the parser has checked by then. Commas, brackets and
    // blanks are not in the set, so a scan back stops at them.
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

using Json = nlohmann::json;

// Builds the positioned values from the parser's events.
class DocumentBuilder {
public:
    // The text, the list of keys and the handler are held by reference and must outlive the
    // builder.
    DocumentBuilder(std::string_view text, const char* const* readTo, const std::vector<std::string_view>& streamed,
                    const JsonElementHandler& onElement)
        : FText(text), FReadTo(readTo), FStreamed(streamed), FOnElement(onElement)
    {
    }

    JsonValue TakeRoot() { return std::move(FRoot); }

    // The events, as nlohmann's SAX parser calls them.
    bool null() { return Scalar(JsonValue::TKind::Null, ReadTo() - 4); }
    bool boolean(bool value)
    {
        // The parser stops right after a literal's last letter, so its length gives the start: a
        // true read up to byte 10 starts at 6.
        JsonValue v = Make(JsonValue::TKind::Boolean, ReadTo() - (value ? 4 : 5), ReadTo());
        v.Boolean = value;
        return Complete(std::move(v));
    }
    // Whole numbers written with a minus sign arrive here, the others in number_unsigned: -5
    // becomes Integer, 5 becomes Unsigned.
    bool number_integer(int64_t value)
    {
        JsonValue v = Number(JsonValue::TKind::Integer);
        v.Integer = value;
        return Complete(std::move(v));
    }
    bool number_unsigned(uint64_t value)
    {
        JsonValue v = Number(JsonValue::TKind::Unsigned);
        v.Unsigned = value;
        return Complete(std::move(v));
    }
    // Whole numbers that do not fit 64 bits arrive here too, as the nearest double.
    bool number_float(double value, const std::string&)
    {
        JsonValue v = Number(JsonValue::TKind::Float);
        v.Float = value;
        return Complete(std::move(v));
    }
    bool string(std::string& value)
    {
        JsonValue v = Make(JsonValue::TKind::String, StringStart(), ReadTo());
        v.Text = std::move(value);
        return Complete(std::move(v));
    }
    // JSON text has no binary values; the parser's interface demands the event all the same.
    bool binary(Json::binary_t&) { return true; }
    bool start_object(size_t) { return Open(JsonValue::TKind::Object); }
    bool start_array(size_t) { return Open(JsonValue::TKind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& key)
    {
        Frame& frame = FStack.back();
        const size_t offset = StringStart();
        if (frame.HasKey(key))
            throw EJsonError(offset, MemberPath(key), "this key is given twice in one object");
        // Kept in the frame until Complete pairs it with its value; meanwhile it names the place
        // in error paths.
        frame.PendingKey = std::move(key);
        frame.PendingKeyOffset = offset;
        return true;
    }
    bool parse_error(size_t position, const std::string& lastToken, const nlohmann::detail::exception& e)
    {
        // The position counts the characters read, the offending one included.
        std::string what = e.what();
        if (auto colon = what.find(": "); what.starts_with("[json.exception.") && colon != std::string::npos &&
                                          what.find("parse error") != std::string::npos)
            what = what.substr(colon + 2);
        else if (auto bracket = what.find("] "); bracket != std::string::npos)
            what = what.substr(bracket + 2);
        // The token the parser quotes (the one it read last) may be as long as the file.
        if (const std::string shown = Excerpt(lastToken); shown.size() < lastToken.size())
            if (const size_t at = what.find(lastToken); at != std::string::npos)
                what.replace(at, lastToken.size(), shown);
        // A number too large is reported where it starts, other faults at the character read last.
        constexpr int NumberOverflow = 406;
        // Position 5 means the fifth byte, offset 4. The upper bound keeps a fault at the end of
        // the text from pointing past it.
        const size_t offset = e.id == NumberOverflow ? Number(JsonValue::TKind::Float).Offset
                                                     : std::min(position > 0 ? position - 1 : 0, FText.size());
        throw EJsonError(offset, "", "not valid JSON: " + what);
    }

private:
    // An array or object whose closing bracket has not been read yet.
    struct Frame {
        JsonValue Value;
        std::string PendingKey;
        size_t PendingKeyOffset = 0;
        bool IsStreamed = false; // its elements go to the handler
        std::string ListKey;
        size_t Streamed = 0;                         // elements handed over so far
        std::set<std::string, std::less<>> ManyKeys; // for objects with many members

        // Also the index of the element being read, which is how paths use it. A streamed array
        // keeps no items, hence its own counter.
        size_t Count() const
        {
            return IsStreamed ? Streamed : Value.IsArray() ? Value.Items.size() : Value.Members.size();
        }
        bool HasKey(std::string_view key) const
        {
            // Once filled, the set holds the keys of all members so far; Complete sees to that.
            // While it is empty there are few enough members to scan.
            if (!ManyKeys.empty())
                return ManyKeys.contains(key);
            return std::any_of(Value.Members.begin(), Value.Members.end(),
                               [&](const JsonMember& m) { return m.Key == key; });
        }
    };

    size_t ReadTo() const { return static_cast<size_t>(*FReadTo - FText.data()); }

    JsonValue Make(JsonValue::TKind kind, size_t offset, size_t end) const
    {
        JsonValue v;
        v.Kind = kind;
        v.Offset = offset;
        v.End = end;
        return v;
    }

    bool Scalar(JsonValue::TKind kind, size_t offset) { return Complete(Make(kind, offset, ReadTo())); }

    // The parser has read one character past a number, unless the text ends with it.
    JsonValue Number(JsonValue::TKind kind) const
    {
        size_t end = ReadTo();
        // In [12,3] the parser stands at byte 4 after reading 12 and its comma; the comma is
        // dropped, so the end is 3, and the scan back stops at the bracket, giving the start 1.
        if (end > 0 && !IsNumberCharacter(FText[end - 1]))
            --end;
        size_t start = end;
        while (start > 0 && IsNumberCharacter(FText[start - 1]))
            --start;
        return Make(kind, start, end);
    }

    // A string's opening quote: the nearest quote before its closing one that no backslash escapes.
    size_t StringStart() const
    {
        // Starts on the closing quote, which the parser has just read.
        size_t i = ReadTo() - 1;
        while (i > 0) {
            --i;
            if (FText[i] != '"')
                continue;
            // An odd run of backslashes escapes the quote, an even one is pairs of escaped
            // backslashes. In "a\"b" the quote at 3 has one before it and is passed over; the one
            // at 0 has none and is the start.
            size_t backslashes = 0;
            while (backslashes < i && FText[i - 1 - backslashes] == '\\')
                ++backslashes;
            if (backslashes % 2 == 0)
                return i;
        }
        return 0;
    }

    // Leaves out the innermost frame, whose part the callers add. With one element of Properties
    // done and a key Name repeated in the next, the outer frames give Properties and [1], and
    // MemberPath makes Properties[1].Name.
    std::string Path() const
    {
        std::string path;
        for (const Frame& frame : FStack) {
            if (&frame == &FStack.back())
                break;
            path += PartOf(frame, path.empty());
        }
        return path;
    }
    std::string PartOf(const Frame& frame, bool first) const
    {
        if (frame.Value.IsArray())
            return "[" + std::to_string(frame.Count()) + "]";
        return first ? frame.PendingKey : "." + frame.PendingKey;
    }
    std::string ValuePath() const { return FStack.empty() ? "" : Path() + PartOf(FStack.back(), Path().empty()); }
    std::string MemberPath(const std::string& key) const
    {
        const std::string path = Path();
        return path.empty() ? key : path + "." + key;
    }

    bool Open(JsonValue::TKind kind)
    {
        const size_t offset = ReadTo() - 1;
        // Checked before the push, so 64 levels may be open at once and the 65th raises.
        if (FStack.size() >= MaxJsonNesting)
            throw EJsonError(offset, ValuePath(), "Nesting deeper than " + std::to_string(MaxJsonNesting) + " levels");
        Frame frame;
        frame.Value = Make(kind, offset, offset);
        // One frame on the stack means that this array is a direct member of the top-level object;
        // an array of the same key further down is kept as usual.
        if (kind == JsonValue::TKind::Array && FStack.size() == 1 && FStack.back().Value.IsObject()) {
            const std::string& key = FStack.back().PendingKey;
            if (std::find(FStreamed.begin(), FStreamed.end(), key) != FStreamed.end()) {
                frame.IsStreamed = true;
                frame.ListKey = key;
            }
        }
        FStack.push_back(std::move(frame));
        return true;
    }

    bool Close()
    {
        // The value must leave the frame before the pop destroys it, and the pop must come before
        // Complete, which takes the last frame for the parent.
        JsonValue v = std::move(FStack.back().Value);
        v.End = ReadTo();
        FStack.pop_back();
        return Complete(std::move(v));
    }

    // Every finished value passes through here, scalars directly and containers by way of Close.
    bool Complete(JsonValue&& v)
    {
        if (FStack.empty()) {
            FRoot = std::move(v);
            return true;
        }
        Frame& parent = FStack.back();
        if (parent.IsStreamed) {
            // The handler gets the index from before the increment, starting at 0, and the element
            // is not stored.
            FOnElement(parent.ListKey, parent.Streamed++, std::move(v));
        } else if (parent.Value.IsArray()) {
            parent.Value.Items.push_back(std::move(v));
        } else {
            // Past a few members a set finds a key given twice, so that a huge object stays linear.
            constexpr size_t FewMembers = 16;
            // Runs once, when the 17th member arrives: the 16 earlier keys go into the set, and
            // from then on each new key is added as well.
            if (parent.Value.Members.size() == FewMembers)
                for (const JsonMember& m : parent.Value.Members)
                    parent.ManyKeys.insert(m.Key);
            if (parent.Value.Members.size() >= FewMembers)
                parent.ManyKeys.insert(parent.PendingKey);
            // Moves the pending key away, so the set has to take its copy first.
            parent.Value.Members.push_back({std::move(parent.PendingKey), parent.PendingKeyOffset, std::move(v)});
        }
        return true;
    }

    std::string_view FText;
    const char* const* FReadTo;
    const std::vector<std::string_view>& FStreamed;
    const JsonElementHandler& FOnElement;
    std::vector<Frame> FStack;
    JsonValue FRoot;
};

} // namespace

JsonValue ReadJsonDocument(std::string_view text, const std::vector<std::string_view>& streamedLists,
                           const JsonElementHandler& onElement)
{
    // The parser takes a NUL byte for the end of the text, which would hide what follows it.
    if (const void* nul = std::memchr(text.data(), '\0', text.size()))
        throw EJsonError(static_cast<size_t>(static_cast<const char*>(nul) - text.data()), "",
                         "not valid JSON: a NUL byte stands here");
    // Has to start at the text's first byte, since the builder measures offsets from there.
    const char* readTo = text.data();
    DocumentBuilder builder(text, &readTo, streamedLists, onElement);
    CountingIterator first(text.data(), &readTo), last(text.data() + text.size(), &readTo);
    // The two flags demand that nothing but blanks and comments follows the value, and let
    // comments pass. The result can be ignored because a fault throws and no event returns false.
    Json::sax_parse(first, last, &builder, nlohmann::detail::input_format_t::json, true, true);
    return builder.TakeRoot();
}

TextPlace PlaceOf(std::string_view text, size_t offset)
{
    offset = std::min(offset, text.size());
    TextPlace place;
    for (size_t i = 0; i < offset; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++place.Line;
            place.Column = 1;
        } else if ((c & 0xC0) != 0x80) { // not a continuation byte of UTF-8
            ++place.Column;
        }
    }
    return place;
}

std::string Excerpt(std::string_view text)
{
    constexpr size_t Longest = 40;
    if (text.size() <= Longest)
        return std::string(text);
    size_t cut = Longest;
    // Looks at the first byte left out: if it continues a character, the cut moves back to where
    // that character starts. A two-byte character at 39 and 40 is dropped whole and 39 bytes
    // remain.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // whole characters only
    return std::string(text.substr(0, cut)) + "...";
}

std::string Excerpt(std::string_view text, const JsonValue& value)
{
    // The text must be the one the value was read from, as the offsets mean nothing in another.
    return Excerpt(text.substr(value.Offset, value.End - value.Offset));
}

// Reading a JSON document (with // and /* */ comments) into values that know their place in
// the text, in time linear in its size. The elements of chosen arrays of the top-level object
// are handed over one by one as they complete and not kept, so that a list of a million
// entries is never held twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/SysUtils.h"

struct JsonMember;

struct JsonValue {
    enum class TKind : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    TKind Kind = TKind::Null;
    size_t Offset = 0; // the byte where the value starts
    size_t End = 0;    // the byte after it
    bool Boolean = false;
    int64_t Integer = 0;
    uint64_t Unsigned = 0;
    double Float = 0;
    std::string Text; // a string's characters, UTF-8, escapes resolved
    std::vector<JsonValue> Items;
    std::vector<JsonMember> Members;

    bool IsString() const { return Kind == TKind::String; }
    bool IsArray() const { return Kind == TKind::Array; }
    bool IsObject() const { return Kind == TKind::Object; }
    bool IsNumber() const { return Kind == TKind::Integer || Kind == TKind::Unsigned || Kind == TKind::Float; }
    // The member of that key, or nullptr.
    const JsonMember* Find(std::string_view key) const;
};

struct JsonMember {
    std::string Key;
    size_t KeyOffset = 0;
    JsonValue Value;
};

// Nesting of arrays and objects is bounded as the form readers bound theirs.
inline constexpr size_t MaxJsonNesting = 64;

// Malformed text: the byte where the fault stands, the path of the place (such as
// Properties[1].Name, empty where there is none) and what is wrong.
class EJsonError : public Exception {
public:
    EJsonError(size_t offset, std::string path, std::string message);
    ~EJsonError() override;
    size_t Offset() const { return FOffset; }
    const std::string& Path() const { return FPath; }

private:
    size_t FOffset;
    std::string FPath;
};

// Called for each element of a streamed list, with the list's key and the element's index.
using JsonElementHandler = std::function<void(const std::string& listKey, size_t index, JsonValue&& element)>;

// The document's value. The arrays of the top-level object whose keys are in streamedLists
// come back empty, their elements having gone to onElement. Raises EJsonError for malformed
// text, a NUL byte, a key given twice in one object, or nesting deeper than MaxJsonNesting;
// an exception raised by onElement passes through.
JsonValue ReadJsonDocument(std::string_view text, const std::vector<std::string_view>& streamedLists,
                           const JsonElementHandler& onElement);

struct TextPlace {
    size_t Line = 1;
    size_t Column = 1; // in characters
};
TextPlace PlaceOf(std::string_view text, size_t offset);

// The value as written, cut to a short excerpt when it is long.
std::string Excerpt(std::string_view text, const JsonValue& value);
// A text cut the same way.
std::string Excerpt(std::string_view text);

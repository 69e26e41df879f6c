/*
 * Converts between three forms of a value: a script token, a TScriptValue and the TPropValue of a
 * property. FromToken decides the kind from the spelling alone; PropValueOf then checks it against
 * the type information, and ScriptValueOf goes the other way. Integers, characters, enumerations
 * and sets travel as one int32_t, a set as a bit mask, and strings as text. Values that do not fit
 * end in EPropertyError.
 */
#include "platform/automation/ScriptValue.h"

#include "platform/graphics/Colors.h"
#include "platform/rtl/SysUtils.h"

namespace {

[[noreturn]] void Mismatch(const TTypeInfo& type, const std::string& expected, const TScriptValue& value)
{
    throw EPropertyError(std::string(type.Name) + " needs " + expected + ", not " + value.ToString());
}

// Reads an optional minus, an optional $ for hexadecimal, then digits; empty when the word is
// anything else. For "-$1F" digits is 1, hex is true and the scan starts at index 2.
std::optional<int32_t> NumberOf(std::string_view word)
{
    // Keeps word[digits] below in range: for "-" alone it would read past the end.
    if (word.empty() || word == "-" || word == "$")
        return std::nullopt;
    size_t digits = word[0] == '-' ? 1 : 0;
    bool hex = word[digits] == '$';
    // Settles the spelling before StrToInt sees the word, so a script's numbers do not depend on
    // what else StrToInt accepts.
    for (size_t i = digits + (hex ? 1 : 0); i < word.size(); ++i) {
        char c = word[i];
        bool ok = (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
        if (!ok)
            return std::nullopt;
    }
    try {
        return StrToInt(word);
    } catch (const EConvertError&) {
        return std::nullopt; // out of the 32-bit range
    }
}

// Quotes the text and puts a backslash before each quote and backslash, so a\b becomes "a\\b".
// Other characters pass unchanged.
std::string Escaped(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

std::optional<TScriptValue> TScriptValue::FromToken(const TScriptToken& token)
{
    // Tested first, so that quoted "12" or "True" stays a string.
    if (token.Quoted)
        return OfString(token.Text);
    const std::string& word = token.Text;
    if (std::optional<int32_t> number = NumberOf(word))
        return OfNumber(*number);
    if (IsValidIdent(word)) {
        TScriptValue value;
        value.Kind = svIdent;
        value.Text = word;
        return value;
    }
    // "[]" gives an empty set. Elements are taken exactly as they stand between the commas, so a
    // blank beside one makes the word invalid.
    if (word.size() >= 2 && word.front() == '[' && word.back() == ']') {
        TScriptValue value;
        value.Kind = svSet;
        std::string_view inner = std::string_view(word).substr(1, word.size() - 2);
        while (!inner.empty()) {
            size_t comma = inner.find(',');
            std::string element(inner.substr(0, comma));
            if (!IsValidIdent(element))
                return std::nullopt;
            value.Elements.push_back(std::move(element));
            if (comma == std::string_view::npos)
                break;
            inner.remove_prefix(comma + 1);
            if (inner.empty())
                return std::nullopt; // a trailing comma
        }
        return value;
    }
    return std::nullopt;
}

TScriptValue TScriptValue::OfString(std::string text)
{
    TScriptValue value;
    value.Kind = svString;
    value.Text = std::move(text);
    return value;
}

TScriptValue TScriptValue::OfNumber(int32_t number)
{
    TScriptValue value;
    value.Kind = svNumber;
    value.Number = number;
    return value;
}

// Strings leave the switch and are escaped at the end; the other kinds return from their case.
std::string TScriptValue::ToString() const
{
    switch (Kind) {
    case svNumber: return IntToStr(Number);
    case svIdent: return Text;
    case svSet: {
        std::string out = "[";
        for (size_t i = 0; i < Elements.size(); ++i)
            out += (i ? ", " : "") + Elements[i];
        return out + "]";
    }
    case svString: break;
    }
    return Escaped(Text);
}

// Reads the alternative of the variant that the type's kind calls for. If the value holds the
// other one, the case breaks and the throw at the end reports it.
TScriptValue ScriptValueOf(const TTypeInfo& type, const TPropValue& value)
{
    const int32_t* ordinal = std::get_if<int32_t>(&value);
    const std::string* text = std::get_if<std::string>(&value);
    switch (type.Kind) {
    case tkInteger:
        if (ordinal) {
            std::string ident;
            // The identifier wins over the number where the type knows one for this value.
            if (type.IntToIdent && type.IntToIdent(*ordinal, ident)) {
                TScriptValue named;
                named.Kind = TScriptValue::svIdent;
                named.Text = ident;
                return named;
            }
            return TScriptValue::OfNumber(*ordinal);
        }
        break;
    case tkChar:
        if (ordinal)
            return TScriptValue::OfString(std::string(1, static_cast<char>(*ordinal)));
        break;
    case tkEnumeration:
        if (ordinal) {
            TScriptValue named;
            named.Kind = TScriptValue::svIdent;
            named.Text = GetEnumName(type, *ordinal);
            // An ordinal without a name is shown as its number.
            if (named.Text.empty())
                return TScriptValue::OfNumber(*ordinal);
            return named;
        }
        break;
    case tkSet:
        if (ordinal && type.CompType) {
            TScriptValue set;
            set.Kind = TScriptValue::svSet;
            // Walks the element type's range in order, testing one bit each: a mask of 5 over
            // elements 0 to 3 yields elements 0 and 2. The limit of 32 keeps the shift defined.
            for (int32_t e = type.CompType->MinValue; e <= type.CompType->MaxValue && e < 32; ++e)
                if (static_cast<uint32_t>(*ordinal) & (uint32_t(1) << e))
                    set.Elements.push_back(GetEnumName(*type.CompType, e));
            return set;
        }
        break;
    case tkString:
        if (text)
            return TScriptValue::OfString(*text);
        break;
    default: break;
    }
    throw EPropertyError("a value of type " + std::string(type.Name) + " cannot be shown");
}

// Checks kind first, then range or length. Mismatch does not return, so no case runs on into the
// next after a refusal.
TPropValue PropValueOf(const TTypeInfo& type, const TScriptValue& value)
{
    switch (type.Kind) {
    case tkInteger: {
        int32_t number = value.Number;
        // An identifier for a type without IdentToInt falls to the next branch and is refused as
        // not being a number.
        if (value.Kind == TScriptValue::svIdent && type.IdentToInt) {
            if (!type.IdentToInt(value.Text, number))
                Mismatch(type, "one of its named values", value);
        } else if (value.Kind != TScriptValue::svNumber) {
            Mismatch(type, "a number", value);
        }
        // Applies to named values too, after their translation to a number.
        if (number < type.MinValue || number > type.MaxValue)
            Mismatch(type, "a number from " + IntToStr(type.MinValue) + " to " + IntToStr(type.MaxValue), value);
        return number;
    }
    case tkChar:
        if (value.Kind == TScriptValue::svString && value.Text.size() == 1)
            return static_cast<int32_t>(static_cast<unsigned char>(value.Text[0]));
        if (value.Kind == TScriptValue::svNumber && value.Number >= 0 && value.Number <= 255)
            return value.Number;
        Mismatch(type, "one character", value);
    case tkEnumeration: {
        // Numbers are refused even where they would be a valid ordinal; -1 leads them to the same
        // error as an unknown identifier.
        int32_t ordinal = value.Kind == TScriptValue::svIdent ? GetEnumValue(type, value.Text) : -1;
        if (ordinal < 0)
            Mismatch(type, "one of its identifiers", value);
        return ordinal;
    }
    case tkSet: {
        if (!type.CompType)
            break;
        if (value.Kind != TScriptValue::svSet)
            Mismatch(type, "a set such as [" + GetEnumName(*type.CompType, type.CompType->MinValue) + "]", value);
        uint32_t mask = 0;
        for (const std::string& element : value.Elements) {
            int32_t e = GetEnumValue(*type.CompType, element);
            if (e < 0 || e >= 32)
                Mismatch(type, "elements of " + std::string(type.CompType->Name), value);
            // Elements with ordinals 0 and 2 give 1 | 4 = 5. Order is lost and a repeated element
            // changes nothing.
            mask |= uint32_t(1) << e;
        }
        // Element 31 makes the result negative; ScriptValueOf casts back to unsigned before
        // testing bits.
        return static_cast<int32_t>(mask);
    }
    case tkString:
        if (value.Kind != TScriptValue::svString)
            Mismatch(type, "a string", value);
        // A MaxLength of 0 means no limit. The length is counted in bytes of the stored text.
        if (type.MaxLength > 0 && value.Text.size() > type.MaxLength)
            Mismatch(type, "at most " + IntToStr(type.MaxLength) + " characters", value);
        return value.Text;
    default: break;
    }
    throw EPropertyError("a value of type " + std::string(type.Name) + " cannot be set from a script");
}

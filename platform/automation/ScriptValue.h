// A value as `set` and `expect` write it: a number, an identifier (True, alClient,
// clBtnFace), a set ([fsBold, fsItalic]) or a string; and its conversion to and from
// the value of a published property of a given type.
#pragma once

#include "platform/automation/ScriptLexer.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/Export.h"

#include <optional>
#include <string>
#include <vector>

struct TAMRIX_PLATFORM_EXPORT TScriptValue {
    enum TKind : uint8_t { svNumber, svIdent, svSet, svString } Kind = svString;
    int32_t Number = 0;
    std::string Text;                  // the identifier or the string's text
    std::vector<std::string> Elements; // a set's identifiers

    // Nothing when the word is none of the four kinds.
    static std::optional<TScriptValue> FromToken(const TScriptToken& token);
    static TScriptValue OfString(std::string text);
    static TScriptValue OfNumber(int32_t number);

    // As a script writes it: strings quoted and escaped, sets in brackets.
    std::string ToString() const;
    friend bool operator==(const TScriptValue&, const TScriptValue&) = default;
};

// The value of a property of that type as the script shows it: integers as numbers (a
// colour by its identifier where it has one), enumerations by name, sets in declaration
// order, strings as strings. EPropertyError for kinds a script cannot show (classes, events).
TAMRIX_PLATFORM_EXPORT TScriptValue ScriptValueOf(const TTypeInfo& type, const TPropValue& value);

// The value for a property of that type. EPropertyError, naming what was expected, when
// the script value does not fit the type or its range.
TAMRIX_PLATFORM_EXPORT TPropValue PropValueOf(const TTypeInfo& type, const TScriptValue& value);

// What Object Pascal accepts as a name: identifiers that are no reserved word of the
// language. The wizard, where a name is typed, and tamrix-gen, reading a description, hold
// every name the unit declares to these same rules, so that the unit compiles.
#pragma once

#include <string>
#include <string_view>

// Identifiers (IsValidIdent) joined by dots, as a type named with its unit: Graphics.TColor.
bool IsQualifiedIdentifier(std::string_view name);
// One of the language's reserved words, in any letter case.
bool IsReservedWord(std::string_view name);

// Why the compiler would refuse a name, if it would.
struct TNameFault {
    // ReservedField: the field "F" + name of a property is a reserved word.
    enum TKind { None, NotIdentifier, ReservedWord, ReservedField } Kind = None;
    // The reserved word: the name itself, a part of a qualified name, or the field's name.
    std::string Word;
    explicit operator bool() const { return Kind != None; }
};

// A class, unit or message name: one identifier, no reserved word.
TNameFault IdentifierFault(std::string_view name);
// An identifier perhaps qualified by its unit (ExtCtrls.TPanel), no part a reserved word.
TNameFault QualifiedIdentifierFault(std::string_view name);
// A property name: an identifier whose field, "F" + name, is no reserved word either
// ("ile" would declare a field File).
TNameFault PropertyNameFault(std::string_view name);
// A property's type: a qualified identifier, or String, the reserved word that names a type.
TNameFault TypeNameFault(std::string_view name);

// The fault in a sentence for the person who typed the name: what of "what" (a property
// name, a type) is wrong.
std::string DescribeNameFault(const TNameFault& fault, std::string_view what, std::string_view name);

// What an identifier is, as the messages about names say it.
inline constexpr std::string_view IdentifierRule =
    "a letter or underscore, then letters A to Z, digits and underscores";

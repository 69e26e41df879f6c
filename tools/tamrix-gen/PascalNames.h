// What Object Pascal accepts as a name: identifiers and the reserved words of the language.
#pragma once

#include <string_view>

// Identifiers (IsValidIdent) joined by dots, as a type named with its unit: Graphics.TColor.
bool IsQualifiedIdentifier(std::string_view name);
// One of the language's reserved words, in any letter case.
bool IsReservedWord(std::string_view name);

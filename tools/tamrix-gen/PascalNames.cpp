/*
 * Checks names for Object Pascal: a dotted name part by part through IsValidIdent, and a single
 * word against a fixed table of reserved words. The two checks are independent, so a name that
 * passes the first may still need the second.
 */
#include "tools/tamrix-gen/PascalNames.h"

#include <algorithm>
#include <iterator>

#include "generator/ComponentDescription.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The reserved words of the language as the compilers of its time knew it, in upper case.
constexpr std::string_view ReservedWords[] = {
    "AND",      "ARRAY",          "AS",          "ASM",       "BEGIN",     "CASE",      "CLASS",     "CONST",
    "CONSTRUCTOR", "DESTRUCTOR",  "DIV",         "DO",        "DOWNTO",    "ELSE",      "END",       "EXCEPT",
    "EXPORTS",  "FILE",           "FINALLY",     "FOR",       "FUNCTION",  "GOTO",      "IF",        "IMPLEMENTATION",
    "IN",       "INHERITED",      "INITIALIZATION", "INLINE", "INTERFACE", "IS",        "LABEL",     "LIBRARY",
    "MOD",      "NIL",            "NOT",         "OBJECT",    "OF",        "OR",        "PACKED",    "PROCEDURE",
    "PROGRAM",  "PROPERTY",       "RAISE",       "RECORD",    "REPEAT",    "SET",       "SHL",       "SHR",
    "STRING",   "THEN",           "TO",          "TRY",       "TYPE",      "UNIT",      "UNTIL",     "USES",
    "VAR",      "WHILE",          "WITH",        "XOR",
};

}  // namespace

bool IsQualifiedIdentifier(std::string_view name) {
    // Each round checks the part before the first dot and cuts it off with the dot.
    // Graphics.TColor has Graphics checked here and TColor by the return below.
    for (size_t dot; (dot = name.find('.')) != std::string_view::npos; name.remove_prefix(dot + 1))
        if (!IsValidIdent(name.substr(0, dot))) return false;
    return IsValidIdent(name);
}

bool IsReservedWord(std::string_view name) {
    // The comparison is exact, so the table's entries have to stay in upper case.
    const std::string upper = UpperCaseName(name);
    return std::find(std::begin(ReservedWords), std::end(ReservedWords), upper) != std::end(ReservedWords);
}

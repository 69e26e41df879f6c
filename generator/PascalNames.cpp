/*
 * Judges names by rules that build on one another: the form of an identifier is tested first, then
 * the reserved words, then what a property or a type adds. A check returns the first fault it
 * meets as a TNameFault, which tests true when there is one, so a wider check can pass on the
 * result of a narrower one. DescribeNameFault turns the result into a sentence.
 */
#include "generator/PascalNames.h"

#include "generator/ComponentDescription.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <iterator>

namespace {

// The reserved words of the language as the compilers of its time knew it, in upper case.
constexpr std::string_view ReservedWords[] = {
    "AND",        "ARRAY",     "AS",
    "ASM",        "BEGIN",     "CASE",
    "CLASS",      "CONST",     "CONSTRUCTOR",
    "DESTRUCTOR", "DIV",       "DO",
    "DOWNTO",     "ELSE",      "END",
    "EXCEPT",     "EXPORTS",   "FILE",
    "FINALLY",    "FOR",       "FUNCTION",
    "GOTO",       "IF",        "IMPLEMENTATION",
    "IN",         "INHERITED", "INITIALIZATION",
    "INLINE",     "INTERFACE", "IS",
    "LABEL",      "LIBRARY",   "MOD",
    "NIL",        "NOT",       "OBJECT",
    "OF",         "OR",        "PACKED",
    "PROCEDURE",  "PROGRAM",   "PROPERTY",
    "RAISE",      "RECORD",    "REPEAT",
    "SET",        "SHL",       "SHR",
    "STRING",     "THEN",      "TO",
    "TRY",        "TYPE",      "UNIT",
    "UNTIL",      "USES",      "VAR",
    "WHILE",      "WITH",      "XOR",
};

// Keeps the word in the caller's spelling, so that a message quotes what was typed and not the
// upper-case table entry.
TNameFault Reserved(std::string_view word) { return {TNameFault::ReservedWord, std::string(word)}; }

} // namespace

bool IsQualifiedIdentifier(std::string_view name)
{
    // Each round tests the part before the first dot and drops it with the dot; the last part is
    // left for the final return.
    for (size_t dot; (dot = name.find('.')) != std::string_view::npos; name.remove_prefix(dot + 1))
        if (!IsValidIdent(name.substr(0, dot)))
            return false;
    return IsValidIdent(name);
}

bool IsReservedWord(std::string_view name)
{
    // The table is in upper case, so a new entry must be too; the search is linear and does not
    // rely on its order.
    const std::string upper = UpperCaseName(name);
    return std::find(std::begin(ReservedWords), std::end(ReservedWords), upper) != std::end(ReservedWords);
}

TNameFault IdentifierFault(std::string_view name)
{
    if (!IsValidIdent(name))
        return {TNameFault::NotIdentifier, {}};
    if (IsReservedWord(name))
        return Reserved(name);
    return {};
}

TNameFault QualifiedIdentifierFault(std::string_view name)
{
    if (!IsQualifiedIdentifier(name))
        return {TNameFault::NotIdentifier, {}};
    // For "ExtCtrls.TPanel" the parts run from 0 to 8 and from 9 to 15; start then becomes 16,
    // past the size, and the loop ends. The min turns a missing dot into the end of the name.
    for (size_t start = 0; start <= name.size();) {
        const size_t dot = std::min(name.find('.', start), name.size());
        const std::string_view part = name.substr(start, dot - start);
        if (IsReservedWord(part))
            return Reserved(part);
        start = dot + 1;
    }
    return {};
}

TNameFault PropertyNameFault(std::string_view name)
{
    // This comes first, so "or" is reported as a reserved word itself, although its field "For"
    // would be one as well.
    if (TNameFault fault = IdentifierFault(name))
        return fault;
    const std::string field = "F" + std::string(name);
    if (IsReservedWord(field))
        return {TNameFault::ReservedField, field};
    return {};
}

TNameFault TypeNameFault(std::string_view name)
{
    // Only the bare word is excepted; in a qualified name a part "String" still counts as
    // reserved.
    if (UpperCaseName(name) == "STRING")
        return {};
    return QualifiedIdentifierFault(name);
}

std::string DescribeNameFault(const TNameFault& fault, std::string_view what, std::string_view name)
{
    const std::string quoted = "\"" + std::string(name) + "\"";
    switch (fault.Kind) {
    case TNameFault::NotIdentifier:
        return "The " + std::string(what) + " " + quoted + " is no Object Pascal identifier (" +
               std::string(IdentifierRule) + ").";
    case TNameFault::ReservedField:
        return "The " + std::string(what) + " " + quoted + " would declare the field \"" + fault.Word +
               "\", a reserved word of Object Pascal.";
    case TNameFault::ReservedWord:
        return "\"" + fault.Word + "\" is a reserved word of Object Pascal: it cannot be the " + std::string(what) +
               ".";
    default: return {};
    }
}

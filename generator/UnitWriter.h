// The primitives every generated line goes through. Text goes to the stream byte for byte,
// one composed line (or line piece) per write; nothing of the unit is held or re-read.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/ide/ToolIntf.h"

inline constexpr std::string_view LineBreak = "\r\n";
inline constexpr std::string_view IndentStep = "  ";
inline constexpr std::string_view TwoSteps = "    ";

void WriteText(TIStream& stream, std::string_view text);
void WriteLineBreak(TIStream& stream);
// A line: the text followed by the line break.
void WriteLine(TIStream& stream, std::string_view text);

// Pads with blanks up to width; a text already that long or longer comes back unchanged.
std::string FitToWidth(std::string_view text, int width);

// The name without its first underscore: "WM_DDE_ACK" gives "WMDDE_ACK".
std::string RemoveUnderscore(std::string_view name);

// A method declaration inside the class (DeclarationOnly) or a whole method with its body.
// Empty body texts are skipped.
void WriteMethod(TIStream& stream, bool DeclarationOnly, bool IsFunction, std::string_view Qualifier,
                 std::string_view MethodName, std::string_view Parameters, std::string_view ResultType,
                 std::initializer_list<std::string_view> Body = {});

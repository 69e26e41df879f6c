// Splits one line of a script into words: blanks separate them, "#" outside a string
// starts a comment, a double-quoted string (with \" and \\) is one word, and brackets
// keep what they enclose together ("[fsBold, fsItalic]", "Cells[1, 2]").
#pragma once

#include "platform/rtl/Export.h"

#include <string>
#include <string_view>
#include <vector>

struct TScriptToken {
    std::string Text; // a string's text without quotes and escapes
    bool Quoted = false;
};

// The words of a line of Windows-1252 text; EScriptError (at fileName:line) for an
// unterminated string or bracket, an unknown escape, or a quote inside a bare word.
TAMRIX_PLATFORM_EXPORT std::vector<TScriptToken> TokenizeScriptLine(std::string_view text, const std::string& fileName,
                                                                    int line);

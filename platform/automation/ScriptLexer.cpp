/*
 * Cuts a line into tokens in one left-to-right pass over a single index. Each turn skips a blank,
 * stops at a comment, or reads one quoted or bare word and leaves the index just past it. The
 * first malformed word throws, so the caller gets all tokens or none.
 */
#include "platform/automation/ScriptLexer.h"

#include "platform/automation/ScriptError.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

} // namespace

std::vector<TScriptToken> TokenizeScriptLine(std::string_view text, const std::string& fileName, int line)
{
    auto fail = [&](const std::string& what) { throw EScriptError(fileName, line, what); };
    std::vector<TScriptToken> tokens;
    size_t at = 0;
    while (at < text.size()) {
        if (IsBlank(text[at])) {
            ++at;
            continue;
        }
        if (text[at] == '#')
            break;
        TScriptToken token;
        if (text[at] == '"') {
            token.Quoted = true;
            for (++at;; ++at) {
                if (at >= text.size())
                    fail("unterminated string");
                char c = text[at];
                if (c == '"')
                    break;
                if (c == '\\') {
                    if (at + 1 >= text.size() || (text[at + 1] != '"' && text[at + 1] != '\\'))
                        fail("unknown escape in string: only \\\" and \\\\ are allowed");
                    // Steps onto the escaped character, so an escaped quote is added as text and
                    // does not end the string.
                    c = text[++at];
                }
                token.Text += c;
            }
            ++at;
            // Makes "a"b an error instead of two tokens.
            if (at < text.size() && !IsBlank(text[at]) && text[at] != '#')
                fail("a string must be followed by a blank");
        } else {
            int depth = 0;
            // Inside brackets blanks and '#' do not end the word.
            for (; at < text.size() && (depth > 0 || !IsBlank(text[at])); ++at) {
                char c = text[at];
                if (c == '"')
                    fail("unexpected quote in \"" + token.Text + "\"");
                if (c == '#' && depth == 0)
                    break;
                if (c == '[')
                    ++depth;
                else if (c == ']' && --depth < 0)
                    fail("unbalanced ']' in \"" + token.Text + "]\"");
                // Drops blanks within brackets: Cells[1, 2] becomes Cells[1,2].
                if (depth == 0 || !IsBlank(c))
                    token.Text += c;
            }
            if (depth > 0)
                fail("unterminated '[' in \"" + token.Text + "\"");
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

/*
 * Builds the exit status section of a help text and refuses a list that breaks the shared
 * numbering. Each status is checked against the code before it, then its name and details are
 * joined and wrapped under a hanging indent. A mistake in the list ends in std::logic_error, so no
 * partial text is returned.
 */
#include "commandline/ExitStatus.h"

#include <stdexcept>

namespace {

constexpr size_t HelpWidth = 100;
constexpr std::string_view Indent = "     ";

bool SameStatus(const TExitStatus& a, const TExitStatus& b) { return a.Code == b.Code && a.Name == b.Name; }

// The shared statuses keep their one name in every program; a program's own come after them.
void CheckStatus(const TExitStatus& status, int previous)
{
    // Indexed by code, so the order must stay 0, 1, 2. Negative codes are refused before the
    // lookup.
    const TExitStatus shared[] = {ExitDone, ExitFailed, ExitBadInput};
    if (status.Code < 0 || status.Name.empty())
        throw std::logic_error("exit status " + std::to_string(status.Code) + " needs a name");
    if (status.Code <= previous)
        throw std::logic_error("exit status " + std::to_string(status.Code) + " listed out of order");
    if (status.Code < FirstOwnExitStatus && !SameStatus(status, shared[status.Code]))
        throw std::logic_error("exit status " + std::to_string(status.Code) + " is shared and named \"" +
                               std::string(shared[status.Code].Name) + "\"");
}

// Words of text after the first line's lead, each line at most HelpWidth wide where the words allow.
void AppendWrapped(std::string& out, std::string_view lead, std::string_view text)
{
    std::string line(lead);
    bool first = true;
    while (!text.empty()) {
        const size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // The first word of a line is never moved down, so a word too long for the width gets a
        // line to itself instead of looping. A line of 95 characters still takes a word of 4 (95 +
        // 1 + 4 = 100), but not one of 5.
        if (!first && line.size() + 1 + word.size() > HelpWidth) {
            out += line + "\n";
            line = Indent;
            first = true;
        }
        line += first ? "" : " ";
        line += word;
        first = false;
    }
    out += line + "\n";
}

} // namespace

std::string ExitStatusSection(const std::vector<TExitStatusHelp>& statuses)
{
    std::string out = "Exit status:\n";
    // Below every valid code, so that 0 can come first.
    int previous = -1;
    for (const TExitStatusHelp& help : statuses) {
        CheckStatus(help.Status, previous);
        previous = help.Status.Code;
        std::string code = std::to_string(help.Status.Code);
        // Pads the code to three columns: "  1  " is five characters, the width of Indent. A code
        // of three digits still gets one space.
        std::string lead = "  " + code + std::string(code.size() < 3 ? 3 - code.size() : 1, ' ');
        std::string text(help.Status.Name);
        if (!help.Details.empty())
            text += ": " + std::string(help.Details);
        AppendWrapped(out, lead, text);
    }
    out.pop_back();
    return out;
}

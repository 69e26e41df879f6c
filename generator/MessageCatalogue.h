// The catalogue of Windows messages a new component may handle: one line per message,
// "NAME//Description ", in ascending order of the names. The wizard shows these lines in its
// hidden memo and fills the message grid from them; tamrix-gen reads the same text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

extern const std::string_view MessageCatalogueText;

struct CatalogueMessage {
    std::string Name;        // the text before the first "//"
    std::string Description; // the text after it, final blank included
};

// The catalogue's lines, without line breaks.
std::vector<std::string> MessageCatalogueLines();

CatalogueMessage SplitCatalogueLine(std::string_view line);

std::vector<CatalogueMessage> MessageCatalogue();

// A name or description without the blanks and tabs after it: some catalogue lines carry a
// tab after the name, so names are compared, listed and declared without them.
inline std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

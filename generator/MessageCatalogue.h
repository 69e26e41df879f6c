// The catalogue of Windows messages a new component may handle: one line per message,
// "NAME//Description ", in ascending order of the names. The wizard shows these lines in its
// hidden memo and fills the message grid from them; tamrix-gen reads the same text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

extern const std::string_view MessageCatalogueText;

struct CatalogueMessage {
    std::string Name;         // the text before the first "//"
    std::string Description;  // the text after it, final blank included
};

// The catalogue's lines, without line breaks.
std::vector<std::string> MessageCatalogueLines();

CatalogueMessage SplitCatalogueLine(std::string_view line);

std::vector<CatalogueMessage> MessageCatalogue();

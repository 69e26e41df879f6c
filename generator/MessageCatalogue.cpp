/*
 * Cuts the catalogue text into lines and a line into its name and description, building new
 * strings on each call.
 */
#include "generator/MessageCatalogue.h"

std::vector<std::string> MessageCatalogueLines()
{
    std::vector<std::string> lines;
    std::string_view text = MessageCatalogueText;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The carriage return goes before the emptiness test, so a line of nothing but CR LF is
        // skipped as blank too.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            lines.emplace_back(line);
        // Without this, npos + 1 would wrap to 0, nothing would be removed and the loop would
        // never end.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

CatalogueMessage SplitCatalogueLine(std::string_view line)
{
    size_t separator = line.find("//");
    if (separator == std::string_view::npos)
        return {std::string(line), ""};
    return {std::string(line.substr(0, separator)), std::string(line.substr(separator + 2))};
}

std::vector<CatalogueMessage> MessageCatalogue()
{
    std::vector<CatalogueMessage> messages;
    for (const std::string& line : MessageCatalogueLines())
        messages.push_back(SplitCatalogueLine(line));
    return messages;
}

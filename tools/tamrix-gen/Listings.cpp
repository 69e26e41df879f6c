#include "tools/tamrix-gen/Listings.h"

#include <algorithm>
#include <cstdio>

#include "generator/ComponentDescription.h"
#include "platform/classes/TypInfo.h"
#include "platform/controls/StdCtrls.h"
#include "platform/win/CodePage.h"
#include "registry/AncestorRegistry.h"
#include "registry/BuiltInAncestors.h"

namespace {

// Name and text in two columns, the names padded to the longest.
template <typename Rows, typename NameOf, typename TextOf>
std::string TwoColumns(const Rows& rows, NameOf nameOf, TextOf textOf) {
    size_t width = 0;
    for (const auto& row : rows) width = std::max(width, nameOf(row).size());
    std::string out;
    for (const auto& row : rows) {
        const std::string name(nameOf(row));
        out += name + std::string(width + 2 - name.size(), ' ') + std::string(textOf(row)) + "\n";
    }
    return out;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string AncestorListing() {
    const TBuiltInAncestors ancestors;
    TListBox list(nullptr);
    list.SetSorted(true);
    TCustomListBox* holder = &list;
    FILLLIST(&holder);
    std::string out;
    for (int i = 0; i < list.Items()->Count(); ++i) {
        const TClassInfo& info = *list.Items()->Objects(i)->ClassType();
        out += info.ClassName() + " (unit " + info.UnitName() + ")\n";
        for (const TPropInfo* p : info.Properties())
            out += "  " + p->Name + " : " + std::string(p->PropType->Name) + "\n";
    }
    return Windows1252ToUtf8(out);
}

std::string MessageListing(const std::vector<CatalogueMessage>& catalogue) {
    return Windows1252ToUtf8(TwoColumns(
        catalogue, [](const CatalogueMessage& m) { return TrimRight(m.Name); },
        [](const CatalogueMessage& m) { return TrimRight(m.Description); }));
}

std::string StyleFlagListing() {
    return Windows1252ToUtf8(TwoColumns(
        StandardStyleFlags, [](const StyleFlagText& f) { return f.Name; },
        [](const StyleFlagText& f) { return f.Description; }));
}

std::string EscapeForTerminal(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char byte) {
        char code[5];
        std::snprintf(code, sizeof code, "\\x%02X", byte);
        out += code;
    };
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
            ++i;
        } else if (c == '\n' || (c >= 0x20 && c < 0x7F)) {
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x80) {
            escape(c);
            ++i;
        } else {
            // A well-formed UTF-8 sequence passes, unless it encodes a C1 control character.
            const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
            char32_t code = length == 4 ? c & 0x07 : length == 3 ? c & 0x0F : c & 0x1F;
            bool good = length > 0 && i + length <= text.size();
            for (size_t k = 1; good && k < length; ++k) {
                const unsigned char next = static_cast<unsigned char>(text[i + k]);
                good = (next & 0xC0) == 0x80;
                code = (code << 6) | (next & 0x3F);
            }
            static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
            good = good && code >= Least[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF) &&
                   !(code >= 0x80 && code <= 0x9F);
            if (good) {
                out.append(text.substr(i, length));
                i += length;
            } else {
                escape(c);
                ++i;
            }
        }
    }
    return out;
}

/*
 * Builds the three listings as UTF-8 text for printing. The ancestor listing fills a sorted list
 * box from the registry and walks each class's type information; the other two lay out a table in
 * two columns. All are put together in Windows-1252 and converted as the last step.
 */
#include "tools/tamrix-gen/Listings.h"

#include <algorithm>

#include "generator/ComponentDescription.h"
#include "platform/classes/TypInfo.h"
#include "platform/controls/StdCtrls.h"
#include "platform/win/CodePage.h"
#include "registry/AncestorRegistry.h"
#include "registry/BuiltInAncestors.h"

namespace {

// Name and text in two columns, the names padded to the longest.
template <typename Rows, typename NameOf, typename TextOf>
std::string TwoColumns(const Rows& rows, NameOf nameOf, TextOf textOf)
{
    size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, nameOf(row).size());
    std::string out;
    for (const auto& row : rows) {
        const std::string name(nameOf(row));
        // At least two blanks part the columns: with a longest name of 5, a name of 3 gets 4.
        out += name + std::string(width + 2 - name.size(), ' ') + std::string(textOf(row)) + "\n";
    }
    return out;
}

} // namespace

std::string AncestorListing()
{
    const TBuiltInAncestors ancestors;
    TListBox list(nullptr);
    list.SetSorted(true);
    // FILLLIST takes the address of a pointer to the base class, hence this extra variable.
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

std::string MessageListing(const std::vector<CatalogueMessage>& catalogue)
{
    // Converting after the padding matters: widths are counted in bytes, and in Windows-1252 a
    // byte is one character.
    return Windows1252ToUtf8(TwoColumns(
        catalogue, [](const CatalogueMessage& m) { return TrimRight(m.Name); },
        [](const CatalogueMessage& m) { return TrimRight(m.Description); }));
}

std::string StyleFlagListing()
{
    return Windows1252ToUtf8(TwoColumns(
        StandardStyleFlags, [](const StyleFlagText& f) { return f.Name; },
        [](const StyleFlagText& f) { return f.Description; }));
}

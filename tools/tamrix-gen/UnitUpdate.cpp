#include "tools/tamrix-gen/UnitUpdate.h"

#include <unordered_map>
#include <unordered_set>

#include "generator/UnitReader.h"
#include "generator/UnitText.h"

namespace {

std::string Trimmed(std::string_view name)
{
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.remove_suffix(1);
    return std::string(name);
}

// The declared properties by their upper-cased names, and the overridden messages by theirs.
struct Declared {
    explicit Declared(const ComponentDescription& d)
    {
        for (const PropertyEntry& p : d.Properties)
            if (IsDeclared(p))
                Properties.emplace(UpperCaseName(p.Name), &p);
        for (const MessageEntry& m : d.Messages)
            if (IsOverridden(m))
                Messages.insert(Trimmed(m.Name));
    }
    const PropertyEntry* Property(const std::string& name) const
    {
        const auto found = Properties.find(UpperCaseName(name));
        return found == Properties.end() ? nullptr : found->second;
    }
    bool Overrides(const std::string& name) const { return Messages.contains(Trimmed(name)); }

    std::unordered_map<std::string, const PropertyEntry*> Properties;
    std::unordered_set<std::string> Messages;
};

// "<Disabled>" writes what "No" writes.
std::string_view Shown(const std::string& defaultCell)
{
    return CellIs(defaultCell, Cell::Disabled) ? Cell::No : std::string_view(defaultCell);
}

// A redeclared property without a constant names no type in the unit.
bool ShowsType(const PropertyEntry& p) { return HasField(p) || HasDefaultConstant(p); }

// What the new description changed of the one the unit was written from, for a person.
std::vector<std::string> Changes(const ComponentDescription& was, const ComponentDescription& now)
{
    std::vector<std::string> changes;
    auto text = [&](const char* what, const std::string& before, const std::string& after) {
        if (before != after)
            changes.push_back(std::string(what) + " " + before + " -> " + after);
    };
    text("class", was.ClassName, now.ClassName);
    text("unit", was.UnitName, now.UnitName);
    text("ancestor", was.AncestorClass, now.AncestorClass);
    text("palette page", "'" + was.PalettePage + "'", "'" + now.PalettePage + "'");
    const Declared before(was), after(now);
    for (const PropertyEntry& p : now.Properties) {
        if (!IsDeclared(p))
            continue;
        const PropertyEntry* old = before.Property(p.Name);
        if (!old)
            changes.push_back("added property " + p.Name);
        else if ((ShowsType(*old) && ShowsType(p) && old->TypeName != p.TypeName) || old->Read != p.Read ||
                 old->Write != p.Write || Shown(old->Default) != Shown(p.Default))
            changes.push_back("changed property " + p.Name);
    }
    for (const PropertyEntry& p : was.Properties)
        if (!after.Property(p.Name))
            changes.push_back("removed property " + p.Name);
    for (const MessageEntry& m : now.Messages)
        if (IsOverridden(m) && !before.Overrides(m.Name))
            changes.push_back("added message " + Trimmed(m.Name));
    for (const MessageEntry& m : was.Messages)
        if (!after.Overrides(m.Name))
            changes.push_back("removed message " + Trimmed(m.Name));
    return changes;
}

} // namespace

UnitUpdater::UnitUpdater(std::string theirs, const ComponentDescription& description, const std::string& today,
                         const std::string& unitLabel)
    : FTheirs(std::move(theirs))
{
    DescribedUnit described = DescribeUnit(FTheirs);
    ComponentDescription& was = described.Description;
    // A constant filled in by hand is the writer's unless the description fills it: the base
    // then holds the unit's value, which the description's replaces.
    const Declared now(description);
    for (PropertyEntry& p : was.Properties) {
        const PropertyEntry* given = now.Property(p.Name);
        if (!given || given->DefaultValue.empty())
            p.DefaultValue.clear();
    }
    // A banner line the writer removed stays removed: base and ours agree on it.
    const std::string createdOn = described.CreatedOn.empty() ? today : described.CreatedOn;
    const std::string lastUpdate = described.LastUpdate.empty() ? today : described.LastUpdate;
    FBase = WithLineBreaksOf(UnitTextOf(was, createdOn, lastUpdate), FTheirs);
    FOurs = WithLineBreaksOf(UnitTextOf(description, createdOn, today), FTheirs);
    MergeResult merged = MergeLines(FBase, FOurs, FTheirs, {"description", unitLabel});
    FResult.Text = std::move(merged.Text);
    FResult.Conflicts = std::move(merged.Conflicts);
    FResult.EditsKept = merged.TheirsKept;
    FResult.Changes = Changes(was, description);
}

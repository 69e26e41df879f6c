#include "tools/tamrix-gen/UnitUpdate.h"

#include <algorithm>

#include "generator/UnitReader.h"
#include "generator/UnitText.h"

namespace {

std::string Trimmed(std::string_view name) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    return std::string(name);
}

const PropertyEntry* FindProperty(const ComponentDescription& d, const std::string& name) {
    for (const PropertyEntry& p : d.Properties)
        if (IsDeclared(p) && UpperCaseName(p.Name) == UpperCaseName(name)) return &p;
    return nullptr;
}

bool Overrides(const ComponentDescription& d, const std::string& name) {
    return std::any_of(d.Messages.begin(), d.Messages.end(),
                       [&](const MessageEntry& m) { return IsOverridden(m) && Trimmed(m.Name) == Trimmed(name); });
}

// A redeclared property without a constant names no type in the unit.
bool ShowsType(const PropertyEntry& p) { return HasField(p) || HasDefaultConstant(p); }

// What the new description changed of the one the unit was written from, for a person.
std::vector<std::string> Changes(const ComponentDescription& was, const ComponentDescription& now) {
    std::vector<std::string> changes;
    auto text = [&](const char* what, const std::string& before, const std::string& after) {
        if (before != after) changes.push_back(std::string(what) + " " + before + " -> " + after);
    };
    text("class", was.ClassName, now.ClassName);
    text("unit", was.UnitName, now.UnitName);
    text("ancestor", was.AncestorClass, now.AncestorClass);
    text("palette page", "'" + was.PalettePage + "'", "'" + now.PalettePage + "'");
    for (const PropertyEntry& p : now.Properties) {
        if (!IsDeclared(p)) continue;
        const PropertyEntry* before = FindProperty(was, p.Name);
        if (!before)
            changes.push_back("added property " + p.Name);
        else if ((ShowsType(*before) && ShowsType(p) && before->TypeName != p.TypeName) || before->Read != p.Read ||
                 before->Write != p.Write || before->Default != p.Default)
            changes.push_back("changed property " + p.Name);
    }
    for (const PropertyEntry& p : was.Properties)
        if (!FindProperty(now, p.Name)) changes.push_back("removed property " + p.Name);
    for (const MessageEntry& m : now.Messages)
        if (IsOverridden(m) && !Overrides(was, m.Name)) changes.push_back("added message " + Trimmed(m.Name));
    for (const MessageEntry& m : was.Messages)
        if (!Overrides(now, m.Name)) changes.push_back("removed message " + Trimmed(m.Name));
    return changes;
}

}  // namespace

UnitUpdater::UnitUpdater(std::string theirs, const ComponentDescription& description, const std::string& today,
                         const std::string& unitLabel)
    : FTheirs(std::move(theirs)) {
    DescribedUnit described = DescribeUnit(FTheirs);
    ComponentDescription& was = described.Description;
    // A constant filled in by hand is the writer's unless the description fills it: the base
    // then holds the unit's value, which the description's replaces.
    for (PropertyEntry& p : was.Properties) {
        const PropertyEntry* now = FindProperty(description, p.Name);
        if (!now || now->DefaultValue.empty()) p.DefaultValue.clear();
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

/*
 * Works out which units a generated component unit has to use. A TTypeUnits is first filled by
 * AddClass with the units that declare types; RequiredUnits then goes through the description and
 * hands a TCollector pairs of unit and identifier. MissingUnits takes away what the selected uses
 * entries already name, and DescribeUnits puts such a list into words.
 */
#include "generator/RequiredUnits.h"

#include "generator/MessageCatalogue.h"
#include "generator/UnitText.h"
#include "platform/classes/TypInfo.h"

#include <algorithm>

namespace {

// Where the identifiers that the generator itself writes are declared.
constexpr std::string_view ClassesUnit = "Classes";
constexpr std::string_view ControlsUnit = "Controls"; // the control-style flags
constexpr std::string_view MessagesUnit = "Messages"; // message constants and their record types
constexpr std::string_view SystemUnit = "System";

class TCollector {
public:
    void Need(std::string_view unit, std::string_view identifier)
    {
        // An empty unit is what UnitOf gives for an unknown type, so such an identifier drops out
        // of the result without notice.
        if (unit.empty() || UpperCaseName(unit) == UpperCaseName(SystemUnit))
            return;
        // Units are matched in any letter case and keep the spelling they first came with; the
        // identifiers below are compared exactly.
        auto same = [&](const TRequiredUnit& u) { return UpperCaseName(u.Name) == UpperCaseName(unit); };
        auto it = std::find_if(FUnits.begin(), FUnits.end(), same);
        if (it == FUnits.end())
            it = FUnits.insert(FUnits.end(), {std::string(unit), {}});
        if (std::find(it->Identifiers.begin(), it->Identifiers.end(), identifier) == it->Identifiers.end())
            it->Identifiers.emplace_back(identifier);
    }
    // Moves the list out, so it is to be the last call on a collector.
    std::vector<TRequiredUnit> Take() { return std::move(FUnits); }

private:
    std::vector<TRequiredUnit> FUnits;
};

} // namespace

void TTypeUnits::Add(std::string_view typeName, std::string_view unitName)
{
    // emplace does not overwrite: the first unit recorded for a type name stays, whatever later
    // classes say.
    if (!typeName.empty() && !unitName.empty())
        FUnits.emplace(UpperCaseName(typeName), std::string(unitName));
}

void TTypeUnits::AddClass(TClass cls)
{
    for (; cls; cls = cls->ClassParent()) {
        // The class is entered before its properties are followed, so classes that refer to each
        // other do not recurse without end. Stopping here is enough, because the earlier visit
        // also goes up through the ancestors.
        if (!FClasses.insert(cls).second)
            return;
        Add(cls->ClassName(), cls->UnitName());
        for (const TPropInfo* prop : cls->Properties()) {
            // Follows CompType to its end, so that the type a property type is built on is
            // recorded too.
            for (const TTypeInfo* type = prop->PropType; type; type = type->CompType)
                Add(type->Name, type->UnitName);
            if (prop->PropType->ClassRef)
                AddClass(prop->PropType->ClassRef());
        }
    }
}

std::string TTypeUnits::UnitOf(std::string_view typeName) const
{
    // A qualified name needs no lookup: the text before its last dot is the unit, even if no class
    // added here knows it.
    if (const size_t dot = typeName.rfind('.'); dot != std::string_view::npos)
        return std::string(typeName.substr(0, dot));
    auto it = FUnits.find(UpperCaseName(typeName));
    return it == FUnits.end() ? std::string() : it->second;
}

std::vector<TRequiredUnit> RequiredUnits(const ComponentDescription& d, const TTypeUnits& types)
{
    TCollector needed;
    // In the order of the text: the class heading, fields, handlers, the constructor, the
    // registration.
    needed.Need(types.UnitOf(d.AncestorClass), d.AncestorClass);
    for (const PropertyEntry& p : d.Properties)
        if (HasField(p))
            needed.Need(types.UnitOf(p.TypeName), p.TypeName);
    for (const MessageEntry& m : d.Messages)
        if (IsOverridden(m))
            needed.Need(MessagesUnit, TrimRight(m.Name));
    if (d.OverrideConstructor) {
        // TComponent is the type of the constructor's AOwner parameter.
        needed.Need(ClassesUnit, "TComponent");
        for (const StyleFlag& flag : d.StyleFlags)
            if (flag.Checked)
                needed.Need(ControlsUnit, flag.Name);
    }
    // Needed whatever the description holds, so the result has Classes in it even for an empty
    // one.
    needed.Need(ClassesUnit, "RegisterComponents");
    return needed.Take();
}

std::vector<TRequiredUnit> MissingUnits(const ComponentDescription& d, const TTypeUnits& types)
{
    std::vector<TRequiredUnit> missing;
    for (TRequiredUnit& unit : RequiredUnits(d, types)) {
        const std::string wanted = UpperCaseName(unit.Name);
        auto names = [&](const UnitEntry& entry) {
            // An entry that is listed but not selected does not count, so its unit is still
            // reported as missing.
            return entry.Selected && UpperCaseName(UsesUnitName(entry.Text)) == wanted;
        };
        if (std::none_of(d.Units.begin(), d.Units.end(), names))
            missing.push_back(std::move(unit));
    }
    return missing;
}

std::string DescribeUnits(const std::vector<TRequiredUnit>& units)
{
    std::string out;
    for (const TRequiredUnit& unit : units) {
        if (!out.empty())
            out += ", ";
        out += unit.Name + " (";
        for (size_t i = 0; i < unit.Identifiers.size(); ++i)
            out += (i ? ", " : "") + unit.Identifiers[i];
        out += ")";
    }
    return out;
}

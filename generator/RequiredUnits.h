// The units a component unit must use so that every identifier it writes is declared:
// Classes (TComponent, RegisterComponents), the ancestor's unit, Messages for the message
// handlers, Controls for the control-style flags, and the unit that declares the type of
// every property it declares a field of. Where a type is declared, the type information of
// the classes the wizard offers as ancestors says (TTypeUnits).
#pragma once

#include "generator/ComponentDescription.h"
#include "platform/classes/System.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The declaring units of the classes given and of every type they publish, found through
// their type information: the classes and their ancestors, their published properties'
// types, and the classes and element types those name.
class TTypeUnits {
public:
    void AddClass(TClass cls);
    // The unit that declares the type or class of that name (in any letter case); "" when no
    // class given names it. A name qualified by its unit (Graphics.TColor) is that unit's.
    std::string UnitOf(std::string_view typeName) const;

private:
    void Add(std::string_view typeName, std::string_view unitName);
    std::map<std::string, std::string> FUnits; // upper-cased type name -> unit
    std::set<TClass> FClasses;                 // the classes gone through
};

// One unit the text needs and the identifiers that need it, in the order the text writes them.
struct TRequiredUnit {
    std::string Name;
    std::vector<std::string> Identifiers;
};

// Every unit the text of the description needs, in the order its identifiers first appear;
// "System" never, every unit has it.
std::vector<TRequiredUnit> RequiredUnits(const ComponentDescription& d, const TTypeUnits& types);
// Those of them that no selected uses-clause entry names (compared as the compiler does, in
// any letter case).
std::vector<TRequiredUnit> MissingUnits(const ComponentDescription& d, const TTypeUnits& types);
// "Graphics (TColor, TFont), Messages (WM_PAINT)".
std::string DescribeUnits(const std::vector<TRequiredUnit>& units);

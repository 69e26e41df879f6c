/*
 * Collects the types known from the built-in ancestor classes, asks which units the description
 * lacks for them, and words the answer as one warning.
 */
#include "tools/tamrix-gen/UsesCheck.h"

#include "generator/RequiredUnits.h"
#include "registry/AncestorRegistry.h"

std::string UsesClauseWarning(const ComponentDescription& description)
{
    TTypeUnits types;
    for (TClass cls : BuiltInAncestorClasses())
        types.AddClass(cls);
    const std::vector<TRequiredUnit> missing = MissingUnits(description, types);
    if (missing.empty())
        return {};
    return "Units: the unit names what these units declare, and \"Units\" does not select them: " +
           DescribeUnits(missing) + "; the unit does not compile without them";
}

// The check the wizard makes on Create, as tamrix-gen's warning: the units the unit needs
// that the description's Units do not select.
#pragma once

#include <string>

#include "generator/ComponentDescription.h"

// "" when the selected units declare everything the unit names; otherwise the warning, naming
// the units and what needs each. Where a type is declared, the built-in ancestors' type
// information says, as in the wizard.
std::string UsesClauseWarning(const ComponentDescription& description);

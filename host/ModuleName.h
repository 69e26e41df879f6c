// The names experts give new modules. A module's file goes into the project folder under
// its name, so a name must be a plain file name: nothing in it may lead elsewhere.
#pragma once

#include <string>

// Why the name cannot be a file name in the project folder; empty when it can.
std::string ModuleNameProblem(const std::string& moduleName);

// The platform's persistent classes that stored forms, formtool and any module create by name.
#pragma once

#include "platform/classes/ClassRegistry.h"
#include "platform/rtl/Export.h"

#include <span>

// Every control and form class of the platform with its ancestors, in the class registry from
// the moment the platform is loaded; each table is built when its name is first asked for.
TAMRIX_PLATFORM_EXPORT std::span<const TWaitingClass> StandardClasses();

// The object layer (platform/classes), over the run-time library and Windows: objects with
// owners and names, type information, the class registry and method tables, string lists,
// streams and the filer that reads and writes stored forms, profile files. It knows nothing
// of graphics or controls: a colour type brings its identifiers in its own type information.
//
// The class library's Classes unit: persistent objects and components, string lists,
// streams and the class registry.
#pragma once

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Component.h"
#include "platform/classes/Persistent.h"
#include "platform/classes/Streams.h"
#include "platform/classes/StringList.h"
#include "platform/classes/Strings.h"
#include "platform/classes/System.h"

// The class library's Classes unit: persistent objects and components, string lists,
// streams and the class registry.
#pragma once

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Component.h"
#include "platform/classes/Persistent.h"
#include "platform/classes/StringList.h"
#include "platform/classes/Strings.h"
#include "platform/classes/Streams.h"
#include "platform/classes/System.h"

// The class library's Classes unit: persistent objects and components, string lists,
// streams and the class registry.
#pragma once

#include "platform/vcl/ClassRegistry.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Persistent.h"
#include "platform/vcl/StringList.h"
#include "platform/vcl/Strings.h"
#include "platform/vcl/Streams.h"
#include "platform/vcl/System.h"

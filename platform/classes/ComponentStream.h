// Reading and writing whole components through streams, and loading a form from the
// stored form bundled into a module.
#pragma once

#include "platform/classes/Component.h"
#include "platform/rtl/Export.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Resources.h"

#include <string>
#include <string_view>

class TStream;

// Reads the form at the stream's position, in binary or in text form (told apart by
// the signature), into instance or, when instance is nullptr, into a new component of the
// stream's class from the class registry. A binary form leaves the stream just after it.
// Raises EReadError, EClassNotFound or EParserError with nothing the reader made left over.
TAMRIX_PLATFORM_EXPORT TComponent* ReadComponent(TStream& stream, TComponent* instance = nullptr);

// Reads a whole stored form (text or binary) into instance as a preview: the form's own class
// need not be the instance's, and handlers the instance's class lacks stay unbound, so a
// form shows without the program it belongs to. Errors as ReadComponent's.
TAMRIX_PLATFORM_EXPORT TComponent* ReadComponentPreview(std::string_view data, TComponent* instance);

// Writes instance and its children as a binary form stream at the stream's position.
TAMRIX_PLATFORM_EXPORT void WriteComponent(TStream& stream, TComponent* instance);

// Reads the stored form of that resource name of the module into instance (or a new
// component when nullptr). EResNotFound when the module has no such resource.
TComponent* ReadComponentRes(HINSTANCE module, std::string_view resourceName, TComponent* instance);

// Reads into instance the stored form named after its class, as a form's constructor
// does; false when the module holds no form for that class.
TAMRIX_PLATFORM_EXPORT bool InitComponentRes(HINSTANCE module, TComponent* instance);

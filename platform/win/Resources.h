// Resources bundled into a module at build time (cmake: tamrix_bundle_resources) and
// found by name through the module's instance handle, as FindResource finds them.
#pragma once

#include "platform/rtl/Export.h"

#include <cstddef>
#include <span>
#include <string_view>

// One bundled resource. The entries live in the module's own data; registering links
// them into the module's instance.
struct TResourceEntry {
    const char* Name;
    const unsigned char* Data;
    size_t Size;
    TResourceEntry* Next = nullptr;
};

// What a module's instance handle stands for. Constant-initialised, so resources may
// register from any static initialiser of the module.
struct TModuleInstance {
    TResourceEntry* FirstResource = nullptr;
};
using HINSTANCE = TModuleInstance*;

TAMRIX_PLATFORM_EXPORT void RegisterResource(HINSTANCE instance, TResourceEntry* entry);

// The bytes of the named resource (names match without regard to case), or an empty
// span with found false when the module has none of that name.
struct TResourceData {
    bool Found = false;
    std::span<const unsigned char> Bytes;
};
TAMRIX_PLATFORM_EXPORT TResourceData FindResourceData(HINSTANCE instance, std::string_view name);

#include "wizard/OwnModuleExport.h"

#include <dlfcn.h>
#include <link.h>

namespace {

// Any function of this module tells the loader which module is meant.
void ModuleMarker() {}

} // namespace

void* FindOwnModuleExport(const char* name)
{
    Dl_info self{};
    link_map* map = nullptr;
    if (!dladdr1(reinterpret_cast<void*>(&ModuleMarker), &self, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) ||
        !map)
        return nullptr;
    // The program itself has no file name in the loader's list; a null name opens it.
    const bool program = !map->l_name || !*map->l_name;
    void* module = dlopen(program ? nullptr : map->l_name, RTLD_LAZY | RTLD_NOLOAD);
    if (!module)
        return nullptr;
    void* symbol = dlsym(module, name);
    dlclose(module);
    // A lookup through the program reaches every module of the global scope and one through
    // a library its dependencies too: only a definition in this very module counts.
    Dl_info found{};
    if (!symbol || !dladdr(symbol, &found) || found.dli_fbase != self.dli_fbase)
        return nullptr;
    return symbol;
}

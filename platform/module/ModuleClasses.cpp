#include "platform/module/Module.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <string>

namespace {

// Plain data only: the exit chain runs while static destructors are under way, so nothing
// here may have been destroyed by then.
constexpr size_t MaxClasses = 64;
TClass Registered[MaxClasses];
size_t RegisteredCount = 0;
bool Installed = false;
TExitProc SavedExit = nullptr;

void UnRegisterModuleClasses()
{
    while (RegisteredCount > 0)
        UnRegisterClass(Registered[--RegisteredCount]);
    ExitProc = SavedExit;
}

} // namespace

void RegisterModuleClasses(std::initializer_list<TClass> classes)
{
    if (!Installed) {
        Installed = true;
        SavedExit = ExitProc;
        ExitProc = UnRegisterModuleClasses;
    }
    for (TClass cls : classes) {
        if (std::find(Registered, Registered + RegisteredCount, cls) != Registered + RegisteredCount)
            continue;
        if (RegisteredCount == MaxClasses)
            throw EComponentError("A module registers at most " + std::to_string(MaxClasses) + " classes");
        // Another module registered a class of that name first: that one serves.
        if (TClass existing = GetClass(cls->ClassName()); existing && existing != cls)
            continue;
        RegisterClass(cls);
        Registered[RegisteredCount++] = cls;
    }
}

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
TWaitingClass Registered[MaxClasses];
size_t RegisteredCount = 0;
bool Installed = false;
TExitProc SavedExit = nullptr;

void UnRegisterModuleClasses()
{
    UnRegisterClassesWhenAsked(std::span<const TWaitingClass>(Registered, RegisteredCount));
    RegisteredCount = 0;
    ExitProc = SavedExit;
}

} // namespace

void RegisterModuleClasses(std::initializer_list<TWaitingClass> classes)
{
    if (!Installed) {
        Installed = true;
        SavedExit = ExitProc;
        ExitProc = UnRegisterModuleClasses;
    }
    for (const TWaitingClass& cls : classes) {
        if (std::any_of(Registered, Registered + RegisteredCount,
                        [&](const TWaitingClass& r) { return r.Table == cls.Table; }))
            continue;
        if (RegisteredCount == MaxClasses)
            throw EComponentError("A module registers at most " + std::to_string(MaxClasses) + " classes");
        // Another module registered a class of that name first: that one serves.
        if (GetClass(cls.Name))
            continue;
        RegisterClassesWhenAsked(std::span<const TWaitingClass>(&cls, 1));
        Registered[RegisteredCount++] = cls;
    }
}

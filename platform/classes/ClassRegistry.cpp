#include "platform/classes/ClassRegistry.h"

#include "platform/classes/Persistent.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TRegistry {
    std::vector<TClass> Classes;
    // Registered when a class of the name is asked for.
    std::vector<TWaitingClass> Waiting;
    // Unregistered while a class of the name waited: that one, when built, stays out.
    std::vector<TClass> Withdrawn;
    // The waiting classes built so far, by the function that built each.
    std::vector<std::pair<TClass (*)(), TClass>> Built;
};

TRegistry& Registry()
{
    // Never destroyed, for the reason the method tables are not.
    static auto* registry = new TRegistry;
    return *registry;
}

TClass FindRegistered(std::string_view className)
{
    for (TClass cls : Registry().Classes)
        if (SameText(cls->ClassName(), className))
            return cls;
    return nullptr;
}

// Builds and registers the waiting class of that name, if one waits; answers it.
TClass RegisterWaiting(std::string_view className)
{
    std::vector<TWaitingClass>& waiting = Registry().Waiting;
    const auto it = std::find_if(waiting.begin(), waiting.end(),
                                 [&](const TWaitingClass& w) { return SameText(w.Name, className); });
    if (it == waiting.end())
        return nullptr;
    const TWaitingClass entry = *it;
    waiting.erase(it);
    const TClass cls = entry.Table();
    if (!SameText(cls->ClassName(), entry.Name))
        throw EFilerError("The class waiting as " + std::string(entry.Name) + " is named " + cls->ClassName());
    Registry().Built.emplace_back(entry.Table, cls);
    std::vector<TClass>& withdrawn = Registry().Withdrawn;
    if (const auto out = std::find(withdrawn.begin(), withdrawn.end(), cls); out != withdrawn.end()) {
        withdrawn.erase(out);
        return nullptr;
    }
    RegisterClass(cls);
    return cls;
}

} // namespace

void RegisterClass(TClass cls)
{
    if (!cls || !cls->InheritsFrom(TPersistent::StaticClassType()))
        throw EFilerError("Only persistent classes can be registered");
    for (TClass c = cls; c; c = c->ClassParent()) {
        TClass existing = GetClass(c->ClassName());
        if (existing == c)
            break; // and so are its ancestors
        if (existing)
            throw EFilerError("A class named " + c->ClassName() + " already exists");
        Registry().Classes.push_back(c);
        if (c == TPersistent::StaticClassType())
            break;
    }
}

void RegisterClasses(std::initializer_list<TClass> classes)
{
    for (TClass cls : classes)
        RegisterClass(cls);
}

void RegisterClassesWhenAsked(std::span<const TWaitingClass> classes)
{
    auto& waiting = Registry().Waiting;
    waiting.insert(waiting.end(), classes.begin(), classes.end());
}

void UnRegisterClass(TClass cls)
{
    // Without building what waits: a class's table leaves the registry as the program ends,
    // when the waiting classes' tables may be gone.
    TRegistry& r = Registry();
    r.Classes.erase(std::remove(r.Classes.begin(), r.Classes.end(), cls), r.Classes.end());
    if (std::any_of(r.Waiting.begin(), r.Waiting.end(),
                    [&](const TWaitingClass& w) { return SameText(w.Name, cls->ClassName()); }))
        r.Withdrawn.push_back(cls);
}

void UnRegisterClassesWhenAsked(std::span<const TWaitingClass> classes)
{
    TRegistry& r = Registry();
    for (const TWaitingClass& cls : classes) {
        std::erase_if(r.Waiting, [&](const TWaitingClass& w) { return w.Table == cls.Table; });
        for (auto it = r.Built.begin(); it != r.Built.end();)
            if (it->first == cls.Table) {
                const TClass built = it->second;
                it = r.Built.erase(it);
                UnRegisterClass(built);
            } else {
                ++it;
            }
    }
}

TClass GetClass(std::string_view className)
{
    if (TClass cls = FindRegistered(className))
        return cls;
    return RegisterWaiting(className);
}

TClass FindClass(std::string_view className)
{
    TClass cls = GetClass(className);
    if (!cls)
        throw EClassNotFound("Class " + std::string(className) + " not found");
    return cls;
}

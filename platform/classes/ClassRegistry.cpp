#include "platform/classes/ClassRegistry.h"

#include "platform/classes/Persistent.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <vector>

namespace {

struct TRegistry {
    std::vector<TClass> Classes;
    // Registered when the registry is first asked, in this order.
    std::vector<TClass (*)()> Waiting;
    // Unregistered while classes were waiting: a waiting one among them stays out.
    std::vector<TClass> Withdrawn;
};

TRegistry& Registry()
{
    // Never destroyed, for the reason the method tables are not.
    static auto* registry = new TRegistry;
    return *registry;
}

// The registered classes, once the waiting ones are registered.
std::vector<TClass>& Registered()
{
    TRegistry& r = Registry();
    while (!r.Waiting.empty()) {
        const std::vector<TClass (*)()> waiting = std::move(r.Waiting);
        const std::vector<TClass> withdrawn = std::move(r.Withdrawn);
        r.Waiting.clear();
        r.Withdrawn.clear();
        for (TClass (*table)() : waiting)
            if (const TClass cls = table(); std::find(withdrawn.begin(), withdrawn.end(), cls) == withdrawn.end())
                RegisterClass(cls);
    }
    return r.Classes;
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
        Registered().push_back(c);
        if (c == TPersistent::StaticClassType())
            break;
    }
}

void RegisterClasses(std::initializer_list<TClass> classes)
{
    for (TClass cls : classes)
        RegisterClass(cls);
}

void RegisterClassesWhenAsked(std::initializer_list<TClass (*)()> classes)
{
    auto& waiting = Registry().Waiting;
    waiting.insert(waiting.end(), classes.begin(), classes.end());
}

void UnRegisterClass(TClass cls)
{
    // Without registering what waits: a class's table leaves the registry as the program
    // ends, when the waiting classes' tables may be gone.
    TRegistry& r = Registry();
    r.Classes.erase(std::remove(r.Classes.begin(), r.Classes.end(), cls), r.Classes.end());
    if (!r.Waiting.empty())
        r.Withdrawn.push_back(cls);
}

TClass GetClass(std::string_view className)
{
    for (TClass cls : Registered())
        if (SameText(cls->ClassName(), className))
            return cls;
    return nullptr;
}

TClass FindClass(std::string_view className)
{
    TClass cls = GetClass(className);
    if (!cls)
        throw EClassNotFound("Class " + std::string(className) + " not found");
    return cls;
}

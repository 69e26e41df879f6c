#include "platform/classes/ClassRegistry.h"

#include "platform/classes/Persistent.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <vector>

static std::vector<TClass>& Registered()
{
    // Never destroyed, for the reason the method tables are not.
    static auto* classes = new std::vector<TClass>;
    return *classes;
}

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

void UnRegisterClass(TClass cls)
{
    auto& classes = Registered();
    classes.erase(std::remove(classes.begin(), classes.end(), cls), classes.end());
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

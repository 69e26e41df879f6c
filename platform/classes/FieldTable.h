// The published fields of a form class: the controls of its stored form, each a member that
// the reader sets to the component of that name as it reads the form, as it binds handlers
// through the class's method table. A form class states its controls once, in one table
// registered with its class information.
#pragma once

#include "platform/classes/Component.h"
#include "platform/rtl/Export.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TFieldEntry {
    std::string Name;
    // The class the component of that name must be of (or descend from).
    TClass FieldClass;
    // Stores component, of FieldClass, into the field of instance, an object of the class
    // that registered the entry or of a descendant.
    std::function<void(TObject* instance, TComponent* component)> Set;
    std::function<TComponent*(const TObject* instance)> Get;
};

// An entry for the field `T* C::*member` called name.
template <typename C, typename T>
TFieldEntry Field(std::string name, T* C::*member)
{
    TFieldEntry entry;
    entry.Name = std::move(name);
    entry.FieldClass = T::StaticClassType();
    entry.Set = [member](TObject* instance, TComponent* component) {
        if (auto* object = dynamic_cast<C*>(instance))
            object->*member = dynamic_cast<T*>(component);
    };
    entry.Get = [member](const TObject* instance) -> TComponent* {
        const auto* object = dynamic_cast<const C*>(instance);
        return object ? object->*member : nullptr;
    };
    return entry;
}

// The entry of the field Name of class C, named once: TAMRIX_FIELD(TTamrixDlg, Next).
#define TAMRIX_FIELD(C, Name) Field(#Name, &C::Name)

// Registers the fields that cls publishes; a class's table adds to its ancestors'.
TAMRIX_PLATFORM_EXPORT void RegisterFields(TClass cls, std::vector<TFieldEntry> fields);
// Drops cls's table, as the class's information goes with the module that defines it.
void UnregisterFields(TClass cls);

// The field of that name (case-insensitive) of the instance's class or an ancestor, nearest
// class first; nullptr when there is none.
const TFieldEntry* FindField(const TObject* instance, std::string_view name);

// Each field of the instance's class and its ancestors.
void ForEachField(const TObject* instance, const std::function<void(const TFieldEntry&)>& proc);

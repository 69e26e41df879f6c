#include "platform/classes/MethodTable.h"

#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

#include <map>

namespace {

std::map<TClass, std::vector<TMethodEntry>>& Tables()
{
    // Never destroyed: a class's information, a static of the module that defines it, takes
    // its table out when it goes, which may be after this library's statics are gone.
    static auto* tables = new std::map<TClass, std::vector<TMethodEntry>>;
    return *tables;
}

// The first entry of instance's class or its ancestors, nearest class first, that matches.
template <typename Pred>
const TMethodEntry* FindEntry(const TObject* instance, Pred&& matches)
{
    for (TClass cls = instance ? instance->ClassType() : nullptr; cls; cls = cls->ClassParent()) {
        const auto found = Tables().find(cls);
        if (found == Tables().end())
            continue;
        for (const TMethodEntry& entry : found->second)
            if (matches(entry))
                return &entry;
    }
    return nullptr;
}

} // namespace

void RegisterMethods(TClass cls, std::vector<TMethodEntry> methods)
{
    std::vector<TMethodEntry>& table = Tables()[cls];
    for (TMethodEntry& entry : methods)
        table.push_back(std::move(entry));
}

void UnregisterMethods(TClass cls) { Tables().erase(cls); }

std::any MethodAddress(TObject* instance, std::string_view name)
{
    const TMethodEntry* entry = FindEntry(instance, [&](const TMethodEntry& e) { return SameText(e.Name, name); });
    return entry ? entry->Bind(instance) : std::any();
}

std::optional<std::string> MethodName(const TObject* instance, const std::any& value)
{
    const TMethodEntry* entry = FindEntry(instance, [&](const TMethodEntry& e) { return e.Holds(value, instance); });
    if (!entry)
        return std::nullopt;
    return entry->Name;
}

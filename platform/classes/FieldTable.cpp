/*
 * Keeps a table of field entries per class in a single map, and answers lookups by walking from
 * the instance's class up through its parents.
 */
#include "platform/classes/FieldTable.h"

#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

#include <map>

namespace {

std::map<TClass, std::vector<TFieldEntry>>& Tables()
{
    // Never destroyed, as the method tables: a class's information takes its table out when
    // it goes, which may be after this library's statics are gone.
    static auto* tables = new std::map<TClass, std::vector<TFieldEntry>>;
    return *tables;
}

} // namespace

void RegisterFields(TClass cls, std::vector<TFieldEntry> fields)
{
    // Entries are appended, so a second registration for the same class adds to the first.
    std::vector<TFieldEntry>& table = Tables()[cls];
    for (TFieldEntry& entry : fields)
        table.push_back(std::move(entry));
}

void UnregisterFields(TClass cls) { Tables().erase(cls); }

const TFieldEntry* FindField(const TObject* instance, std::string_view name)
{
    for (TClass cls = instance ? instance->ClassType() : nullptr; cls; cls = cls->ClassParent()) {
        const auto found = Tables().find(cls);
        if (found == Tables().end())
            continue;
        // The first match wins, so a class's entry hides an ancestor's of the same name. The
        // returned pointer holds until fields are registered for that class again or its table is
        // dropped.
        for (const TFieldEntry& entry : found->second)
            if (SameText(entry.Name, name))
                return &entry;
    }
    return nullptr;
}

// Hidden entries are passed too. proc must not register fields for the class being walked, as that
// can move the entries under the loop.
void ForEachField(const TObject* instance, const std::function<void(const TFieldEntry&)>& proc)
{
    for (TClass cls = instance ? instance->ClassType() : nullptr; cls; cls = cls->ClassParent()) {
        const auto found = Tables().find(cls);
        if (found != Tables().end())
            for (const TFieldEntry& entry : found->second)
                proc(entry);
    }
}

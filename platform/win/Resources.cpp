/*
 * Links each module's resources into a list headed in its instance; registering pushes to the
 * front, so the latest of two equal names is found.
 */
#include "platform/win/Resources.h"

#include "platform/rtl/SysUtils.h"

void RegisterResource(HINSTANCE instance, TResourceEntry* entry)
{
    entry->Next = instance->FirstResource;
    instance->FirstResource = entry;
}

TResourceData FindResourceData(HINSTANCE instance, std::string_view name)
{
    if (!instance)
        return {};
    for (const TResourceEntry* entry = instance->FirstResource; entry; entry = entry->Next)
        if (SameText(entry->Name, name))
            return {true, {entry->Data, entry->Size}};
    return {};
}

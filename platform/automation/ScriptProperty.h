// A property as scripts name it after the control, through type information: a published
// property ("Font.Style", "Caption"), or one that the class library keeps public only
// ("Text", "Focused", "ItemIndex", "Items.Count", "Items[2]", "Selected[1]", "ModalResult").
#pragma once

#include "platform/classes/TypInfo.h"

#include <functional>
#include <string>
#include <vector>

struct TScriptProperty {
    const TTypeInfo* Type = nullptr;
    std::function<TPropValue()> Get;
    std::function<void(const TPropValue&)> Set; // empty for read-only properties
};

// The property at the end of path (the parts after the control's name) of object.
// EAutomationError when there is none.
TScriptProperty ResolveScriptProperty(TObject* object, const std::vector<std::string>& path);

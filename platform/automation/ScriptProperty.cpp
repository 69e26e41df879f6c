/*
 * Follows a property path from an object to a type, a getter and, if the property can be written,
 * a setter. Each plain part before the last must hold an object, on which the next part is then
 * looked up; indexed elements go through Element, which checks the indexes first. The returned
 * functions keep pointers to the object and the property's description, so both must still exist
 * when they are called. Failures throw EAutomationError with the path walked so far.
 */
#include "platform/automation/ScriptProperty.h"

#include "platform/automation/Automation.h"
#include "platform/rtl/SysUtils.h"

namespace {

// "Items[2]" is the name Items with the index 2; "Cells[1,2]" has two.
struct TPart {
    std::string Name;
    std::vector<int32_t> Index;
    // Set by the bracket itself, so Items[] counts as indexed although Index is empty.
    bool Indexed = false;
};

TPart ParsePart(const std::string& text)
{
    TPart part;
    size_t bracket = text.find('[');
    part.Name = text.substr(0, bracket);
    if (bracket == std::string::npos)
        return part;
    part.Indexed = true;
    // Takes the text between the brackets, assuming that the part ends in ']': for Items[2] that
    // is 8 - 5 - 2 = 1 character.
    std::string_view inner = std::string_view(text).substr(bracket + 1, text.size() - bracket - 2);
    while (!inner.empty()) {
        size_t comma = inner.find(',');
        int32_t value = StrToIntDef(inner.substr(0, comma), INT32_MIN);
        if (value == INT32_MIN)
            throw EAutomationError("Index of " + text + " is not a number");
        part.Index.push_back(value);
        inner.remove_prefix(comma == std::string_view::npos ? inner.size() : comma + 1);
    }
    return part;
}

void RequireIndexes(const TPart& part, size_t count, const std::string& shown)
{
    if (part.Index.size() != count)
        throw EAutomationError(shown + " takes " + std::to_string(count) + " index" + (count == 1 ? "" : "es"));
}

// The element of an array property at the part's indexes.
TScriptProperty Element(TObject* object, const TPropInfo& prop, const TPart& part, const std::string& shown)
{
    // Comes first, because the loop uses the same position in Index and IndexCounts.
    RequireIndexes(part, prop.IndexCounts.size(), shown);
    for (size_t i = 0; i < part.Index.size(); ++i) {
        // Asks the object for its count now; the returned functions do not compare again.
        const int32_t count = prop.IndexCounts[i](object);
        if (part.Index[i] < 0 || part.Index[i] >= count)
            throw EAutomationError(shown + " is out of range (count " + std::to_string(count) + ")");
    }
    // Copied into the closures, since the part is a local of the caller and is gone when they run.
    const std::vector<int32_t> at = part.Index;
    TScriptProperty found{prop.PropType, [object, &prop, at] { return prop.GetItem(object, at); }, {}};
    if (prop.SetItem)
        found.Set = [object, &prop, at](const TPropValue& v) { prop.SetItem(object, at, v); };
    return found;
}

// The property that a part names. A public property ends a path, and is named in its own
// form (an array property with its indexes, another without); published ones also lead on to
// the objects they hold.
const TPropInfo* Named(const TObject* object, const TPart& part, bool last)
{
    TClass cls = object->ClassType();
    if (last)
        if (const TPropInfo* prop = cls->FindPublicProperty(part.Name);
            prop && (prop->Visibility == mvPublished || prop->IsArray() == part.Indexed))
            return prop;
    return cls->FindProperty(part.Name);
}

} // namespace

TScriptProperty ResolveScriptProperty(TObject* object, const std::vector<std::string>& path)
{
    if (path.empty())
        throw EAutomationError("No property named");
    std::string shown;
    for (size_t i = 0; i < path.size(); ++i) {
        TPart part = ParsePart(path[i]);
        shown += (i ? "." : "") + path[i];
        bool last = i + 1 == path.size();
        const TPropInfo* prop = Named(object, part, last);
        // A property that cannot be read is treated as missing.
        if (!prop || !(prop->Get || prop->GetItem))
            throw EAutomationError(object->ClassName() + " has no property " + shown);
        if (prop->IsArray())
            return Element(object, *prop, part, shown);
        if (part.Indexed) {
            // An object property indexed reaches the object's default array: Items[2], Lines[0].
            TObject* held = prop->PropType->Kind == tkClass ? GetObjectProp(object, *prop) : nullptr;
            const TPropInfo* items = held ? held->ClassType()->DefaultArrayProperty() : nullptr;
            // Covers a property that is not an object, an empty one and one without a default
            // array. An element also has to end the path.
            if (!items || !last)
                throw EAutomationError(shown + " is not a list of strings");
            return Element(held, *items, part, shown);
        }
        if (last) {
            // Captures by value, so the closure keeps the pointers reached at this step.
            TScriptProperty found{prop->PropType, [=] { return prop->Get(object); }, {}};
            if (prop->Set)
                found.Set = [=](const TPropValue& v) { prop->Set(object, v); };
            return found;
        }
        // The assignment moves the walk on: for Items.Count, object becomes the Items object and
        // the next turn looks up Count there.
        if (prop->PropType->Kind != tkClass || !(object = GetObjectProp(object, *prop)))
            throw EAutomationError(shown + " holds no object");
    }
    throw EAutomationError("No property " + shown);
}

#include "tools/formtool/FormDump.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Component.h"
#include "platform/classes/FormStream.h"
#include "platform/classes/Reader.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The value a property has in a live instance, spelled as the text form spells it.
std::string CurrentValueText(const TObject* instance, const TPropInfo& prop)
{
    if (!prop.Get)
        return "(not available)";
    const TTypeInfo& type = *prop.PropType;
    switch (type.Kind) {
    case tkInteger:
    case tkChar: {
        const int32_t value = GetOrdProp(instance, prop);
        if (std::string ident; type.IntToIdent && type.IntToIdent(value, ident))
            return ident;
        return std::to_string(value);
    }
    case tkEnumeration: return GetEnumName(type, GetOrdProp(instance, prop));
    case tkSet: {
        const auto mask = static_cast<uint32_t>(GetOrdProp(instance, prop));
        std::string text = "[";
        for (int32_t ordinal = 0; ordinal < 32; ++ordinal)
            if (type.CompType && (mask & (uint32_t(1) << ordinal)))
                text += (text.size() > 1 ? ", " : "") + GetEnumName(*type.CompType, ordinal);
        return text + "]";
    }
    case tkString: {
        std::string text = "'";
        for (char c : GetStrProp(instance, prop))
            text += c == '\'' ? std::string("''") : std::string(1, c);
        return text + "'";
    }
    case tkClass: {
        const TObject* object = GetObjectProp(instance, prop);
        if (!object)
            return "nil";
        if (auto* component = dynamic_cast<const TComponent*>(object))
            return component->Name();
        return "(" + object->ClassName() + ")";
    }
    default: return "(not available)";
    }
}

// A length-prefixed short string of the binary form.
std::string ShortString(const std::string& text) { return std::string(1, char(text.size())) + text; }

// A new instance of the class with the stored properties given to it as the reader gives
// them, so that what follows from them (the client size from the bounds and the border)
// shows as it would on the loaded form. Event handlers and references to other components
// cannot be resolved outside the form and are left out; nullptr when the stored values do
// not read.
std::unique_ptr<TObject> InstanceWithStoredValues(TClass cls, const std::string& className, const std::string& name,
                                                  const std::string& storedBytes)
{
    std::unique_ptr<TObject> instance(cls->CreateInstance(nullptr));
    auto* component = dynamic_cast<TComponent*>(instance.get());
    if (!component)
        return nullptr;
    const std::string stream = "TPF0" + ShortString(className) + ShortString(name) + storedBytes + '\0' + '\0';
    try {
        TReader reader(stream);
        reader.ReadRootComponent(component);
    } catch (const Exception&) {
        return nullptr;
    }
    return instance;
}

void DumpComponent(std::string_view data, TReader& reader, int indent, std::string& out)
{
    const std::string className = reader.ReadStr();
    const std::string name = reader.ReadStr();
    reader.EnterNesting();
    reader.Path().Enter(name, className);
    const TClass cls = GetClass(className);
    const bool known = cls && cls->CanCreate() && cls->InheritsFrom(TComponent::StaticClassType());
    std::vector<std::pair<std::string, std::string>> stored;
    std::string applicable; // the stored properties a lone instance can take
    while (!reader.EndOfList()) {
        const size_t start = reader.Position();
        std::string property = reader.ReadStr();
        reader.Path().SetProperty(property);
        std::string value = ReadValueText(reader, indent + 4);
        const TPropInfo* prop = known ? cls->FindProperty(property) : nullptr;
        if (!prop || (prop->PropType->Kind != tkMethod && prop->PropType->Kind != tkClass))
            applicable.append(data.substr(start, reader.Position() - start));
        stored.emplace_back(std::move(property), std::move(value));
    }
    reader.ReadValue();
    reader.Path().SetProperty({});

    out.append(indent, ' ').append(className).append(" ").append(name.empty() ? "(unnamed)" : name);
    out.append(known ? "\n" : "  (class not registered: stored values only)\n");
    auto line = [&](const std::string& property, const std::string& value) {
        out.append(indent + 2, ' ').append(property).append(" = ").append(value).append("\n");
    };
    if (known) {
        std::unique_ptr<TObject> instance = InstanceWithStoredValues(cls, className, name, applicable);
        if (!instance)
            instance.reset(cls->CreateInstance(nullptr));
        for (const TPropInfo* prop : cls->Properties()) {
            auto found = std::find_if(stored.begin(), stored.end(),
                                      [&](const auto& entry) { return SameText(entry.first, prop->Name); });
            if (SameText(prop->Name, "Name")) {
                line(prop->Name, "'" + name + "'"); // stored in the component's header
            } else if (found != stored.end()) {
                line(found->first, found->second);
                stored.erase(found);
            } else if (prop->PropType->Kind == tkMethod) {
                // An event shows only with the handler a stored form binds to it.
            } else if (prop->PropType->Kind != tkClass || !prop->Get || !GetObjectProp(instance.get(), *prop) ||
                       dynamic_cast<const TComponent*>(GetObjectProp(instance.get(), *prop))) {
                line(prop->Name, CurrentValueText(instance.get(), *prop));
            }
        }
    }
    // Nested (Font.Size) and extra (DefineProperties) properties as stored.
    for (const auto& [property, value] : stored)
        line(property, value);

    while (!reader.EndOfList())
        DumpComponent(data, reader, indent + 2, out);
    reader.ReadValue();
    reader.Path().Leave();
    reader.LeaveNesting();
}

} // namespace

std::string DumpForm(std::string_view data)
{
    // A binary form is checked as its conversion to text checks it, so that it names its
    // classes, components and properties as the text form could.
    const std::string binary = IsBinaryForm(data) ? std::string(data) : ObjectTextToBinary(data);
    if (IsBinaryForm(data))
        ObjectBinaryToText(binary);
    TReader reader(binary);
    reader.ReadSignature();
    std::string out;
    DumpComponent(binary, reader, 0, out);
    if (!reader.AtEnd())
        reader.ReadError("Unexpected data after the end of the form");
    return out;
}

#include "tools/formtool/FormDump.h"

#include "platform/vcl/ClassRegistry.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/FormStream.h"
#include "platform/vcl/Reader.h"
#include "platform/vcl/SysUtils.h"
#include "platform/vcl/TypInfo.h"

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
    case tkEnumeration:
        return GetEnumName(type, GetOrdProp(instance, prop));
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
    case tkMethod:
        return GetMethodProp(instance, prop).has_value() ? "(assigned)" : "nil";
    default:
        return "(not available)";
    }
}

void DumpComponent(TReader& reader, int indent, std::string& out)
{
    const std::string className = reader.ReadStr();
    const std::string name = reader.ReadStr();
    reader.EnterNesting();
    reader.Path().Enter(name, className);
    std::vector<std::pair<std::string, std::string>> stored;
    while (!reader.EndOfList()) {
        std::string property = reader.ReadStr();
        reader.Path().SetProperty(property);
        std::string value = ReadValueText(reader, indent + 4);
        stored.emplace_back(std::move(property), std::move(value));
    }
    reader.ReadValue();
    reader.Path().SetProperty({});

    const TClass cls = GetClass(className);
    const bool known = cls && cls->CanCreate() && cls->InheritsFrom(TComponent::StaticClassType());
    out.append(indent, ' ').append(className).append(" ").append(name.empty() ? "(unnamed)" : name);
    out.append(known ? "\n" : "  (class not registered: stored values only)\n");
    auto line = [&](const std::string& property, const std::string& value) {
        out.append(indent + 2, ' ').append(property).append(" = ").append(value).append("\n");
    };
    if (known) {
        std::unique_ptr<TObject> instance(cls->CreateInstance(nullptr));
        for (const TPropInfo* prop : cls->Properties()) {
            auto found = std::find_if(stored.begin(), stored.end(),
                                      [&](const auto& entry) { return SameText(entry.first, prop->Name); });
            if (SameText(prop->Name, "Name")) {
                line(prop->Name, "'" + name + "'"); // stored in the component's header
            } else if (found != stored.end()) {
                line(found->first, found->second);
                stored.erase(found);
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
        DumpComponent(reader, indent + 2, out);
    reader.ReadValue();
    reader.Path().Leave();
    reader.LeaveNesting();
}

} // namespace

std::string DumpForm(std::string_view data)
{
    const std::string binary = IsBinaryForm(data) ? std::string(data) : ObjectTextToBinary(data);
    TReader reader(binary);
    reader.ReadSignature();
    std::string out;
    DumpComponent(reader, 0, out);
    if (!reader.AtEnd())
        reader.ReadError("Unexpected data after the end of the form");
    return out;
}

/*
 * Serialises a component tree into FData, front to back, as tagged values and bare length-prefixed
 * names. WriteRootComponent puts down the signature and hands over to WriteComponent, which
 * recurses through GetChildren; WriteProperties passes the stored properties to WriteProperty,
 * where a name goes out before its value. FRoot decides which component references and event
 * handlers can be written by name, so it has to be set before the first property. FPath follows
 * the current component and property for error messages, while FPropPath holds the prefix of
 * nested property names.
 */
#include "platform/classes/Writer.h"

#include "platform/classes/Component.h"
#include "platform/classes/MethodTable.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>
#include <limits>

TWriter::TWriter() = default;

TWriter::~TWriter() = default;

void TWriter::WriteError(const std::string& message) const { throw EWriteError(message + FPath.Suffix("writing")); }

void TWriter::WriteBytes(const void* bytes, size_t count) { FData.append(static_cast<const char*>(bytes), count); }

// Low byte first, whatever the byte order of the machine: 0x12345678 becomes 78 56 34 12.
void TWriter::WriteUInt32(uint32_t value)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    WriteBytes(bytes, 4);
}

void TWriter::WriteSignature() { WriteBytes(FilerSignature.data(), FilerSignature.size()); }

void TWriter::WriteValue(TValueType value) { FData.push_back(static_cast<char>(value)); }

// The 16-bit form is also low byte first: 200 is too large for vaInt8 and becomes vaInt16 with C8
// 00, and -129 becomes vaInt16 with 7F FF.
void TWriter::WriteInteger(int32_t value)
{
    if (value >= -128 && value <= 127) {
        WriteValue(vaInt8);
        FData.push_back(static_cast<char>(value));
    } else if (value >= -32768 && value <= 32767) {
        WriteValue(vaInt16);
        const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
        WriteBytes(bytes, 2);
    } else {
        WriteValue(vaInt32);
        WriteUInt32(static_cast<uint32_t>(value));
    }
}

void TWriter::WriteBoolean(bool value) { WriteValue(value ? vaTrue : vaFalse); }

void TWriter::WriteFloat(double value)
{
    // Infinities and NaN are turned away before the tag goes out, so a refused value leaves FData
    // as it was.
    if (!std::isfinite(value))
        WriteError("Invalid floating point value");
    uint8_t bytes[10];
    DoubleToExtended(value, bytes);
    WriteValue(vaExtended);
    WriteBytes(bytes, sizeof bytes);
}

void TWriter::WriteString(std::string_view value)
{
    if (value.size() <= 255) {
        WriteValue(vaString);
        WriteStr(value);
        return;
    }
    // The count takes four bytes but is held to the positive range of int32_t.
    if (value.size() > std::numeric_limits<int32_t>::max())
        WriteError("String too long");
    WriteValue(vaLString);
    WriteUInt32(static_cast<uint32_t>(value.size()));
    WriteBytes(value.data(), value.size());
}

void TWriter::WriteIdent(std::string_view ident)
{
    if (SameText(ident, "False"))
        WriteValue(vaFalse);
    else if (SameText(ident, "True"))
        WriteValue(vaTrue);
    else if (SameText(ident, "nil"))
        WriteValue(vaNil);
    else {
        WriteValue(vaIdent);
        WriteStr(ident);
    }
}

void TWriter::WriteStr(std::string_view text)
{
    // The length has to fit the single byte in front of the text; 256 would wrap to 0 in the cast
    // below.
    if (text.size() > 255)
        WriteError("Name longer than 255 characters: \"" + std::string(text.substr(0, 32)) + "...\"");
    FData.push_back(static_cast<char>(text.size()));
    WriteBytes(text.data(), text.size());
}

void TWriter::WriteBinary(std::string_view data)
{
    if (data.size() > std::numeric_limits<int32_t>::max())
        WriteError("Binary data too long");
    WriteValue(vaBinary);
    WriteUInt32(static_cast<uint32_t>(data.size()));
    WriteBytes(data.data(), data.size());
}

void TWriter::WriteSet(const std::vector<std::string>& items)
{
    // No count is written: a zero length byte ends the elements, which is why an empty element is
    // refused. An empty set is the tag and that one byte.
    WriteValue(vaSet);
    for (const std::string& item : items) {
        if (item.empty())
            WriteError("Empty set element");
        WriteStr(item);
    }
    WriteStr("");
}

void TWriter::DefineProperty(const std::string& name, const TReaderProc& readData, const TWriterProc& writeData,
                             bool hasData)
{
    // A property without data leaves no trace, not even its name. Otherwise writeData has to
    // supply the value that the name announces; readData plays no part in writing.
    if (!hasData || !writeData)
        return;
    WritePropName(name);
    writeData(this);
    FPath.SetProperty({});
}

void TWriter::WritePropName(const std::string& name)
{
    // Set ahead of WriteStr, so that the error for an overlong name can already tell which
    // property it concerns.
    FPath.SetProperty(FPropPath + name);
    WriteStr(FPropPath + name);
}

void TWriter::WriteRootComponent(TComponent* root)
{
    FRoot = root;
    WriteSignature();
    WriteComponent(root);
}

void TWriter::WriteComponent(TComponent* component)
{
    if (FPath.Depth() >= MaxFormNesting)
        WriteError("Nesting deeper than " + std::to_string(MaxFormNesting) + " levels");
    // When the caller starts here instead of at WriteRootComponent, the first component becomes
    // the root. The recursive calls for children find FRoot set and leave it alone.
    if (!FRoot)
        FRoot = component;
    FPath.Enter(component->Name(), component->ClassName());
    component->IncludeState(csWriting);
    // csWriting has to come off on both ways out, or a component whose writing failed would stay
    // marked after the exception is caught.
    try {
        WriteStr(component->ClassName());
        WriteStr(component->Name());
        WriteProperties(component);
        // Ends the property list; the second end mark, after the children, closes theirs. A
        // component with no properties and no children still gets both.
        WriteListEnd();
        component->GetChildren([this](TComponent* child) { WriteComponent(child); });
        WriteListEnd();
    } catch (...) {
        component->ExcludeState(csWriting);
        throw;
    }
    component->ExcludeState(csWriting);
    FPath.Leave();
}

void TWriter::WriteProperties(TPersistent* instance)
{
    // A property without a getter cannot be read and is passed over. DefineProperties follows and
    // calls back into DefineProperty, so its entries land in the same list, ahead of the end mark.
    for (const TPropInfo* prop : GetPropList(instance->ClassType()))
        if (prop->Get && prop->IsStored(instance))
            WriteProperty(instance, *prop);
    instance->DefineProperties(this);
}

void TWriter::WriteProperty(TPersistent* instance, const TPropInfo& prop)
{
    const TTypeInfo& type = *prop.PropType;
    const bool hasDefault = prop.Default.Kind == TStreamDefault::sdValue;
    switch (type.Kind) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkSet: {
        const int32_t value = GetOrdProp(instance, prop);
        // Only ordinal properties are compared with a declared default; strings and references are
        // left out when empty or null instead.
        if (hasDefault && value == prop.Default.Value)
            return;
        WritePropName(prop.Name);
        if (type.Kind == tkEnumeration) {
            const std::string ident = GetEnumName(type, value);
            if (ident.empty())
                WriteError("Value " + std::to_string(value) + " is not one of " + std::string(type.Name));
            WriteIdent(ident);
        } else if (type.Kind == tkSet) {
            std::vector<std::string> items;
            // Each set bit is one element: value 5 gives the names of ordinals 0 and 2. A bit
            // without a name yields an empty string, which WriteSet rejects.
            for (int32_t ordinal = 0; ordinal < 32; ++ordinal)
                if (static_cast<uint32_t>(value) & (uint32_t(1) << ordinal))
                    items.push_back(type.CompType ? GetEnumName(*type.CompType, ordinal) : std::string());
            WriteSet(items);
        } else if (std::string ident; type.IntToIdent && type.IntToIdent(value, ident)) {
            // A number that has a symbolic name is written as that name, and any other as a plain
            // integer.
            WriteIdent(ident);
        } else {
            WriteInteger(value);
        }
        break;
    }
    case tkString: {
        const std::string value = GetStrProp(instance, prop);
        if (value.empty())
            return;
        WritePropName(prop.Name);
        WriteString(value);
        break;
    }
    case tkClass: {
        TObject* object = GetObjectProp(instance, prop);
        if (!object)
            return;
        // Tested before TPersistent because a component is one too; in the other branch its
        // properties would be written inline instead of a reference to it.
        if (auto* component = dynamic_cast<TComponent*>(object)) {
            // A reference to a component of the same form is written by name.
            if (component->Name().empty() || (component != FRoot && component->Owner() != FRoot))
                return;
            WritePropName(prop.Name);
            WriteIdent(component->Name());
        } else if (auto* persistent = dynamic_cast<TPersistent*>(object)) {
            // The nested object gets no entry or end mark of its own. Its properties join the
            // owner's list under dotted names: "Font." and "Color" give "Font.Color". The old
            // prefix comes back afterwards for the properties that follow.
            const std::string saved = FPropPath;
            FPropPath += prop.Name + ".";
            WriteProperties(persistent);
            FPropPath = saved;
        }
        break;
    }
    case tkMethod: {
        const std::any handler = GetMethodProp(instance, prop);
        if (!handler.has_value())
            return;
        // Only a handler of the root's own method table can be named in a stored form.
        const std::optional<std::string> name = MethodName(FRoot, handler);
        if (!name)
            return;
        WritePropName(prop.Name);
        WriteIdent(*name);
        break;
    }
    default: break; // no value of such a type passes through the accessors
    }
    // The early returns above skip this without harm to FPath, since they all come before
    // WritePropName.
    FPath.SetProperty({});
}

/*
 * A binary form stream is turned into a tree of components by moving FPosition forward through
 * FData. ReadRootComponent checks the signature, then ReadComponentInto reads a component's
 * properties and, by way of ReadChild, its children in turn. References between components are
 * queued in FFixups and resolved once the tree is complete; then the form's fields are checked and
 * Loaded is called on the components. Whatever fails on the way, DestroyCreated removes what was
 * built before the error goes on. FPath follows the current component and property for the
 * messages.
 */
#include "platform/classes/Reader.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Component.h"
#include "platform/classes/FieldTable.h"
#include "platform/classes/FormStream.h"
#include "platform/classes/MethodTable.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Runs a step that may raise the class library's own errors (a setter rejecting a value,
// a duplicate name) and raises them again as read errors that say where they happened.
template <typename F>
void Guarded(const TReader& reader, size_t offset, F&& step)
{
    // Errors of the filer family pass unchanged, since adding a second position to one raised by a
    // nested read would only blur it.
    try {
        step();
    } catch (const EFilerError&) {
        throw;
    } catch (const Exception& e) {
        reader.ReadError(e.Message(), offset);
    }
}

} // namespace

TReader::TReader(std::string_view data) : FData(data) {}

TReader::~TReader() = default;

void TReader::ReadError(const std::string& message, size_t offset) const
{
    throw EReadError(message + " at byte " + std::to_string(offset) + FPath.Suffix("reading"));
}

void TReader::WrongValue(TValueType found, size_t offset, std::string_view expected) const
{
    ReadError("Invalid property value: expected " + std::string(expected) + ", found " + ValueTypeName(found), offset);
}

const uint8_t* TReader::Take(size_t count)
{
    // Compares with what is left instead of adding count to FPosition, a sum that could wrap for a
    // huge count. FPosition never passes the end, so the subtraction cannot go below zero.
    if (count > FData.size() - FPosition)
        ReadError("Unexpected end of stream (" + std::to_string(count) + " bytes needed, " +
                      std::to_string(FData.size() - FPosition) + " left)",
                  FPosition);
    const auto* bytes = reinterpret_cast<const uint8_t*>(FData.data()) + FPosition;
    FPosition += count;
    return bytes;
}

uint32_t TReader::ReadUInt32()
{
    const uint8_t* b = Take(4);
    // The lowest byte comes first: 01 02 00 00 is 513. The top byte is made unsigned before the
    // shift because from 128 up it would not fit in an int.
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

std::string TReader::ReadCounted(size_t count)
{
    // Take checks the length against the remaining data first, so a damaged length fails before
    // any string of that size is allocated.
    const uint8_t* bytes = Take(count);
    return std::string(reinterpret_cast<const char*>(bytes), count);
}

void TReader::ReadSignature()
{
    const size_t start = FPosition;
    if (FData.size() - FPosition < FilerSignature.size() ||
        FData.substr(FPosition, FilerSignature.size()) != FilerSignature)
        ReadError("Invalid stream format: the form stream does not begin with \"TPF0\"", start);
    FPosition += FilerSignature.size();
}

TValueType TReader::ReadValue()
{
    const size_t start = FPosition;
    const uint8_t tag = ReadByte();
    // Checking the range here means that the cast below yields a known value type, which the
    // switches on it depend on.
    if (tag > vaLastValueType)
        ReadError("Invalid stream format: " + ValueTypeName(tag), start);
    return static_cast<TValueType>(tag);
}

TValueType TReader::NextValue()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    // Puts the position back on the tag, so the caller can choose a read method that expects to
    // read the tag itself.
    FPosition = start;
    return value;
}

void TReader::EnterNesting()
{
    // Lists and components share this counter. It bounds the recursion of SkipValue and
    // ReadComponentInto, so a deeply nested stream ends in a read error and not in a stack
    // overflow.
    if (FNesting >= MaxFormNesting)
        ReadError("Nesting deeper than " + std::to_string(MaxFormNesting) + " levels");
    ++FNesting;
}

void TReader::LeaveNesting()
{
    if (FNesting > 0)
        --FNesting;
}

void TReader::ReadListBegin()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    if (value != vaList)
        WrongValue(value, start, "a list");
    EnterNesting();
}

void TReader::ReadListEnd()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    if (value != vaNull)
        WrongValue(value, start, "the end of the list");
    LeaveNesting();
}

bool TReader::EndOfList()
{
    // Looks at the raw byte: before a name (of a property or a class) the end of a list
    // is the empty name, and any other byte is that name's length.
    const bool end = *Take(1) == vaNull;
    // The byte is only looked at; the caller still has to consume the end mark with ReadValue or
    // ReadListEnd.
    --FPosition;
    return end;
}

int32_t TReader::ReadInteger()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    switch (value) {
    // The narrow types are signed and extended to 32 bits: a stored byte FF is -1, and the two
    // bytes FE FF are -2.
    case vaInt8: return static_cast<int8_t>(ReadByte());
    case vaInt16: {
        const uint8_t* b = Take(2);
        return static_cast<int16_t>(b[0] | (b[1] << 8));
    }
    case vaInt32: return static_cast<int32_t>(ReadUInt32());
    default: WrongValue(value, start, "an integer");
    }
}

bool TReader::ReadBoolean()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    if (value != vaTrue && value != vaFalse)
        WrongValue(value, start, "a boolean");
    return value == vaTrue;
}

double TReader::ReadFloat()
{
    const size_t start = FPosition;
    if (NextValue() != vaExtended)
        return ReadInteger(); // an integer is a valid floating point value
    // Steps over the one-byte tag that NextValue left in place; the ten bytes of the value follow.
    FPosition++;
    double result = 0;
    if (!ExtendedToDouble(Take(10), result))
        ReadError("Invalid floating point value", start);
    return result;
}

std::string TReader::ReadString()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    switch (value) {
    // The short form has a one-byte length and so holds up to 255 characters; the long form has a
    // four-byte length.
    case vaString: return ReadCounted(ReadByte());
    case vaLString: return ReadCounted(ReadUInt32());
    default: WrongValue(value, start, "a string");
    }
}

// The names False, True and nil have tags of their own without any text. Giving back their
// spelling lets callers treat them like other identifiers.
std::string TReader::ReadIdent()
{
    const size_t start = FPosition;
    const TValueType value = ReadValue();
    switch (value) {
    case vaIdent: return ReadStr();
    case vaFalse: return "False";
    case vaTrue: return "True";
    case vaNil: return "nil";
    default: WrongValue(value, start, "an identifier");
    }
}

std::string TReader::ReadStr() { return ReadCounted(ReadByte()); }

std::string TReader::ReadBinaryData() { return ReadCounted(ReadUInt32()); }

// Expects the set's tag to have been read already. The items are plain counted names, and an empty
// name ends them.
std::vector<std::string> TReader::ReadSetItems()
{
    std::vector<std::string> items;
    for (;;) {
        std::string item = ReadStr();
        if (item.empty())
            return items;
        items.push_back(std::move(item));
    }
}

// Passes one value of any type without interpreting it, using its tag to find how many bytes
// follow. An end mark is an error here, because a value must be present.
void TReader::SkipValue()
{
    const size_t start = FPosition;
    switch (ReadValue()) {
    case vaNull: ReadError("Invalid property value: unexpected end of list", start);
    case vaList:
        // Goes back to the tag so that ReadListBegin reads it again and counts the nesting level.
        FPosition = start;
        ReadListBegin();
        while (!EndOfList())
            SkipValue();
        ReadListEnd();
        break;
    case vaInt8: Take(1); break;
    case vaInt16: Take(2); break;
    case vaInt32: Take(4); break;
    case vaExtended: Take(10); break;
    case vaString:
    case vaIdent: Take(ReadByte()); break;
    case vaFalse:
    case vaTrue:
    case vaNil: break;
    case vaBinary:
    case vaLString: Take(ReadUInt32()); break;
    case vaSet: ReadSetItems(); break;
    }
}

void TReader::DefineProperty(const std::string& name, const TReaderProc& readData, const TWriterProc& writeData,
                             bool hasData)
{
    // The object being read declares its extra data through DefineProperties, which calls this for
    // each declaration. The one whose name is FDefinedName is read, and the flag both stops a
    // second match and tells ReadProperty that the value was consumed.
    if (!FDefinedRead && readData && SameText(name, FDefinedName)) {
        FDefinedRead = true;
        // A damaged value (a picture that does not decode, say) is a read error of this place.
        Guarded(*this, FPosition, [&] { readData(this); });
    }
}

TComponent* TReader::ReadRootComponent(TComponent* root)
{
    try {
        ReadSignature();
        const size_t start = FPosition;
        const std::string className = ReadStr();
        const std::string name = ReadStr();
        FPath.Enter(name, className);
        if (root) {
            // A preview reads a form into a root of another class, so the names need to match only
            // outside it.
            if (!FPreview && !SameText(root->ClassName(), className))
                ReadError("A form of class " + className + " cannot be read into a " + root->ClassName(), start);
        } else {
            // A root made here has no owner and becomes the first entry of FCreated, by which
            // DestroyCreated tells it from a root passed in by the caller.
            root = CreateComponent(className, nullptr, start);
        }
        FRoot = root;
        FOwner = root;
        // Loading from the start: a caption that follows the name must not take it.
        root->IncludeState(csLoading);
        Guarded(*this, start, [&] { root->SetName(name); });
        ReadComponentInto(root);
        FPath.Leave();
        // References are resolved after the whole tree is read because a property may name a
        // component that comes later in the stream.
        ResolveFixups();
        CheckFields();
        // Components come in the order in which their reading began, so a parent's Loaded runs
        // before its children's. Those further down the list still have csReading set at that
        // time.
        for (TComponent* component : FLoaded) {
            component->ExcludeState(csReading);
            component->Loaded();
        }
    } catch (...) {
        DestroyCreated();
        throw;
    }
    FLoaded.clear();
    // From here the caller holds the tree; forgetting the components keeps a later cleanup from
    // deleting them.
    FCreated.clear();
    return root;
}

TComponent* TReader::CreateComponent(const std::string& className, TComponent* owner, size_t offset)
{
    const TClass cls = GetClass(className);
    if (!cls)
        throw EClassNotFound("Class " + className + " not found at byte " + std::to_string(offset) +
                             FPath.Suffix("reading"));
    // This check is what makes the static_cast below valid, since a registered class need not be a
    // component.
    if (!cls->InheritsFrom(TComponent::StaticClassType()) || !cls->CanCreate())
        ReadError("Class " + className + " is not a component that can be created", offset);
    auto* component = static_cast<TComponent*>(cls->CreateInstance(owner));
    // Recorded at once, before its name or properties are read, so that an error in any later step
    // finds it for deletion.
    FCreated.push_back(component);
    return component;
}

void TReader::DestroyCreated()
{
    // Everything the reader made is owned by the root; a root of its own making takes
    // the rest with it.
    if (!FCreated.empty() && FCreated.front() == FRoot) {
        delete FRoot;
    } else {
        // Deletes the newest first, so a child goes before the parent it was placed in. The
        // caller's own root is kept.
        while (!FCreated.empty()) {
            delete FCreated.back();
            FCreated.pop_back();
        }
        if (FRoot) {
            FRoot->ExcludeState(csReading);
            FRoot->ExcludeState(csLoading);
            // No field of the form may point at a component that has just gone.
            ForEachField(FRoot, [this](const TFieldEntry& field) { field.Set(FRoot, nullptr); });
        }
    }
    FCreated.clear();
    FLoaded.clear();
    FFixups.clear();
}

void TReader::ReadComponentInto(TComponent* component)
{
    // A component is stored as its properties, an end mark, its children and another end mark.
    // Children are read by recursion through ReadChild.
    EnterNesting();
    component->IncludeState(csLoading);
    component->IncludeState(csReading);
    // Added before the children are read, which gives the parent-first order in which Loaded is
    // called.
    FLoaded.push_back(component);
    while (!EndOfList())
        ReadProperty(component);
    // Consumes the end mark of the property list, which EndOfList has left in place.
    ReadValue();
    FPath.SetProperty({});
    // The recursion sets FParent for its own children, so the outer value is put back before the
    // next sibling is read.
    TComponent* const savedParent = FParent;
    FParent = component;
    while (!EndOfList())
        ReadChild();
    ReadValue();
    FParent = savedParent;
    LeaveNesting();
}

void TReader::ReadChild()
{
    const size_t start = FPosition;
    const std::string className = ReadStr();
    const std::string name = ReadStr();
    FPath.Enter(name, className);
    // The owner is FOwner, which ReadRootComponent sets to the root, however deep the child lies;
    // the enclosing component becomes its parent through SetParentComponent.
    TComponent* child = CreateComponent(className, FOwner, start);
    child->IncludeState(csLoading);
    // Name and parent are set before the child's properties are read, so its setters already find
    // it in its place in the tree.
    Guarded(*this, start, [&] {
        child->SetName(name);
        child->SetParentComponent(FParent);
    });
    // Has to follow SetName, because the field is looked up by the component's name.
    BindField(child, start);
    ReadComponentInto(child);
    FPath.Leave();
}

void TReader::BindField(TComponent* component, size_t offset)
{
    // Fields are bound just for components that the root itself owns, and not in a preview, where
    // the root may be of another class.
    if (FPreview || component->Owner() != FRoot)
        return;
    const TFieldEntry* field = FindField(FRoot, component->Name());
    // A component without a matching field is normal and stays reachable through its owner.
    if (!field)
        return;
    // A component of the wrong class is refused here, before its pointer can be stored in a field
    // of another type.
    if (!component->InheritsFrom(field->FieldClass))
        ReadError(MissingField(*field), offset);
    field->Set(FRoot, component);
}

std::string TReader::MissingField(const TFieldEntry& field) const
{
    return "The stored form " + FRoot->Name() + " has no " + field.Name + " of class " + field.FieldClass->ClassName();
}

void TReader::CheckFields()
{
    if (FPreview)
        return;
    // A declared field still empty at this point means that the stream had no component for it.
    // Reporting it now prevents a null field from turning up later in the form's code.
    ForEachField(FRoot, [this](const TFieldEntry& field) {
        if (!field.Get(FRoot))
            throw EReadError(MissingField(field));
    });
}

void TReader::ReadProperty(TPersistent* instance)
{
    const size_t start = FPosition;
    const std::string name = ReadStr();
    if (!IsPropertyNameText(name))
        ReadError("Invalid property name \"" + name + "\"", start);
    FPath.SetProperty(name);
    // "Font.Style" reaches through the object that a class property holds.
    TPersistent* target = instance;
    size_t segment = 0;
    // Each pass follows one name before a dot. For "Font.Size" the first pass looks up "Font" and
    // sets segment to 5, which leaves "Size" as the property to read on the object found.
    for (size_t dot; (dot = name.find('.', segment)) != std::string::npos; segment = dot + 1) {
        const TPropInfo* prop = GetPropInfo(target, std::string_view(name).substr(segment, dot - segment));
        // The object is reached through the property's getter, so one without a getter cannot be
        // passed through.
        if (!prop || prop->PropType->Kind != tkClass || !prop->Get)
            ReadError("Property " + name + " does not exist", start);
        TObject* object = nullptr;
        Guarded(*this, start, [&] { object = GetObjectProp(target, *prop); });
        target = dynamic_cast<TPersistent*>(object);
        if (!target)
            ReadError("Property " + name + " has no object to read into", start);
    }
    const std::string last = name.substr(segment);
    if (const TPropInfo* prop = GetPropInfo(target, last)) {
        ReadPropValue(target, *prop);
    } else {
        // The name is not a published property, so the object is asked for its own stream data. It
        // answers by calling DefineProperty, which compares with FDefinedName.
        FDefinedName = last;
        FDefinedRead = false;
        target->DefineProperties(this);
        if (!FDefinedRead)
            ReadError("Property " + name + " does not exist", start);
        FDefinedRead = false;
    }
    FPath.SetProperty({});
}

void TReader::ReadPropValue(TPersistent* instance, const TPropInfo& prop)
{
    const size_t start = FPosition;
    const TTypeInfo& type = *prop.PropType;
    // Without a setter the property cannot take a value, so this is refused before the value is
    // read.
    if (!prop.Set)
        ReadError("Property " + prop.Name + " cannot be set", start);
    auto setOrdinal = [&](int32_t value) { Guarded(*this, start, [&] { SetOrdProp(instance, prop, value); }); };
    switch (type.Kind) {
    case tkInteger:
    case tkChar: {
        int32_t value = 0;
        // A character may be stored as a string of one character or as its number; the number is
        // read by the last branch.
        if (type.Kind == tkChar && (NextValue() == vaString || NextValue() == vaLString)) {
            const std::string text = ReadString();
            if (text.size() != 1)
                ReadError("Invalid property value: a single character expected", start);
            // Through uint8_t a byte of 200 stays 200; a signed char would make it -56 and fail
            // the range check.
            value = static_cast<uint8_t>(text[0]);
        } else if (type.IdentToInt && NextValue() == vaIdent) {
            // Named values are stored by name (clBtnFace, crDrag).
            const std::string ident = ReadIdent();
            if (!type.IdentToInt(ident, value))
                ReadError("Invalid property value: " + ident + " is no " + std::string(type.Name), start);
        } else {
            value = ReadInteger();
        }
        // Applies to named values and characters as well as numbers, so a setter is not given an
        // ordinal outside the type's range.
        if (value < type.MinValue || value > type.MaxValue)
            ReadError("Value " + std::to_string(value) + " out of range for " + std::string(type.Name), start);
        setOrdinal(value);
        break;
    }
    case tkEnumeration: {
        const std::string ident = ReadIdent();
        const int32_t value = GetEnumValue(type, ident);
        if (value < 0)
            ReadError("Invalid property value: " + ident + " is not a value of " + std::string(type.Name), start);
        setOrdinal(value);
        break;
    }
    case tkSet: {
        const TValueType value = ReadValue();
        // The tag is consumed here because ReadSetItems begins at the first item's name.
        if (value != vaSet)
            WrongValue(value, start, "a set");
        uint32_t mask = 0;
        for (const std::string& item : ReadSetItems()) {
            // A set type without an element type gives -1, so any item is refused. Ordinals from
            // 32 up are refused because the mask has 32 bits.
            const int32_t ordinal = type.CompType ? GetEnumValue(*type.CompType, item) : -1;
            if (ordinal < 0 || ordinal >= 32)
                ReadError("Invalid property value: " + item + " is not an element of " + std::string(type.Name), start);
            // Elements 0 and 2 give 1 | 4 = 5. An element listed twice changes nothing.
            mask |= uint32_t(1) << ordinal;
        }
        setOrdinal(static_cast<int32_t>(mask));
        break;
    }
    case tkString: {
        const std::string text = ReadString();
        // A MaxLength of 0 means that the type sets no limit.
        if (type.MaxLength != 0 && text.size() > type.MaxLength)
            ReadError("String longer than " + std::to_string(type.MaxLength) + " characters", start);
        Guarded(*this, start, [&] { SetStrProp(instance, prop, text); });
        break;
    }
    case tkClass: {
        // A reference to another component of the form, resolved once all are read.
        const TValueType value = NextValue();
        // ReadIdent would also accept the tags for True and False, so they are excluded first.
        if (value != vaIdent && value != vaNil)
            WrongValue(value, start, "a component name");
        const std::string name = ReadIdent();
        if (value == vaNil)
            Guarded(*this, start, [&] { SetObjectProp(instance, prop, nullptr); });
        else
            FFixups.push_back({instance, &prop, name, FPath.Describe(), start});
        break;
    }
    case tkMethod: {
        const TValueType value = NextValue();
        if (value != vaIdent && value != vaNil)
            WrongValue(value, start, "the name of a handler");
        const std::string name = ReadIdent();
        std::any handler;
        if (value == vaIdent) {
            // Handlers are looked up in the root's class, whichever component the event belongs
            // to. In a preview an unknown handler leaves the event empty instead of failing.
            handler = MethodAddress(FRoot, name);
            if (!handler.has_value() && !FPreview)
                ReadError("Handler " + name + " not found in " + FRoot->ClassName(), start);
        }
        Guarded(*this, start, [&] { SetMethodProp(instance, prop, handler); });
        break;
    }
    default: ReadError("Properties of type " + std::string(type.Name) + " cannot be read", start);
    }
}

void TReader::ResolveFixups()
{
    for (const Fixup& fixup : FFixups) {
        // The root is compared first, since a component may refer to the form itself and
        // FindComponent looks among the components the root owns.
        TComponent* target = SameText(FRoot->Name(), fixup.Name) ? FRoot : FRoot->FindComponent(fixup.Name);
        if (!target)
            throw EReadError("Component " + fixup.Name + " not found at byte " + std::to_string(fixup.Offset) +
                             " while reading " + fixup.Where);
        // Guarded would add the current path, which no longer points at this property, so the
        // message is built from the offset and place saved with the reference.
        try {
            SetObjectProp(fixup.Instance, *fixup.Prop, target);
        } catch (const Exception& e) {
            throw EReadError(e.Message() + " at byte " + std::to_string(fixup.Offset) + " while reading " +
                             fixup.Where);
        }
    }
    FFixups.clear();
}

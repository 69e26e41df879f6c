/*
 * Builds each class's property tables and answers lookups and value access through them. A
 * TClassInfo starts from copies of its parent's two lists, one of published properties and one
 * that also has the public ones, and merges its own declarations into them by case-insensitive
 * name. The property functions then go through an entry's accessors, passing values as TPropValue.
 * The lists point into the class that declared each property, so an ancestor's information must
 * outlive its descendants'.
 */
#include "platform/classes/TypInfo.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/FieldTable.h"
#include "platform/classes/MethodTable.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>

std::string GetEnumName(const TTypeInfo& type, int32_t value)
{
    // For Boolean, 1 gives "True", while -1 and 2 both give an empty name.
    if (value < 0 || size_t(value) >= type.EnumNames.size())
        return "";
    return std::string(type.EnumNames[size_t(value)]);
}

int32_t GetEnumValue(const TTypeInfo& type, std::string_view name)
{
    for (size_t i = 0; i < type.EnumNames.size(); ++i)
        if (SameText(type.EnumNames[i], name))
            return static_cast<int32_t>(i);
    return -1;
}

bool TPropInfo::IsStored(const TObject* instance) const
{
    // sdNever wins over any stored function. Comparing the value with the default is left to the
    // caller.
    if (Default.Kind == TStreamDefault::sdNever)
        return false;
    return !StoredFunc || StoredFunc(instance);
}

TClassInfo::TClassInfo(std::string className, std::string unitName, TClass parent, TObjectFactory factory,
                       std::vector<TPropInfo> ownProperties)
    : FClassName(std::move(className)), FUnitName(std::move(unitName)), FParent(parent), FFactory(factory),
      FOwnProperties(std::move(ownProperties))
{
    if (FParent) {
        FProperties = FParent->FProperties;
        FPublicProperties = FParent->FPublicProperties;
    }
    // A public property takes no place among the published ones, so that publishing it in a
    // descendant puts it where that class declares it.
    auto redeclare = [](std::vector<const TPropInfo*>& list, const TPropInfo& prop) {
        auto same = [&](const TPropInfo* p) { return SameText(p->Name, prop.Name); };
        auto it = std::find_if(list.begin(), list.end(), same);
        if (it != list.end())
            *it = &prop;
        else
            list.push_back(&prop);
    };
    // The lists keep pointers to the elements of FOwnProperties, so that vector must not change
    // afterwards. If the parent declares P public and Q published, and this class publishes P, the
    // published list becomes Q, P while the full list stays P, Q with the new P.
    for (const TPropInfo& prop : FOwnProperties) {
        if (prop.Visibility == mvPublished)
            redeclare(FProperties, prop);
        redeclare(FPublicProperties, prop);
    }
    FTypeInfo.Kind = tkClass;
    // The type information only views this object's own strings, which stay in place because a
    // TClassInfo cannot be copied.
    FTypeInfo.Name = FClassName;
    FTypeInfo.UnitName = FUnitName;
}

TClassInfo::~TClassInfo()
{
    UnRegisterClass(this);
    UnregisterMethods(this);
    UnregisterFields(this);
}

bool TClassInfo::InheritsFrom(TClass ancestor) const
{
    // A class counts as its own ancestor; a null ancestor gives false.
    for (TClass c = this; c; c = c->FParent)
        if (c == ancestor)
            return true;
    return false;
}

static const TPropInfo* Named(const std::vector<const TPropInfo*>& list, std::string_view name)
{
    for (const TPropInfo* prop : list)
        if (SameText(prop->Name, name))
            return prop;
    return nullptr;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const { return Named(FProperties, name); }

const TPropInfo* TClassInfo::FindPublicProperty(std::string_view name) const { return Named(FPublicProperties, name); }

const TPropInfo* TClassInfo::DefaultArrayProperty() const
{
    // Searched from the end, so a default array that a descendant adds is found before an
    // inherited one.
    for (auto it = FPublicProperties.rbegin(); it != FPublicProperties.rend(); ++it)
        if ((*it)->DefaultArray)
            return *it;
    return nullptr;
}

TObject* TClassInfo::CreateInstance(TComponent* owner) const
{
    if (!FFactory)
        throw EInvalidOperation("Cannot create an instance of the abstract class " + FClassName);
    return FFactory(owner);
}

const TPropInfo* GetPropInfo(TClass cls, std::string_view name) { return cls ? cls->FindProperty(name) : nullptr; }

const TPropInfo* GetPropInfo(const TObject* instance, std::string_view name)
{
    return instance ? GetPropInfo(instance->ClassType(), name) : nullptr;
}

const std::vector<const TPropInfo*>& GetPropList(TClass cls) { return cls->Properties(); }

namespace typinfo_detail {

void InvalidValue(const std::string& property) { throw EPropertyError("Invalid property value for " + property); }

void WrongClass(const std::string& property)
{
    throw EPropertyError("Property " + property + " does not belong to this object's class");
}

} // namespace typinfo_detail

static TPropValue ReadProp(const TObject* instance, const TPropInfo& prop)
{
    if (!prop.Get)
        throw EPropertyError("Property " + prop.Name + " cannot be read");
    return prop.Get(instance);
}

static void WriteProp(TObject* instance, const TPropInfo& prop, const TPropValue& value)
{
    if (!prop.Set)
        throw EPropertyError("Property " + prop.Name + " is read-only");
    // Setters built by Property and EventProperty check the value's kind themselves, through
    // FromValue.
    prop.Set(instance, value);
}

template <typename V>
static V Expect(const TPropValue& value, const TPropInfo& prop)
{
    // The value must hold exactly a V; an ordinal is not converted to text, nor text to an
    // ordinal.
    if (const V* v = std::get_if<V>(&value))
        return *v;
    typinfo_detail::InvalidValue(prop.Name);
}

int32_t GetOrdProp(const TObject* instance, const TPropInfo& prop)
{
    return Expect<int32_t>(ReadProp(instance, prop), prop);
}
void SetOrdProp(TObject* instance, const TPropInfo& prop, int32_t value) { WriteProp(instance, prop, value); }

std::string GetStrProp(const TObject* instance, const TPropInfo& prop)
{
    return Expect<std::string>(ReadProp(instance, prop), prop);
}
void SetStrProp(TObject* instance, const TPropInfo& prop, const std::string& value)
{
    WriteProp(instance, prop, value);
}

TObject* GetObjectProp(const TObject* instance, const TPropInfo& prop)
{
    return Expect<TObject*>(ReadProp(instance, prop), prop);
}
void SetObjectProp(TObject* instance, const TPropInfo& prop, TObject* value) { WriteProp(instance, prop, value); }

// For an EventProperty, an event with no handler still yields a filled any, holding an empty
// std::function; writing an empty any clears the event.
std::any GetMethodProp(const TObject* instance, const TPropInfo& prop)
{
    return Expect<std::any>(ReadProp(instance, prop), prop);
}
void SetMethodProp(TObject* instance, const TPropInfo& prop, const std::any& value)
{
    WriteProp(instance, prop, value);
}

TPropInfo PropertyOfType(std::string name, const TTypeInfo& type, TStreamDefault def)
{
    // Get and Set stay empty, so reading or writing such a property through the functions above
    // raises EPropertyError.
    return TPropInfo(std::move(name), type, def);
}

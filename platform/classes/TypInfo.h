// Run-time type information: a table per class (name, declaring unit, parent, published
// properties in declaration order with their types, accessors and stream defaults, and the
// public properties that are read and written but never streamed).
// Streaming, the ancestor page and formtool read the published ones; scripts read both.
#pragma once

#include "platform/classes/System.h"
#include "platform/rtl/Export.h"

#include <any>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class TComponent;

enum TTypeKind : uint8_t { tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod };
enum TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong };

// A type as published properties name it. Literal, so the tables of the platform's
// types are constants that exist before any static initialiser runs.
struct TTypeInfo {
    TTypeKind Kind = tkUnknown;
    std::string_view Name;
    // The unit that declares the type, which a unit naming the type must use; "System" for
    // the language's own types, which every unit has.
    std::string_view UnitName;
    TOrdType OrdType = otSLong;
    int32_t MinValue = 0; // ordinals and enumerations
    int32_t MaxValue = 0;
    std::span<const std::string_view> EnumNames = {}; // enumerations, by ordinal
    const TTypeInfo* CompType = nullptr;              // sets: the element type
    TClass (*ClassRef)() = nullptr;                   // classes; nullptr when not built here
    uint8_t MaxLength = 0;                            // short strings
    // Integer types with named values (colours, cursors): stored forms and scripts write the
    // name where a value has one, and read either.
    bool (*IntToIdent)(int32_t value, std::string& ident) = nullptr;
    bool (*IdentToInt)(std::string_view ident, int32_t& value) = nullptr;
};

inline constexpr std::string_view BooleanNames[] = {"False", "True"};

inline constexpr TTypeInfo IntegerTypeInfo{tkInteger, "Integer", "System", otSWord, -32768, 32767};
inline constexpr TTypeInfo SmallintTypeInfo{tkInteger, "Smallint", "System", otSWord, -32768, 32767};
inline constexpr TTypeInfo WordTypeInfo{tkInteger, "Word", "System", otUWord, 0, 65535};
inline constexpr TTypeInfo ByteTypeInfo{tkInteger, "Byte", "System", otUByte, 0, 255};
inline constexpr TTypeInfo LongintTypeInfo{tkInteger, "Longint", "System", otSLong, INT32_MIN, INT32_MAX};
inline constexpr TTypeInfo CharTypeInfo{tkChar, "Char", "System", otUByte, 0, 255};
inline constexpr TTypeInfo BooleanTypeInfo{tkEnumeration, "Boolean", "System", otUByte, 0, 1, BooleanNames};
inline constexpr TTypeInfo StringTypeInfo{tkString, "String", "System", otSLong, 0, 0, {}, nullptr, nullptr, 255};
inline constexpr TTypeInfo TCaptionTypeInfo{tkString, "TCaption", "Controls", otSLong, 0, 0, {}, nullptr, nullptr, 255};
inline constexpr TTypeInfo TComponentNameTypeInfo{tkString, "TComponentName", "Classes", otSLong, 0, 0,
                                                  {},       nullptr,          nullptr,   63};
inline constexpr TTypeInfo TNotifyEventTypeInfo{tkMethod, "TNotifyEvent", "Classes"};

// The name of an enumeration's value, "" when out of range.
TAMRIX_PLATFORM_EXPORT std::string GetEnumName(const TTypeInfo& type, int32_t value);
// The ordinal of the named value (case-insensitive), -1 when the type has none.
TAMRIX_PLATFORM_EXPORT int32_t GetEnumValue(const TTypeInfo& type, std::string_view name);

// A property's value as accessors pass it: ordinal (integers, enumerations, sets as
// their mask, Boolean), string, object, or method (the event's std::function in an any).
using TPropValue = std::variant<int32_t, std::string, TObject*, std::any>;

// What the stream writer needs: a property is written when it is stored and differs
// from its default. sdNone declares no default, sdNever is never written.
struct TStreamDefault {
    enum TKind : uint8_t { sdNone, sdValue, sdNever } Kind = sdNone;
    int32_t Value = 0;
};
constexpr TStreamDefault DefaultValue(int32_t value) { return {TStreamDefault::sdValue, value}; }
inline constexpr TStreamDefault NoDefault{};
inline constexpr TStreamDefault NeverStored{TStreamDefault::sdNever, 0};

// A published property is streamed and listed; a public one is reached by name only (by
// scripts), never written to or read from a stored form.
enum TMemberVisibility : uint8_t { mvPublic, mvPublished };

struct TAMRIX_PLATFORM_EXPORT TPropInfo {
    std::string Name;
    const TTypeInfo* PropType = nullptr;
    TStreamDefault Default;
    TMemberVisibility Visibility = mvPublished;
    // Empty when the property's accessor is not available (its type not built here).
    std::function<TPropValue(const TObject*)> Get;
    std::function<void(TObject*, const TPropValue&)> Set;
    // A "stored" function of the class; none means stored unless sdNever.
    std::function<bool(const TObject*)> StoredFunc;

    // An array property (Selected[Index], Cells[Col, Row]) is public, and read and written
    // with one index for each of IndexCounts: an index runs from 0 to below its count.
    std::vector<std::function<int32_t(const TObject*)>> IndexCounts;
    std::function<TPropValue(const TObject*, std::span<const int32_t>)> GetItem;
    std::function<void(TObject*, std::span<const int32_t>, const TPropValue&)> SetItem; // empty when read-only
    // The class's default array property: an object property indexed directly reaches it
    // (Items[2] is Items.Strings[2]).
    bool DefaultArray = false;

    TPropInfo() = default;
    TPropInfo(std::string name, const TTypeInfo& type, TStreamDefault def)
        : Name(std::move(name)), PropType(&type), Default(def)
    {
    }

    bool IsStored(const TObject* instance) const;
    bool IsArray() const { return !IndexCounts.empty(); }
};

using TObjectFactory = TObject* (*)(TComponent* owner);

// A class's type information. Each class builds one on first use and keeps it for the
// life of the program (or of the module that holds the class).
class TAMRIX_PLATFORM_EXPORT TClassInfo {
public:
    TClassInfo(std::string className, std::string unitName, TClass parent, TObjectFactory factory,
               std::vector<TPropInfo> ownProperties);
    // A class's information lives in the module that defines the class; when that module
    // is unloaded, the class leaves the class registry and its handler table goes.
    ~TClassInfo();
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    const std::string& ClassName() const { return FClassName; }
    const std::string& UnitName() const { return FUnitName; }
    TClass ClassParent() const { return FParent; }
    bool InheritsFrom(TClass ancestor) const;
    const TTypeInfo& TypeInfo() const { return FTypeInfo; }

    // The published properties, inherited ones included: an ancestor's before a
    // descendant's, each group in declaration order; a redeclared property appears once,
    // in its ancestor's place, with the redeclaration.
    const std::vector<const TPropInfo*>& Properties() const { return FProperties; }
    // Case-insensitive; nullptr when the class publishes no such property.
    const TPropInfo* FindProperty(std::string_view name) const;
    // The properties public and published alike, an ancestor's first; a redeclared one
    // appears once, as redeclared. Case-insensitive; nullptr when there is none.
    const TPropInfo* FindPublicProperty(std::string_view name) const;
    // The default array property, nullptr when the class has none.
    const TPropInfo* DefaultArrayProperty() const;

    bool CanCreate() const { return FFactory != nullptr; }
    // A new instance (owned by owner when the class is a component). EInvalidOperation
    // when the class cannot be instantiated.
    TObject* CreateInstance(TComponent* owner = nullptr) const;

private:
    std::string FClassName;
    std::string FUnitName;
    TClass FParent;
    TObjectFactory FFactory;
    std::vector<TPropInfo> FOwnProperties;
    std::vector<const TPropInfo*> FProperties;
    std::vector<const TPropInfo*> FPublicProperties;
    TTypeInfo FTypeInfo;
};

// The class library's lookups, by class reference or by an instance's class.
TAMRIX_PLATFORM_EXPORT const TPropInfo* GetPropInfo(TClass cls, std::string_view name);
TAMRIX_PLATFORM_EXPORT const TPropInfo* GetPropInfo(const TObject* instance, std::string_view name);
TAMRIX_PLATFORM_EXPORT const std::vector<const TPropInfo*>& GetPropList(TClass cls);

// Accessors through the tables. EPropertyError when the property has no accessor or the
// value does not fit the property's kind.
TAMRIX_PLATFORM_EXPORT int32_t GetOrdProp(const TObject* instance, const TPropInfo& prop);
TAMRIX_PLATFORM_EXPORT void SetOrdProp(TObject* instance, const TPropInfo& prop, int32_t value);
TAMRIX_PLATFORM_EXPORT std::string GetStrProp(const TObject* instance, const TPropInfo& prop);
TAMRIX_PLATFORM_EXPORT void SetStrProp(TObject* instance, const TPropInfo& prop, const std::string& value);
TAMRIX_PLATFORM_EXPORT TObject* GetObjectProp(const TObject* instance, const TPropInfo& prop);
TAMRIX_PLATFORM_EXPORT void SetObjectProp(TObject* instance, const TPropInfo& prop, TObject* value);
TAMRIX_PLATFORM_EXPORT std::any GetMethodProp(const TObject* instance, const TPropInfo& prop);
TAMRIX_PLATFORM_EXPORT void SetMethodProp(TObject* instance, const TPropInfo& prop, const std::any& value);

// Building the tables -------------------------------------------------------------

namespace typinfo_detail {

template <typename T>
struct IsSet : std::false_type {
};
template <typename E>
struct IsSet<TSet<E>> : std::true_type {
};
template <typename T>
struct IsFunction : std::false_type {
};
template <typename F>
struct IsFunction<std::function<F>> : std::true_type {
};

[[noreturn]] TAMRIX_PLATFORM_EXPORT void InvalidValue(const std::string& property);
[[noreturn]] TAMRIX_PLATFORM_EXPORT void WrongClass(const std::string& property);

template <typename V>
TPropValue ToValue(const V& v)
{
    if constexpr (IsSet<V>::value)
        return static_cast<int32_t>(v.Mask());
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
        return static_cast<int32_t>(v);
    else if constexpr (std::is_convertible_v<V, std::string>)
        return std::string(v);
    else if constexpr (std::is_pointer_v<V>)
        return static_cast<TObject*>(const_cast<std::remove_const_t<std::remove_pointer_t<V>>*>(v));
    else if constexpr (IsFunction<V>::value)
        return std::any(v);
    else
        static_assert(!sizeof(V), "a published property needs an ordinal, string, object or event type");
}

template <typename V>
V FromValue(const TPropValue& value, const std::string& property)
{
    if constexpr (IsSet<V>::value || std::is_integral_v<V> || std::is_enum_v<V>) {
        const int32_t* ordinal = std::get_if<int32_t>(&value);
        if (!ordinal)
            InvalidValue(property);
        if constexpr (IsSet<V>::value)
            return V::FromMask(static_cast<uint32_t>(*ordinal));
        else if constexpr (std::is_same_v<V, bool>)
            return *ordinal != 0;
        else
            return static_cast<V>(*ordinal);
    } else if constexpr (std::is_same_v<V, std::string>) {
        const std::string* text = std::get_if<std::string>(&value);
        if (!text)
            InvalidValue(property);
        return *text;
    } else if constexpr (std::is_pointer_v<V>) {
        TObject* const* object = std::get_if<TObject*>(&value);
        if (!object)
            InvalidValue(property);
        if (!*object)
            return nullptr;
        auto* typed = dynamic_cast<V>(*object);
        if (!typed)
            InvalidValue(property);
        return typed;
    } else if constexpr (IsFunction<V>::value) {
        const std::any* method = std::get_if<std::any>(&value);
        if (!method)
            InvalidValue(property);
        if (!method->has_value())
            return V();
        const V* handler = std::any_cast<V>(method);
        if (!handler)
            InvalidValue(property);
        return *handler;
    } else {
        static_assert(!sizeof(V), "a published property needs an ordinal, string, object or event type");
    }
}

template <typename C, typename R>
std::function<TPropValue(const TObject*)> Getter(R (C::*getter)() const, const std::string& name)
{
    return [getter, name](const TObject* instance) -> TPropValue {
        auto* object = dynamic_cast<const C*>(instance);
        if (!object)
            WrongClass(name);
        return ToValue<std::remove_cvref_t<R>>((object->*getter)());
    };
}

template <typename C, typename A>
std::function<void(TObject*, const TPropValue&)> Setter(void (C::*setter)(A), const std::string& name)
{
    return [setter, name](TObject* instance, const TPropValue& value) {
        auto* object = dynamic_cast<C*>(instance);
        if (!object)
            WrongClass(name);
        (object->*setter)(FromValue<std::remove_cvref_t<A>>(value, name));
    };
}

} // namespace typinfo_detail

// A published property read and written through member functions (of the class or an ancestor).
template <typename CG, typename R, typename CS, typename A>
TPropInfo Property(std::string name, const TTypeInfo& type, R (CG::*getter)() const, void (CS::*setter)(A),
                   TStreamDefault def = NoDefault)
{
    TPropInfo info(std::move(name), type, def);
    info.Get = typinfo_detail::Getter(getter, info.Name);
    info.Set = typinfo_detail::Setter(setter, info.Name);
    return info;
}

// A read-only published property (an object property whose contents are streamed).
template <typename CG, typename R>
TPropInfo Property(std::string name, const TTypeInfo& type, R (CG::*getter)() const, TStreamDefault def = NoDefault)
{
    TPropInfo info(std::move(name), type, def);
    info.Get = typinfo_detail::Getter(getter, info.Name);
    return info;
}

// An event property over a public std::function member (OnClick).
template <typename C, typename F>
TPropInfo EventProperty(std::string name, const TTypeInfo& type, F C::*event)
{
    TPropInfo info(std::move(name), type, NoDefault);
    std::string propName = info.Name;
    info.Get = [event, propName](const TObject* instance) -> TPropValue {
        auto* object = dynamic_cast<const C*>(instance);
        if (!object)
            typinfo_detail::WrongClass(propName);
        return std::any(object->*event);
    };
    info.Set = [event, propName](TObject* instance, const TPropValue& value) {
        auto* object = dynamic_cast<C*>(instance);
        if (!object)
            typinfo_detail::WrongClass(propName);
        object->*event = typinfo_detail::FromValue<F>(value, propName);
    };
    return info;
}

// The property, public rather than published: reached by name, never streamed.
inline TPropInfo Public(TPropInfo info)
{
    info.Visibility = mvPublic;
    return info;
}

// A public array property of class C with N indexes, each with its count.
template <typename C, typename V, size_t N>
TPropInfo ArrayProperty(std::string name, const TTypeInfo& type,
                        std::function<V(const C&, const std::array<int32_t, N>&)> get,
                        std::function<void(C&, const std::array<int32_t, N>&, V)> set,
                        std::array<std::function<int32_t(const C&)>, N> counts)
{
    TPropInfo info = Public(TPropInfo(std::move(name), type, NoDefault));
    std::string propName = info.Name;
    auto object = [propName]<typename T>(T* instance) {
        auto* typed = dynamic_cast<std::conditional_t<std::is_const_v<T>, const C*, C*>>(instance);
        if (!typed)
            typinfo_detail::WrongClass(propName);
        return typed;
    };
    auto indexes = [propName](std::span<const int32_t> given) {
        if (given.size() != N)
            typinfo_detail::InvalidValue(propName);
        std::array<int32_t, N> at{};
        std::copy(given.begin(), given.end(), at.begin());
        return at;
    };
    for (auto& count : counts)
        info.IndexCounts.push_back([count, object](const TObject* instance) { return count(*object(instance)); });
    info.GetItem = [get, object, indexes](const TObject* instance, std::span<const int32_t> at) {
        return typinfo_detail::ToValue<V>(get(*object(instance), indexes(at)));
    };
    if (set)
        info.SetItem = [set, object, indexes, propName](TObject* instance, std::span<const int32_t> at,
                                                        const TPropValue& value) {
            set(*object(instance), indexes(at), typinfo_detail::FromValue<V>(value, propName));
        };
    return info;
}

// The array property, made its class's default.
inline TPropInfo DefaultArray(TPropInfo info)
{
    info.DefaultArray = true;
    return info;
}

// The property, written only when the class's stored function says so.
template <typename C>
TPropInfo StoredWhen(TPropInfo info, bool (C::*stored)() const)
{
    info.StoredFunc = [stored](const TObject* instance) {
        auto* object = dynamic_cast<const C*>(instance);
        return object && (object->*stored)();
    };
    return info;
}

// A published property of which only the name and type are known here.
TAMRIX_PLATFORM_EXPORT TPropInfo PropertyOfType(std::string name, const TTypeInfo& type,
                                                TStreamDefault def = NoDefault);

// The factory for a class: components get their owner; abstract classes get none.
template <typename T>
constexpr TObjectFactory FactoryOf()
{
    if constexpr (std::is_abstract_v<T>)
        return nullptr;
    else if constexpr (std::is_constructible_v<T, TComponent*>)
        return [](TComponent* owner) -> TObject* { return new T(owner); };
    else if constexpr (std::is_default_constructible_v<T>)
        return [](TComponent*) -> TObject* { return new T(); };
    else
        return nullptr;
}

// The handler methods of a form class by name: what a stored form's event properties
// (OnClick = NextClick) are bound through when it is read, and named by when it is written.
#pragma once

#include "platform/classes/System.h"
#include "platform/rtl/Export.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The callable that an event property holds once bound from a stored form: the handler
// and the instance it runs on, by which the writer finds the handler's name again.
template <typename C, typename... Args>
struct TBoundMethod {
    C* Data;
    void (C::*Code)(Args...);
    void operator()(Args... args) const { (Data->*Code)(std::forward<Args>(args)...); }
};

struct TMethodEntry {
    std::string Name;
    // The handler bound to an instance of the class, as the event's std::function in an any.
    std::function<std::any(TObject* instance)> Bind;
    // The handler's name when value holds this handler bound to instance.
    std::function<bool(const std::any& value, const TObject* instance)> Holds;
};

// An entry for a handler `void Handler(Args...)` of class C; the event property it is
// assigned to must be a std::function<void(Args...)>.
template <typename C, typename... Args>
TMethodEntry Method(std::string name, void (C::*handler)(Args...))
{
    using Event = std::function<void(Args...)>;
    using Bound = TBoundMethod<C, Args...>;
    TMethodEntry entry;
    entry.Name = name;
    entry.Bind = [handler](TObject* instance) -> std::any {
        auto* object = dynamic_cast<C*>(instance);
        if (!object)
            return {};
        return Event(Bound{object, handler});
    };
    entry.Holds = [handler](const std::any& value, const TObject* instance) {
        const Event* event = std::any_cast<Event>(&value);
        const Bound* bound = event ? event->template target<Bound>() : nullptr;
        return bound && bound->Code == handler && bound->Data == instance;
    };
    return entry;
}

// Registers the handler methods that cls publishes; a class's table adds to its ancestors'.
TAMRIX_PLATFORM_EXPORT void RegisterMethods(TClass cls, std::vector<TMethodEntry> methods);
// Drops cls's table: its handlers' code goes with the module that defines the class.
void UnregisterMethods(TClass cls);

// The handler of that name (case-insensitive) of the instance's class or an ancestor,
// bound to instance; an empty any when there is none.
std::any MethodAddress(TObject* instance, std::string_view name);
// The name of the handler of instance's class that value holds bound to instance;
// nothing when value is not such a handler.
std::optional<std::string> MethodName(const TObject* instance, const std::any& value);

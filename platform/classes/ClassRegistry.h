// The class registry: class names to classes, for stored forms and for any module.
// One registry serves every module; a module unregisters its classes before it unloads.
#pragma once

#include "platform/classes/System.h"
#include "platform/rtl/Export.h"

#include <initializer_list>
#include <span>
#include <string_view>

// Registers the class and its ancestors up to TPersistent. Registering a class again does
// nothing; EFilerError when another class of that name is registered.
TAMRIX_PLATFORM_EXPORT void RegisterClass(TClass cls);
TAMRIX_PLATFORM_EXPORT void RegisterClasses(std::initializer_list<TClass> classes);
// A class known by its name until it is first asked for, and the function that builds its table.
struct TWaitingClass {
    const char* Name;
    TClass (*Table)();
};
// Registers each class (with its ancestors) when a class of its name is first looked up or
// registered, so that a program builds the tables of only the classes it asks for. Every
// ancestor of a waiting class, up to TPersistent, is registered or waiting itself, so that
// looking up an ancestor's name finds it.
TAMRIX_PLATFORM_EXPORT void RegisterClassesWhenAsked(std::span<const TWaitingClass> classes);
TAMRIX_PLATFORM_EXPORT void UnRegisterClass(TClass cls);
// Takes the classes given to RegisterClassesWhenAsked out again, those built and those still
// waiting (a module that unloads), without building any.
TAMRIX_PLATFORM_EXPORT void UnRegisterClassesWhenAsked(std::span<const TWaitingClass> classes);
// nullptr when no class of that name is registered (names compare without regard to case).
TAMRIX_PLATFORM_EXPORT TClass GetClass(std::string_view className);
// EClassNotFound when no class of that name is registered.
TAMRIX_PLATFORM_EXPORT TClass FindClass(std::string_view className);

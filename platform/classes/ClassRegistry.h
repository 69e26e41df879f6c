// The class registry: class names to classes, for stored forms and for any module.
// One registry serves every module; a module unregisters its classes before it unloads.
#pragma once

#include "platform/classes/System.h"
#include "platform/rtl/Export.h"

#include <initializer_list>
#include <string_view>

// Registers the class and its ancestors up to TPersistent. Registering a class again does
// nothing; EFilerError when another class of that name is registered.
TAMRIX_PLATFORM_EXPORT void RegisterClass(TClass cls);
TAMRIX_PLATFORM_EXPORT void RegisterClasses(std::initializer_list<TClass> classes);
// Registers the classes when a class is first looked up or registered, so that a program that
// never asks does not build their tables.
TAMRIX_PLATFORM_EXPORT void RegisterClassesWhenAsked(std::initializer_list<TClass (*)()> classes);
TAMRIX_PLATFORM_EXPORT void UnRegisterClass(TClass cls);
// nullptr when no class of that name is registered (names compare without regard to case).
TAMRIX_PLATFORM_EXPORT TClass GetClass(std::string_view className);
// EClassNotFound when no class of that name is registered.
TAMRIX_PLATFORM_EXPORT TClass FindClass(std::string_view className);

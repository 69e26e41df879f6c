// What each module (program or shared library) keeps for itself: its instance handle
// with its bundled resources, and its exit-procedure chain. This part of the platform is
// a static library linked into every module, and its names are hidden, so each module
// has its own copies while the classes themselves are shared.
#pragma once

#include "platform/classes/ClassRegistry.h"
#include "platform/win/Resources.h"

#include <initializer_list>

#define TAMRIX_MODULE_LOCAL __attribute__((visibility("hidden")))

// This module's instance: the handle that TResourceStream and resource loading take.
extern TAMRIX_MODULE_LOCAL const HINSTANCE HInstance;

// The exit-procedure chain. When the module is unloaded (or the program ends), the
// current ExitProc is taken, ExitProc is set to nullptr and the procedure is called,
// until ExitProc stays nullptr; this happens once. A unit installs its procedure by
// saving the current ExitProc and putting its own in its place, and its procedure puts
// the saved one back, so the newest runs first and hands on to the one before.
using TExitProc = void (*)();
extern TAMRIX_MODULE_LOCAL TExitProc ExitProc;

// The module's main block, when it defines one: run once at load, after every unit of the
// module has initialised itself and the module's Application exists. It catches its own
// failures: an exception escaping it would end the process that loads the module.
extern TAMRIX_MODULE_LOCAL void LibraryMain() __attribute__((weak));

// Registers classes of this module with the class registry, and takes them out again
// through the module's exit chain when it unloads: the exit procedure is installed at the
// first call, so the module's main block (or a unit's start-up) decides when, not the order
// in which static constructors happen to run. Each class's table is built when its name is
// first asked for (RegisterClassesWhenAsked). Registering a class again does nothing; a
// class whose name another module registered first is left out, and that one serves.
TAMRIX_MODULE_LOCAL void RegisterModuleClasses(std::initializer_list<TWaitingClass> classes);

class TApplication;
// This module's application object: its title, the window its forms are owned by and its
// message loop. It exists from the module's start until after its exit procedures ran.
extern TAMRIX_MODULE_LOCAL TApplication* const Application;

class TIToolServices;
// This module's one reference to the host's services object, when the module is an expert
// library: null until the host's first accepted call of the entry point sets it, then kept
// (never released) until the module is unloaded. Every host call is skipped while it is null.
extern TAMRIX_MODULE_LOCAL TIToolServices* HostServices;

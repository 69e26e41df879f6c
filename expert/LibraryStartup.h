// What the library does when it is loaded and unloaded.
#pragma once

#include "platform/module/Module.h"

// Runs at unload through the module's exit chain: the registry (with every object other
// modules added) freed, then the server form destroyed, then the exit procedure that was
// current before put back.
void LibraryExit();

// True when the start-up at load failed; the entry point then registers nothing.
bool LibraryStartupFailed();

// Called at the end of the library's main block when the module defines it: a module that
// holds the expert (the tests' probe) looks at the library as its host first meets it.
extern TAMRIX_MODULE_LOCAL void LibraryStarted() __attribute__((weak));

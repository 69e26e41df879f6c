// What the library does when it is loaded and unloaded.
#pragma once

// Runs at unload through the module's exit chain: the registry (with every object other
// modules added) freed, then the server form destroyed, then the exit procedure that was
// current before put back.
void LibraryExit();

// True when the start-up at load failed; the entry point then registers nothing.
bool LibraryStartupFailed();

#include "platform/module/Module.h"

#include "platform/controls/Forms.h"

#include <cstdio>
#include <exception>

namespace {

constinit TModuleInstance ModuleInstance;

void RunExitProcs()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    while (TExitProc proc = ExitProc) {
        ExitProc = nullptr;
        // An exit procedure that fails must not stop the ones before it from running,
        // nor end the process from inside the unload.
        try {
            proc();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "exit procedure failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "exit procedure failed\n");
        }
    }
}

// Destroyed when the module is unloaded (or the program ends), while the shared platform
// library is still there, so exit procedures can use every class. This archive member
// links after the module's own objects, so the finalizer is constructed after their
// statics and destroyed before them: exit procedures still see the module's globals.
TApplication ModuleApplication(nullptr, &ModuleInstance);

struct TModuleFinalizer {
    // Constructed after the module's own statics, so the module's main block runs once every
    // unit it holds has initialised itself.
    TModuleFinalizer()
    {
        if (LibraryMain)
            LibraryMain();
    }
    ~TModuleFinalizer() { RunExitProcs(); }
} Finalizer;

} // namespace

constinit TExitProc ExitProc = nullptr;
constinit TIToolServices* HostServices = nullptr;
const HINSTANCE HInstance = &ModuleInstance;
TApplication* const Application = &ModuleApplication;

#include "expert/LibraryStartup.h"

#include "expert/Frmdll.h"
#include "platform/controls/Forms.h"
#include "platform/module/Module.h"
#include "registry/AncestorRegistry.h"

#include <cstdio>
#include <exception>

namespace {

TExitProc SaveExit = nullptr;
bool StartupFailed = false;

} // namespace

bool LibraryStartupFailed() { return StartupFailed; }

void LibraryExit()
{
    FreeAncestorRegistry();
    delete FrmContainer;
    FrmContainer = nullptr;
    ExitProc = SaveExit;
}

// The library's main block: the units it holds (the platform, the elastic panel, the wizard)
// have initialised themselves by now.
void LibraryMain()
{
    SaveExit = ExitProc;
    ExitProc = LibraryExit;
    try {
        ResetAncestorRegistry();
        // The server form, their owner in principle, does not exist yet: they have none.
        BuildAncestorRegistry();
        Application->SetTitle("Tamrix ToolKit");
        FrmContainer = Application->CreateForm<TFrmContainer>();
        FrmContainer->Hide();
    } catch (const std::exception& e) {
        // A host must not go down with a library that cannot start: the library stays
        // loaded but registers no expert.
        StartupFailed = true;
        std::fprintf(stderr, "Tamrix ToolKit: the library could not start: %s\n", e.what());
    }
}

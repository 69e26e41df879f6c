#include "expert/LibraryStartup.h"

#include "expert/Frmdll.h"
#include "platform/controls/Forms.h"
#include "platform/module/Module.h"
#include "registry/AncestorRegistry.h"
#include "wizard/TamrixDlg.h"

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

// The library's main block. The units it holds are started here, in the order they depend
// on each other, rather than by static constructors whose order the link decides: their
// classes are registered before anything else runs and, their exit procedures being
// installed first, taken out only after LibraryExit.
void LibraryMain()
{
    try {
        RegisterWizardClasses();
        RegisterModuleClasses({{"TFrmContainer", &TFrmContainer::StaticClassType}});
        SaveExit = ExitProc;
        ExitProc = LibraryExit;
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
    if (LibraryStarted)
        LibraryStarted();
}

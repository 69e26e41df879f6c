// The probe: a module holding the same expert as the library, with an exit procedure of its
// own installed before the library's start-up runs, and a few exports that show the
// library's globals to the tests.
#include "elastic/CustBtn.h"
#include "elastic/KorElastic.h"
#include "expert/Frmdll.h"
#include "expert/LibraryStartup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/Forms.h"
#include "platform/module/Module.h"
#include "wizard/Newprop.h"
#include "wizard/TamrixDlg.h"

#include <string>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void (*Record)(const char*) = nullptr;
TExitProc SavedExit = nullptr;

void ProbeExit()
{
    if (Record)
        Record(FrmContainer ? "probe exit, server form there" : "probe exit, server form gone");
    ExitProc = SavedExit;
}

// This file links before the per-module part, so it initialises before the library's main
// block: its exit procedure is the one the library finds current.
struct TInstallProbeExit {
    TInstallProbeExit()
    {
        SavedExit = ExitProc;
        ExitProc = ProbeExit;
    }
} InstallProbeExit;

// The names of the module's own classes that the class registry holds, in a fixed order.
std::string RegisteredClasses()
{
    std::string names;
    for (TClass cls : {TKorElastic::StaticClassType(), TCustBtn::StaticClassType(), TTamrixDlg::StaticClassType(),
                       TNewProperty::StaticClassType(), TFrmContainer::StaticClassType()})
        if (GetClass(cls->ClassName()) == cls)
            names += (names.empty() ? "" : " ") + cls->ClassName();
    return names;
}

std::string ClassesAtStart = "the library's main block did not run";

} // namespace

// The library's main block ends here.
void LibraryStarted() { ClassesAtStart = RegisteredClasses(); }

PROBE_EXPORT const char* ProbeClassesAtStart() { return ClassesAtStart.c_str(); }
// The registered classes now: asked while the library's exit procedure runs.
PROBE_EXPORT const char* ProbeRegisteredClasses()
{
    static std::string names;
    names = RegisteredClasses();
    return names.c_str();
}
PROBE_EXPORT void ProbeSetRecorder(void (*record)(const char*)) { Record = record; }
PROBE_EXPORT TFrmContainer* ProbeServerForm() { return FrmContainer; }
PROBE_EXPORT TComponent* ProbeApplication() { return Application; }
PROBE_EXPORT const char* ProbeApplicationTitle() { return Application->Title().c_str(); }
PROBE_EXPORT HWND ProbeApplicationHandle() { return Application->Handle(); }

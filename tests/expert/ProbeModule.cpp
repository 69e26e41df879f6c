// The probe: a module holding the same expert as the library, with an exit procedure of its
// own installed before the library's start-up runs, and a few exports that show the
// library's globals to the tests.
#include "expert/Frmdll.h"
#include "platform/controls/Forms.h"
#include "platform/module/Module.h"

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

} // namespace

PROBE_EXPORT void ProbeSetRecorder(void (*record)(const char*)) { Record = record; }
PROBE_EXPORT TFrmContainer* ProbeServerForm() { return FrmContainer; }
PROBE_EXPORT TComponent* ProbeApplication() { return Application; }
PROBE_EXPORT const char* ProbeApplicationTitle() { return Application->Title().c_str(); }
PROBE_EXPORT HWND ProbeApplicationHandle() { return Application->Handle(); }

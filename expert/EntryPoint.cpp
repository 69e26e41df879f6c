// The library's exported entry points, by which the host reaches it.
#include "expert/Experts.h"
#include "expert/LibraryStartup.h"
#include "platform/controls/Forms.h"
#include "platform/module/Module.h"
#include "platform/rtl/SysUtils.h"

#define TAMRIX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The library's clean-up runs in its exit procedure, at unload; nothing is left to do when
// the host asks it to terminate.
void LibraryTerminate() {}

} // namespace

TAMRIX_EXPORT bool INITEXPERT0012(TIToolServices* services, TExpertRegisterProc registerExpert,
                                  TExpertTerminateProc* terminateHook)
{
    if (HostServices || LibraryStartupFailed())
        return false;
    HostServices = services;
    if (HostServices)
        Application->SetHandle(HostServices->MainWindowHandle());
    if (terminateHook)
        *terminateHook = LibraryTerminate;
    if (registerExpert) {
        registerExpert(new TTamrix);
        registerExpert(new TTamrixOnHelpMenu);
    }
    return true;
}

TAMRIX_EXPORT void __VCLFAULTHANDLER(uint16_t faultNumber, uint16_t faultSegment, uint16_t faultOffset)
{
    HandleProcessorFault(faultNumber, faultSegment, faultOffset);
}

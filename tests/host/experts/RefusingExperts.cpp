// A test expert library that registers an expert and then answers false: the host must
// release the expert and let the library go again.
#include "TestExpert.h"

namespace {

constexpr const char* Library = "refusing";

} // namespace

EXPERT_ENTRY bool INITEXPERT0012(TIToolServices* services, TExpertRegisterProc registerProc,
                                 TExpertTerminateProc* terminate)
{
    InstallExitLog(Library);
    *terminate = [] { Log(Library, "terminated"); };
    registerProc(new TTestExpert(Library, {"Refused", "", esStandard, esEnabled, "&Refused...", false, {}}));
    return false;
}

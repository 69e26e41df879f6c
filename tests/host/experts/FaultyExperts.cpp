// A test expert library whose experts fail in Execute: with an exception of the class
// library, a standard one, and one of no known kind.
#include "TestExpert.h"

#include "platform/rtl/SysUtils.h"

#include <stdexcept>

namespace {

constexpr const char* Library = "faulty";

} // namespace

EXPERT_ENTRY bool INITEXPERT0012(TIToolServices* services, TExpertRegisterProc registerProc,
                                 TExpertTerminateProc* terminate)
{
    HostServices = services;
    InstallExitLog(Library);
    const TExpertAnswers experts[] = {
        {"Faulty", "", esStandard, esEnabled, "&Faulty...", false,
         [] { throw EInvalidOperation("Execute failed on purpose"); }},
        {"Faulty Standard", "", esStandard, esEnabled, "Faulty &Standard...", false,
         [] { throw std::runtime_error("a standard failure"); }},
        {"Faulty Unknown", "", esForm, esEnabled, "", false, [] { throw 42; }},
    };
    for (const TExpertAnswers& answers : experts)
        registerProc(new TTestExpert(Library, answers));
    return true;
}

#include "host/ExpertCall.h"

#include "platform/automation/ScriptError.h"
#include "platform/rtl/SysUtils.h"

#include <exception>

bool CallExpert(const std::string& who, const TReport& report, const std::function<void()>& call)
{
    std::string problem;
    try {
        call();
        return true;
    } catch (const EInputExhausted&) {
        throw;
    } catch (const EScriptError&) {
        throw;
    } catch (const std::exception& e) {
        problem = e.what();
    } catch (...) {
        problem = "an exception of an unknown kind";
    }
    // Reported once the handler is left: the report's message box runs a loop of its own.
    report(who + " failed: " + problem);
    return false;
}

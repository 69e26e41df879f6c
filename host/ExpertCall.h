// The boundary of every call the IDE makes into an expert library: an exception that escapes
// the expert stops there, whatever its type, is reported, and the IDE goes on; a fault signal
// inside the call leaves one line saying where before the process ends.
#pragma once

#include <functional>
#include <string>

// How the IDE tells a person what went wrong: a message box over its windows (and, when it
// runs headless, standard error too).
using TReport = std::function<void(const std::string& text)>;

// Where a call goes: the library (as the settings name it) and what of it is called
// ("Execute of the expert \"Tamrix\""), for the line a crash inside it leaves.
struct TExpertCall {
    std::string Library;
    std::string Operation;
    // Made to let the library go (releasing its experts, terminating it), which happens when
    // input has ended too: whatever the call raises is only reported.
    bool Closing = false;
};

// Runs call; an exception of any type escaping it is reported as "<who> failed: <its
// message>". Answers whether call completed. Only the window system says that input has
// ended (a script over while the expert's dialog waits): then, unless the IDE is closing, the
// IDE's own end-of-input signal goes on instead of a report.
bool CallExpert(const TExpertCall& where, const std::string& who, const TReport& report,
                const std::function<void()>& call);

// Marks the code that runs inside a library for as long as it lives (loading and unloading
// it, which run its constructors and exit procedures): a crash there names it.
class TInsideExpert {
public:
    explicit TInsideExpert(const TExpertCall& where);
    ~TInsideExpert();
    TInsideExpert(const TInsideExpert&) = delete;
    TInsideExpert& operator=(const TInsideExpert&) = delete;

private:
    std::string FLine;
};

// The status the program ends with when an expert crashed.
inline constexpr int ExpertCrashStatus = 3;

// From now on a fault signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE) inside a call into an expert
// writes "<program>: the expert library L crashed in C (SIGSEGV)" to standard error, without
// any call that is unsafe in a signal handler, and ends the process with ExpertCrashStatus.
// Outside such a call the signal ends the process as it would have.
void InstallExpertFaultHandler(const char* programName);

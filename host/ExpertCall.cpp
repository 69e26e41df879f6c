#include "host/ExpertCall.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win/WinUser.h"

#include <csignal>
#include <cstring>
#include <exception>
#include <vector>

#include <unistd.h>

namespace {

// The calls the IDE is inside, innermost last, each with the line its crash writes; read by
// the signal handler, so a line is in place before the depth counts it.
constexpr int MaxDepth = 32;
const char* CrashLines[MaxDepth];
volatile sig_atomic_t Depth = 0;
std::string ProgramName = "tamrix-ide";

constexpr int FaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};
struct sigaction PreviousActions[std::size(FaultSignals)];

const char* SignalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    default: return "a fault signal";
    }
}

void WriteAll(const char* text)
{
    for (size_t left = strlen(text); left > 0;) {
        const ssize_t n = write(STDERR_FILENO, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

void OnFault(int signal, siginfo_t* info, void*)
{
    const int depth = Depth;
    if (depth > 0) {
        WriteAll(CrashLines[(depth > MaxDepth ? MaxDepth : depth) - 1]);
        WriteAll(" (");
        WriteAll(SignalName(signal));
        WriteAll(")\n");
        _exit(ExpertCrashStatus);
    }
    // The IDE's own fault: what would have happened without this handler happens. A fault
    // repeats when the handler returns; a signal sent by someone is sent again.
    for (size_t i = 0; i < std::size(FaultSignals); ++i)
        if (FaultSignals[i] == signal)
            sigaction(signal, &PreviousActions[i], nullptr);
    if (info->si_code <= 0)
        raise(signal);
}

} // namespace

TInsideExpert::TInsideExpert(const TExpertCall& where)
    : FLine(ProgramName + ": the expert library " + EscapeForTerminal(where.Library) + " crashed in " +
            EscapeForTerminal(where.Operation))
{
    const int depth = Depth;
    if (depth < MaxDepth)
        CrashLines[depth] = FLine.c_str();
    Depth = depth + 1;
}

TInsideExpert::~TInsideExpert() { Depth = Depth - 1; }

bool CallExpert(const TExpertCall& where, const std::string& who, const TReport& report,
                const std::function<void()>& call)
{
    std::string problem;
    try {
        TInsideExpert inside(where);
        call();
        return true;
    } catch (const std::exception& e) {
        problem = e.what();
    } catch (...) {
        problem = "an exception of an unknown kind";
    }
    // Whatever an expert raises is its failure; the IDE's run ends only when the window
    // system itself found that no input can come (a script over inside the expert's dialog).
    if (InputExhausted() && !where.Closing)
        throw EInputExhausted("No more input can come: the input ended inside " + where.Operation);
    // Reported once the handler is left: the report's message box runs a loop of its own.
    report(who + " failed: " + problem);
    return false;
}

void InstallExpertFaultHandler(const char* programName)
{
    ProgramName = programName;
    // A stack of its own, so that an expert that overflows its stack is reported too.
    static std::vector<char> stack(size_t(256) << 10);
    stack_t alternate{};
    alternate.ss_sp = stack.data();
    alternate.ss_size = stack.size();
    sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_sigaction = OnFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(FaultSignals); ++i)
        sigaction(FaultSignals[i], &action, &PreviousActions[i]);
}

// Running a program as a person's shell would, without the shell: the arguments reach the
// program exactly as given, and what it writes and how it ends come back to the test.
#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <utility>
#include <vector>

// Where the program's standard error goes.
enum class TErrorOutput {
    Collected,  // into TProgramResult::Err
    WithOutput, // into the same stream as standard output, in the order written (2>&1)
    Discarded,  // into /dev/null
};

// What to run and how. A program is named by its arguments and shaped by the With... calls:
//   RunProgram(TProgram{"tamrix-gen", "--output", "Out.Pas", "-"}.WithInput(json).InDirectory(dir))
struct TProgram {
    TProgram(std::initializer_list<std::string> arguments) : Arguments(arguments) {}
    explicit TProgram(std::vector<std::string> arguments) : Arguments(std::move(arguments)) {}

    TProgram& WithInput(std::string input);
    TProgram& WithInputFile(std::filesystem::path file);
    TProgram& WithEnvironment(std::string name, std::string value);
    TProgram& WithoutEnvironment(std::string name);
    TProgram& InDirectory(std::filesystem::path directory);
    TProgram& WithErrors(TErrorOutput errors);
    TProgram& WithFileSizeLimit(rlim_t bytes);
    TProgram& WithAddressSpaceLimit(rlim_t bytes);
    TProgram& IgnoringSignal(int signal);
    TProgram& WithTimeout(std::chrono::milliseconds timeout);

    // The program and its arguments; the program is a path, or a name looked up in PATH.
    std::vector<std::string> Arguments;
    // Standard input: this text, else this file opened for reading (which the program can
    // tell from a pipe, as from a shell's < FILE), else /dev/null.
    std::optional<std::string> Input;
    std::filesystem::path InputFile;
    // Variables set (a value) or removed (none) in the environment the program inherits, in
    // order: the last change of a name wins.
    std::vector<std::pair<std::string, std::optional<std::string>>> Environment;
    // The working directory; the test's own when empty.
    std::filesystem::path Directory;
    TErrorOutput Errors = TErrorOutput::Collected;
    // Resource limits of the program (setrlimit), in bytes, when given.
    std::optional<rlim_t> FileSizeLimit;
    std::optional<rlim_t> AddressSpaceLimit;
    // Signals the program starts with ignored (a shell's trap '' SIGNAL).
    std::vector<int> IgnoredSignals;
    // Waiting for it ends with SIGKILL after this long: long enough for any program of the
    // tests in a sanitizer build on a small machine, so that only a program that hangs meets it.
    std::chrono::milliseconds Timeout = std::chrono::minutes(5);
};

struct TProgramResult {
    // The exit status; -1 when a signal ended the program or it did not start.
    int Status = -1;
    // The signal that ended it; 0 when it exited.
    int Signal = 0;
    // It ran past its timeout and was killed.
    bool TimedOut = false;
    // Why it did not start; empty when it did.
    std::string Problem;
    std::string Out, Err;
    // The program's peak resident memory in KiB.
    long PeakMemoryKiB = 0;

    bool Started() const { return Problem.empty(); }
    // It ran and exited with status 0.
    bool Succeeded() const { return Started() && Signal == 0 && Status == 0; }
    // How it ended, for a failure message: its status, signal or the reason it did not run.
    std::string Describe() const;
};

// A started program, running while the test goes on (a server, a program driven from
// outside). Its standard output is a pipe the test reads; destroying it kills the program.
class TRunningProgram {
public:
    explicit TRunningProgram(const TProgram& program);
    ~TRunningProgram();
    TRunningProgram(const TRunningProgram&) = delete;
    TRunningProgram& operator=(const TRunningProgram&) = delete;

    bool Started() const { return FPid > 0; }
    const std::string& Problem() const { return FResult.Problem; }
    pid_t Pid() const { return FPid; }

    // The next line of standard output without its line end; none when the program closed
    // its output or wrote no whole line within the time given.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    // Feeds the input, collects the output until the program ends or its timeout passes,
    // and answers how it ended.
    TProgramResult Wait();
    // Sends the signal and waits for the program to end.
    TProgramResult Stop(int signal = SIGTERM);

private:
    void Collect(std::chrono::steady_clock::time_point deadline);
    void Reap(bool killed);

    TProgram FProgram;
    pid_t FPid = -1;
    int FIn = -1, FOut = -1, FErr = -1;
    size_t FWritten = 0;   // bytes of the input the program has been given
    size_t FLineStart = 0; // where the output not yet read as lines begins
    std::chrono::steady_clock::time_point FStart;
    TProgramResult FResult;
};

// Runs the program to its end.
TProgramResult RunProgram(const TProgram& program);

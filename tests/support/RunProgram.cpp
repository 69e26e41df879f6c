/*
 * Runs a program as a child process, feeds its input, gathers its output and ends it when its time
 * is up. A TProgram describes the run; constructing a TRunningProgram forks and returns once the
 * program has started or reported why it could not. Wait then moves data through Collect until
 * both outputs close or time runs out, and Reap takes the exit status. FPid is above zero only
 * while there is a child to reap, and Wait, Stop and the destructor go by that. ReadLine and Stop
 * serve programs that a test talks to while they run.
 */
#include "tests/support/RunProgram.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// What the child reports through its report pipe when it cannot become the program: the
// step that failed and its errno. A pipe closed by exec with nothing in it means it started.
enum TStartStep : int { ssInput, ssStreams, ssDirectory, ssLimit, ssExec };
// Goes through the pipe as raw bytes. Both ends are the same program image, so the layout agrees,
// and a write this small arrives whole or not at all.
struct TStartFailure {
    int Step;
    int Error;
};

// Setting the variable to -1 makes a second call do nothing, so cleanup paths can close everything
// without asking what is open.
void CloseFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// A write into the program's input that fails with EPIPE when the program has stopped
// reading, instead of ending the test by SIGPIPE.
ssize_t WriteWithoutSigpipe(int fd, const char* data, size_t size)
{
    sigset_t pipeSignal, old, pending;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigpending(&pending);
    // A SIGPIPE that was already waiting is not ours, so it must be left for whoever it was meant
    // for.
    const bool wasPending = sigismember(&pending, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
    const ssize_t written = ::write(fd, data, size);
    const int error = errno;
    if (written < 0 && error == EPIPE && !wasPending) {
        // The zero time makes this take the signal without waiting. It has to happen before the
        // old mask returns, or the signal would be delivered at that moment.
        const timespec now{};
        sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    // Collect decides by errno whether to go on writing, and the signal calls in between may have
    // changed it.
    errno = error;
    return written;
}

// The environment the program starts with: this process's, with the program's changes.
std::vector<std::string> ChangedEnvironment(const TProgram& program)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    for (const auto& [name, value] : program.Environment) {
        // The check for the equals sign keeps longer names apart: changing PATH removes PATH=/bin
        // but not PATHEXT=x. Changes are applied in order, so the last one for a name wins.
        std::erase_if(variables, [&](const std::string& variable) {
            return variable.size() > name.size() && variable.starts_with(name) && variable[name.size()] == '=';
        });
        if (value)
            variables.push_back(name + "=" + *value);
    }
    return variables;
}

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged until
// exec. The null at the end is how exec finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

[[noreturn]] void FailStart(int report, TStartStep step)
{
    const TStartFailure failure{step, errno};
    [[maybe_unused]] const ssize_t n = ::write(report, &failure, sizeof failure);
    // Leaves without running exit handlers or flushing stream buffers, which are copies of the
    // parent's and would otherwise act twice.
    _exit(127);
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeProgram(const TProgram& program, char* const* argv, char* const* envp, int in, int out, int err,
                                int report)
{
    // The signal mask and ignored signals survive exec, so the program would otherwise inherit
    // whatever the test process had set.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal)
        sigaction(signal, &standard, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    // Must follow the loop that restores the defaults, which would undo it.
    for (int signal : program.IgnoredSignals)
        sigaction(signal, &ignore, nullptr);

    // The input pipe wins over an input file. This runs before the change of directory, so a
    // relative file name is taken from the test process's directory.
    if (in < 0 && !program.InputFile.empty() && (in = ::open(program.InputFile.c_str(), O_RDONLY | O_CLOEXEC)) < 0)
        FailStart(report, ssInput);
    // Stands in for any stream not asked for. If it cannot be opened, dup2 refuses the -1 and the
    // failure is reported as one of the streams.
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (::dup2(in >= 0 ? in : null, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
        ::dup2(err >= 0                                     ? err
               : program.Errors == TErrorOutput::WithOutput ? out
                                                            : null,
               STDERR_FILENO) < 0)
        FailStart(report, ssStreams);
    // The program gets its three streams and nothing else this process has open.
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
        FailStart(report, ssStreams);
    // The range above was only marked to close at exec, so the report pipe is still open and
    // failures from here on can be told. A relative program path containing a slash is resolved in
    // this new directory.
    if (!program.Directory.empty() && ::chdir(program.Directory.c_str()) != 0)
        FailStart(report, ssDirectory);
    auto limit = [report](int resource, const std::optional<rlim_t>& bytes) {
        // Soft and hard limit are set together, so an ordinary program cannot raise its own limit
        // again.
        const rlimit value{*bytes, *bytes};
        if (::setrlimit(resource, &value) != 0)
            FailStart(report, ssLimit);
    };
    if (program.FileSizeLimit)
        limit(RLIMIT_FSIZE, program.FileSizeLimit);
    if (program.AddressSpaceLimit)
        limit(RLIMIT_AS, program.AddressSpaceLimit);
    ::execvpe(argv[0], argv, envp);
    // Reached only when exec failed, since on success it does not return.
    FailStart(report, ssExec);
}

} // namespace

// Like the setters below, it changes this object and returns it, so calls can be chained.
TProgram& TProgram::WithInput(std::string input)
{
    Input = std::move(input);
    return *this;
}

TProgram& TProgram::WithInputFile(std::filesystem::path file)
{
    InputFile = std::move(file);
    return *this;
}

TProgram& TProgram::WithEnvironment(std::string name, std::string value)
{
    Environment.emplace_back(std::move(name), std::move(value));
    return *this;
}

TProgram& TProgram::WithoutEnvironment(std::string name)
{
    // No value means that the variable is removed, while an empty one would still set it to
    // nothing.
    Environment.emplace_back(std::move(name), std::nullopt);
    return *this;
}

TProgram& TProgram::InDirectory(std::filesystem::path directory)
{
    Directory = std::move(directory);
    return *this;
}

TProgram& TProgram::WithErrors(TErrorOutput errors)
{
    Errors = errors;
    return *this;
}

TProgram& TProgram::WithFileSizeLimit(rlim_t bytes)
{
    FileSizeLimit = bytes;
    return *this;
}

TProgram& TProgram::WithAddressSpaceLimit(rlim_t bytes)
{
    AddressSpaceLimit = bytes;
    return *this;
}

TProgram& TProgram::IgnoringSignal(int signal)
{
    IgnoredSignals.push_back(signal);
    return *this;
}

TProgram& TProgram::WithTimeout(std::chrono::milliseconds timeout)
{
    Timeout = timeout;
    return *this;
}

std::string TProgramResult::Describe() const
{
    // Without a start there is no status to tell, only the problem. Otherwise a run may read
    // "ended by signal 9 (Killed), killed after its time ran out", with the error output added if
    // there was any.
    if (!Started())
        return Problem;
    std::string how = Signal ? "ended by signal " + std::to_string(Signal) + " (" + strsignal(Signal) + ")"
                             : "exit status " + std::to_string(Status);
    if (TimedOut)
        how += ", killed after its time ran out";
    return how + (Err.empty() ? "" : "; standard error:\n" + Err);
}

TRunningProgram::TRunningProgram(const TProgram& program) : FProgram(program), FStart(Clock::now())
{
    if (program.Arguments.empty()) {
        FResult.Problem = "no program to run";
        return;
    }
    // Built before the fork because the child of a process with several threads must not allocate
    // memory.
    std::vector<std::string> arguments = program.Arguments, environment = ChangedEnvironment(program);
    const std::vector<char*> argv = Pointers(arguments), envp = Pointers(environment);

    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1}, report[2] = {-1, -1};
    // A pipe that is not needed stays at -1, and the first failure stops the rest. The failed case
    // then shares the path of a failed fork.
    const bool pipes = (!program.Input || ::pipe2(in, O_CLOEXEC) == 0) && ::pipe2(out, O_CLOEXEC) == 0 &&
                       (program.Errors != TErrorOutput::Collected || ::pipe2(err, O_CLOEXEC) == 0) &&
                       ::pipe2(report, O_CLOEXEC) == 0;
    const pid_t pid = pipes ? ::fork() : -1;
    if (pid == 0)
        BecomeProgram(program, argv.data(), envp.data(), in[0], out[1], err[1], report[1]);
    // Saved at once, as the closing below may change errno.
    const int forkError = errno;
    // The parent must give up the child's ends. If it kept a write end open, reading an output or
    // the report would never come to an end.
    CloseFd(in[0]);
    CloseFd(out[1]);
    CloseFd(err[1]);
    CloseFd(report[1]);
    FIn = in[1];
    FOut = out[0];
    FErr = err[0];
    if (pid < 0) {
        FResult.Problem = std::string("cannot start ") + program.Arguments[0] + ": " + std::strerror(forkError);
        CloseFd(report[0]);
        CloseFd(FIn);
        CloseFd(FOut);
        CloseFd(FErr);
        return;
    }
    TStartFailure failure{};
    ssize_t got;
    // Blocks until the child either reports a failure or reaches exec, which closes the pipe and
    // makes the read return 0.
    while ((got = ::read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {}
    CloseFd(report[0]);
    if (got == ssize_t(sizeof failure)) {
        const std::string why = std::strerror(failure.Error);
        const std::string& name = program.Arguments[0];
        FResult.Problem = failure.Step == ssDirectory ? "cannot run " + name + " in " + program.Directory.string()
                          : failure.Step == ssLimit   ? "cannot limit the resources of " + name
                          : failure.Step == ssStreams ? "cannot give " + name + " its standard streams"
                          : failure.Step == ssInput
                              ? "cannot open " + program.InputFile.string() + " as the input of " + name
                              : "cannot run " + name;
        FResult.Problem += ": " + why;
        // Collects the child that failed to start. FPid is not set on this path, so nothing later
        // would do it.
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
        CloseFd(FIn);
        CloseFd(FOut);
        CloseFd(FErr);
        return;
    }
    FPid = pid;
    // A full input pipe must not block the writer: the program may itself be stuck until its
    // output is read, and both would wait forever.
    if (FIn >= 0) {
        ::fcntl(FIn, F_SETFL, ::fcntl(FIn, F_GETFL) | O_NONBLOCK);
        // Closing right away lets the program see the end of its input.
        if (FProgram.Input->empty())
            CloseFd(FIn);
    }
}

TRunningProgram::~TRunningProgram()
{
    // The test matters beyond skipping work: kill with -1 or 0 would signal a whole set of
    // processes.
    if (FPid > 0) {
        ::kill(FPid, SIGKILL);
        while (::waitpid(FPid, nullptr, 0) < 0 && errno == EINTR) {}
    }
    CloseFd(FIn);
    CloseFd(FOut);
    CloseFd(FErr);
}

// Writes the input and reads both outputs until the program closes its outputs or the
// deadline passes.
void TRunningProgram::Collect(Clock::time_point deadline)
{
    char buffer[65536];
    // Input still unwritten does not keep the loop going once both outputs are closed.
    while (FOut >= 0 || FErr >= 0) {
        pollfd fds[3];
        nfds_t count = 0;
        for (int fd : {FOut, FErr})
            if (fd >= 0)
                fds[count++] = {fd, POLLIN, 0};
        if (FIn >= 0)
            fds[count++] = {FIn, POLLOUT, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return;
        // Waiting in slices of at most a second keeps the value within an int however long the
        // timeout is; the deadline is looked at again in each round.
        const int ready = ::poll(fds, count, int(std::min<long long>(left, 1000)));
        if (ready < 0 && errno != EINTR)
            return;
        for (nfds_t i = 0; ready > 0 && i < count; ++i) {
            if (!fds[i].revents)
                continue;
            if (fds[i].fd == FIn) {
                const std::string& input = *FProgram.Input;
                const ssize_t n = WriteWithoutSigpipe(FIn, input.data() + FWritten, input.size() - FWritten);
                if (n > 0)
                    FWritten += size_t(n);
                // A full pipe or an interruption is tried again later. Any other error, such as a
                // program that stopped reading, ends the input, as does having written it all.
                if ((n < 0 && errno != EAGAIN && errno != EINTR) || FWritten == input.size())
                    CloseFd(FIn);
                continue;
            }
            // A reference to the member, so that closing it also takes it out of the loop
            // condition and the next poll.
            int& fd = fds[i].fd == FOut ? FOut : FErr;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                (&fd == &FOut ? FResult.Out : FResult.Err).append(buffer, size_t(n));
            else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                CloseFd(fd);
        }
    }
}

// Waits for the program's end (killing it at its deadline) and records how it ended.
void TRunningProgram::Reap(bool killed)
{
    // Its end is seen the moment it comes: a process descriptor becomes readable then.
    int ended = int(::syscall(SYS_pidfd_open, FPid, 0));
    const auto deadline = FStart + FProgram.Timeout;
    int status = 0;
    rusage usage{};
    for (;;) {
        // After a kill the end is certain, so the wait may block; before that it returns 0 while
        // the program runs. This call also gives the resource usage of just this child.
        const pid_t done = ::wait4(FPid, &status, killed ? 0 : WNOHANG, &usage);
        if (done == FPid)
            break;
        if (done < 0 && errno != EINTR) {
            FResult.Problem = std::string("cannot wait for ") + FProgram.Arguments[0] + ": " + std::strerror(errno);
            FPid = -1;
            CloseFd(ended);
            return;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (killed || done < 0)
            continue;
        // Covers a program that closed its outputs but runs on. The next round then waits for it
        // without a limit.
        if (left <= 0) {
            ::kill(FPid, SIGKILL);
            FResult.TimedOut = killed = true;
        } else if (ended >= 0) {
            pollfd wait{ended, POLLIN, 0};
            ::poll(&wait, 1, int(std::min<long long>(left, 1000)));
        } else {
            // Used when no process descriptor could be had: look again every 2 milliseconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    CloseFd(ended);
    // The system may give the number to another process now, so it must not be signalled or waited
    // for again.
    FPid = -1;
    // Only one of the two tells the end: a signal leaves Status at -1, a normal exit leaves Signal
    // at 0.
    FResult.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    FResult.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    FResult.PeakMemoryKiB = usage.ru_maxrss;
    CloseFd(FIn);
    CloseFd(FOut);
    CloseFd(FErr);
}

// Returns the next line without its newline, or nothing at timeout or end of output; a last line
// without a newline is not returned. Lines stay in the result, only FLineStart moves on: with
// "ab\ncd" the first call gives "ab" and sets it to 3. Input is not written and standard error not
// read meanwhile.
std::optional<std::string> TRunningProgram::ReadLine(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    char buffer[4096];
    for (;;) {
        const size_t end = FResult.Out.find('\n', FLineStart);
        if (end != std::string::npos) {
            std::string line = FResult.Out.substr(FLineStart, end - FLineStart);
            FLineStart = end + 1;
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Comes after the search, so a line already read is returned even when no time is left.
        if (FOut < 0 || left <= 0)
            return std::nullopt;
        pollfd wait{FOut, POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(left));
        if (ready < 0 && errno != EINTR)
            return std::nullopt;
        if (ready <= 0)
            continue;
        const ssize_t n = ::read(FOut, buffer, sizeof buffer);
        if (n > 0)
            FResult.Out.append(buffer, size_t(n));
        else if (n == 0 || errno != EINTR)
            CloseFd(FOut);
    }
}

TProgramResult TRunningProgram::Wait()
{
    // A program that never started or was already reaped gives its stored result, so calling this
    // again is harmless.
    if (FPid <= 0)
        return FResult;
    const auto deadline = FStart + FProgram.Timeout;
    Collect(deadline);
    // Collect may also return early on a poll error, so the clock is asked again. With both
    // outputs closed, Reap still watches the rest of the time.
    if (Clock::now() >= deadline && (FOut >= 0 || FErr >= 0)) {
        ::kill(FPid, SIGKILL);
        FResult.TimedOut = true;
    }
    Reap(FResult.TimedOut);
    return FResult;
}

// Sends the signal, ends the input and restarts the clock, so the program gets its full timeout
// again to finish before it is killed.
TProgramResult TRunningProgram::Stop(int signal)
{
    if (FPid <= 0)
        return FResult;
    ::kill(FPid, signal);
    CloseFd(FIn);
    FStart = Clock::now();
    return Wait();
}

TProgramResult RunProgram(const TProgram& program) { return TRunningProgram(program).Wait(); }

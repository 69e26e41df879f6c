// Running a program for a test: what reaches the program, what comes back, and every way it
// can end or fail to start.
#include "tests/support/RunProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs small system programs (printf, cat, sh, dd) and compares the TProgramResult that comes back
// with what those programs are known to print and how they end. The tests shape a TProgram with
// its With... calls, hand it to RunProgram and read Out, Err, Status, Signal and Problem; the last
// one holds a TRunningProgram instead and talks to it while it lives. Files made here carry the
// process id in their name, so that two runs at once do not meet.
TEST(RunProgram, PassesArgumentsInputEnvironmentAndDirectoryAsGiven)
{
    // printf uses its format again for each argument left over, so six arguments give six fields
    // closed by a bar, and the empty one shows as two bars in a row.
    TProgramResult r = RunProgram({"printf", "%s|", "a b", "$HOME", "'q'", "", "*", "x\ny"});
    EXPECT_EQ(r.Status, 0) << r.Describe();
    EXPECT_EQ(r.Out, "a b|$HOME|'q'||*|x\ny|") << "no shell splits, expands or globs";

    // An input far larger than a pipe holds, while the program's output fills the other pipe.
    std::string input;
    // cat writes back while it is still being fed: a runner that wrote the whole input before
    // reading would block on one full pipe while cat blocks on the other.
    for (int i = 0; input.size() < 1000000; ++i)
        input += std::to_string(i) + "\n";
    r = RunProgram(TProgram{"cat"}.WithInput(input));
    EXPECT_EQ(r.Out, input);
    EXPECT_EQ(RunProgram({"cat"}).Out, "") << "no input is an empty one";
    // A file as the input is the file itself, not a pipe, as a shell's < FILE gives it.
    const fs::path file = fs::temp_directory_path() / ("run-program-input-" + std::to_string(::getpid()));
    std::ofstream(file) << "abcdef";
    EXPECT_EQ(RunProgram(TProgram{"cat"}.WithInputFile(file)).Out, "abcdef");
    EXPECT_EQ(RunProgram(TProgram{"stat", "-L", "-c", "%F", "/dev/stdin"}.WithInputFile(file)).Out, "regular file\n");
    fs::remove(file);
    // Writing to a pipe whose reader has gone raises SIGPIPE, which by default would end the test
    // itself.
    EXPECT_EQ(RunProgram(TProgram{"true"}.WithInput(input)).Status, 0) << "input the program never reads";

    ::setenv("TAMRIX_RUN_PROGRAM_REMOVED", "1", 1);
    r = RunProgram(TProgram{"env"}
                       .WithEnvironment("TAMRIX_RUN_PROGRAM_SET", "first")
                       .WithEnvironment("TAMRIX_RUN_PROGRAM_SET", "a=b c")
                       .WithoutEnvironment("TAMRIX_RUN_PROGRAM_REMOVED"));
    ::unsetenv("TAMRIX_RUN_PROGRAM_REMOVED");
    // The line break before the name ties the match to the start of a variable, and the value
    // holds an = of its own: only the first one ends the name.
    EXPECT_NE(r.Out.find("\nTAMRIX_RUN_PROGRAM_SET=a=b c\n"), std::string::npos) << r.Out;
    EXPECT_EQ(r.Out.find("TAMRIX_RUN_PROGRAM_REMOVED"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("\nPATH="), std::string::npos) << "the rest is inherited";

    // A plain dup is not closed on exec, so this descriptor would show up in the list below if the
    // runner let it through.
    const int open = ::dup(STDOUT_FILENO);
    EXPECT_EQ(RunProgram({"ls", "/proc/self/fd"}).Out, "0\n1\n2\n3\n") << "its three streams and the folder ls reads";
    ::close(open);

    const fs::path dir = fs::temp_directory_path();
    // pwd names the folder with its links resolved, hence canonical on the expected side.
    EXPECT_EQ(RunProgram(TProgram{"pwd"}.InDirectory(dir)).Out, fs::canonical(dir).string() + "\n");
}

TEST(RunProgram, TellsHowTheProgramEndedAndWhatItWroteWhere)
{
    // The two streams take turns, so that the merged case can tell the order written from one
    // stream put after the other.
    const std::vector<std::string> both = {"sh", "-c", "echo out; echo err >&2; echo more; exit 3"};
    struct Case {
        TErrorOutput Errors;
        std::string Out, Err;
    } cases[] = {
        {TErrorOutput::Collected, "out\nmore\n", "err\n"},
        {TErrorOutput::WithOutput, "out\nerr\nmore\n", ""},
        {TErrorOutput::Discarded, "out\nmore\n", ""},
    };
    for (const Case& c : cases) {
        const TProgramResult r = RunProgram(TProgram(both).WithErrors(c.Errors));
        EXPECT_EQ(r.Status, 3);
        EXPECT_EQ(r.Signal, 0);
        EXPECT_EQ(r.Out, c.Out);
        EXPECT_EQ(r.Err, c.Err);
    }

    // $$ is the shell's own process id: the shell itself dies by the signal instead of reporting a
    // child's death as an exit status.
    const TProgramResult killed = RunProgram({"sh", "-c", "kill -SEGV $$"});
    EXPECT_TRUE(killed.Started());
    EXPECT_EQ(killed.Status, -1);
    EXPECT_EQ(killed.Signal, SIGSEGV);
    EXPECT_NE(killed.Describe().find("signal 11"), std::string::npos) << killed.Describe();

    // Left alone, sleep would exit with status 0 after 30 seconds.
    const TProgramResult late = RunProgram(TProgram{"sleep", "30"}.WithTimeout(std::chrono::milliseconds(100)));
    EXPECT_TRUE(late.TimedOut);
    EXPECT_EQ(late.Signal, SIGKILL);
    EXPECT_GT(RunProgram({"true"}).PeakMemoryKiB, 0);
}

TEST(RunProgram, SaysWhyAProgramDidNotStart)
{
    // The rows fail at different steps: finding the program, executing a folder, entering the
    // working directory, opening the input, and having no arguments at all.
    const struct Case {
        TProgram Program;
        std::string Problem;
    } cases[] = {
        {{"tamrix-no-such-program"}, "cannot run tamrix-no-such-program: No such file or directory"},
        {{"/"}, "cannot run /: Permission denied"},
        {TProgram{"true"}.InDirectory("/no/such/folder"),
         "cannot run true in /no/such/folder: No such file or directory"},
        {TProgram{"cat"}.WithInputFile("/no/such/file"),
         "cannot open /no/such/file as the input of cat: No such file or directory"},
        {TProgram(std::vector<std::string>{}), "no program to run"},
    };
    for (const Case& c : cases) {
        const TProgramResult r = RunProgram(c.Program);
        EXPECT_FALSE(r.Started());
        EXPECT_EQ(r.Problem, c.Problem);
        EXPECT_EQ(r.Status, -1);
        EXPECT_EQ(r.Describe(), c.Problem);
    }
}

// A limit applies to the program only, and an ignored signal turns a write beyond the file
// size limit into a failed write.
TEST(RunProgram, LimitsTheProgramsResources)
{
    const fs::path file = fs::temp_directory_path() / ("run-program-" + std::to_string(::getpid()));
    const std::vector<std::string> write = {"dd", "if=/dev/zero", "of=" + file.string(), "bs=1000", "count=1"};
    // The write of 1000 bytes is cut at byte 512, and the attempt to write the rest raises
    // SIGXFSZ; when that is ignored, the attempt fails with an error dd can report.
    TProgramResult r = RunProgram(TProgram(write).WithFileSizeLimit(512));
    EXPECT_EQ(r.Signal, SIGXFSZ) << r.Describe();
    r = RunProgram(TProgram(write).WithFileSizeLimit(512).IgnoringSignal(SIGXFSZ));
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("File too large"), std::string::npos) << r.Err;
    EXPECT_EQ(fs::file_size(file), 512u);
    // The same command without a limit, run after the limited ones, shows that the test process
    // did not take on their limit.
    EXPECT_EQ(RunProgram(TProgram(write)).Status, 0);
    EXPECT_EQ(fs::file_size(file), 1000u);
    fs::remove(file);
}

TEST(RunningProgram, ReadsItsOutputLineByLineWhileItRunsAndStopsIt)
{
    // tr removes the line end, so "partial" stays an unfinished line. exec puts sleep in the
    // shell's place under the same process id, so the signal from Stop reaches sleep and no child
    // is left behind.
    TRunningProgram server({"sh", "-c", "echo ready; echo partial | tr -d '\\n'; exec sleep 30"});
    ASSERT_TRUE(server.Started()) << server.Problem();
    EXPECT_EQ(server.ReadLine(std::chrono::seconds(10)), "ready");
    EXPECT_EQ(server.ReadLine(std::chrono::milliseconds(50)), std::nullopt) << "no whole line yet";
    const TProgramResult r = server.Stop();
    EXPECT_EQ(r.Signal, SIGTERM);
    // Out holds the whole output, the line ReadLine already gave out as well as the unfinished
    // one.
    EXPECT_EQ(r.Out, "ready\npartial");
    EXPECT_FALSE(server.Started()) << "ended";
}

} // namespace

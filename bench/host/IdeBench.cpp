// The main job: tamrix-ide starts, loads the plug-in library, runs the worked example's
// wizard session from the bundled script, takes the unit, saves it and unloads the library.
// As one process (time per run, and the process's peak resident memory), and in this
// process (what the job itself costs, without starting a program).
#include <benchmark/benchmark.h>

#include "host/ScriptedRun.h"
#include "tests/support/RunProgram.h"
#include "tests/support/WindowWatcher.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the IDE on the script in the project folder; answers its peak memory in KiB, or -1
// when it failed.
long RunIdeProcess(const fs::path& settings, const fs::path& project, const std::string& script)
{
    const TProgramResult run = RunProgram(TProgram{TAMRIX_IDE, "--script", script}
                                              .InDirectory(project)
                                              .WithEnvironment("TAMRIX_SETTINGS_DIR", settings.string())
                                              .WithEnvironment("SOURCE_DATE_EPOCH", "826804800")
                                              .WithErrors(TErrorOutput::Discarded));
    return run.Succeeded() ? run.PeakMemoryKiB : -1;
}

// A folder of the benchmark's own: the settings (with the short-date format the unit's
// header shows) and a project folder emptied before every run.
class TJobFolder {
public:
    TJobFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tamrix-ide-bench-XXXXXX").string();
        FDir = mkdtemp(pattern.data());
        fs::create_directories(Settings());
        std::ofstream(Settings() / "win.ini", std::ios::binary) << "[intl]\r\nsShortDate=M/d/yy\r\n";
    }
    ~TJobFolder()
    {
        std::error_code error;
        fs::remove_all(FDir, error);
    }
    TJobFolder(const TJobFolder&) = delete;
    TJobFolder& operator=(const TJobFolder&) = delete;

    fs::path Settings() const { return FDir / "settings"; }
    fs::path Project() const { return FDir / "project"; }
    void EmptyProject() const
    {
        fs::remove_all(Project());
        fs::create_directories(Project());
    }
    bool UnitSaved() const
    {
        std::error_code error;
        return fs::file_size(Project() / "Blinker.Pas", error) == 2795;
    }

private:
    fs::path FDir;
};

const std::string WorkedExample = TAMRIX_SOURCE_DIR "/examples/worked-example.script";

void MainJob(benchmark::State& state)
{
    const TJobFolder folder;
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        folder.EmptyProject();
        state.ResumeTiming();
        const long kib = RunIdeProcess(folder.Settings(), folder.Project(), WorkedExample);
        if (kib < 0 || !folder.UnitSaved()) {
            state.SkipWithError("the main job failed");
            break;
        }
        peak = std::max(peak, kib);
    }
    state.counters["peak_rss_MiB"] = double(peak) / 1024.0;
}
BENCHMARK(MainJob)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef TAMRIX_LIBRARY
// Headless, as a script runs it: windows no one watches paint their pixels only when they are
// asked for. Watched, every paint draws its pixels, as on a display.
void MainJobInProcess(benchmark::State& state, bool watched)
{
    std::optional<TWindowWatcher> watcher;
    if (watched)
        watcher.emplace();
    const TJobFolder folder;
    setenv("TAMRIX_SETTINGS_DIR", folder.Settings().c_str(), 1);
    setenv("SOURCE_DATE_EPOCH", "826804800", 1);
    const fs::path home = fs::current_path();
    TIde::TOptions options;
    options.BundledLibrary = TAMRIX_LIBRARY;
    for (auto _ : state) {
        state.PauseTiming();
        folder.EmptyProject();
        fs::current_path(folder.Project());
        state.ResumeTiming();
        std::ostringstream out, errors;
        const int status = RunScripted(options, WorkedExample, out, errors);
        state.PauseTiming();
        fs::current_path(home);
        if (status != 0 || !folder.UnitSaved()) {
            state.SkipWithError(("the main job failed: " + errors.str()).c_str());
            break;
        }
        state.ResumeTiming();
    }
    unsetenv("TAMRIX_SETTINGS_DIR");
}
BENCHMARK_CAPTURE(MainJobInProcess, headless, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MainJobInProcess, watched, true)->Unit(benchmark::kMillisecond);
#endif

} // namespace

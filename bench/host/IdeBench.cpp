// The main job as one process: tamrix-ide starts, loads the plug-in library, runs the
// worked example's wizard session from the bundled script, takes the unit, saves it and
// unloads the library. Time per run, and the process's peak resident memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the IDE on the script in the project folder; answers its peak memory in KiB, or -1
// when it failed.
long RunIde(const fs::path& settings, const fs::path& project, const std::string& script)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, 1) < 0 || dup2(null, 2) < 0 || chdir(project.c_str()) != 0)
            _exit(127);
        setenv("TAMRIX_SETTINGS_DIR", settings.c_str(), 1);
        setenv("SOURCE_DATE_EPOCH", "826804800", 1);
        execl(TAMRIX_IDE, TAMRIX_IDE, "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void MainJob(benchmark::State& state)
{
    std::string pattern = (fs::temp_directory_path() / "tamrix-ide-bench-XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data());
    const fs::path settings = dir / "settings", project = dir / "project";
    fs::create_directories(settings);
    std::ofstream(settings / "win.ini", std::ios::binary) << "[intl]\r\nsShortDate=M/d/yy\r\n";
    const std::string script = TAMRIX_SOURCE_DIR "/examples/worked-example.script";
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(project);
        fs::create_directories(project);
        state.ResumeTiming();
        const long kib = RunIde(settings, project, script);
        if (kib < 0 || fs::file_size(project / "Blinker.Pas") != 2795) {
            state.SkipWithError("the main job failed");
            break;
        }
        peak = std::max(peak, kib);
    }
    state.counters["peak_rss_MiB"] = double(peak) / 1024.0;
    fs::remove_all(dir);
}
BENCHMARK(MainJob)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

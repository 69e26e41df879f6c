// The library as its host meets it: loading it to two registered experts and unloading it,
// and one whole headless generation run, with the process's peak memory beside each.
#include <benchmark/benchmark.h>

#include "platform/automation/ScriptRunner.h"
#include "platform/ide/ToolIntf.h"

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Times a plug-in library through the same calls its host makes. LoadAndInit opens the library and
// hands its entry point the services and Register, and the experts that come back through Register
// collect in Experts, which both benchmarks share. Unload has to run between two loads, since it
// empties that list and the load benchmark checks for exactly two.
std::vector<TIExpert*> Experts;
bool Register(TIExpert* expert)
{
    Experts.push_back(expert);
    return true;
}

// A host with no window and no open units, which accepts every new module but keeps only a count
// of its bytes.
class TQuietServices : public TIToolServices {
public:
    size_t Bytes = 0;
    HWND MainWindowHandle() override { return 0; }
    int16_t HostUnitCount() override { return 0; }
    std::string HostUnitName(int16_t) override { return {}; }
    bool OpenNewModule(const std::string&, TIStream* source, TIStream*, uint8_t) override
    {
        char buffer[4096];
        // Read until a read gives zero or less: where each read fills the buffer, 10,000 bytes
        // arrive as 4096, 4096 and 1808.
        for (int32_t n; (n = source->Read(buffer, sizeof buffer)) > 0;)
            Bytes += size_t(n);
        return true;
    }
};

void PeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB. It is the high-water mark of the whole process, so a benchmark
    // run later never shows less than one run before it.
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

void* LoadAndInit(TIToolServices* services)
{
    void* library = dlopen(TAMRIX_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    auto init = reinterpret_cast<TExpertInitProc>(dlsym(library, ExpertEntryPointName));
    TExpertTerminateProc terminate = nullptr;
    init(services, &Register, &terminate);
    return library;
}

void Unload(void* library)
{
    // The experts' code lives in the library, so they must be released before dlclose unmaps it.
    for (TIExpert* expert : Experts)
        expert->Release();
    Experts.clear();
    dlclose(library);
}

void BM_LoadToTwoExperts(benchmark::State& state)
{
    TQuietServices services;
    for (auto _ : state) {
        void* library = LoadAndInit(&services);
        if (!library || Experts.size() != 2) {
            state.SkipWithError("the library did not load to two experts");
            return;
        }
        Unload(library);
    }
    PeakMemory(state);
}
BENCHMARK(BM_LoadToTwoExperts)->Unit(benchmark::kMillisecond);

// The wizard reads and writes back its settings: a settings folder of the benchmark's own, so
// a person's settings are never touched.
class TBenchSettings {
public:
    TBenchSettings()
    {
        // mkdtemp writes the final name over the X's, so the pattern must be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "tamrix-bench-XXXXXX").string();
        FPath = ::mkdtemp(pattern.data());
        ::setenv("TAMRIX_SETTINGS_DIR", FPath.c_str(), 1);
    }
    ~TBenchSettings()
    {
        ::unsetenv("TAMRIX_SETTINGS_DIR");
        std::error_code ec;
        std::filesystem::remove_all(FPath, ec);
    }

private:
    std::filesystem::path FPath;
};

void BM_WholeGenerationRun(benchmark::State& state)
{
    // Declared before the library is loaded, so the settings variable is already in place when its
    // code first runs.
    TBenchSettings settings;
    TQuietServices services;
    void* library = LoadAndInit(&services);
    if (!library) {
        state.SkipWithError("the library did not load");
        return;
    }
    const TScript script = TScript::Load(TAMRIX_SOURCE_DIR "/tests/expert/scripts/worked-example.script");
    for (auto _ : state) {
        std::ostringstream out;
        TScriptRunner runner(script, out);
        Experts[0]->Execute();
    }
    // Bytes adds up over all iterations, so the division gives one run's size: 3 runs totalling
    // 6,000 show 2,000.
    state.counters["unit_bytes"] = double(services.Bytes) / double(state.iterations());
    Unload(library);
    PeakMemory(state);
}
BENCHMARK(BM_WholeGenerationRun)->Unit(benchmark::kMillisecond);

} // namespace

// Costs of the class-library core that the wizard pays per dialog: reading the palette
// section of a large settings file, filling a sorted list, walking a class's properties.
#include "platform/classes/Classes.h"
#include "platform/classes/IniFiles.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/StdCtrls.h"
#include "platform/win/Profile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Writes a settings file into a fresh temporary folder and points the settings variable at it, for
// the one benchmark that reads a section back. That caller must make the folder before it opens
// the file, and removes it afterwards. The other benchmarks need no file and work on objects in
// memory.
std::filesystem::path MakeSettings()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tamrix-bench-XXXXXX").string();
    std::filesystem::path dir = ::mkdtemp(pattern.data());
    ::setenv("TAMRIX_SETTINGS_DIR", dir.c_str(), 1);
    // The stream closes on return, so the file is fully written before anyone reads it.
    std::ofstream ini(dir / "Delphi.ini", std::ios::binary);
    for (int s = 0; s < 20; ++s) {
        ini << "[Section" << s << "]\r\n";
        for (int k = 0; k < 40; ++k)
            ini << "Key" << k << "=Value of key " << k << "\r\n";
    }
    // This section comes last, behind 20 sections of 40 keys, so a scan from the top passes 800
    // other entries first.
    ini << "[CompLib.Dcl.Palette]\r\n";
    for (int k = 0; k < 800; ++k)
        ini << "Page" << k << "=TComponent" << k << "\r\n";
    return dir;
}

void PaletteSection(benchmark::State& state)
{
    std::filesystem::path dir = MakeSettings();
    TIniFile ini("Delphi.Ini");
    for (auto _ : state) {
        TStringList pages;
        ini.ReadSection("CompLib.Dcl.Palette", &pages);
        benchmark::DoNotOptimize(pages.Count());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(PaletteSection);

void SortedListFill(benchmark::State& state)
{
    for (auto _ : state) {
        TStringList list;
        list.SetSorted(true);
        // 7919 shares no factor with 21 or 1000, so each name comes up exactly once, out of order:
        // for 21 the numbers start 0, 2, 4, and for 1000 they start 0, 919, 838.
        for (int i = 0; i < state.range(0); ++i)
            list.Add("TClass" + std::to_string((i * 7919) % state.range(0)));
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(SortedListFill)->Arg(21)->Arg(1000);

void LabelPropertyWalk(benchmark::State& state)
{
    TLabel label(nullptr);
    for (auto _ : state) {
        size_t length = 0;
        // Summing both name lengths makes the walk touch every property and its type record.
        for (const TPropInfo* p : GetPropList(label.ClassType()))
            length += p->Name.size() + p->PropType->Name.size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(LabelPropertyWalk);

void AncestorObjects(benchmark::State& state)
{
    for (auto _ : state) {
        // Both objects live for one iteration, so their destruction is timed along with their
        // construction.
        TPanel panel(nullptr);
        TLabel label(nullptr);
        benchmark::DoNotOptimize(panel.ClassName().size() + label.ClassName().size());
    }
}
BENCHMARK(AncestorObjects);

} // namespace

BENCHMARK_MAIN();

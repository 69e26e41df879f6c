// The wizard dialog: creating it from its stored form, a full repaint of each page, and the
// first entry of the ancestor page (catalogue into the message grid, FILLLIST with the 21
// built-in ancestors, a project's units into the unit list). Settings are read from and written to a directory of the run's own.
#include "platform/display/Snapshot.h"
#include "platform/ide/ToolIntf.h"
#include "platform/module/Module.h"
#include "registry/BuiltInAncestors.h"
#include "wizard/TamrixDlg.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

// The registry, built when the program loads as the plug-in library builds it at its start-up.
TBuiltInAncestors AncestorsAtLoad;

void CreateDialog(benchmark::State& state)
{
    for (auto _ : state) {
        auto* dialog = new TTamrixDlg(Application);
        benchmark::DoNotOptimize(dialog);
        state.PauseTiming();
        delete dialog;
        state.ResumeTiming();
    }
}
BENCHMARK(CreateDialog)->Unit(benchmark::kMicrosecond);

// The dialog with names entered, TControl picked and the grids filled, shown on a page.
std::unique_ptr<TTamrixDlg> Prepared()
{
    auto dialog = std::make_unique<TTamrixDlg>(Application);
    dialog->Show();
    dialog->SetupPage->SetPageIndex(1);
    dialog->VCLName->SetText("TBlinker");
    dialog->CompFileName->SetText("Blinker");
    dialog->SetupPage->SetPageIndex(2);
    dialog->ClassOutLine->SetItemIndex(0);
    dialog->ClassOutLineClick(dialog->ClassOutLine);
    return dialog;
}

void RepaintPage(benchmark::State& state)
{
    std::unique_ptr<TTamrixDlg> dialog = Prepared();
    dialog->SetupPage->SetPageIndex(int16_t(state.range(0)));
    TBitmap picture;
    for (auto _ : state) {
        PaintControlPicture(dialog.get(), picture);
        benchmark::DoNotOptimize(picture.ScanLine(0));
    }
    state.SetLabel(dialog->SetupPage->ActivePage());
}
BENCHMARK(RepaintPage)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// A host whose project names many units, each twice in another letter case: every name is
// looked up among those listed before it.
class TManyUnits : public TIToolServices {
public:
    explicit TManyUnits(int16_t count) : FCount(count) {}
    HWND MainWindowHandle() override { return 0; }
    int16_t HostUnitCount() override { return FCount; }
    std::string HostUnitName(int16_t index) override
    {
        return (index % 2 ? "UNIT" : "Unit") + std::to_string(index / 2);
    }
    bool OpenNewModule(const std::string&, TIStream*, TIStream*, uint8_t) override { return false; }

private:
    int16_t FCount;
};

// Without a host (0), and with a host whose project has that many units.
void EnterAncestorPageFirstTime(benchmark::State& state)
{
    TManyUnits host(int16_t(state.range(0)));
    HostServices = state.range(0) ? &host : nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<TTamrixDlg>(Application);
        dialog->SetupPage->SetPageIndex(1);
        dialog->VCLName->SetText("TBlinker");
        dialog->CompFileName->SetText("Blinker");
        state.ResumeTiming();
        dialog->SetupPage->SetPageIndex(2);
        benchmark::DoNotOptimize(dialog->ClassOutLine->Items()->Count() + dialog->UnitList->Items()->Count());
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
    HostServices = nullptr;
}
// 32,767 is the most units the expert interface can count.
BENCHMARK(EnterAncestorPageFirstTime)->Arg(0)->Arg(1000)->Arg(32767)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    std::string dir = (std::filesystem::temp_directory_path() / "tamrix-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data()))
        return 1;
    ::setenv("TAMRIX_SETTINGS_DIR", dir.c_str(), 1);
    std::ofstream(std::filesystem::path(dir) / "Delphi.ini")
        << "[CompLib.Dcl.Palette]\r\nStandard=1\r\nAdditional=1\r\nSamples=1\r\n";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}

// A stored form of many controls, buttons (each a window) and labels by turns: read from its
// binary form, shown and painted headless, and freed. Each of the three grows with the number
// of components alone, so the figures for 10,000, 40,000 and 100,000 keep their ratio (BigO
// reports N). Half of them are labels because the window system, like the original, has
// 16-bit window handles.
#include "platform/classes/ComponentStream.h"
#include "platform/classes/FormStream.h"
#include "platform/classes/Streams.h"
#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string ManyControls(int count)
{
    std::string text = "object Many: TForm\n  Width = 1000\n  Height = 700\n";
    for (int i = 1; i <= count; ++i) {
        const int cell = i % 1000;
        text += std::string(i % 2 ? "  object Button" : "  object Label") + std::to_string(i) +
                (i % 2 ? ": TButton" : ": TLabel") + "\n    Left = " + std::to_string(cell % 40 * 25) +
                "\n    Top = " + std::to_string(cell / 40 * 25) + "\n    Width = 24\n    Height = 24\n  end\n";
    }
    return ObjectTextToBinary(text + "end\n");
}

void LoadPaintFree(benchmark::State& state)
{
    const std::string binary = ManyControls(int(state.range(0)));
    TBitmap picture;
    picture.SetWidth(1000);
    picture.SetHeight(700);
    for (auto _ : state) {
        TMemoryStream stream;
        stream.Write(binary.data(), int32_t(binary.size()));
        stream.SetPosition(0);
        auto form = std::make_unique<TForm>(nullptr);
        ReadComponent(stream, form.get());
        form->Show();
        form->PaintTo(picture.Canvas(), 0, 0);
        form.reset();
        benchmark::DoNotOptimize(picture.Canvas());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LoadPaintFree)->Arg(10000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();

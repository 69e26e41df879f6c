// Conversion speed of stored forms, on a form the size of a large dialog.
#include "platform/classes/FormStream.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A root with panels of controls: about as many components and values as a wizard form.
std::string LargeTextForm()
{
    std::string text = "object Form1: TForm1\n  Caption = 'Form'\n";
    for (int panel = 0; panel < 20; ++panel) {
        text += "  object Panel" + std::to_string(panel) + ": TPanel\n    Align = alTop\n    CtOrd = (2, 1, 0)\n";
        for (int control = 0; control < 10; ++control) {
            const std::string name = "Control" + std::to_string(panel * 10 + control);
            text += "    object " + name + ": TButton\n      Left = " + std::to_string(control * 10) +
                    "\n      Top = 300\n      Width = 75\n      Height = 25\n      Caption = '&" + name +
                    "'\n      Font.Style = [fsBold]\n      OnClick = " + name + "Click\n    end\n";
        }
        text += "  end\n";
    }
    return text + "end\n";
}

void TextToBinary(benchmark::State& state)
{
    const std::string text = LargeTextForm();
    for (auto _ : state)
        benchmark::DoNotOptimize(ObjectTextToBinary(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(TextToBinary);

void BinaryToText(benchmark::State& state)
{
    const std::string binary = ObjectTextToBinary(LargeTextForm());
    for (auto _ : state)
        benchmark::DoNotOptimize(ObjectBinaryToText(binary));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * binary.size()));
}
BENCHMARK(BinaryToText);

} // namespace

// PNG snapshots of the forms whose pictures the project shows: the README's example form and
// the elastic panel's test forms. The encoder's settings side by side (time and bytes), and
// one whole snapshot of a shown form (its kept picture encoded and written).
#include "platform/automation/Automation.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ComponentStream.h"
#include "platform/classes/Streams.h"
#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"
#include "platform/display/Snapshot.h"
#include "platform/graphics/raster/PngCodec.h"
#include "platform/rtl/FileUtils.h"
#include "platform/win/WinUserTesting.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char* const Forms[] = {"examples/ElasticDemo.txt", "tests/elastic/fixtures/Arrangements.txt",
                             "tests/elastic/fixtures/Editor.txt", "tests/elastic/fixtures/Links.txt"};

std::unique_ptr<TForm> LoadForm(const std::string& relativePath)
{
    for (TClass cls : {TForm::StaticClassType(), TButton::StaticClassType(), TCheckBox::StaticClassType(),
                       TEdit::StaticClassType(), TLabel::StaticClassType(), TListBox::StaticClassType()})
        if (!GetClass(cls->ClassName()))
            RegisterClass(cls);
    auto form = std::make_unique<TForm>(nullptr);
    const std::string data = ReadWholeFile(std::string(TAMRIX_SOURCE_DIR) + "/" + relativePath);
    TMemoryStream stream;
    stream.Write(data.data(), int32_t(data.size()));
    stream.Seek(0, soFromBeginning);
    ReadComponent(stream, form.get());
    return form;
}

// The pixels of every form as a fresh paint shows them.
const std::vector<PixelBuffer>& Pictures()
{
    static const std::vector<PixelBuffer> pictures = [] {
        std::vector<PixelBuffer> all;
        for (const char* file : Forms) {
            std::unique_ptr<TForm> form = LoadForm(file);
            TBitmap bitmap;
            PaintControlPicture(form.get(), bitmap);
            PixelBuffer pixels;
            pixels.Resize(bitmap.Width(), bitmap.Height(), 0);
            for (int y = 0; y < bitmap.Height(); ++y)
                std::copy_n(bitmap.ScanLine(y), bitmap.Width(), pixels.Row(y));
            all.push_back(std::move(pixels));
        }
        return all;
    }();
    return pictures;
}

void Encode(benchmark::State& state, PngSettings settings)
{
    const std::vector<PixelBuffer>& pictures = Pictures();
    size_t bytes = 0, readme = 0, raw = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const PixelBuffer& picture : pictures) {
            const size_t size = EncodePng(picture, settings).size();
            bytes += size;
            if (&picture == &pictures.front())
                readme = size;
        }
    }
    for (const PixelBuffer& picture : pictures)
        raw += size_t(picture.Width()) * size_t(picture.Height()) * 3;
    state.counters["bytes"] = double(bytes);
    state.counters["readme bytes"] = double(readme);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(raw));
}

// The settings in use first, then libpng's own choice and the neighbours worth weighing.
BENCHMARK_CAPTURE(Encode, unfiltered_level6_in_use, PngSettings{false, 6})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, every_filter_level6_libpng_default, PngSettings{true, 6})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, unfiltered_level3, PngSettings{false, 3})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, unfiltered_level9, PngSettings{false, 9})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, every_filter_level3, PngSettings{true, 3})->Unit(benchmark::kMillisecond);

// formtool render's last step: the README form shown and painted, then saved.
void SnapshotOfAShownForm(benchmark::State& state)
{
    std::unique_ptr<TForm> form = LoadForm(Forms[0]);
    form->Show();
    TAutomation().Deliver();
    const std::string file =
        (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-snapshot-bench.png")).string();
    for (auto _ : state)
        SaveSnapshot(form.get(), file);
    std::filesystem::remove(file);
    form.reset();
    ResetWindowSystem();
}
BENCHMARK(SnapshotOfAShownForm)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Writing a unit: the worked example and a large description, in bytes per second, beside a
// plain copy of the same number of bytes into a fresh buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "generator/UnitText.h"
#include "wizard/MessageCatalogue.h"

namespace {

// A stream that appends to a buffer kept between runs, as a memory stream grows.
class BufferStream : public TIStream {
public:
    std::vector<char> Bytes;
    int32_t Read(void*, int32_t) override { return 0; }
    int32_t Write(const void* buffer, int32_t count) override {
        const char* p = static_cast<const char*>(buffer);
        Bytes.insert(Bytes.end(), p, p + count);
        return count;
    }
    int32_t Seek(int32_t, int16_t) override { return static_cast<int32_t>(Bytes.size()); }
    int32_t GetModifyTime() override { return 0; }
    void SetModifyTime(int32_t) override {}
    void Flush() override {}
};

ComponentDescription WorkedExample() {
    ComponentDescription d;
    d.ClassName = "TBlinker";
    d.UnitName = "Blinker";
    d.PalettePage = "Samples";
    d.AncestorClass = "TGraphicControl";
    d.EnableComments = d.CreateInitSection = true;
    d.OverrideDestructor = d.OverrideLoaded = false;
    d.StyleFlags[6].Checked = d.StyleFlags[7].Checked = true;
    d.Units = {{"Messages", true}, {"Classes", true}, {"Graphics", true}, {"Controls", true}};
    d.Properties = {{"Interval", "Integer", "Yes", "Field", "Proc/Func", "Default"},
                    {"Active", "Boolean", "Yes", "Proc/Func", "Field", "Stored Func"},
                    {"Color", "TColor", "Yes", "No", "No", "No"},
                    {"Hint", "String", "No", "No", "No", "No"}};
    d.Messages = {{"WM_SIZE", "No", "Indicates a change in the size of a window "},
                  {"WM_TIMER", "Yes", "Indicates timeout interval for a timer has elapsed "}};
    return d;
}

// 1,000 declared properties cycling through every access and default kind, every message overridden.
ComponentDescription Large() {
    ComponentDescription d = WorkedExample();
    const char* access[] = {"No", "Field", "Proc/Func"};
    const char* defaults[] = {"No", "Default", "Stored Func", "Stored True", "Stored False", "<Disabled>"};
    d.Properties.clear();
    for (int i = 0; i < 1000; ++i)
        d.Properties.push_back({"Property" + std::to_string(i), "Integer", "Yes", access[i % 3], access[(i / 3) % 3],
                                defaults[(i / 9) % 6]});
    d.Messages.clear();
    for (const CatalogueMessage& m : MessageCatalogue()) d.Messages.push_back({m.Name, "Yes", m.Description});
    for (StyleFlag& flag : d.StyleFlags) flag.Checked = true;
    return d;
}

void Generate(benchmark::State& state, const ComponentDescription& d) {
    BufferStream stream;
    const CurrentDateText date = [] { return std::string("3/14/96"); };
    for (auto _ : state) {
        stream.Bytes.clear();
        WriteUnitText(stream, d, date);
        benchmark::DoNotOptimize(stream.Bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.Bytes.size()));
    state.counters["unit_bytes"] = static_cast<double>(stream.Bytes.size());
}

// The floor: the same bytes copied into a fresh buffer.
void Copy(benchmark::State& state, const ComponentDescription& d) {
    BufferStream stream;
    WriteUnitText(stream, d, [] { return std::string("3/14/96"); });
    const std::vector<char> source = stream.Bytes;
    for (auto _ : state) {
        std::vector<char> copy(source.size());
        std::memcpy(copy.data(), source.data(), source.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.size()));
}

void BM_WriteUnitText_WorkedExample(benchmark::State& state) { Generate(state, WorkedExample()); }
void BM_Copy_WorkedExample(benchmark::State& state) { Copy(state, WorkedExample()); }
void BM_WriteUnitText_Large(benchmark::State& state) { Generate(state, Large()); }
void BM_Copy_Large(benchmark::State& state) { Copy(state, Large()); }

}  // namespace

BENCHMARK(BM_WriteUnitText_WorkedExample);
BENCHMARK(BM_Copy_WorkedExample);
BENCHMARK(BM_WriteUnitText_Large);
BENCHMARK(BM_Copy_Large);
BENCHMARK_MAIN();

// Writing a unit: the worked example and a large description, in bytes per second, beside a
// plain copy of the same bytes into a fresh buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "generator/UnitText.h"
#include "platform/ide/IStreams.h"
#include "tests/generator/WorkedExample.h"
#include "wizard/MessageCatalogue.h"

namespace {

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

const CurrentDateText Date = [] { return std::string("3/14/96"); };

// Into a fresh host memory stream each time, as a generation run writes.
void Generate(benchmark::State& state, const ComponentDescription& d) {
    int64_t size = 0;
    for (auto _ : state) {
        TIMemoryStream stream;
        WriteUnitText(stream, d, Date);
        size = stream.MemoryStream()->Size();
        benchmark::DoNotOptimize(stream.MemoryStream()->Memory());
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["unit_bytes"] = static_cast<double>(size);
}

// The floor: the same bytes copied into a fresh buffer.
void Copy(benchmark::State& state, const ComponentDescription& d) {
    TIMemoryStream stream;
    WriteUnitText(stream, d, Date);
    const char* bytes = static_cast<const char*>(stream.MemoryStream()->Memory());
    const std::vector<char> source(bytes, bytes + stream.MemoryStream()->Size());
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

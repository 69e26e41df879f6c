// Writing a unit: the worked example and a large description, beside two floors. The write
// floor replays the generator's own writes (the same bytes in the same number of writes into a
// fresh host memory stream); the copy floor copies the unit's bytes into a fresh buffer at once.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/generator/LargeDescription.h"
#include "generator/UnitText.h"
#include "platform/ide/IStreams.h"
#include "tests/generator/CaptureStream.h"
#include "tests/generator/WorkedExample.h"

namespace {

const CurrentDateText Date = [] { return std::string("3/14/96"); };

struct Writes {
    std::string Bytes;
    std::vector<size_t> Ends;
};

// The generator's writes, as they reached the stream.
Writes Recorded(const ComponentDescription& d)
{
    CaptureStream s;
    WriteUnitText(s, d, Date);
    return {s.Bytes, s.Ends};
}

// Into a fresh host memory stream each time, as a generation run writes.
void Generate(benchmark::State& state, const ComponentDescription& d)
{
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

// The write floor: the generator's writes replayed into a fresh host memory stream.
void ReplayWrites(benchmark::State& state, const ComponentDescription& d)
{
    const Writes recorded = Recorded(d);
    for (auto _ : state) {
        TIMemoryStream stream;
        size_t start = 0;
        for (size_t end : recorded.Ends) {
            stream.Write(recorded.Bytes.data() + start, static_cast<int32_t>(end - start));
            start = end;
        }
        benchmark::DoNotOptimize(stream.MemoryStream()->Memory());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * recorded.Bytes.size()));
    state.counters["writes"] = static_cast<double>(recorded.Ends.size());
}

// The copy floor: the same bytes copied into a fresh buffer.
void Copy(benchmark::State& state, const ComponentDescription& d)
{
    const std::string source = Recorded(d).Bytes;
    for (auto _ : state) {
        std::vector<char> copy(source.size());
        std::memcpy(copy.data(), source.data(), source.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.size()));
}

// Composing alone: the generator's writes go nowhere.
class NullStream : public TIStream {
public:
    int32_t Read(void*, int32_t) override { return 0; }
    int32_t Write(const void*, int32_t count) override { return count; }
    int32_t Seek(int32_t, int16_t) override { return 0; }
    int32_t GetModifyTime() override { return 0; }
    void SetModifyTime(int32_t) override {}
    void Flush() override {}
};

void ComposeOnly(benchmark::State& state, const ComponentDescription& d)
{
    for (auto _ : state) {
        NullStream stream;
        WriteUnitText(stream, d, Date);
    }
}

void BM_WriteUnitText_WorkedExample(benchmark::State& state) { Generate(state, WorkedExample()); }
void BM_ReplayWrites_WorkedExample(benchmark::State& state) { ReplayWrites(state, WorkedExample()); }
void BM_Copy_WorkedExample(benchmark::State& state) { Copy(state, WorkedExample()); }
void BM_WriteUnitText_Large(benchmark::State& state) { Generate(state, Large()); }
void BM_ReplayWrites_Large(benchmark::State& state) { ReplayWrites(state, Large()); }
void BM_Copy_Large(benchmark::State& state) { Copy(state, Large()); }
void BM_ComposeOnly_Large(benchmark::State& state) { ComposeOnly(state, Large()); }

} // namespace

BENCHMARK(BM_WriteUnitText_WorkedExample);
BENCHMARK(BM_ReplayWrites_WorkedExample);
BENCHMARK(BM_Copy_WorkedExample);
BENCHMARK(BM_WriteUnitText_Large);
BENCHMARK(BM_ReplayWrites_Large);
BENCHMARK(BM_Copy_Large);
BENCHMARK(BM_ComposeOnly_Large);

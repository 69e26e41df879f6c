// Reading a unit back into its description, and the three-way merge of an update, in the
// process: time per unit byte for the worked example and the large description, which stays
// flat when both are linear.
#include <benchmark/benchmark.h>

#include "bench/generator/LargeDescription.h"
#include "generator/UnitReader.h"
#include "generator/UnitText.h"
#include "merge/LineMerge.h"

namespace {

void PerByte(benchmark::State& state, size_t bytes)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["ns_per_byte"] = benchmark::Counter(static_cast<double>(state.iterations() * bytes),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["unit_bytes"] = static_cast<double>(bytes);
}

void Describe(benchmark::State& state, const ComponentDescription& d)
{
    const std::string unit = UnitTextOf(d, "3/14/96", "3/14/96");
    for (auto _ : state) {
        DescribedUnit read = DescribeUnit(unit);
        benchmark::DoNotOptimize(read.Description.Properties.data());
    }
    PerByte(state, unit.size());
}

// The update's merge: the base, the unit of the description with one more property, and the
// base with every default constant filled in by hand.
void Merge(benchmark::State& state, ComponentDescription d)
{
    const std::string base = UnitTextOf(d, "3/14/96", "3/14/96");
    std::string theirs = base;
    for (size_t at = theirs.find("Value"); at != std::string::npos; at = theirs.find("Value", at + 1)) {
        const size_t empty = theirs.find(" = ;", at);
        if (empty != std::string::npos && theirs.find('\n', at) > empty)
            theirs.replace(empty, 4, " = 7;");
    }
    d.Properties.push_back({"Extra", "Integer"});
    const std::string ours = UnitTextOf(d, "3/14/96", "5/1/96");
    for (auto _ : state) {
        MergeResult merged = MergeLines(base, ours, theirs);
        benchmark::DoNotOptimize(merged.Text.data());
    }
    PerByte(state, base.size());
}

} // namespace

BENCHMARK_CAPTURE(Describe, WorkedExample, WorkedExample())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Describe, Large, Large())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Merge, WorkedExample, WorkedExample())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Merge, Large, Large())->Unit(benchmark::kMicrosecond);

// Reading description files: time per input byte from 10 to 10,000 properties, which stays
// flat when reading is linear.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/tamrix-gen/DescriptionFile.h"

namespace {

// Composes a JSON description with a chosen number of properties, then times ReadDescription on
// it. The text and the message catalogue are built once before the timed loop, so only the reading
// is measured.
std::string DescriptionWith(int properties)
{
    const char* access[] = {"No", "Field", "Proc/Func"};
    const char* defaults[] = {"No", "Default", "Stored Func", "Stored True", "Stored False", "<Disabled>"};
    std::string json = R"({"ClassName": "TBig", "UnitName": "Big", "AncestorClass": "TCustomControl",
  "PalettePage": "Samples", "StyleFlags": ["csOpaque"], "Units": ["Classes", "Controls"],
  "Messages": ["WM_PAINT", {"Name": "WM_SIZE", "Override": "No"}],
  "Properties": [
)";
    for (int i = 0; i < properties; ++i) {
        // The comma goes before every entry but the first, because JSON allows none after the
        // last.
        json += i ? ",\n" : "";
        // The indexes count like digits, so 54 properties in a row cover every mix of read, write
        // and default. For i = 14 they are 2, 1 and 1: "Proc/Func", "Field", "Default".
        json += "    {\"Name\": \"Property" + std::to_string(i) + "\", \"TypeName\": \"Integer\", \"Read\": \"" +
                access[i % 3] + "\", \"Write\": \"" + access[(i / 3) % 3] + "\", \"Default\": \"" +
                defaults[(i / 9) % 6] + "\"}";
    }
    json += "\n  ]\n}\n";
    return json;
}

void BM_ReadDescription(benchmark::State& state)
{
    const std::string json = DescriptionWith(static_cast<int>(state.range(0)));
    const std::vector<CatalogueMessage> catalogue = MessageCatalogue();
    for (auto _ : state) {
        ComponentDescription d = ReadDescription(json, catalogue);
        benchmark::DoNotOptimize(d.Properties.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
    // Nanoseconds per input byte: the figure that stays flat.
    state.counters["ns_per_byte"] = benchmark::Counter(static_cast<double>(state.iterations() * json.size()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["input_bytes"] = static_cast<double>(json.size());
}

} // namespace

// Each size is ten times the last, so quadratic reading would show as ns_per_byte growing nearly
// tenfold per step.
BENCHMARK(BM_ReadDescription)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

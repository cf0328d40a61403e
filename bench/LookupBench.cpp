// Lookups in the shipped table against the least that any lookup without a
// cache can cost: reading every line of the file once.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "nuclide/LineReader.h"
#include "nuclide/MassTable.h"

namespace nuk::bench {
namespace {

void BareLineRead(benchmark::State& state) {
    const auto path = ProgramFolder() / kMassTableFileName;
    std::string_view line;
    std::size_t lines = 0;
    for (auto _ : state) {
        FileSource file;
        if (file.Open(path) != 0) {
            state.SkipWithError("cannot open MassTable.dat");
            return;
        }
        LineReader reader(file, LineReader::kBufferSize);
        lines = 0;
        while (reader.Next(line) == LineReader::Status::Line) {
            ++lines;
        }
        benchmark::DoNotOptimize(line);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BareLineRead);

void FindNucleus(benchmark::State& state) {
    const MassTable table(ProgramFolder());
    const auto A = static_cast<std::int16_t>(state.range(0));
    const auto Z = static_cast<std::int16_t>(state.range(1));
    bool found = true;
    for (auto _ : state) {
        const LookupResult result = table.LookUp(A, Z);
        found = found && result.ok();
        benchmark::DoNotOptimize(result);
    }
    if (!found) {
        state.SkipWithError("lookup failed");
    }
}
// The neutron (first line), tin-120 (mid-table) and oganesson-295 (last line).
BENCHMARK(FindNucleus)->ArgNames({"A", "Z"})->Args({1, 0})->Args({120, 50})->Args({295, 118});

}  // namespace
}  // namespace nuk::bench

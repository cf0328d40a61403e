// Loading the whole AME2020 mass table into a Table against the least any
// loader must do: read the file and walk its lines.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "BenchSupport.h"
#include "ame/DataFiles.h"
#include "ame/Nubase.h"
#include "ame/Table.h"

namespace nuk::bench {
namespace {

std::filesystem::path Ame2020MassFile() {
    return ame::EditionFilesIn(ame::DataFolderBeside(ProgramFolder()), 2020)->mass;
}

void AmeBareLineRead(benchmark::State& state) {
    const auto path = Ame2020MassFile();
    std::size_t lines = 0;
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            state.SkipWithError("cannot open the AME2020 mass file");
            return;
        }
        lines = 0;
        for (std::string line; std::getline(in, line);) {
            ++lines;
            benchmark::DoNotOptimize(line.data());
        }
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(AmeBareLineRead)->Unit(benchmark::kMicrosecond);

void AmeLoadMassFile(benchmark::State& state) {
    const auto path = Ame2020MassFile();
    std::size_t nuclides = 0;
    for (auto _ : state) {
        const auto table = ame::LoadMassFile(path);
        if (!table) {
            state.SkipWithError(table.error().message.c_str());
            return;
        }
        nuclides = table->entries().size();
        benchmark::DoNotOptimize(table->entries().data());
    }
    state.counters["nuclides"] = static_cast<double>(nuclides);
}
BENCHMARK(AmeLoadMassFile)->Unit(benchmark::kMicrosecond);

void AmeLoadEdition(benchmark::State& state) {
    const auto files = ame::EditionFilesIn(ame::DataFolderBeside(ProgramFolder()), 2020);
    for (auto _ : state) {
        const auto table = ame::LoadEdition(files->mass, files->rct1, files->rct2);
        if (!table) {
            state.SkipWithError(table.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(table->entries().data());
    }
}
BENCHMARK(AmeLoadEdition)->Unit(benchmark::kMicrosecond);

void AmeLoadNubase(benchmark::State& state) {
    const auto path = ame::NubaseFileIn(ame::DataFolderBeside(ProgramFolder()));
    for (auto _ : state) {
        const auto nubase = ame::LoadNubase(path);
        if (!nubase) {
            state.SkipWithError(nubase.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(nubase->states().data());
    }
}
BENCHMARK(AmeLoadNubase)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nuk::bench

// Loading the AME2020 tables (the mass file alone, the edition with its two
// reaction-energy files, NUBASE, and the MassTable.dat the build writes from
// them) against the least any loader must do: read the same files and walk
// their lines.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ame/DataFiles.h"
#include "ame/Nubase.h"
#include "ame/Table.h"

namespace nuk::bench {
namespace {

std::filesystem::path Ame2020MassFile() {
    return ame::EditionFilesIn(ame::DataFolderBeside(ProgramFolder()), 2020)->mass;
}

// The least any loader of the files must do: open each and walk its lines.
// Skips the benchmark when a file cannot be opened.
void BareLineRead(benchmark::State& state, const std::vector<std::filesystem::path>& paths) {
    std::size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (const auto& path : paths) {
            std::ifstream in(path, std::ios::binary);
            if (!in) {
                state.SkipWithError(("cannot open " + path.string()).c_str());
                return;
            }
            for (std::string line; std::getline(in, line);) {
                ++lines;
                benchmark::DoNotOptimize(line.data());
            }
        }
    }
    state.counters["lines"] = static_cast<double>(lines);
}

// A whole load each round, by load(), which returns the loaded file or
// its error. Skips the benchmark when a load fails.
template <typename Load>
void LoadEachRound(benchmark::State& state, Load load) {
    for (auto _ : state) {
        const auto loaded = load();
        if (!loaded) {
            state.SkipWithError(loaded.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(*loaded);
    }
}

void AmeBareLineRead(benchmark::State& state) {
    BareLineRead(state, {Ame2020MassFile()});
}
BENCHMARK(AmeBareLineRead)->Unit(benchmark::kMicrosecond);

void AmeLoadMassFile(benchmark::State& state) {
    const auto path = Ame2020MassFile();
    std::size_t nuclides = 0;
    LoadEachRound(state, [&] {
        auto table = ame::LoadMassFile(path);
        nuclides = table ? table->entries().size() : 0;
        return table;
    });
    state.counters["nuclides"] = static_cast<double>(nuclides);
}
BENCHMARK(AmeLoadMassFile)->Unit(benchmark::kMicrosecond);

// The three files AmeLoadEdition reads.
void AmeBareLineReadEdition(benchmark::State& state) {
    const auto files = ame::EditionFilesIn(ame::DataFolderBeside(ProgramFolder()), 2020);
    BareLineRead(state, {files->mass, files->rct1, files->rct2});
}
BENCHMARK(AmeBareLineReadEdition)->Unit(benchmark::kMicrosecond);

void AmeLoadEdition(benchmark::State& state) {
    const auto files = ame::EditionFilesIn(ame::DataFolderBeside(ProgramFolder()), 2020);
    LoadEachRound(state, [&] { return ame::LoadEdition(files->mass, files->rct1, files->rct2); });
}
BENCHMARK(AmeLoadEdition)->Unit(benchmark::kMicrosecond);

// MassTable.dat's values stand right-justified, each with as many decimals
// as fit: no column of points to read them by.
void AmeBareLineReadMassTable(benchmark::State& state) {
    BareLineRead(state, {ProgramFolder() / "MassTable.dat"});
}
BENCHMARK(AmeBareLineReadMassTable)->Unit(benchmark::kMicrosecond);

void AmeLoadMassTable(benchmark::State& state) {
    const auto path = ProgramFolder() / "MassTable.dat";
    LoadEachRound(state, [&] { return ame::LoadMassFile(path); });
}
BENCHMARK(AmeLoadMassTable)->Unit(benchmark::kMicrosecond);

void AmeBareLineReadNubase(benchmark::State& state) {
    BareLineRead(state, {ame::NubaseFileIn(ame::DataFolderBeside(ProgramFolder()))});
}
BENCHMARK(AmeBareLineReadNubase)->Unit(benchmark::kMicrosecond);

void AmeLoadNubase(benchmark::State& state) {
    const auto path = ame::NubaseFileIn(ame::DataFolderBeside(ProgramFolder()));
    LoadEachRound(state, [&] { return ame::LoadNubase(path); });
}
BENCHMARK(AmeLoadNubase)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nuk::bench

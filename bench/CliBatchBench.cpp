// `nuk batch` over the twelve tabulated reaction energies of every AME2020
// nuclide (about 42,000 lines), in-process and as the real program.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>

#include "BenchSupport.h"
#include "ame/DataFiles.h"
#include "ame/Table.h"
#include "cli/Program.h"
#include "cli/Session.h"
#include "cli/commands/BatchCommand.h"
#include "cli/commands/ResultSheets.h"

namespace {

// Each tabulated quantity of (Z, A) as a reaction whose Q is +-it.
std::string QuantityLines(const nuk::ame::Table& table) {
    static constexpr const char* kForms[] = {"(g,2n)", "(g,2p)", "(a)",   "(2B-)",
                                             "(ECp)",  "(B-n)",  "(g,n)", "(g,p)",
                                             "(4B-)",  "(d,a)",  "(p,a)", "(n,a)"};
    std::string lines;
    for (const auto& entry : table.entries()) {
        if (entry.Z == 0) {
            continue;  // the neutron is a particle, not a target
        }
        for (const char* form : kForms) {
            lines += std::to_string(entry.A) + entry.element + form + '\n';
        }
    }
    return lines;
}

const std::string& Lines() {
    static const std::string lines = [] {
        const auto data = nuk::ame::DataFolderBeside(nuk::bench::ProgramFolder());
        const auto files = nuk::ame::EditionFilesIn(data, 2020);
        auto table = nuk::ame::LoadMassFile(files->mass);
        return table ? QuantityLines(*table) : std::string();
    }();
    return lines;
}

std::size_t LineCount() {
    const std::string& lines = Lines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n'));
}

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The lines alone: the table is loaded once, before the timing.
void BM_CliBatchLines(benchmark::State& state) {
    const auto format = static_cast<nuk::cli::OutputFormat>(state.range(0));
    NullBuffer nothing;
    std::ostream out(&nothing);
    std::istringstream noInput;
    nuk::cli::Settings settings;
    settings.format = format;
    nuk::cli::Session session(settings, nuk::ame::DataFolderBeside(nuk::bench::ProgramFolder()),
                              {noInput, out, out});
    if (session.Engine() == nullptr || Lines().empty()) {
        state.SkipWithError("the shipped AME2020 could not be loaded");
        return;
    }
    for (auto _ : state) {
        std::istringstream input(Lines());
        benchmark::DoNotOptimize(nuk::cli::RunBatch(session, input));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * LineCount()));
    state.counters["lines"] = static_cast<double>(LineCount());
}
BENCHMARK(BM_CliBatchLines)
    ->ArgName("format")
    ->Arg(static_cast<int>(nuk::cli::OutputFormat::Table))
    ->Arg(static_cast<int>(nuk::cli::OutputFormat::Json))
    ->Arg(static_cast<int>(nuk::cli::OutputFormat::Csv))
    ->Unit(benchmark::kMillisecond);

// The engine alone over the same lines (parse, Q, threshold): what the
// command line adds is the difference to BM_CliBatchLines.
void BM_CliBatchEngineOnly(benchmark::State& state) {
    NullBuffer nothing;
    std::ostream out(&nothing);
    std::istringstream noInput;
    nuk::cli::Session session({}, nuk::ame::DataFolderBeside(nuk::bench::ProgramFolder()),
                              {noInput, out, out});
    const nuk::reaction::Engine* engine = session.Engine();
    if (engine == nullptr || Lines().empty()) {
        state.SkipWithError("the shipped AME2020 could not be loaded");
        return;
    }
    std::vector<std::string> lines;
    std::istringstream input(Lines());
    for (std::string line; std::getline(input, line);) {
        lines.push_back(line);
    }
    for (auto _ : state) {
        for (const auto& line : lines) {
            benchmark::DoNotOptimize(nuk::cli::EvaluateReaction(*engine, line));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines.size()));
}
BENCHMARK(BM_CliBatchEngineOnly)->Unit(benchmark::kMillisecond);

// A whole run in-process: arguments, loading the edition and NUBASE, every line.
void BM_CliBatchWholeRun(benchmark::State& state) {
    NullBuffer nothing;
    std::ostream out(&nothing);
    const auto data = nuk::ame::DataFolderBeside(nuk::bench::ProgramFolder());
    for (auto _ : state) {
        std::istringstream input(Lines());
        benchmark::DoNotOptimize(nuk::cli::RunProgram({"--csv", "batch"}, data, {input, out, out}));
    }
    state.counters["lines"] = static_cast<double>(LineCount());
}
BENCHMARK(BM_CliBatchWholeRun)->Unit(benchmark::kMillisecond);

// The real program, start-up included: nuk --csv batch FILE > /dev/null.
void BM_NukProgramBatch(benchmark::State& state) {
    const auto folder = nuk::bench::ProgramFolder();
    const auto file = std::filesystem::temp_directory_path() / "nuk-bench-ame2020-quantities.txt";
    std::ofstream(file) << Lines();
    const std::string command =
        (folder / "nuk").string() + " --csv batch " + file.string() + " > /dev/null 2>&1";
    for (auto _ : state) {
        const int status = std::system(command.c_str());
        if (status == -1) {
            state.SkipWithError("nuk could not be started");
            break;
        }
    }
    state.counters["lines"] = static_cast<double>(LineCount());
    std::filesystem::remove(file);
}
BENCHMARK(BM_NukProgramBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

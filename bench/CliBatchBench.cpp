// `nuk batch` over the twelve tabulated reaction energies of every AME2020
// nuclide (about 42,000 lines), in-process and as the real program; and the
// real program asked one question.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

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

// The real nuk beside this program.
std::filesystem::path BuiltNuk() {
    return nuk::bench::ProgramFolder() / "nuk";
}

// Runs a nuk program with its output thrown away, as a shell would start it
// but without one: its exit code, or nothing when it could not be started
// or did not end by itself.
std::optional<int> RunNuk(const std::filesystem::path& program,
                          std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), program.string());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

// The real program, start-up included: nuk --csv batch FILE > /dev/null.
void BM_NukProgramBatch(benchmark::State& state, const std::filesystem::path& program) {
    const auto file = std::filesystem::temp_directory_path() / "nuk-bench-ame2020-quantities.txt";
    std::ofstream(file) << Lines();
    for (auto _ : state) {
        // Exit code 1: a tenth of the lines have no value (1H(g,2n) has no
        // residual nucleus, the edges of the chart lack neighbours), as their
        // error records say.
        if (!RunNuk(program, {"--csv", "batch", file.string()})) {
            state.SkipWithError("nuk could not be started");
            break;
        }
    }
    state.counters["lines"] = static_cast<double>(LineCount());
    std::filesystem::remove(file);
}
BENCHMARK_CAPTURE(BM_NukProgramBatch, built, BuiltNuk())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One question, as a person asks it: start-up and loading are nearly all
// of it.
void BM_NukProgramOnce(benchmark::State& state, const std::filesystem::path& program,
                       const std::vector<std::string>& arguments) {
    for (auto _ : state) {
        if (RunNuk(program, arguments) != 0) {
            state.SkipWithError("nuk could not be started, or failed");
            break;
        }
    }
}
const std::vector<std::string> kAskedQ = {"q", "12C(a,p)15N"};

BENCHMARK_CAPTURE(BM_NukProgramOnce, version, BuiltNuk(), {"--version"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_NukProgramOnce, q, BuiltNuk(), kAskedQ)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_NukProgramOnce, info, BuiltNuk(), {"info", "133Sn"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

namespace nuk::bench {

void RegisterBaselineRuns(const std::filesystem::path& program) {
    benchmark::RegisterBenchmark("BM_NukProgramBatch/baseline", BM_NukProgramBatch, program)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_NukProgramOnce/q/baseline", BM_NukProgramOnce, program,
                                 kAskedQ)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace nuk::bench

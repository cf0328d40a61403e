// nuk_bench's own flag beside Google Benchmark's:
//   --baseline=PROGRAM   also run the whole-program figures (one question,
//                        the tabulated batch) with PROGRAM, a nuk of an
//                        earlier build, so that both come from one run on
//                        the same machine: before and after as a pair.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "BenchSupport.h"

int main(int argc, char** argv) {
    constexpr std::string_view kBaseline = "--baseline=";
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with(kBaseline)) {
            rest.push_back(argv[i]);
            continue;
        }
        const std::filesystem::path program(argument.substr(kBaseline.size()));
        if (!std::filesystem::is_regular_file(program)) {
            std::cerr << "nuk_bench: no program " << program << "\n";
            return 2;
        }
        nuk::bench::RegisterBaselineRuns(std::filesystem::absolute(program));
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

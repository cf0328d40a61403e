#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ame/DataFiles.h"
#include "ame/Table.h"
#include "channels/UserMessages.h"

namespace nuk::bench {

// Counts the main window's messages instead of showing them; a benchmark
// that sees one is broken.
class SilentMessages : public UserMessages {
public:
    void ShowMessage(const std::string&, const std::string&, MessageIcon) override { ++shown; }
    void EndProgram() override { ++shown; }
    int shown = 0;
};

// Registers the whole-program figures once more for another nuk program
// (nuk_bench --baseline=PROGRAM): CliBatchBench.cpp.
void RegisterBaselineRuns(const std::filesystem::path& program);

// The shipped table lies beside the benchmark program.
inline std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// The shipped AME2020 edition (masses and both reaction-energy files), read
// once. Without it every figure would be meaningless, so the run stops.
inline const ame::Table& ShippedAme2020() {
    static const ame::Table table = [] {
        const auto files = ame::EditionFilesIn(ame::DataFolderBeside(ProgramFolder()), 2020);
        if (!files) {
            std::abort();
        }
        auto loaded = ame::LoadEdition(files->mass, files->rct1, files->rct2);
        if (!loaded.ok()) {
            std::abort();
        }
        return std::move(loaded).value();
    }();
    return table;
}

}  // namespace nuk::bench

#pragma once

#include <filesystem>
#include <string>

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

// The shipped table lies beside the benchmark program.
inline std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace nuk::bench

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cli/Session.h"

namespace nuk::cli {

// Runs `nuk` with `arguments` (without the program's name) and returns its
// exit code: 0, 1 for data or notation that cannot be used or output that
// could not be written, 2 for usage.
// `dataFolder` is where the shipped evaluations lie.
int RunProgram(std::vector<std::string> arguments, const std::filesystem::path& dataFolder,
               Streams streams);

}  // namespace nuk::cli

#pragma once
// Runs `nuk` in-process over string streams, with the data the build ships.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/Program.h"

namespace nuk::cli::test {

struct NukRun {
    int exitCode = -1;
    std::string out;
    std::string err;

    // The JSON Lines of `out`, parsed.
    std::vector<nlohmann::json> JsonLines() const {
        std::vector<nlohmann::json> objects;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            objects.push_back(nlohmann::json::parse(line));
        }
        return objects;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

// Over the shipped data, or the data in dataFolder.
inline NukRun RunNuk(std::vector<std::string> arguments, const std::string& input = {},
                     const std::filesystem::path& dataFolder = NUK_DATA_FOLDER) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    NukRun run;
    run.exitCode = RunProgram(std::move(arguments), dataFolder, {in, out, err});
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace nuk::cli::test

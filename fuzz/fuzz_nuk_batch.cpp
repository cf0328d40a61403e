// Arbitrary bytes as the lines of `nuk batch`, on the shipped AME2020 and
// NUBASE2020 as the program finds them beside itself. In JSON Lines every
// line the batch must answer (not blank, not a comment) gets exactly one
// record, each a JSON object that names its line, in order; the exit code
// says whether any of them is an error. The same lines are also written as a
// table or as CSV (the first byte chooses), which must not fail.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ame/DataFiles.h"
#include "cli/Session.h"
#include "cli/commands/BatchCommand.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A session of one output format over its own streams, kept for the whole
// run so that the tables are loaded once.
struct BatchSession {
    explicit BatchSession(nuk::cli::OutputFormat format)
        : session(Settings(format), DataFolder(), {in, out, err}) {
        Check(session.Engine() != nullptr);
    }

    int Run(std::string_view lines) {
        out.str({});
        err.str({});
        std::istringstream input{std::string(lines)};
        return nuk::cli::RunBatch(session, input);
    }

    static nuk::cli::Settings Settings(nuk::cli::OutputFormat format) {
        nuk::cli::Settings settings;
        settings.format = format;
        return settings;
    }

    static std::filesystem::path DataFolder() {
        std::error_code error;
        const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
        return nuk::ame::DataFolderBeside(executable.parent_path());
    }

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    nuk::cli::Session session;
};

// The numbers of the lines the batch must answer, as it splits and trims them.
std::vector<std::size_t> AnsweredLines(std::string_view text) {
    std::vector<std::size_t> lines;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        const auto first = line.find_first_not_of(" \t\r\n\f\v");
        if (first != std::string_view::npos && line[first] != '#') {
            lines.push_back(number);
        }
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static BatchSession json(nuk::cli::OutputFormat::Json);
    static BatchSession table(nuk::cli::OutputFormat::Table);
    static BatchSession csv(nuk::cli::OutputFormat::Csv);
    if (size == 0) {
        return 0;
    }
    const std::string_view lines(reinterpret_cast<const char*>(data + 1), size - 1);

    const int code = json.Run(lines);
    const std::vector<std::size_t> expected = AnsweredLines(lines);
    std::istringstream records(json.out.str());
    std::size_t index = 0;
    bool anyError = false;
    for (std::string record; std::getline(records, record); ++index) {
        const auto object = nlohmann::json::parse(record, nullptr, false);
        Check(object.is_object() && index < expected.size());
        Check(object.value("line", std::size_t{0}) == expected[index]);
        anyError = anyError || object.value("kind", std::string{}) == "error";
    }
    Check(index == expected.size());
    Check(code == (anyError ? nuk::cli::kExitBadInput : nuk::cli::kExitOk));
    Check(anyError == !json.err.str().empty());

    BatchSession& other = (data[0] & 1u) != 0 ? table : csv;
    Check(other.Run(lines) == code);
    return 0;
}

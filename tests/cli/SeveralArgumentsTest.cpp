#include <gtest/gtest.h>

#include "CliRun.h"

namespace nuk::cli::test {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// 90Sn lies far beyond the proton drip line: no edition has it. 100Sn has a
// mass; every argument is answered in its place and the failure is told.
struct SeveralCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* failing;   // the argument that cannot be answered
    const char* answered;  // what the table shows of the other
    std::size_t failedAt;  // its place among the arguments
};

const std::vector<SeveralCase> kCases = {
    {"info, first fails", {"info", "90Sn", "100Sn"}, "90Sn", "100Sn\n", 0},
    {"info, last fails", {"info", "100Sn", "90Sn"}, "90Sn", "100Sn\n", 1},
    {"q, bad notation first",
     {"q", "12C(a,x)", "12C(a,p)15N"},
     "12C(a,x)",
     "a + 12C -> p + 15N",
     0},
    {"q, missing nuclide between",
     {"q", "12C(a,p)15N", "300U(a)", "238U(a)"},
     "300U(a)",
     "238U -> a + 234Th",
     1},
};

TEST(SeveralArguments, TheOthersAreAnsweredAndTheFailureIsTold) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const NukRun run = RunNuk(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(Contains(run.out, c.answered)) << run.out;
        EXPECT_TRUE(Contains(run.err, std::string("\n  ") + c.failing + "\n")) << run.err;
        EXPECT_TRUE(Contains(run.out, "Data: AME2020")) << run.out;
    }
}

TEST(SeveralArguments, JsonHasAnErrorRecordInItsPlace) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), "--json");
        const NukRun run = RunNuk(arguments);
        EXPECT_EQ(run.exitCode, 1);
        const auto objects = run.JsonLines();
        ASSERT_EQ(objects.size(), c.arguments.size() - 1) << run.out;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            EXPECT_EQ(objects[i]["input"], c.arguments[i + 1]);
            EXPECT_EQ(objects[i]["kind"] == "error", i == c.failedAt) << objects[i];
        }
        const auto& error = objects[c.failedAt];
        EXPECT_FALSE(error["error"].get<std::string>().empty());
        EXPECT_TRUE(error["position"].is_number());
        EXPECT_FALSE(error.contains("line")) << "arguments are no lines of a file";
    }
}

TEST(SeveralArguments, CsvHasTheErrorColumnsWhenOneFailed) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), "--csv");
        const NukRun run = RunNuk(arguments);
        EXPECT_EQ(run.exitCode, 1);
        const auto lines = run.Lines();
        ASSERT_EQ(lines.size(), c.arguments.size()) << run.out;
        EXPECT_TRUE(Contains(lines[0], ",error,error_position")) << lines[0];
        const std::string errorRow = lines[c.failedAt + 1];
        EXPECT_EQ(errorRow.rfind("error,", 0), 0u) << errorRow;
        EXPECT_TRUE(Contains(errorRow, c.failing)) << errorRow;  // quoted where it has a comma
    }
    const NukRun clean = RunNuk({"--csv", "info", "100Sn"});
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    EXPECT_FALSE(Contains(clean.Lines().at(0), "error")) << clean.Lines().at(0);
}

// Nothing answered: the table stays empty (the error output says it all).
TEST(SeveralArguments, NothingAnsweredWritesNoTable) {
    const NukRun run = RunNuk({"info", "90Sn", "91Sn"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Contains(run.err, "\n  90Sn\n")) << run.err;
    EXPECT_TRUE(Contains(run.err, "\n  91Sn\n")) << run.err;
}

}  // namespace
}  // namespace nuk::cli::test

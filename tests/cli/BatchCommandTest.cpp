#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CliRun.h"
#include "cli/commands/BatchCommand.h"
#include "support/TestSupport.h"

namespace nuk::cli::test {
namespace {

// Eight lines: a comment and a blank line (skipped), four results, two failures.
const char* const kMixedInput =
    "# reactions and nuclides\n"
    "12C(a,p)15N\n"
    "\n"
    "60Co\n"
    "12C(a,x)\n"
    "  n + 235U -> 141Ba + 92Kr + 3n  \r\n"
    "Xx\n"
    "238U(a)";
const std::vector<std::size_t> kResultLines = {2, 4, 6, 8};
const std::vector<std::size_t> kErrorLines = {5, 7};

TEST(BatchCommand, JsonLinesDropNothing) {
    const NukRun run = RunNuk({"--json", "batch"}, kMixedInput);
    EXPECT_EQ(run.exitCode, 1) << "a line failed";
    const auto objects = run.JsonLines();
    ASSERT_EQ(objects.size(), 6u) << run.out;
    std::vector<std::size_t> results, errors;
    for (const auto& object : objects) {
        (object["kind"] == "error" ? errors : results).push_back(object["line"]);
    }
    EXPECT_EQ(results, kResultLines);
    EXPECT_EQ(errors, kErrorLines);
    EXPECT_EQ(objects[1]["kind"], "nuclide");
    EXPECT_EQ(objects[2]["input"], "12C(a,x)");
    EXPECT_EQ(objects[2]["position"], 6);
    EXPECT_EQ(objects[2]["error"], "unknown element or particle \"x\"");
    EXPECT_EQ(objects[3]["input"], "n + 235U -> 141Ba + 92Kr + 3n") << "trimmed";
    EXPECT_EQ(run.err,
              "nuk: 2 of 6 lines could not be computed (the first: line 5); see their error "
              "records\n");
}

TEST(BatchCommand, CsvDropsNothing) {
    const NukRun run = RunNuk({"--csv", "batch", "-"}, kMixedInput);
    EXPECT_EQ(run.exitCode, 1);
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 7u) << run.out;
    EXPECT_EQ(lines[0].rfind("line,kind,input,", 0), 0u);
    EXPECT_NE(lines[0].find(",error,error_position"), std::string::npos);
    const std::size_t columns = std::count(lines[0].begin(), lines[0].end(), ',');
    std::vector<std::string> starts;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        starts.push_back(lines[i].substr(0, lines[i].find(',', lines[i].find(',') + 1)));
        if (lines[i].find('"') == std::string::npos) {
            EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ','), columns) << lines[i];
        }
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"2,reaction", "4,nuclide", "5,error", "6,reaction",
                                                "7,error", "8,reaction"}));
    EXPECT_NE(lines[3].find(",\"unknown element or particle \"\"x\"\"\",6"), std::string::npos)
        << lines[3];
}

TEST(BatchCommand, CsvHeaderHasTheColumnsOfWhatWasWritten) {
    const NukRun reactions = RunNuk({"--csv", "batch"}, "12C(a,p)\n238U(a)\n");
    ASSERT_EQ(reactions.exitCode, 0) << reactions.err;
    const auto lines = reactions.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(",q_MeV,"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("mass_excess"), std::string::npos) << "no nuclide was written";
    const NukRun nuclides = RunNuk({"--csv", "batch"}, "60Co\n");
    ASSERT_EQ(nuclides.exitCode, 0) << nuclides.err;
    EXPECT_EQ(nuclides.Lines().at(0).find(",q_MeV,"), std::string::npos)
        << "no reaction was written";
    EXPECT_NE(nuclides.Lines().at(0).find(",mass_excess_MeV,"), std::string::npos);
}

TEST(BatchCommand, TableDropsNothing) {
    const NukRun run = RunNuk({"batch"}, kMixedInput);
    EXPECT_EQ(run.exitCode, 1);
    const std::string& out = run.out;
    EXPECT_NE(out.find("line 4: 60Co\n"), std::string::npos) << out;
    EXPECT_NE(out.find("line 5: error: unknown element or particle \"x\"\n  12C(a,x)\n        ^\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 7: error: "), std::string::npos) << out;
    const auto lines = run.Lines();
    std::set<std::string> reactionLines;
    for (const auto& line : lines) {
        if (line.find(" -> ") != std::string::npos && line.find(" Q ") == std::string::npos) {
            reactionLines.insert(line.substr(0, 4));
        }
    }
    EXPECT_EQ(reactionLines, (std::set<std::string>{"   2", "   6", "   8"})) << out;
}

TEST(BatchCommand, CleanInputExitsZero) {
    const NukRun run = RunNuk({"--json", "batch"}, "12C(a,p)\n# only comments otherwise\n\n16O\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.JsonLines().size(), 2u);
}

TEST(BatchCommand, ReadsAFile) {
    nuk::test::TempFolder folder;
    const auto file = folder.Write("lines.txt", kMixedInput);
    const NukRun fromFile = RunNuk({"--json", "batch", file.string()});
    const NukRun fromInput = RunNuk({"--json", "batch"}, kMixedInput);
    EXPECT_EQ(fromFile.exitCode, 1);
    EXPECT_EQ(fromFile.out, fromInput.out);
}

// "#" starts a comment also after a reaction or a nuclide; what stands
// before it is the line's input.
TEST(BatchCommand, CommentsAfterAnInput) {
    const NukRun run = RunNuk({"--json", "batch"},
                              "12C(a,p)15N  # note\n60Co\t# cobalt\n# a line of its own\n"
                              "12C(a,x) # bad\n");
    EXPECT_EQ(run.exitCode, 1);
    const auto objects = run.JsonLines();
    ASSERT_EQ(objects.size(), 3u) << run.out;
    EXPECT_EQ(objects[0]["kind"], "reaction") << objects[0];
    EXPECT_EQ(objects[0]["input"], "12C(a,p)15N");
    EXPECT_EQ(objects[1]["kind"], "nuclide") << objects[1];
    EXPECT_EQ(objects[1]["input"], "60Co");
    EXPECT_EQ(objects[2]["kind"], "error");
    EXPECT_EQ(objects[2]["input"], "12C(a,x)");
    EXPECT_EQ(objects[2]["position"], 6);
}

// The table keeps the order of the lines: each error record stands where
// its line stood, between the results before and after it.
TEST(BatchCommand, TableKeepsTheOrderOfTheLines) {
    const NukRun run = RunNuk({"batch"}, kMixedInput);
    EXPECT_EQ(run.exitCode, 1);
    const std::string& out = run.out;
    std::vector<std::size_t> places;
    for (const char* mark : {"\n   2  a + 12C -> p + 15N", "line 4: 60Co\n", "line 5: error: ",
                             "\n   6  n + 235U -> ", "line 7: error: ", "\n   8  238U -> a "}) {
        places.push_back(out.find(mark));
        EXPECT_NE(places.back(), std::string::npos) << mark << "\n" << out;
    }
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << out;
}

struct ClassifyCase {
    const char* name;
    const char* text;
    bool reaction;
};

TEST(BatchCommand, TellsReactionsFromNuclides) {
    const std::vector<ClassifyCase> cases = {
        {"compact", "12C(a,p)15N", true},
        {"decay", "60Co(B-)", true},
        {"arrow", "n + 235U -> 141Ba + 92Kr + 3n", true},
        {"unicode arrow", "n + 235U → 236U", true},
        {"sum without arrow", "n + 235U", true},
        {"sum without spaces", "n+235U", true},
        {"nuclide", "12C", false},
        {"nuclide with dash", "C-12", false},
        {"isomer", "242mAm", false},
        {"excited state", "15N*5.2702", false},
        {"positron", "e+", false},
        {"electron", "e-", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LooksLikeReaction(c.text), c.reaction);
    }
}

}  // namespace
}  // namespace nuk::cli::test

/*
 * Runs the batch command through RunNuk on mixed input and checks, in JSON lines, CSV and the
 * table, that each non-blank, non-comment line gives exactly one result or error record, in input
 * order, numbered by its place among all lines. The exit code is 1 as soon as any line fails, with
 * a summary on the error stream, and 0 otherwise. Further tests cover the 4096-character line
 * bound, output in blocks of rows, a file argument read the same as standard input, comments after
 * an input, and how LooksLikeReaction tells reactions from nuclides.
 */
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
    // Position 6 is the sixth character of the input, the x that is unknown.
    EXPECT_EQ(objects[2]["position"], 6);
    EXPECT_EQ(objects[2]["error"], "unknown element or particle \"x\"");
    // The surrounding spaces and the trailing carriage return are gone from the echoed input.
    EXPECT_EQ(objects[3]["input"], "n + 235U -> 141Ba + 92Kr + 3n") << "trimmed";
    // The count is of the six computed lines, not eight: comments and blank lines are not lines
    // that could fail.
    EXPECT_EQ(run.err,
              "nuk: 2 of 6 lines could not be computed (the first: line 5); see their error "
              "records\n");
}

TEST(BatchCommand, CsvDropsNothing) {
    // "-" as the file reads standard input, here kMixedInput.
    const NukRun run = RunNuk({"--csv", "batch", "-"}, kMixedInput);
    EXPECT_EQ(run.exitCode, 1);
    const auto lines = run.Lines();
    // One header line and six records.
    ASSERT_EQ(lines.size(), 7u) << run.out;
    EXPECT_EQ(lines[0].rfind("line,kind,input,", 0), 0u);
    EXPECT_NE(lines[0].find(",error,error_position"), std::string::npos);
    const std::size_t columns = std::count(lines[0].begin(), lines[0].end(), ',');
    std::vector<std::string> starts;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Keeps each row up to its second comma, which is the line number and the kind.
        starts.push_back(lines[i].substr(0, lines[i].find(',', lines[i].find(',') + 1)));
        // A quoted field may hold commas of its own, so only rows without quotes must have exactly
        // as many commas as the header.
        if (lines[i].find('"') == std::string::npos) {
            EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ','), columns) << lines[i];
        }
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"2,reaction", "4,nuclide", "5,error", "6,reaction",
                                                "7,error", "8,reaction"}));
    // The message's own quotes are doubled inside the quoted CSV field, and the error position 6
    // follows it.
    EXPECT_NE(lines[3].find(",\"unknown element or particle \"\"x\"\"\",6"), std::string::npos)
        << lines[3];
}

// Rows go out as they come, so the header cannot wait to see which kinds
// were written: it has the columns of every kind a batch may write.
TEST(BatchCommand, CsvHeaderIsTheSameWhateverTheInput) {
    const NukRun reactions = RunNuk({"--csv", "batch"}, "12C(a,p)\n238U(a)\n");
    ASSERT_EQ(reactions.exitCode, 0) << reactions.err;
    const NukRun nuclides = RunNuk({"--csv", "batch"}, "60Co\n");
    ASSERT_EQ(nuclides.exitCode, 0) << nuclides.err;
    const auto header = reactions.Lines().at(0);
    EXPECT_EQ(header, nuclides.Lines().at(0));
    EXPECT_NE(header.find(",q_MeV,"), std::string::npos) << header;
    EXPECT_NE(header.find(",mass_excess_MeV,"), std::string::npos) << header;
    // The header and two reaction rows.
    EXPECT_EQ(reactions.Lines().size(), 3u);
}

// A line no reaction could fill (a file that is no list, /dev/zero) is not
// held: one error record, and the batch goes on.
TEST(BatchCommand, ALineBeyondTheBoundIsAnErrorRecordAndTheRestGoesOn) {
    // A million-character line sits between valid lines; the last line has a 10000-character
    // comment, so only what stands before "#" counts against the bound.
    const std::string input = "60Co\n" + std::string(1000000, 'x') + "\n12C(a,p)\n12C(a,p) # " +
                              std::string(10000, 'c') + "\n";
    const NukRun run = RunNuk({"--json", "batch"}, input);
    EXPECT_EQ(run.exitCode, 1);
    const auto objects = run.JsonLines();
    ASSERT_EQ(objects.size(), 4u) << run.out.substr(0, 500);
    EXPECT_EQ(objects[1]["kind"], "error");
    EXPECT_EQ(objects[1]["line"], 2);
    // The echoed input is cut to its first 40 characters and an ellipsis.
    EXPECT_EQ(objects[1]["input"], std::string(40, 'x') + "…");
    EXPECT_EQ(objects[1]["error"],
              "the line is longer than 4096 characters: no reaction is; it was not read");
    EXPECT_EQ(objects[2]["line"], 3);
    EXPECT_EQ(objects[2]["kind"], "reaction");
    EXPECT_EQ(objects[3]["kind"], "reaction") << "a long comment is no long reaction";
}

// A long batch is written in tables of a few thousand lines, each aligned
// in itself: memory stays bounded and nothing is dropped.
TEST(BatchCommand, ALongTableIsWrittenInBlocks) {
    std::string input;
    // With 4096 results per block, 5000 lines give a block of 4096 and one of 904, each under its
    // own header.
    const std::size_t lines = 5000;
    for (std::size_t i = 0; i < lines; ++i) {
        input += i % 2 == 0 ? "12C(a,p)\n" : "7Li(p,n)\n";
    }
    const NukRun run = RunNuk({"batch"}, input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::size_t headers = 0;
    std::size_t rows = 0;
    for (const auto& line : run.Lines()) {
        headers += line.find("Reaction") != std::string::npos ? 1 : 0;
        rows += line.find(" -> ") != std::string::npos ? 1 : 0;
    }
    // Every block header carries the caption "Reaction", so the count of headers is the count of
    // blocks.
    EXPECT_EQ(headers, 2u) << "4096 results, then the rest";
    EXPECT_EQ(rows, lines);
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
        // Reaction rows hold " -> "; lines that also hold " Q " are left out, and the first four
        // characters of each row are its right-aligned line number.
        if (line.find(" -> ") != std::string::npos && line.find(" Q ") == std::string::npos) {
            reactionLines.insert(line.substr(0, 4));
        }
    }
    EXPECT_EQ(reactionLines, (std::set<std::string>{"   2", "   6", "   8"})) << out;
}

TEST(BatchCommand, CleanInputExitsZero) {
    // The comment and blank lines make no records, so two objects, exit 0 and nothing on the error
    // stream.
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
    // A file given by path gives output byte for byte the same as the same text on standard input.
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
        // A mark that is missing gives npos, which the EXPECT_NE reports; the marks found must
        // then stand at rising positions.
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
    // "+" between particles makes a reaction with or without spaces or an arrow, and a decay in
    // parentheses counts as one; a dash in C-12, an isomer's m, an excitation after "*" and the
    // particles e+ and e- stay single nuclides.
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

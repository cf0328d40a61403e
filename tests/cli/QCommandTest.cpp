/*
 * Runs the q command in-process and checks its table, JSON Lines and CSV answers against the
 * shipped AME tables. The checks cover Q values, their sigmas and sources, thresholds, the keV and
 * MeV units and the editions. They also check the messages for bad notation, which point a caret
 * at the offending character. JSON values are compared with exact double equality wherever the
 * program writes the exact decimal from the file.
 */
#include <gtest/gtest.h>

#include "CliRun.h"

namespace nuk::cli::test {
namespace {

// 12C(a,p)15N from AME2020: Q(p,a) of 15N is tabulated as 4965.4933 +- 0.0006 keV
// (rct2.mas20), and the reaction is its reverse with nothing left over.
TEST(QCommand, TableShowsRoundedQWithSourceAndThreshold) {
    const NukRun run = RunNuk({"q", "12C(a,p)15N"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = run.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Q (MeV)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Threshold (MeV)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("a + 12C -> p + 15N"), std::string::npos) << lines[1];
    // -4965.4933 keV is shown as -4.96549330 MeV and its 0.0006 keV sigma as 0.00000060, both with
    // eight decimals.
    EXPECT_NE(lines[1].find("-4.96549330  0.00000060"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("rct2 Q(p,a)"), std::string::npos) << lines[1];
    EXPECT_NE(run.out.find("σ from:  rct2 Q(p,a)  reaction-energy table: Q(p,a) of 15N\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Data: AME2020 (mass.mas20 "), std::string::npos) << run.out;
    // The last line names the CODATA 2018 constants.
    EXPECT_NE(lines.back().find("CODATA 2018"), std::string::npos) << lines.back();
}

TEST(QCommand, KeVAndMeVGiveTheSameDigits) {
    const NukRun keV = RunNuk({"--json", "--unit", "keV", "q", "12C(a,p)15N"});
    const NukRun MeV = RunNuk({"q", "12C(a,p)15N", "--json"});  // options also after the command
    ASSERT_EQ(keV.exitCode, 0) << keV.err;
    ASSERT_EQ(MeV.exitCode, 0) << MeV.err;
    const auto inKeV = keV.JsonLines().at(0);
    const auto inMeV = MeV.JsonLines().at(0);
    // Exact equality holds because the decimal is written as read; keV and MeV show the same
    // digits, moved three places.
    EXPECT_EQ(inKeV["q"]["value"].get<double>(), -4965.4933);
    EXPECT_EQ(inKeV["q"]["unit"], "keV");
    EXPECT_EQ(inMeV["q"]["value"].get<double>(), -4.9654933);
    EXPECT_EQ(inMeV["q"]["sigma"].get<double>(), 0.0000006);
    EXPECT_EQ(inMeV["q"]["unit"], "MeV");
}

TEST(QCommand, JsonHasOneObjectPerReactionInOrder) {
    const NukRun run =
        RunNuk({"--json", "q", "12C(a,p)15N", "238U(a)", "n + 235U -> 141Ba + 92Kr + 3n"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["input"], "12C(a,p)15N");
    EXPECT_EQ(objects[1]["input"], "238U(a)");
    EXPECT_EQ(objects[1]["reaction"], "238U -> a + 234Th");
    EXPECT_EQ(objects[2]["kind"], "reaction");
    // Endoergic: a threshold above -Q; exoergic and decays: none.
    const double q = objects[0]["q"]["value"];
    ASSERT_LT(q, 0.0);
    // The threshold exceeds -Q because the beam must also carry the centre-of-mass momentum, and
    // this holds in both the relativistic and nonrelativistic forms.
    EXPECT_GT(objects[0]["threshold"]["value"].get<double>(), -q);
    EXPECT_GT(objects[0]["threshold_nonrelativistic"]["value"].get<double>(), -q);
    EXPECT_TRUE(objects[1]["threshold"].is_null());
    EXPECT_TRUE(objects[2]["threshold"].is_null());
    EXPECT_GT(objects[2]["q"]["value"].get<double>(), 170.0);
    // The sum over five masses takes its sigma from the mass uncertainties alone, so no separate
    // sigma_masses is given; the decay's table-based sigma comes with a different mass-based one.
    EXPECT_EQ(objects[2]["q"]["sigma_source"], "mass uncertainties in quadrature");
    EXPECT_TRUE(objects[2]["q"]["sigma_masses"].is_null()) << "no second sigma beside quadrature";
    EXPECT_NE(objects[1]["q"]["sigma_masses"].get<double>(),
              objects[1]["q"]["sigma"].get<double>());
    for (const auto& object : objects) {
        EXPECT_NE(object["data"].get<std::string>().find("AME2020"), std::string::npos);
    }
}

TEST(QCommand, CsvHasAHeaderAndOneRowPerReaction) {
    const NukRun run = RunNuk({"--csv", "q", "12C(a,p)15N", "238U(a)"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 3u);
    // rfind(prefix, 0) == 0 is a starts-with test.
    EXPECT_EQ(
        lines[0].rfind("kind,input,reaction,q_MeV,q_sigma_MeV,q_estimated,q_sigma_source,", 0), 0u)
        << lines[0];
    // An input that contains a comma is quoted in the CSV; "238U(a)" has no comma and is not
    // quoted.
    EXPECT_EQ(lines[1].rfind(
                  "reaction,\"12C(a,p)15N\",a + 12C -> p + 15N,-4.9654933,0.0000006,false,", 0),
              0u)
        << lines[1];
    EXPECT_EQ(lines[2].rfind("reaction,238U(a),238U -> a + 234Th,", 0), 0u) << lines[2];
}

// Q is the exact decimal sum of the file's values, written without binary
// noise (summed in doubles: 173.27796688000002 and 0.6258704959999995).
TEST(QCommand, JsonAndCsvWriteTheExactDecimalSum) {
    const char* fission = "n + 235U -> 141Ba + 92Kr + 3n";
    const NukRun json = RunNuk({"--json", "q", fission, "14N(n,p)"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("\"value\":173.27796688,"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"value\":0.625870496,"), std::string::npos) << json.out;
    const NukRun keV = RunNuk({"--json", "--unit", "keV", "q", fission});
    EXPECT_NE(keV.out.find("\"value\":173277.96688,"), std::string::npos) << keV.out;
    const NukRun csv = RunNuk({"--csv", "q", fission});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_NE(csv.Lines().at(1).find(",173.27796688,"), std::string::npos) << csv.out;
}

// AME2003 prints Q(p,a) of 15N as 4965.49 +- 0.00 keV: not a sigma of zero
// but one below half the last digit; the masses give 0.00071 keV.
TEST(QCommand, ASigmaTheFileRoundsToZeroIsNotShownAsZero) {
    // --wide writes the sigma source in full; the default row uses short tags and adds a second
    // sigma column.
    const NukRun table = RunNuk({"--wide", "--edition", "2003", "q", "12C(a,p)"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    const std::string row = table.Lines().at(1);
    // The 0.00071 keV sigma from the masses appears as 0.00000071 MeV in place of the file's 0.00.
    EXPECT_NE(row.find("-4.96549000  0.00000071  reaction-energy table: Q(p,a) of 15N (σ below "
                       "the file's last digit)"),
              std::string::npos)
        << row;
    const NukRun tagged = RunNuk({"--edition", "2003", "q", "12C(a,p)"});
    EXPECT_NE(tagged.Lines().at(1).find("-4.96549000  0.00000071  0.00000071  rct2 Q(p,a) σ0"),
              std::string::npos)
        << tagged.out;
    const NukRun json = RunNuk({"--edition", "2003", "--json", "q", "12C(a,p)"});
    const auto object = json.JsonLines().at(0);
    EXPECT_GT(object["q"]["sigma"].get<double>(), 0.0);
    // Half of the file's last digit (0.01 keV) is 0.000005 MeV, so the sigma must be positive and
    // no larger than that.
    EXPECT_LE(object["q"]["sigma"].get<double>(), 0.000005);
    EXPECT_GT(object["threshold"]["sigma"].get<double>(), 0.0);
}

// An estimated mass marks the result: 158W's masses rest on systematics.
TEST(QCommand, EstimatedResultsAreMarked) {
    const NukRun table = RunNuk({"q", "157W(n,g)"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    // In the table, a '#' marks a result built on an estimated mass.
    EXPECT_NE(table.Lines().at(1).find('#'), std::string::npos) << table.out;
    const NukRun json = RunNuk({"--json", "q", "157W(n,g)"});
    EXPECT_EQ(json.JsonLines().at(0)["q"]["estimated"], true);
}

TEST(QCommand, BadNotationPointsAtTheCharacterAndTheOthersAreAnswered) {
    // One bad reaction gives exit code 1, but the good reaction is still answered on standard
    // output.
    const NukRun run = RunNuk({"q", "12C(a,p)15N", "12C(a,x)"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("a + 12C -> p + 15N"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("12C(a,x)"), std::string::npos) << "told on the error output";
    // "x" is byte 6 of the input; with the two-space indent the caret stands after 8 spaces.
    EXPECT_EQ(run.err, "nuk: unknown element or particle \"x\"\n  12C(a,x)\n        ^\n");
}

TEST(QCommand, EveryBadReactionIsReported) {
    // 12 + 1 nucleons in but 1 + 13 out, so the second reaction fails on mass number while the
    // first fails on notation.
    const NukRun run = RunNuk({"q", "12C(a,x)", "12C(p,n)13N"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("12C(a,x)"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("A is not conserved"), std::string::npos) << run.err;
}

// The caret counts characters, so a multi-byte arrow before it takes one column.
TEST(QCommand, CaretCountsCharactersNotBytes) {
    const NukRun run = RunNuk({"q", "n + 235U → 141Ba + 92Xx + 3n"});
    EXPECT_EQ(run.exitCode, 1);
    // 21 characters (23 bytes) before "Xx", and the two spaces of the indent.
    const std::string expected =
        "  n + 235U → 141Ba + 92Xx + 3n\n" + std::string(2 + 21, ' ') + "^\n";
    // The caret line must follow the echoed input directly.
    EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
}

TEST(QCommand, NuclideMissingFromTheTableNamesItself) {
    const NukRun run = RunNuk({"q", "12C(a,p)", "--edition", "2003"});
    // The edition option also works when placed after the reaction.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const NukRun missing = RunNuk({"q", "300U(a)"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("300U is not in the table (AME2020)"), std::string::npos)
        << missing.err;
}

}  // namespace
}  // namespace nuk::cli::test

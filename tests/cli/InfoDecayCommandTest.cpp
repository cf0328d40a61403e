/*
 * Checks the info and decay commands against the NUBASE2020 and AME2020 entries quoted in the
 * comments, through the table, JSON Lines and CSV outputs of RunNuk. DecayRow fetches one decay
 * mode's JSON object and records a failure when the mode is absent. The DecayBranching suite
 * checks how each branching field is carried: text, percent, sigma, relation, basis and observed.
 * In its table, NaN and empty strings mean the field must be null. InfoNubaseLine checks how
 * isomers, stable half-lives, predicted modes and branching sigmas are spelled out in the info
 * table. The remaining tests cover rejected input, a nuclide with no positive-Q mode, two-body
 * energy sharing and the help text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "CliRun.h"

namespace nuk::cli::test {
namespace {

// 60Co in AME2020: mass excess -61650.437 +- 0.403 keV (mass.mas20); NUBASE2020:
// 5.2714 y, 5+, B-=100, an isomer at 58.59 keV.
TEST(InfoCommand, TableShowsQuantitiesAndNubase) {
    const NukRun run = RunNuk({"info", "60Co"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& out = run.out;
    // The table starts with the canonical nuclide name on its own line.
    EXPECT_EQ(out.rfind("60Co\n", 0), 0u) << out;
    EXPECT_NE(out.find("Half-life                   5.2714 y"), std::string::npos) << out;
    // In MeV, -61650.437 keV shows as -61.65044 to five decimals and its 0.403 keV sigma as
    // 0.00040.
    EXPECT_NE(out.find("-61.65044     ± 0.00040"), std::string::npos) << out;
    EXPECT_NE(out.find("Decay modes                 B-=100"), std::string::npos) << out;
    // NUBASE2020: 58.59 0.01 keV, given with its uncertainty in the last digit.
    EXPECT_NE(out.find("m: 58.59(1) keV"), std::string::npos) << out;
    EXPECT_NE(out.find("NUBASE2020 (nubase2020.txt "), std::string::npos) << out;
}

TEST(InfoCommand, JsonAndCsvCarryEveryQuantity) {
    // Two nuclides give two objects in input order. C-12 becomes 12C in nuclide, while input keeps
    // the spelling as typed.
    const NukRun json = RunNuk({"--json", "info", "60Co", "C-12"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto objects = json.JsonLines();
    ASSERT_EQ(objects.size(), 2u);
    const auto& cobalt = objects[0];
    EXPECT_EQ(cobalt["kind"], "nuclide");
    EXPECT_EQ(cobalt["z"], 27);
    EXPECT_EQ(cobalt["a"], 60);
    EXPECT_EQ(cobalt["n"], 33);
    // The JSON carries the file's keV digits converted to MeV exactly, unlike the rounded table.
    EXPECT_EQ(cobalt["mass_excess"]["value"].get<double>(), -61.650437);
    EXPECT_EQ(cobalt["mass_excess"]["sigma"].get<double>(), 0.000403);
    EXPECT_EQ(cobalt["atomic_mass"]["unit"], "u");
    EXPECT_EQ(cobalt["half_life"], "5.2714 y");
    // 5.2714 years of 365.2422 days is about 1.66e8 s, so the 1000 s tolerance is a relative slack
    // under 1e-5.
    EXPECT_NEAR(cobalt["half_life_seconds"].get<double>(), 5.2714 * 365.2422 * 86400, 1e3);
    EXPECT_EQ(cobalt["decay_modes"], "B-=100");
    // Each separation energy and Q value must be a number with a non-empty note on where its sigma
    // came from.
    for (const char* key : {"sn", "sp", "s2n", "s2p", "q_alpha", "q_beta_minus", "q_ec"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(cobalt[key]["value"].is_number());
        EXPECT_FALSE(cobalt[key]["sigma_source"].get<std::string>().empty());
    }
    EXPECT_EQ(objects[1]["nuclide"], "12C");
    EXPECT_EQ(objects[1]["input"], "C-12");
    EXPECT_EQ(objects[1]["atomic_mass"]["value"].get<double>(), 12.0);

    const NukRun csv = RunNuk({"--csv", "info", "60Co"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    const auto lines = csv.Lines();
    // CSV gives one header line and one data row for the single nuclide.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("kind,input,nuclide,z,a,n,half_life,half_life_seconds,", 0), 0u)
        << lines[0];
    EXPECT_EQ(lines[1].rfind("nuclide,60Co,60Co,27,60,33,5.2714 y,", 0), 0u) << lines[1];
}

// Three rejections, each with exit 1: a photon given to info, an excited state given to decay, and
// an unrecognised spelling. The excited state's error repeats the input with the caret under the
// asterisk.
TEST(InfoCommand, RejectsWhatIsNoNuclide) {
    const NukRun photon = RunNuk({"info", "g"});
    EXPECT_EQ(photon.exitCode, 1);
    EXPECT_EQ(photon.out, "");
    EXPECT_NE(photon.err.find("\"g\" is not a nuclide"), std::string::npos) << photon.err;
    const NukRun excited = RunNuk({"decay", "15N*5.2702"});
    EXPECT_EQ(excited.exitCode, 1);
    EXPECT_EQ(excited.out, "");
    EXPECT_NE(excited.err.find("\n  15N*5.2702\n     ^\n"), std::string::npos) << excited.err;
    const NukRun unknown = RunNuk({"info", "242xAm"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.err.rfind("nuk: ", 0), 0u) << unknown.err;
}

// Each object is one open decay mode of 238U. Spontaneous fission is listed with a null Q and
// every other mode needs Q > 0. Alpha must be present and observed, with its 100 % branching.
TEST(DecayCommand, EveryOpenModeMarkedObservedOrNot) {
    const NukRun run = RunNuk({"--json", "decay", "238U"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    ASSERT_FALSE(objects.empty());
    bool alpha = false;
    for (const auto& decay : objects) {
        EXPECT_EQ(decay["kind"], "decay");
        EXPECT_EQ(decay["nuclide"], "238U");
        if (decay["mode"] == "SF") {
            // Fission's Q needs named fragments: none is given.
            EXPECT_TRUE(decay["q"].is_null());
            continue;
        }
        EXPECT_GT(decay["q"]["value"].get<double>(), 0.0) << decay["mode"];
        if (decay["mode"] == "A") {
            alpha = true;
            EXPECT_EQ(decay["observed"], true);
            EXPECT_EQ(decay["branching_percent"].get<double>(), 100.0);
            EXPECT_EQ(decay["branching"], "100");
        }
    }
    EXPECT_TRUE(alpha);
}

TEST(DecayCommand, TableAndCsv) {
    const NukRun table = RunNuk({"decay", "60Co"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    const auto lines = table.Lines();
    EXPECT_NE(lines.at(0).find("Observed"), std::string::npos) << lines.at(0);
    // The first data row writes the decay as an equation with the emitted electron, and marks it
    // observed.
    EXPECT_NE(lines.at(1).find("60Co -> e- + 60Ni"), std::string::npos) << lines.at(1);
    EXPECT_NE(lines.at(1).find("yes"), std::string::npos) << lines.at(1);
    const NukRun csv = RunNuk({"--csv", "decay", "60Co"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.Lines().at(0).rfind("kind,input,nuclide,mode,decay,q_MeV,", 0), 0u);
    // The CSV row carries mode B-, the equation, Q of 2.8228058 MeV with sigma 0.0002124, then a
    // false flag.
    EXPECT_EQ(csv.Lines().at(1).rfind(
                  "decay,60Co,60Co,B-,60Co -> e- + 60Ni,2.8228058,0.0002124,false,", 0),
              0u)
        << csv.Lines().at(1);
}

// A nuclide with no mode of positive Q gets a one-line message in the table and no output at all
// in JSON.
TEST(DecayCommand, StableNuclideHasNoMode) {
    const NukRun run = RunNuk({"decay", "16O"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("No decay mode of 16O has Q > 0.\n", 0), 0u) << run.out;
    const NukRun json = RunNuk({"--json", "decay", "16O"});
    EXPECT_EQ(json.out, "");
}

// One decay row of `nuk --json decay NUCLIDE` by its mode.
nlohmann::json DecayRow(const std::string& nuclide, const std::string& mode) {
    // Returns a null json when the mode is missing, so callers assert that before indexing into
    // the row.
    const NukRun run = RunNuk({"--json", "decay", nuclide});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const auto& row : run.JsonLines()) {
        if (row["mode"] == mode) {
            return row;
        }
    }
    ADD_FAILURE() << nuclide << " has no " << mode << " row:\n" << run.out;
    return {};
}

// Expected fields of one decay row; NaN numbers and empty strings mark fields that must be JSON
// null.
struct BranchingRow {
    const char* name;
    const char* nuclide;
    const char* mode;
    const char* branching;  // the table's text
    double percent;         // NaN: null
    double sigma;           // NaN: null
    const char* relation;   // "": null
    const char* basis;      // "": null
    bool observed;
};

// NaN never equals itself, so the test recognises it with std::isnan rather than by comparison.
constexpr double kNull = std::numeric_limits<double>::quiet_NaN();

class DecayBranching : public testing::TestWithParam<BranchingRow> {};

// NUBASE2020's lines: 22Na "B+=100;e+=90.57 8;EC=9.43 6", 40K "B-=89.28 13;
// B+=10.72 13", 64Cu "B+=61.52 26;B-=38.48 26", 117I "B+=100;e+~77",
// 252Cf "A=96.8972 27;SF=3.1028 27", 238U "...;SF=5.44e-5 7;2B-=2.2e-10 3",
// 242Amm "IT=99.55 2;A=0.45 2;SF<4.7e-9", 36Ar "2B+ ?".
TEST_P(DecayBranching, FieldsAsNubaseGivesThem) {
    const BranchingRow& c = GetParam();
    const nlohmann::json row = DecayRow(c.nuclide, c.mode);
    ASSERT_FALSE(row.is_null());
    EXPECT_EQ(row["observed"], c.observed);
    EXPECT_EQ(row["branching"], c.branching);
    // Tolerances scale with the expected value, 1e-12 of the percent and 1e-9 of the sigma, so a
    // branching of 2.2e-10 is held to its own scale.
    if (std::isnan(c.percent)) {
        EXPECT_TRUE(row["branching_percent"].is_null()) << row["branching_percent"];
    } else {
        EXPECT_NEAR(row["branching_percent"].get<double>(), c.percent, 1e-12 * c.percent);
    }
    if (std::isnan(c.sigma)) {
        EXPECT_TRUE(row["branching_sigma"].is_null()) << row["branching_sigma"];
    } else {
        EXPECT_NEAR(row["branching_sigma"].get<double>(), c.sigma, 1e-9 * c.sigma);
    }
    if (std::string_view(c.relation).empty()) {
        EXPECT_TRUE(row["branching_relation"].is_null());
    } else {
        EXPECT_EQ(row["branching_relation"], c.relation);
    }
    if (std::string_view(c.basis).empty()) {
        EXPECT_TRUE(row["branching_basis"].is_null());
    } else {
        EXPECT_EQ(row["branching_basis"], c.basis);
    }
}

// 40K's shared 10.72 goes to the EC+B+ row, while EC and B+ read "in EC+B+" with null numbers.
// 117I's EC is 23, derived as 100 less about 77. A limit such as <4.7e-9 keeps its number with
// relation <. 36Ar's mode has no number, relation ?, and counts as not observed.
INSTANTIATE_TEST_SUITE_P(
    Nubase2020, DecayBranching,
    testing::Values(
        BranchingRow{"Na22Capture", "22Na", "EC", "9.43(6)", 9.43, 0.06, "=", "listed", true},
        BranchingRow{"Na22Positron", "22Na", "B+", "90.57(8)", 90.57, 0.08, "=", "listed", true},
        BranchingRow{"K40Capture", "40K", "EC", "in EC+B+", kNull, kNull, "", "in sum", true},
        BranchingRow{"K40Positron", "40K", "B+", "in EC+B+", kNull, kNull, "", "in sum", true},
        BranchingRow{"K40Sum", "40K", "EC+B+", "10.72(13)", 10.72, 0.13, "=", "sum", true},
        BranchingRow{"Cu64Sum", "64Cu", "EC+B+", "61.52(26)", 61.52, 0.26, "=", "sum", true},
        BranchingRow{"I117Derived", "117I", "EC", "~23 derived", 23.0, kNull, "~", "derived", true},
        BranchingRow{"Cf252Fission", "252Cf", "SF", "3.1028(27)", 3.1028, 0.0027, "=", "listed",
                     true},
        BranchingRow{"U238Fission", "238U", "SF", "5.44(7)e-5", 5.44e-5, 0.07e-5, "=", "listed",
                     true},
        BranchingRow{"U238DoubleBeta", "238U", "2B-", "2.2(3)e-10", 2.2e-10, 0.3e-10, "=", "listed",
                     true},
        BranchingRow{"Am242mFissionLimit", "242mAm", "SF", "<4.7e-9", 4.7e-9, kNull, "<", "listed",
                     true},
        BranchingRow{"Ar36Predicted", "36Ar", "2EC", "predicted", kNull, kNull, "?", "derived",
                     false}),
    [](const testing::TestParamInfo<BranchingRow>& info) { return std::string(info.param.name); });

// The table gives each branching once: 40K's 10.72 % stands in the row of
// e+ and EC together, not in both parts.
TEST(DecayCommand, TableGivesEachBranchingOnce) {
    // Counts every line that contains 10.72; exactly one may, the combined row.
    const NukRun run = RunNuk({"decay", "40K"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int sums = 0;
    for (const std::string& line : run.Lines()) {
        if (line.find("10.72") != std::string::npos) {
            ++sums;
            EXPECT_NE(line.find("EC and e+ together"), std::string::npos) << line;
            EXPECT_NE(line.find("10.72(13)"), std::string::npos) << line;
        }
        // The separate B+ and EC rows point to the sum instead of repeating its number.
        if (line.rfind("40K      B+ ", 0) == 0 || line.rfind("40K      EC ", 0) == 0) {
            EXPECT_NE(line.find("in EC+B+"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(sums, 1) << run.out;
    // With --wide, fission's row explains why it has no Q.
    const NukRun fission = RunNuk({"--wide", "decay", "252Cf"});
    EXPECT_NE(fission.out.find("fission: Q needs fragments"), std::string::npos) << fission.out;
}

// 210Po: the alpha and the recoil share Q (the engine's test works them by
// hand); here the table and JSON carry them, in the chosen unit.
TEST(DecayCommand, TwoBodyEnergiesBesideQ) {
    // The alpha's kinetic energy and the recoil's must add up to Q, and the emitted energy carries
    // a positive sigma.
    const nlohmann::json alpha = DecayRow("210Po", "A");
    ASSERT_FALSE(alpha.is_null());
    const double q = alpha["q"]["value"].get<double>();
    const double emitted = alpha["t_emitted"]["value"].get<double>();
    const double recoil = alpha["t_recoil"]["value"].get<double>();
    EXPECT_NEAR(emitted + recoil, q, 1e-9);
    EXPECT_NEAR(emitted, 5.3044, 0.0001);
    EXPECT_GT(alpha["t_emitted"]["sigma"].get<double>(), 0.0);
    const NukRun table = RunNuk({"--wide", "--unit", "keV", "decay", "210Po"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_NE(table.Lines().at(0).find("T emitted (keV)"), std::string::npos) << table.out;
    // 5304.386 is the 5.3044 MeV alpha energy, shown in keV to three decimals.
    EXPECT_NE(table.Lines().at(1).find("5304.386"), std::string::npos) << table.out;
    // A decay into three bodies has no such share.
    const nlohmann::json beta = DecayRow("60Co", "B-");
    EXPECT_TRUE(beta["t_emitted"].is_null());
}

// A nuclide and a fragment of its info table, looked for as a substring.
struct InfoLine {
    const char* name;
    const char* nuclide;
    const char* line;  // as the table writes it
};

class InfoNubaseLine : public testing::TestWithParam<InfoLine> {};

// NUBASE2020: 242Am's isomers 48.60 0.05 keV (141 y) and 2200 80 keV;
// 180Tam "stbl" with ">45 Py"; 40Ca "stbl" ">9.9Zy", "2B+ ?".
TEST_P(InfoNubaseLine, SpelledOut) {
    // Isomers are lettered m and n, each with energy, uncertainty in the last digit and half-life.
    // Stable entries keep NUBASE's lower limit in parentheses, and a ? mode reads predicted.
    const InfoLine& c = GetParam();
    const NukRun run = RunNuk({"info", c.nuclide});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(c.line), std::string::npos) << run.out;
}

// Cases ending in a newline require that nothing follows the fragment on its line.
INSTANTIATE_TEST_SUITE_P(
    Nubase2020, InfoNubaseLine,
    testing::Values(
        InfoLine{"IsomerWithSigma", "242Am",
                 "Isomers                     m: 48.60(5) keV, 141 y; n: 2200(80) keV, 14.0 ms"},
        InfoLine{"StableIsomer", "180Ta", "m: 75.3(14) keV, stable (>45 Py)"},
        InfoLine{"StableHalfLife", "40Ca", "Half-life                   stable (>9.9Zy)\n"},
        InfoLine{"PredictedMode", "40Ca", "Decay modes                 2B+ predicted\n"},
        InfoLine{"BranchingSigmas", "22Na",
                 "Decay modes                 B+=100; e+=90.57(8); EC=9.43(6)\n"}),
    [](const testing::TestParamInfo<InfoLine>& info) { return std::string(info.param.name); });

// The help of info and decay says what NUBASE's marks mean.
TEST(InfoCommand, HelpExplainsNubaseMarks) {
    // The help of both commands must explain the same four marks, with exit 0.
    for (const char* command : {"info", "decay"}) {
        const NukRun help = RunNuk({command, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        for (const char* words :
             {"directly measured", "from systematics", "predicted", "e+ and EC together"}) {
            EXPECT_NE(help.out.find(words), std::string::npos) << command << ": " << words;
        }
    }
}

}  // namespace
}  // namespace nuk::cli::test

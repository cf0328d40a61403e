#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "CliRun.h"
#include "ame/DataFiles.h"
#include "ame/Table.h"
#include "cli/commands/ResultSheets.h"
#include "reaction/ReactionKinematics.h"
#include "support/RowName.h"

namespace nuk::cli::test {
namespace {

using nuk::test::rows::PrintTo;

// Plain substring test, used for header captions, notes and stream text alike.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(KinCommand, TableOfEnergiesAgainstTheAngle) {
    const NukRun run = RunNuk({"kin", "7Li(p,n)7Be", "--energy", "2.5", "--angles", "0:180:30"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = run.Lines();
    // Asserts the size first so the indexed reads below, up to lines[8], stay in range.
    ASSERT_GE(lines.size(), 8u);
    for (const char* caption : {"θ n (°)", "Branch", "E n (MeV)", "E 7Be (MeV)", "θ 7Be (°)",
                                "θcm (°)", "J n", "J 7Be", "dE/dθ (MeV/°)"}) {
        EXPECT_TRUE(Contains(lines[0], caption)) << caption << " in " << lines[0];
    }
    // 0, 30, ..., 180: one branch each, 2.5 MeV being above the double-valued window.
    // The neutron at 0 degrees, as KinematicsTest solves it from the
    // conservation laws with a bare proton on a 7Li atom.
    EXPECT_TRUE(Contains(lines[1], "0.786525  0.000080")) << lines[1];
    EXPECT_EQ(lines[8], "");
    EXPECT_TRUE(Contains(run.out, "p + 7Li -> n + 7Be: Q = -1.644240 ± 0.000071 MeV"));
    // A bare proton on a neutral 7Li atom (EngineTest works the threshold by
    // hand); the atom's three electrons raise E_cm by 0.064 keV over bare nuclei.
    EXPECT_TRUE(Contains(run.out, "threshold 1.880491 ± 0.000081 MeV (lab)"));
    EXPECT_TRUE(Contains(run.out, "Beam 2.5 MeV (lab): E_cm = 2.185820 MeV"));
    EXPECT_TRUE(Contains(run.out, "Double-valued for beam energies from 1.880491 to 1.920162 MeV"));
}

// At 0 degrees an elastic collision transfers nothing: the ejectile keeps the beam energy exactly
// and the residual gets zero.
TEST(KinCommand, ElasticKeepsTheBeamEnergyForward) {
    const NukRun run =
        RunNuk({"--json", "kin", "7Li(p,p)7Li", "--energy", "2.5", "--angles", "0:10:5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    // 0:10:5 gives the angles 0, 5 and 10, one JSON object each.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["kind"], "kinematics");
    EXPECT_EQ(objects[0]["angle_deg"], 0.0);
    // Compared with EXPECT_EQ, not EXPECT_NEAR: the forward elastic energy must come out as
    // exactly 2.5.
    EXPECT_EQ(objects[0]["ejectile_energy"]["value"].get<double>(), 2.5);
    EXPECT_EQ(objects[0]["residual_energy"]["value"].get<double>(), 0.0);
    // By 10 degrees the proton has handed some energy to the recoiling 7Li.
    EXPECT_LT(objects[2]["ejectile_energy"]["value"].get<double>(), 2.5);
}

TEST(KinCommand, BothBranchesUpToTheLargestAngle) {
    const NukRun run =
        RunNuk({"--json", "kin", "3H(p,n)3He", "--energy", "1.1", "--angles", "0:90:10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    // 0..50 degrees twice; the neutron reaches at most 54.302 degrees (the
    // threshold of a bare proton on a tritium atom, 65 eV below that of bare
    // nuclei, leaves 1.1 MeV further above it).
    ASSERT_EQ(objects.size(), 12u);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Each angle's two solutions come in pairs, higher first: even indices are higher, odd
        // ones lower.
        EXPECT_EQ(objects[i]["branch"], i % 2 == 0 ? "higher" : "lower");
        EXPECT_LE(objects[i]["angle_deg"].get<double>(), 50.0);
        EXPECT_TRUE(objects[i]["double_valued"].get<bool>());
    }
    EXPECT_NEAR(objects[0]["max_angle_deg"].get<double>(), 54.302, 0.001);
    EXPECT_GT(objects[0]["ejectile_energy"]["value"].get<double>(),
              objects[1]["ejectile_energy"]["value"].get<double>());
    // The lower branch at 0 degrees in the lab is the neutron sent backward in the centre of mass.
    EXPECT_EQ(objects[1]["cm_angle_deg"], 180.0);
    // The threshold worked by hand in KinematicsTest.
    EXPECT_NEAR(objects[0]["double_valued_from"]["value"].get<double>(), 1.018912, 1e-6);
    // The upper end of the double-valued window is checked to only 0.5 keV.
    EXPECT_NEAR(objects[0]["double_valued_to"]["value"].get<double>(), 1.1472, 0.0005);
}

TEST(KinCommand, ClosedBelowTheThresholdIsReported) {
    const NukRun table = RunNuk({"kin", "7Li(p,n)7Be", "--energy", "1.5"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    // rfind(..., 0) == 0 means the output begins with the reaction line.
    EXPECT_EQ(table.out.rfind("p + 7Li -> n + 7Be: Q = ", 0), 0u) << table.out;
    // A 7Li atom raises E_cm by 0.039 keV over the bare nucleus, the proton's
    // binding Q by 0.014 keV.
    EXPECT_TRUE(Contains(table.out, "closed, below the threshold: E_cm + Q = -0.332657"))
        << table.out;

    const NukRun json = RunNuk({"--json", "kin", "7Li(p,n)7Be", "--energy", "1.5"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto objects = json.JsonLines();
    // A closed channel gives one object in place of a row per angle, with no energies.
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["open"], false);
    EXPECT_TRUE(objects[0]["ejectile_energy"].is_null());
    EXPECT_NEAR(objects[0]["threshold"]["value"].get<double>(), 1.880491, 1e-6);
}

TEST(KinCommand, ExcitedResidualShiftsEverything) {
    // With --unit keV, the Q values and energies below are in keV.
    const NukRun ground =
        RunNuk({"--json", "--unit", "keV", "kin", "7Li(p,n)7Be", "--energy", "3", "--angles", "0"});
    const NukRun excited = RunNuk(
        {"--json", "--unit", "keV", "kin", "7Li(p,n)7Be*0.4291", "--energy", "3", "--angles", "0"});
    ASSERT_EQ(ground.exitCode, 0) << ground.err;
    ASSERT_EQ(excited.exitCode, 0) << excited.err;
    const auto g = ground.JsonLines().at(0);
    const auto e = excited.JsonLines().at(0);
    // An excited 7Be at 0.4291 MeV lowers Q by exactly 429.1 keV.
    EXPECT_NEAR(g["q"]["value"].get<double>() - e["q"]["value"].get<double>(), 429.1, 1e-6);
    EXPECT_GT(e["threshold"]["value"].get<double>(), g["threshold"]["value"].get<double>());
    EXPECT_LT(e["ejectile_energy"]["value"].get<double>(),
              g["ejectile_energy"]["value"].get<double>());
}

TEST(KinCommand, CsvHasAHeaderAndARowPerSolution) {
    const NukRun run =
        RunNuk({"--csv", "kin", "12C(a,p)15N", "--energy", "10", "--angles", "0:20:10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = run.Lines();
    // The header plus one row each for 0, 10 and 20 degrees.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("kind,input,angle_deg,branch,ejectile_energy_MeV,", 0), 0u)
        << lines[0];
    // The input field is quoted because the reaction text contains a comma; a single-valued
    // solution has the branch "single".
    EXPECT_EQ(lines[1].rfind("kinematics,\"12C(a,p)15N\",0,single,", 0), 0u) << lines[1];
}

// The notes under the table say what holds for the reaction at hand: no
// threshold for one that gives off energy, the beam energy as it was typed,
// a recoil left at rest named as such.
struct NoteCase {
    // Used as the parameter's test name, so it must be a valid gtest identifier.
    const char* name;
    std::vector<std::string> arguments;
    // Text that must appear in the output once wrapped lines are joined.
    const char* says;
    // Text that must not appear anywhere in that joined output.
    const char* never;
};

class KinNotes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(KinNotes, SayWhatHolds) {
    const NukRun run = RunNuk(GetParam().arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Notes wrap at words onto lines indented by two blanks: read them whole.
    std::string notes = run.out;
    // Each break plus two-blank indent becomes one space; for example "from\n  1.88" reads "from
    // 1.88". The search resumes at the same position, and since the inserted space is not a
    // newline, the loop moves forward.
    for (std::size_t at = notes.find("\n  "); at != std::string::npos;
         at = notes.find("\n  ", at)) {
        notes.replace(at, 3, " ");
    }
    EXPECT_TRUE(Contains(notes, GetParam().says)) << notes;
    EXPECT_FALSE(Contains(notes, GetParam().never)) << notes;
}

// In the thermal cases the forbidden "0000000002" would show a tail of extra digits in the beam
// energy instead of the number as typed.
INSTANTIATE_TEST_SUITE_P(
    Table, KinNotes,
    ::testing::Values(NoteCase{"exoergicSingleValued",
                               {"kin", "3He(n,p)3H", "--energy", "1", "--angles", "0"},
                               "Single-valued at every beam energy\n",
                               "threshold"},
                      NoteCase{"exoergicDoubleValuedFromSomeEnergy",
                               {"kin", "2H(3He,a)1H", "--energy", "20", "--angles", "0"},
                               "Double-valued for every beam energy from ",
                               "threshold"},
                      NoteCase{"endoergicFromItsThreshold",
                               {"kin", "7Li(p,n)7Be", "--energy", "1.9", "--angles", "0"},
                               "Double-valued for beam energies from ",
                               "Single-valued"},
                      NoteCase{"thermalBeamAsTyped",
                               {"kin", "3He(n,p)3H", "--energy", "2.53e-8", "--angles", "0"},
                               "Beam 2.53e-08 MeV (lab)",
                               "0000000002"},
                      NoteCase{"thermalBeamInKeV",
                               {"--unit", "keV", "kin", "3He(n,p)3H", "--energy", "2.53e-8",
                                "--angles", "0"},
                               "Beam 2.53e-05 keV (lab)",
                               "0000000002"},
                      NoteCase{"recoilAtRest",
                               {"kin", "7Li(p,p)7Li", "--energy", "2.5", "--angles", "0:10:5"},
                               "7Li is left at rest at 0°: it has no direction there",
                               "at rest at 5°"},
                      NoteCase{"branchesNamedByEnergy",
                               {"kin", "3H(p,n)3He", "--energy", "1.1", "--angles", "0:10:5"},
                               "two n energies, branch higher and branch lower",
                               "slower"}),
    [](const ::testing::TestParamInfo<NoteCase>& info) { return info.param.name; });

TEST(KinCommand, BeamEnergyInJsonIsTheNumberTyped) {
    const NukRun run =
        RunNuk({"--json", "kin", "3He(n,p)3H", "--energy", "2.53e-8", "--angles", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["beam_energy"]["value"].get<double>(), 2.53e-8);
    // Checks the raw text as well as the parsed value: the tiny beam energy must be written in
    // exponent form.
    EXPECT_TRUE(Contains(run.out, "\"beam_energy\":{\"value\":2.53e-08,")) << run.out;
}

// Elastic scattering has Q = 0 exactly: no sigma bounds the energies' digits,
// and JSON carries all of them, as the engine worked them out.
TEST(KinCommand, JsonCarriesEveryDigitWhereSigmaIsZero) {
    // The test needs the 2020 edition in the data folder and stops if it is missing.
    const auto files = ame::EditionFilesIn(NUK_DATA_FOLDER, 2020);
    ASSERT_TRUE(files);
    const auto table = ame::LoadEdition(files->mass, files->rct1, files->rct2);
    ASSERT_TRUE(table.ok());
    const reaction::Engine engine(table.value());
    const auto evaluated = EvaluateReaction(engine, "7Li(p,p)7Li");
    ASSERT_TRUE(evaluated.ok());
    // Elastic scattering has Q = 0 exactly, so every sigma below is expected to be zero.
    ASSERT_EQ(evaluated->q.sigmaKeV, 0.0);
    const auto twoBody = reaction::TwoBodyOf(engine, evaluated->reaction, evaluated->q);
    ASSERT_TRUE(twoBody.ok());
    // 2500 keV is the same 2.5 MeV beam the command gets below.
    const reaction::TwoBodyKinematics kinematics(twoBody->masses, 2500.0);

    const NukRun run =
        RunNuk({"--json", "kin", "7Li(p,p)7Li", "--energy", "2.5", "--angles", "10:170:40"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    // 10:170:40 gives 10, 50, 90, 130 and 170 degrees.
    ASSERT_EQ(objects.size(), 5u);
    for (const auto& object : objects) {
        const double angle = object["angle_deg"].get<double>();
        SCOPED_TRACE(angle);
        // The solution is read from the higher slot; the ASSERT stops the test if that slot is
        // empty at this angle.
        const auto solution = kinematics.At(angle).higher;
        ASSERT_TRUE(solution);
        for (const auto& [key, keV] : {std::pair{"ejectile_energy", solution->ejectileKeV},
                                       std::pair{"residual_energy", solution->residualKeV}}) {
            EXPECT_EQ(object[key]["sigma"].get<double>(), 0.0) << key;
            // JSON holds MeV and the engine keV, hence the factor 1000; the tolerance is 1e-12 of
            // the 2500 keV beam, 2.5e-9 keV.
            EXPECT_NEAR(object[key]["value"].get<double>() * 1000.0, keV, 1e-12 * 2500.0) << key;
        }
        // Angles are compared exactly, since JSON is expected to carry every digit.
        EXPECT_EQ(object["cm_angle_deg"].get<double>(), solution->cmAngleDeg);
        EXPECT_EQ(object["residual_angle_deg"].get<double>(), solution->residualAngleDeg.value());
    }
}

// Every number of a JSON line is the shortest text that reads back to its
// double (a whole number written with ".0").
TEST(KinCommand, JsonNumbersAreTheShortestThatReadBack) {
    const NukRun run =
        RunNuk({"--json", "kin", "3H(p,n)3He", "--energy", "1.1", "--angles", "0:50:10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int numbers = 0;
    for (const std::string& line : run.Lines()) {
        for (std::size_t i = 0; i < line.size();) {
            // Skips a quoted key or string whole, so digits inside names such as "3He" are not
            // taken for numbers.
            if (line[i] == '"') {
                for (++i; i < line.size() && line[i] != '"'; ++i) {
                    // A backslash skips the character after it, so an escaped quote does not end
                    // the string.
                    i += line[i] == '\\' ? 1 : 0;
                }
                ++i;
                continue;
            }
            // A number token starts with a minus sign or a digit; every other character outside
            // strings is passed over.
            if (line[i] != '-' && !std::isdigit(static_cast<unsigned char>(line[i]))) {
                ++i;
                continue;
            }
            // If the number runs to the end of the line, end is npos: substr then takes the rest,
            // and i = npos ends the loop.
            const std::size_t end = line.find_first_not_of("-+.eE0123456789", i);
            const std::string token = line.substr(i, end - i);
            i = end;
            double value = 0.0;
            std::from_chars(token.data(), token.data() + token.size(), value);
            char buffer[40];
            const std::string shortest(buffer,
                                       std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
            // A whole number may carry ".0": a token "50.0" passes, since to_chars gives "50".
            EXPECT_TRUE(token == shortest || token == shortest + ".0") << token << " " << shortest;
            ++numbers;
        }
    }
    // Requiring over 100 numbers catches a scanner that skips everything.
    EXPECT_GT(numbers, 100);
}

// Zero-degree elastic scattering leaves the target at rest: it has no angle,
// nor a solid-angle ratio about its direction.
TEST(KinCommand, RecoilAtRestHasNoAngle) {
    const NukRun run =
        RunNuk({"--json", "kin", "7Li(p,p)7Li", "--energy", "2.5", "--angles", "0:10:5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["residual_energy"]["value"].get<double>(), 0.0);
    EXPECT_TRUE(objects[0]["residual_angle_deg"].is_null()) << objects[0];
    EXPECT_TRUE(objects[0]["residual_dOmega_cm_per_dOmega_lab"].is_null()) << objects[0];
    for (std::size_t i = 1; i < objects.size(); ++i) {
        EXPECT_GT(objects[i]["residual_energy"]["value"].get<double>(), 0.0);
        EXPECT_TRUE(objects[i]["residual_angle_deg"].is_number());
        EXPECT_TRUE(objects[i]["residual_dOmega_cm_per_dOmega_lab"].is_number());
    }

    // In the table the recoil's angle and ratio are left blank at 0 degrees.
    const NukRun table = RunNuk({"kin", "7Li(p,p)7Li", "--energy", "2.5", "--angles", "0:5:5"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    // Counts the whitespace-separated fields of a table line.
    auto fields = [](const std::string& line) {
        std::istringstream in(line);
        return std::distance(std::istream_iterator<std::string>(in),
                             std::istream_iterator<std::string>());
    };
    EXPECT_EQ(fields(table.Lines().at(1)) + 2, fields(table.Lines().at(2))) << table.out;
}

// The branches are named by what they are: at every angle the solution
// called higher has the higher ejectile energy.
TEST(KinCommand, BranchNamesFollowTheEnergies) {
    const NukRun run =
        RunNuk({"--json", "kin", "3H(p,n)3He", "--energy", "1.1", "--angles", "0:50:5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    // 0:50:5 gives eleven angles, each with both branches.
    ASSERT_EQ(objects.size(), 22u);
    // Pairs are read two at a time, which relies on higher coming before lower at each angle.
    for (std::size_t i = 0; i + 1 < objects.size(); i += 2) {
        const auto& higher = objects[i];
        const auto& lower = objects[i + 1];
        ASSERT_EQ(higher["angle_deg"], lower["angle_deg"]);
        EXPECT_EQ(higher["branch"], "higher");
        EXPECT_EQ(lower["branch"], "lower");
        EXPECT_GT(higher["ejectile_energy"]["value"].get<double>(),
                  lower["ejectile_energy"]["value"].get<double>());
    }
}

// The solid-angle ratios and the energy slope, in JSON with the unit in the
// slope's key and in the table; keV gives the slope a thousand times larger.
TEST(KinCommand, SolidAngleRatiosAndEnergySlope) {
    const NukRun mev =
        RunNuk({"--json", "kin", "12C(a,p)15N", "--energy", "10", "--angles", "30:150:60"});
    const NukRun kev = RunNuk({"--json", "--unit", "keV", "kin", "12C(a,p)15N", "--energy", "10",
                               "--angles", "30:150:60"});
    ASSERT_EQ(mev.exitCode, 0) << mev.err;
    ASSERT_EQ(kev.exitCode, 0) << kev.err;
    const auto inMeV = mev.JsonLines();
    const auto inKeV = kev.JsonLines();
    ASSERT_EQ(inMeV.size(), 3u);
    ASSERT_EQ(inKeV.size(), 3u);
    for (std::size_t i = 0; i < inMeV.size(); ++i) {
        const double slope = inMeV[i]["ejectile_dE_dtheta_MeV_per_deg"].get<double>();
        EXPECT_LT(slope, 0.0) << "the proton's energy falls with its angle";
        EXPECT_NEAR(inKeV[i]["ejectile_dE_dtheta_keV_per_deg"].get<double>(), 1000.0 * slope,
                    1e-12 * std::abs(1000.0 * slope));
        EXPECT_GT(inMeV[i]["ejectile_dOmega_cm_per_dOmega_lab"].get<double>(), 0.0);
        EXPECT_GT(inMeV[i]["residual_dOmega_cm_per_dOmega_lab"].get<double>(), 0.0);
    }
    const NukRun csv = RunNuk({"--csv", "kin", "12C(a,p)15N", "--energy", "10", "--angles", "30"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // The CSV header names the ratios and the slope with its unit in these columns, in this order.
    EXPECT_TRUE(Contains(csv.Lines().at(0),
                         ",ejectile_dOmega_cm_per_dOmega_lab,residual_dOmega_cm_per_dOmega_lab,"
                         "ejectile_dE_dtheta_MeV_per_deg,"))
        << csv.Lines().at(0);
}

// Angles stepped in tenths are the tenths a person wrote.
TEST(KinCommand, SteppedAnglesAreTheDecimalsAskedFor) {
    const NukRun run =
        RunNuk({"--json", "kin", "12C(a,p)15N", "--energy", "10", "--angles", "0:0.5:0.1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    // 0:0.5:0.1 gives six angles, both ends included.
    ASSERT_EQ(objects.size(), 6u);
    const double expected[] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Exact equality against the decimal literals: 3 * 0.1 would give 0.30000000000000004, not
        // the double 0.3.
        EXPECT_EQ(objects[i]["angle_deg"].get<double>(), expected[i]);
    }
}

// A table a terminal of 120 columns shows without wrapping.
struct WidthCase {
    const char* name;
    std::vector<std::string> arguments;
};

class KinTableWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(KinTableWidth, FitsIn120Columns) {
    const NukRun run = RunNuk(GetParam().arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = run.Lines();
    ASSERT_GE(lines.size(), 2u);
    // Only the table is checked: the loop stops at the first empty line, before the notes.
    for (std::size_t i = 0; i < lines.size() && !lines[i].empty(); ++i) {
        // UTF-8 continuation bytes take no column.
        const auto columns = std::count_if(lines[i].begin(), lines[i].end(), [](char c) {
            // A byte of the form 10xxxxxx continues a UTF-8 character; "°" is two bytes and counts
            // as one column.
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        EXPECT_LE(columns, 120) << lines[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, KinTableWidth,
    ::testing::Values(
        WidthCase{"doubleValued", {"kin", "3H(p,n)3He", "--energy", "1.1"}},
        WidthCase{"heavyResidual", {"kin", "238U(a,n)241Pu", "--energy", "30"}},
        WidthCase{"inKeV", {"--unit", "keV", "kin", "238U(a,n)241Pu", "--energy", "30"}},
        WidthCase{"fineAngles",
                  {"kin", "7Li(p,n)7Be", "--energy", "2.5", "--angles", "0:1:0.001"}}),
    [](const ::testing::TestParamInfo<WidthCase>& info) { return info.param.name; });

class KinPlot : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name keep each test's folder apart from those of other
        // tests and runs.
        folder_ = std::filesystem::temp_directory_path() /
                  ("nuk-kin-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    // Removes the folder and every picture in it, even after a failed assertion.
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(KinPlot, DrawsThePicture) {
    const std::filesystem::path png = folder_ / "kin.png";
    const NukRun run = RunNuk({"kin", "3H(p,n)3He", "--energy", "1.1", "--plot", png.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(std::filesystem::exists(png));
    std::ifstream in(png, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // Bytes 1 to 3 of a PNG signature spell "PNG"; byte 0 is not ASCII, so it is skipped.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_TRUE(Contains(run.out, "Picture: " + png.string()));

    const std::filesystem::path svg = folder_ / "kin.svg";
    // An .svg path yields an SVG file, so the file's extension chooses the format.
    ASSERT_EQ(RunNuk({"kin", "7Li(p,n)7Be", "--energy", "2.5", "--plot", svg.string()}).exitCode,
              0);
    std::ifstream svgIn(svg);
    // Reads the whole file into one string.
    const std::string text((std::istreambuf_iterator<char>(svgIn)), {});
    EXPECT_TRUE(Contains(text, "<svg"));
}

TEST_F(KinPlot, NothingDrawnForAClosedChannel) {
    const std::filesystem::path png = folder_ / "closed.png";
    const NukRun run = RunNuk({"kin", "7Li(p,n)7Be", "--energy", "1.5", "--plot", png.string()});
    // A closed channel with --plot is an error: nothing on the output and no file written.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("nuk: nothing to draw: 7Li(p,n)7Be is closed at 1.5 MeV", 0), 0u)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(png));
}

struct ErrorCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    const char* err;
};

class KinErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(KinErrors, ExitCodeAndMessage) {
    const NukRun run = RunNuk(GetParam().arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    EXPECT_EQ(run.out, "");
    // Only the beginning of the error stream is checked; the rest of the message is free.
    EXPECT_EQ(run.err.rfind(GetParam().err, 0), 0u) << run.err;
}

// Exit code 1 is used for a reaction kin cannot handle: three bodies out, a decay or bad notation.
// Code 2 is used for faulty arguments: no energy, angles past 180, a zero step, or a range of two
// parts.
INSTANTIATE_TEST_SUITE_P(
    Table, KinErrors,
    ::testing::Values(
        ErrorCase{"threeBodies",
                  {"kin", "58Ni(p,2n)", "--energy", "30"},
                  1,
                  "nuk: two-body kinematics need two particles out, not more"},
        ErrorCase{"decay", {"kin", "60Co(B-)", "--energy", "1"}, 1, "nuk: two-body kinematics"},
        ErrorCase{"badNotation", {"kin", "7Li(p,x)", "--energy", "1"}, 1, "nuk: "},
        ErrorCase{"noEnergy", {"kin", "7Li(p,n)7Be"}, 2, "nuk: "},
        ErrorCase{"anglesBeyond180",
                  {"kin", "7Li(p,n)", "--energy", "3", "--angles", "0:200:5"},
                  2,
                  "nuk: "},
        ErrorCase{
            "zeroStep", {"kin", "7Li(p,n)", "--energy", "3", "--angles", "0:180:0"}, 2, "nuk: "},
        ErrorCase{
            "twoParts", {"kin", "7Li(p,n)", "--energy", "3", "--angles", "0:180"}, 2, "nuk: "}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace nuk::cli::test

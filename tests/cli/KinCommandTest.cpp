#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CliRun.h"
#include "support/RowName.h"

namespace nuk::cli::test {
namespace {

using nuk::test::rows::PrintTo;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(KinCommand, TableOfEnergiesAgainstTheAngle) {
    const NukRun run = RunNuk({"kin", "7Li(p,n)7Be", "--energy", "2.5", "--angles", "0:180:30"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = run.Lines();
    ASSERT_GE(lines.size(), 8u);
    for (const char* caption : {"Angle (deg)", "Branch", "n energy (MeV)", "7Be energy (MeV)",
                                "7Be angle (deg)", "CM angle (deg)"}) {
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

TEST(KinCommand, ElasticKeepsTheBeamEnergyForward) {
    const NukRun run =
        RunNuk({"--json", "kin", "7Li(p,p)7Li", "--energy", "2.5", "--angles", "0:10:5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["kind"], "kinematics");
    EXPECT_EQ(objects[0]["angle_deg"], 0.0);
    EXPECT_EQ(objects[0]["ejectile_energy"]["value"].get<double>(), 2.5);
    EXPECT_EQ(objects[0]["residual_energy"]["value"].get<double>(), 0.0);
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
        EXPECT_EQ(objects[i]["branch"], i % 2 + 1);
        EXPECT_LE(objects[i]["angle_deg"].get<double>(), 50.0);
        EXPECT_TRUE(objects[i]["double_valued"].get<bool>());
    }
    EXPECT_NEAR(objects[0]["max_angle_deg"].get<double>(), 54.302, 0.001);
    EXPECT_GT(objects[0]["ejectile_energy"]["value"].get<double>(),
              objects[1]["ejectile_energy"]["value"].get<double>());
    EXPECT_EQ(objects[1]["cm_angle_deg"], 180.0);
    // The threshold worked by hand in KinematicsTest.
    EXPECT_NEAR(objects[0]["double_valued_from"]["value"].get<double>(), 1.018912, 1e-6);
    EXPECT_NEAR(objects[0]["double_valued_to"]["value"].get<double>(), 1.1472, 0.0005);
}

TEST(KinCommand, ClosedBelowTheThresholdIsReported) {
    const NukRun table = RunNuk({"kin", "7Li(p,n)7Be", "--energy", "1.5"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_EQ(table.out.rfind("p + 7Li -> n + 7Be: Q = ", 0), 0u) << table.out;
    // A 7Li atom raises E_cm by 0.039 keV over the bare nucleus, the proton's
    // binding Q by 0.014 keV.
    EXPECT_TRUE(Contains(table.out, "closed, below the threshold: E_cm + Q = -0.332657"))
        << table.out;

    const NukRun json = RunNuk({"--json", "kin", "7Li(p,n)7Be", "--energy", "1.5"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto objects = json.JsonLines();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["open"], false);
    EXPECT_TRUE(objects[0]["ejectile_energy"].is_null());
    EXPECT_NEAR(objects[0]["threshold"]["value"].get<double>(), 1.880491, 1e-6);
}

TEST(KinCommand, ExcitedResidualShiftsEverything) {
    const NukRun ground =
        RunNuk({"--json", "--unit", "keV", "kin", "7Li(p,n)7Be", "--energy", "3", "--angles", "0"});
    const NukRun excited = RunNuk(
        {"--json", "--unit", "keV", "kin", "7Li(p,n)7Be*0.4291", "--energy", "3", "--angles", "0"});
    ASSERT_EQ(ground.exitCode, 0) << ground.err;
    ASSERT_EQ(excited.exitCode, 0) << excited.err;
    const auto g = ground.JsonLines().at(0);
    const auto e = excited.JsonLines().at(0);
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
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("kind,input,angle_deg,branch,ejectile_energy_MeV,", 0), 0u)
        << lines[0];
    EXPECT_EQ(lines[1].rfind("kinematics,\"12C(a,p)15N\",0,1,", 0), 0u) << lines[1];
}

class KinPlot : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("nuk-kin-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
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
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_TRUE(Contains(run.out, "Picture: " + png.string()));

    const std::filesystem::path svg = folder_ / "kin.svg";
    ASSERT_EQ(RunNuk({"kin", "7Li(p,n)7Be", "--energy", "2.5", "--plot", svg.string()}).exitCode,
              0);
    std::ifstream svgIn(svg);
    const std::string text((std::istreambuf_iterator<char>(svgIn)), {});
    EXPECT_TRUE(Contains(text, "<svg"));
}

TEST_F(KinPlot, NothingDrawnForAClosedChannel) {
    const std::filesystem::path png = folder_ / "closed.png";
    const NukRun run = RunNuk({"kin", "7Li(p,n)7Be", "--energy", "1.5", "--plot", png.string()});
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
    EXPECT_EQ(run.err.rfind(GetParam().err, 0), 0u) << run.err;
}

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

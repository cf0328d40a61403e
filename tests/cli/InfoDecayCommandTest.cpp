#include <gtest/gtest.h>

#include "CliRun.h"

namespace nuk::cli::test {
namespace {

// 60Co in AME2020: mass excess -61650.437 +- 0.403 keV (mass.mas20); NUBASE2020:
// 5.2714 y, 5+, B-=100, an isomer at 58.59 keV.
TEST(InfoCommand, TableShowsQuantitiesAndNubase) {
    const NukRun run = RunNuk({"info", "60Co"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& out = run.out;
    EXPECT_EQ(out.rfind("60Co\n", 0), 0u) << out;
    EXPECT_NE(out.find("Half-life                   5.2714 y"), std::string::npos) << out;
    EXPECT_NE(out.find("-61.65044     ± 0.00040"), std::string::npos) << out;
    EXPECT_NE(out.find("Decay modes                 B-=100"), std::string::npos) << out;
    EXPECT_NE(out.find("m: 58.59 keV"), std::string::npos) << out;
    EXPECT_NE(out.find("NUBASE2020 (nubase2020.txt "), std::string::npos) << out;
}

TEST(InfoCommand, JsonAndCsvCarryEveryQuantity) {
    const NukRun json = RunNuk({"--json", "info", "60Co", "C-12"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto objects = json.JsonLines();
    ASSERT_EQ(objects.size(), 2u);
    const auto& cobalt = objects[0];
    EXPECT_EQ(cobalt["kind"], "nuclide");
    EXPECT_EQ(cobalt["z"], 27);
    EXPECT_EQ(cobalt["a"], 60);
    EXPECT_EQ(cobalt["n"], 33);
    EXPECT_EQ(cobalt["mass_excess"]["value"].get<double>(), -61.650437);
    EXPECT_EQ(cobalt["mass_excess"]["sigma"].get<double>(), 0.000403);
    EXPECT_EQ(cobalt["atomic_mass"]["unit"], "u");
    EXPECT_EQ(cobalt["half_life"], "5.2714 y");
    EXPECT_NEAR(cobalt["half_life_seconds"].get<double>(), 5.2714 * 365.2422 * 86400, 1e3);
    EXPECT_EQ(cobalt["decay_modes"], "B-=100");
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
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("kind,input,nuclide,z,a,n,half_life,half_life_seconds,", 0), 0u)
        << lines[0];
    EXPECT_EQ(lines[1].rfind("nuclide,60Co,60Co,27,60,33,5.2714 y,", 0), 0u) << lines[1];
}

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

TEST(DecayCommand, EveryOpenModeMarkedObservedOrNot) {
    const NukRun run = RunNuk({"--json", "decay", "238U"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    ASSERT_FALSE(objects.empty());
    bool alpha = false;
    for (const auto& decay : objects) {
        EXPECT_EQ(decay["kind"], "decay");
        EXPECT_EQ(decay["nuclide"], "238U");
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
    EXPECT_NE(lines.at(1).find("60Co -> e- + 60Ni"), std::string::npos) << lines.at(1);
    EXPECT_NE(lines.at(1).find("yes"), std::string::npos) << lines.at(1);
    const NukRun csv = RunNuk({"--csv", "decay", "60Co"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.Lines().at(0).rfind("kind,input,nuclide,mode,decay,q_MeV,", 0), 0u);
    EXPECT_EQ(csv.Lines().at(1).rfind(
                  "decay,60Co,60Co,B-,60Co -> e- + 60Ni,2.8228058,0.0002124,false,", 0),
              0u)
        << csv.Lines().at(1);
}

TEST(DecayCommand, StableNuclideHasNoMode) {
    const NukRun run = RunNuk({"decay", "16O"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("No decay mode of 16O has Q > 0.\n", 0), 0u) << run.out;
    const NukRun json = RunNuk({"--json", "decay", "16O"});
    EXPECT_EQ(json.out, "");
}

}  // namespace
}  // namespace nuk::cli::test

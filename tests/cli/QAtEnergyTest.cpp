#include <gtest/gtest.h>

#include <cmath>

#include "CliRun.h"

namespace nuk::cli::test {
namespace {

constexpr double kElectronMassMeV = 0.51099895000;  // CODATA 2018

// A fully stripped beam on a neutral target atom, as the thresholds take
// them (the beam's electron binding, some keV, moves E_cm by far less than
// the 0.1 keV allowed below).
struct Body {
    double massExcessMeV;
    double atomMeV;  // atomic mass energy
    double bareMeV;  // less Z electrons
};

Body BodyOf(const nlohmann::json& nuclide) {
    const double atom = nuclide["mass_energy"]["value"].get<double>();
    return {nuclide["mass_excess"]["value"].get<double>(), atom,
            atom - nuclide["z"].get<int>() * kElectronMassMeV};
}

// E_cm from the invariant mass, written out here apart from the program's
// kinematics: s = (m1 + m2)^2 + 2 m2 T.
double CentreOfMassMeV(double m1, double m2, double beamMeV) {
    const long double M = static_cast<long double>(m1) + m2;
    const long double s = M * M + 2.0L * m2 * beamMeV;
    return static_cast<double>(std::sqrt(s) - M);
}

// Hot fusion of 48Ca on 208Pb: the compound nucleus 256No is excited by
// E* = E_cm + Q, Q = ME(48Ca) + ME(208Pb) - ME(256No) (about -153.8 MeV),
// E_cm a little below 220 * 208/256 MeV.
TEST(QAtEnergy, FusionGivesCentreOfMassEnergyAndExcitation) {
    const NukRun masses = RunNuk({"--json", "info", "48Ca", "208Pb", "256No"});
    ASSERT_EQ(masses.exitCode, 0) << masses.err;
    const auto nuclides = masses.JsonLines();
    const Body calcium = BodyOf(nuclides.at(0));
    const Body lead = BodyOf(nuclides.at(1));
    const Body nobelium = BodyOf(nuclides.at(2));
    const double q = calcium.massExcessMeV + lead.massExcessMeV - nobelium.massExcessMeV;
    const double cm = CentreOfMassMeV(calcium.bareMeV, lead.atomMeV, 220.0);
    ASSERT_NEAR(cm, 220.0 * 208.0 / 256.0, 0.2);

    const NukRun run = RunNuk({"--json", "q", "48Ca + 208Pb -> 256No", "--energy", "220"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto object = run.JsonLines().at(0);
    EXPECT_NEAR(object["q"]["value"].get<double>(), q, 1e-9);
    EXPECT_EQ(object["beam_energy"]["value"].get<double>(), 220.0);
    const double shownCm = object["cm_energy"]["value"].get<double>();
    EXPECT_NEAR(shownCm, cm, 1e-4);
    EXPECT_NEAR(object["compound_excitation"]["value"].get<double>(), shownCm + q, 1e-6);
    EXPECT_NEAR(object["compound_excitation"]["value"].get<double>(), 25.0, 1.0);
    EXPECT_EQ(object["compound_excitation"]["sigma"], object["q"]["sigma"]);
    EXPECT_NEAR(object["available"]["value"].get<double>(), shownCm + q, 1e-6);

    // The same numbers as the exit-channel survey's fused system.
    const NukRun channels =
        RunNuk({"--json", "channels", "208Pb(48Ca,*)", "--max", "0", "--energy", "220"});
    ASSERT_EQ(channels.exitCode, 0) << channels.err;
    const auto fused = channels.JsonLines().at(0);
    EXPECT_NEAR(object["cm_energy"]["value"].get<double>(),
                fused["cm_energy"]["value"].get<double>(), 1e-6);
    EXPECT_NEAR(object["compound_excitation"]["value"].get<double>(),
                fused["compound_excitation"]["value"].get<double>(), 1e-6);
}

TEST(QAtEnergy, TableAndCsvShowTheEnergies) {
    const NukRun table = RunNuk({"--wide", "q", "48Ca + 208Pb -> 256No", "--energy", "220"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    const std::string header = table.Lines().at(0);
    for (const char* caption : {"Beam (MeV)", "E_cm (MeV)", "E* (MeV)", "E_cm + Q (MeV)"}) {
        EXPECT_NE(header.find(caption), std::string::npos) << caption << "\n" << table.out;
    }
    const NukRun csv = RunNuk({"--csv", "--unit", "keV", "q", "208Pb(48Ca,g)", "--energy", "220"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    for (const char* key :
         {",beam_energy_keV,", ",cm_energy_keV,", ",compound_excitation_keV,", ",available_keV,"}) {
        EXPECT_NE(csv.Lines().at(0).find(key), std::string::npos) << key << "\n" << csv.out;
    }
    EXPECT_NE(csv.Lines().at(1).find(",220000,"), std::string::npos) << csv.out;
}

// Per nucleon: E/u times the beam's mass number (48 for 48Ca, 4 for alpha).
struct EnergyCase {
    const char* name;
    const char* reaction;
    const char* energy;
    double beamMeV;
};

TEST(QAtEnergy, BeamEnergyInTotalOrPerNucleon) {
    const std::vector<EnergyCase> cases = {
        {"in total", "48Ca + 208Pb -> 256No", "240", 240.0},
        {"per nucleon", "48Ca + 208Pb -> 256No", "5/u", 240.0},
        {"per nucleon with blanks", "48Ca + 208Pb -> 256No", "5 / u", 240.0},
        {"alpha per nucleon", "12C(a,p)15N", "2.5/u", 10.0},
        {"neutron per nucleon", "14N(n,p)", "1.5/u", 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NukRun run = RunNuk({"--json", "q", c.reaction, "--energy", c.energy});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NEAR(run.JsonLines().at(0)["beam_energy"]["value"].get<double>(), c.beamMeV, 1e-9);
    }
}

// Two bodies out: E_cm + Q is what they share, and no compound nucleus is
// excited; 12C(a,p)15N at 10 MeV is open (threshold about 6.6 MeV).
TEST(QAtEnergy, TwoBodiesOutHaveNoCompoundExcitation) {
    const NukRun run = RunNuk({"--json", "q", "12C(a,p)15N", "--energy", "10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto object = run.JsonLines().at(0);
    EXPECT_TRUE(object["compound_excitation"].is_null()) << object;
    const double cm = object["cm_energy"]["value"].get<double>();
    EXPECT_NEAR(cm, 10.0 * 12.0 / 16.0, 0.01);
    EXPECT_NEAR(object["available"]["value"].get<double>(), cm + object["q"]["value"].get<double>(),
                1e-6);
    EXPECT_GT(object["available"]["value"].get<double>(), 0.0);
}

struct BadEnergyCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    const char* says;
};

TEST(QAtEnergy, WhatHasNoBeamEnergyIsTold) {
    const std::vector<BadEnergyCase> cases = {
        {"a decay", {"q", "238U(a)", "--energy", "5"}, 1, "a beam energy needs a beam on a target"},
        {"a photon per nucleon",
         {"q", "g + 2H -> n + p", "--energy", "5/u"},
         1,
         "needs a beam of nucleons, not g"},
        {"not a number", {"q", "12C(a,p)", "--energy", "abc"}, 2, "abc is not an energy"},
        {"negative", {"q", "12C(a,p)", "--energy", "-5"}, 2, "-5 is not an energy"},
        {"per something else", {"q", "12C(a,p)", "--energy", "5/A"}, 2, "5/A is not an energy"},
        {"editions side by side",
         {"--edition", "all", "q", "12C(a,p)", "--energy", "5"},
         2,
         "--energy is not for --edition all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NukRun run = RunNuk(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace nuk::cli::test

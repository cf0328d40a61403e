#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CliRun.h"

namespace nuk::cli::test {
namespace {

struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;  // a part of the error
};

// Forms a physicist does not mean are refused as usage errors, before any
// output: CLI11 alone reads "0x10" as 16 and "inf" as a number.
TEST(NumberEdges, FormsNoOneMeansAreRefused) {
    const std::vector<RefusedCase> cases = {
        {"hexadecimal energy", {"kin", "7Li(p,n)", "--energy", "0x10"}, "0x10 is not an energy"},
        {"hexadecimal energy of q", {"q", "7Li(p,n)", "--energy", "0x10"}, "0x10 is not an energy"},
        {"hexadecimal energy of channels",
         {"channels", "p + 7Li", "--energy", "0x10"},
         "0x10 is not an energy"},
        {"energy beyond a double", {"kin", "7Li(p,n)", "--energy", "1e400"}, "1e400 is not"},
        {"hexadecimal angle", {"kin", "7Li(p,n)", "--energy", "3", "--angles", "0x10"}, "angles"},
        {"hexadecimal charge", {"--charge", "0x2", "q", "7Li(p,n)"}, "0x2 is not a whole number"},
        {"fractional charge", {"--charge", "1.5", "q", "7Li(p,n)"}, "1.5 is not a whole number"},
        {"hexadecimal count", {"channels", "p + 7Li", "--max", "0x3"}, "0x3 is not a whole number"},
        {"count beyond ten", {"channels", "p + 7Li", "--max", "11"}, "from 0 to 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NukRun run = RunNuk(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// Above the largest beam energy the engine computes, s leaves the range of
// a double: before, kin printed "E_cm = -0.00nan0 MeV" and channels counted
// every channel open.
TEST(NumberEdges, EnergiesWhoseResultsAreNotFiniteAreRefusedWithTheBound) {
    const std::vector<RefusedCase> cases = {
        {"kin", {"kin", "7Li(p,n)", "--energy", "1e300", "--angles", "0"}, ""},
        {"channels", {"channels", "p + 7Li", "--energy", "1e300"}, ""},
        {"q", {"q", "7Li(p,n)", "--energy", "1e300"}, ""},
        {"per nucleon", {"q", "208Pb(48Ca,n)", "--energy", "3e7/u"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NukRun run = RunNuk(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("the beam energy must be at most 1e+09 MeV (1 PeV)"),
                  std::string::npos)
            << run.err;
        for (const char* word : {"nan", "inf"}) {
            EXPECT_EQ(run.out.find(word), std::string::npos) << run.out;
        }
    }
    // At the bound itself every number is finite.
    const NukRun bound = RunNuk({"--json", "q", "7Li(p,n)", "--energy", "1e9"});
    ASSERT_EQ(bound.exitCode, 0) << bound.err;
    const auto record = bound.JsonLines().at(0);
    EXPECT_EQ(record["beam_energy"]["value"].get<double>(), 1e9);
    EXPECT_TRUE(std::isfinite(record["cm_energy"]["value"].get<double>()));
    EXPECT_GT(record["cm_energy"]["value"].get<double>(), 1e5);
}

// A typed energy comes back as typed, not as its binary neighbour's digits
// nor as three hundred zeros.
TEST(NumberEdges, TypedEnergiesAreEchoedInTheirShortestForm) {
    const NukRun tiny = RunNuk({"--wide", "q", "12C(a,p)", "--energy", "1e-308"});
    ASSERT_EQ(tiny.exitCode, 0) << tiny.err;
    EXPECT_NE(tiny.out.find(" 1e-308 "), std::string::npos) << tiny.out;
    EXPECT_EQ(tiny.out.find("00000000000000000000"), std::string::npos) << tiny.out;

    const NukRun json =
        RunNuk({"--json", "kin", "7Li(p,n)", "--energy", "1.8806", "--angles", "0:1:0.1"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("\"beam_energy\":{\"value\":1.8806,"), std::string::npos);
    EXPECT_NE(json.out.find("\"angle_deg\":0.3,"), std::string::npos);
    EXPECT_EQ(json.out.find("0000000000"), std::string::npos) << json.out;
    const NukRun keV = RunNuk({"--json", "--unit", "keV", "q", "7Li(p,n)", "--energy", "1.8806"});
    EXPECT_NE(keV.out.find("\"beam_energy\":{\"value\":1880.6,"), std::string::npos) << keV.out;
}

}  // namespace
}  // namespace nuk::cli::test

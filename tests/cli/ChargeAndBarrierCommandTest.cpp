// The thresholds' charge states and the barriers as the commands show them.
#include <gtest/gtest.h>

#include <string>

#include "CliRun.h"

namespace nuk::cli::test {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The first record's threshold: `q REACTION`, or `batch` reading the reaction.
double ThresholdKeV(const std::vector<std::string>& options, const std::string& command,
                    const std::string& reaction) {
    std::vector<std::string> arguments = {"--json", "--unit", "keV"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(command);
    const bool batch = command == "batch";
    if (!batch) {
        arguments.push_back(reaction);
    }
    const NukRun run = RunNuk(arguments, batch ? reaction + "\n" : std::string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    EXPECT_FALSE(objects.empty());
    return objects.empty() ? 0.0 : objects.front()["threshold"]["value"].get<double>();
}

// 3H(p,n)3He: a bare proton on a tritium atom, by hand 1018.9124 keV (see
// KinematicsTest); a hydrogen atom as the beam is heavier by m_e less its
// binding and brings that binding to Q: higher.
TEST(ChargeOption, QAndBatchFollowTheBeamsChargeState) {
    for (const char* command : {"q", "batch"}) {
        const double stripped = ThresholdKeV({}, command, "3H(p,n)3He");
        EXPECT_NEAR(stripped, 1018.9124, 1e-4) << command;
        const double neutral = ThresholdKeV({"--charge", "0"}, command, "3H(p,n)3He");
        EXPECT_GT(neutral, stripped + 0.01) << command;
        EXPECT_EQ(ThresholdKeV({"--charge", "1"}, command, "3H(p,n)3He"), stripped) << command;
    }
}

TEST(ChargeOption, ChannelsAndKinFollowItToo) {
    auto channelsThreshold = [](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--json", "--unit", "keV", "channels", "p + 3H",
                                           "--particles", "n", "--max", "1"});
        const NukRun run = RunNuk(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        for (const auto& object : run.JsonLines()) {
            if (object["channel"] == "t(p,n)3He") {
                return object["threshold"]["value"].get<double>();
            }
        }
        ADD_FAILURE() << run.out;
        return 0.0;
    };
    EXPECT_NEAR(channelsThreshold({}), 1018.9124, 1e-4);
    EXPECT_GT(channelsThreshold({"--charge", "0"}), channelsThreshold({}) + 0.01);

    const NukRun kin = RunNuk({"kin", "3H(p,n)3He", "--energy", "2", "--charge", "0"});
    ASSERT_EQ(kin.exitCode, 0) << kin.err;
    EXPECT_TRUE(Contains(kin.out, "Threshold: a neutral-atom beam (--charge 0)")) << kin.out;
}

TEST(ChargeOption, TheNoteAndTheHelpSayWhichChargeStates) {
    const NukRun run = RunNuk({"q", "3H(p,n)3He"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "Threshold: a fully stripped beam on a neutral target atom"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "14.4381 Z^2.39 + 1.55468e-6 Z^5.35 eV")) << run.out;
    const NukRun help = RunNuk({"q", "--help"});
    EXPECT_TRUE(Contains(help.out, "fully stripped beam (--charge Q")) << help.out;
    EXPECT_TRUE(Contains(RunNuk({"--help"}).out, "--charge")) << help.out;
    // No threshold, no note.
    EXPECT_FALSE(Contains(RunNuk({"q", "12C(p,g)13N"}).out, "Threshold: a fully stripped"));
    EXPECT_EQ(RunNuk({"--charge", "-1", "q", "3H(p,n)3He"}).exitCode, 2);
}

// 48Ca on 208Pb at 220 MeV (lab): E_cm 178.7 MeV is above the Bass barrier
// of about 176 MeV, as in the experiments that make 254No there.
TEST(ChannelsBarrier, CalciumOnLeadIsAboveTheBassBarrier) {
    const NukRun run = RunNuk({"channels", "48Ca + 208Pb", "--energy", "220", "--max", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "Coulomb barrier 176.")) << run.out;
    EXPECT_TRUE(Contains(run.out, "MeV (c.m., Bass 1980)")) << run.out;
    EXPECT_TRUE(Contains(run.out, "E_cm = 178.7")) << run.out;
    const NukRun help = RunNuk({"channels", "--help"});
    for (const char* part : {"Bass 1980", "0.0061 exp(s / 0.65 fm)", "1.16 A_i^(1/3) - 1.39",
                             "McFadden-Satchler", "Becchetti-Greenlees", "Lohr-Haeberli"}) {
        EXPECT_TRUE(Contains(help.out, part)) << part;
    }
}

}  // namespace
}  // namespace nuk::cli::test

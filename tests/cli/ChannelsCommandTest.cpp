/*
 * Runs the channels command for a projectile and a target, and checks the exit channels it lists
 * in the table, JSON lines and CSV. The checks cover the header captions, the fused system first
 * with the highest Q, the count of channels open at a beam energy, and the Q and threshold of a
 * channel against the q command for the same reaction. They also cover filtering with --open, the
 * sort orders, --particles and --max, the count of residuals skipped, and the exit code and
 * message for each refused argument. Contains and FindChannel are small lookups shared by the
 * tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CliRun.h"
#include "support/RowName.h"

namespace nuk::cli::test {
namespace {

using nuk::test::rows::PrintTo;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Returns a pointer into objects to the first one whose channel matches, or nullptr; it is valid
// only while objects lives and is unchanged.
const nlohmann::json* FindChannel(const std::vector<nlohmann::json>& objects,
                                  const std::string& channel) {
    for (const auto& object : objects) {
        if (object["channel"] == channel) {
            return &object;
        }
    }
    return nullptr;
}

// Whole lines (--wide): each caption on the header's one line, each channel on one.
TEST(ChannelsCommand, TableWithEnergyShowsOpenChannelsAndTheCompoundNucleus) {
    // --wide keeps each caption on the header's one line and each channel on one line, which is
    // what lets lines[0] and lines[1] be checked on their own.
    const NukRun run = RunNuk({"--wide", "channels", "p + 58Ni", "--energy", "15"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = run.Lines();
    ASSERT_GT(lines.size(), 80u);
    for (const char* caption : {"Channel", "Q (MeV)", "Threshold (MeV)", "Open", "E_cm + Q (MeV)",
                                "Coulomb barriers, c.m. (MeV)"}) {
        EXPECT_TRUE(Contains(lines[0], caption)) << caption << " in " << lines[0];
    }
    // Highest Q first: the fused system, 59Cu and a photon (S(p) of 59Cu).
    EXPECT_EQ(lines[1].rfind("58Ni(p,g)59Cu      3.41855  0.00039", 0), 0u) << lines[1];
    EXPECT_TRUE(Contains(run.out, "compound nucleus 59Cu, Q(fusion) 3.41855 ± 0.00039 MeV"));
    // E_cm from a bare proton on a neutral 58Ni atom: 28 electrons more on the
    // target than bare nuclei had raise E_cm, and E*, by 0.07 keV.
    EXPECT_TRUE(Contains(run.out, "E*(59Cu) = 18.16024 ± 0.00039 MeV; 12 of 84 channels open"))
        << run.out;
    // With up to 3 of the 6 particles: C(6 + 3, 3) − 1 = 83 non-empty multisets, plus the fused
    // system, makes 84.
    EXPECT_TRUE(Contains(run.out, "84 channels listed (up to 3 of n p d t h a"));
    EXPECT_TRUE(Contains(run.out, "Coulomb barriers in the centre of mass")) << run.out;
    EXPECT_TRUE(Contains(run.out, "Coulomb barrier 4.5 MeV (c.m., optical model)")) << run.out;
    EXPECT_TRUE(Contains(run.out, "Threshold: a fully stripped beam on a neutral target atom"));
    EXPECT_TRUE(Contains(lines.back(), "AME2020 (mass.mas20 ")) << lines.back();
}

TEST(ChannelsCommand, JsonAgreesWithQOfTheSameReaction) {
    const NukRun channels = RunNuk({"--json", "channels", "58Ni(p,*)", "--energy", "15"});
    ASSERT_EQ(channels.exitCode, 0) << channels.err;
    const auto objects = channels.JsonLines();
    // The same 84 channels as the table, one JSON object each.
    ASSERT_EQ(objects.size(), 84u);
    EXPECT_EQ(objects[0]["kind"], "channel");
    EXPECT_EQ(objects[0]["input"], "58Ni(p,*)");
    const nlohmann::json* pn = FindChannel(objects, "58Ni(p,n)58Cu");
    ASSERT_NE(pn, nullptr);
    EXPECT_EQ((*pn)["residual"], "58Cu");
    EXPECT_EQ((*pn)["ejectiles"], "n");
    EXPECT_EQ((*pn)["open"], true);
    EXPECT_EQ((*pn)["compound"], "59Cu");
    EXPECT_EQ((*pn)["beam_energy"]["value"].get<double>(), 15.0);

    const NukRun q = RunNuk({"--json", "q", "58Ni(p,n)58Cu"});
    ASSERT_EQ(q.exitCode, 0) << q.err;
    const auto reaction = q.JsonLines().at(0);
    // Whole JSON values are compared, so the value and whatever else the object carries must match
    // the q command's.
    EXPECT_EQ((*pn)["q"], reaction["q"]);
    EXPECT_EQ((*pn)["threshold"], reaction["threshold"]);
    // Open: 15 MeV above the threshold of 9.5 MeV; E_cm + Q is what is left.
    const double threshold = reaction["threshold"]["value"];
    // above_threshold is the beam energy minus the threshold, and available is E_cm plus Q, both
    // to 1e-9 MeV.
    EXPECT_NEAR((*pn)["above_threshold"]["value"].get<double>(), 15.0 - threshold, 1e-9);
    EXPECT_NEAR((*pn)["available"]["value"].get<double>(),
                (*pn)["cm_energy"]["value"].get<double>() + reaction["q"]["value"].get<double>(),
                1e-9);
    // Charged ejectiles carry their barrier; a neutron none.
    EXPECT_TRUE((*pn)["coulomb_barrier_p"].is_null());
    const nlohmann::json* pa = FindChannel(objects, "58Ni(p,pa)54Fe");
    ASSERT_NE(pa, nullptr);
    // For the same residual, the alpha barrier must exceed the proton's.
    EXPECT_GT((*pa)["coulomb_barrier_a"]["value"].get<double>(),
              (*pa)["coulomb_barrier_p"]["value"].get<double>());
}

TEST(ChannelsCommand, CsvHasOneRowPerChannel) {
    const NukRun run = RunNuk({"--csv", "channels", "p + 58Ni", "--max", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = run.Lines();
    // C(6 + 2, 2) - 1 = 27 multisets and the fused system, under one header.
    ASSERT_EQ(lines.size(), 1u + 28u);
    EXPECT_EQ(lines[0].rfind("kind,input,channel,ejectiles,residual,emitted,q_MeV,", 0), 0u)
        << lines[0];
    // The CSV row carries more digits than the table: 3.4185541 against 3.41855.
    EXPECT_EQ(lines[1].rfind("channel,p + 58Ni,\"58Ni(p,g)59Cu\",g,59Cu,0,3.4185541,0.0003941,", 0),
              0u)
        << lines[1];
}

TEST(ChannelsCommand, OpenOnlyAndSortOrders) {
    const NukRun open = RunNuk(
        {"--json", "channels", "p + 58Ni", "--energy", "15", "--open", "--sort", "threshold"});
    ASSERT_EQ(open.exitCode, 0) << open.err;
    const auto objects = open.JsonLines();
    ASSERT_EQ(objects.size(), 12u);
    // Channels without a threshold read as 0, so thresholds must never fall from one object to the
    // next, starting from 0.
    double last = 0.0;
    for (const auto& object : objects) {
        EXPECT_TRUE(object["open"].get<bool>()) << object["channel"];
        const double threshold =
            object["threshold"].is_null() ? 0.0 : object["threshold"]["value"].get<double>();
        EXPECT_GE(threshold, last) << object["channel"];
        last = threshold;
    }

    const NukRun byResidual = RunNuk({"--json", "channels", "n + 235U", "--sort", "residual"});
    ASSERT_EQ(byResidual.exitCode, 0) << byResidual.err;
    const auto residuals = byResidual.JsonLines();
    ASSERT_GT(residuals.size(), 10u);
    // 235U + n: the lightest residual element first, 236U and its neighbours last.
    EXPECT_EQ(residuals.back()["residual"], "236U");
}

TEST(ChannelsCommand, ParticleSetAndLimit) {
    const NukRun run =
        RunNuk({"--json", "channels", "a + 238U", "--particles", "n,a", "--max", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    // n, a, 2n, na, 2a and the fused system.
    ASSERT_EQ(objects.size(), 6u);
    std::vector<std::string> ejectiles;
    for (const auto& object : objects) {
        ejectiles.push_back(object["ejectiles"]);
    }
    std::sort(ejectiles.begin(), ejectiles.end());
    // The fused system's ejectile is written "g", the photon.
    EXPECT_EQ(ejectiles, (std::vector<std::string>{"2a", "2n", "a", "g", "n", "na"}));
}

TEST(ChannelsCommand, SkippedResidualsAreCounted) {
    const NukRun run = RunNuk({"channels", "p + 7Li"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A residual missing from the mass table is counted and named, not an error: the run still
    // exits 0.
    EXPECT_TRUE(Contains(run.out, "skipped, residual not in AME2020: ")) << run.out;
    EXPECT_TRUE(Contains(run.out, "2He")) << run.out;
}

struct ErrorCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    const char* err;  // the start of the error output
};

class ChannelsErrors : public ::testing::TestWithParam<ErrorCase> {};

// Every refused run writes nothing on the output; the message only has to start with the given
// prefix.
TEST_P(ChannelsErrors, ExitCodeAndMessage) {
    const NukRun run = RunNuk(GetParam().arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(GetParam().err, 0), 0u) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChannelsErrors,
    ::testing::Values(
        ErrorCase{"unknownTarget", {"channels", "p + 58Xx"}, 1, "nuk: unknown element"},
        ErrorCase{"caretUnderTheFault",
                  {"channels", "58Ni(p,n)"},
                  1,
                  "nuk: the exit channels are what is searched for"},
        ErrorCase{"badParticle", {"channels", "p + 58Ni", "--particles", "n,g"}, 1, "nuk: g "},
        ErrorCase{"openNeedsEnergy", {"channels", "p + 58Ni", "--open"}, 2, "nuk: "},
        ErrorCase{"tooMany", {"channels", "p + 58Ni", "--max", "11"}, 2, "nuk: "},
        ErrorCase{"negativeEnergy", {"channels", "p + 58Ni", "--energy", "-1"}, 2, "nuk: "},
        ErrorCase{"badSort", {"channels", "p + 58Ni", "--sort", "mass"}, 2, "nuk: "}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST(ChannelsCommand, ErrorShowsACaretUnderTheFault) {
    const NukRun run = RunNuk({"channels", "58Ni(p,n)"});
    // The input is echoed indented by two spaces, and the caret stands under the n, its eighth
    // character, nine columns in.
    EXPECT_EQ(run.err,
              "nuk: the exit channels are what is searched for: write \"*\", as in 58Ni(p,*)\n"
              "  58Ni(p,n)\n"
              "         ^\n");
}

}  // namespace
}  // namespace nuk::cli::test

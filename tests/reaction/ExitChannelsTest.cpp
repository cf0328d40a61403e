/*
 * Tests the exit-channel survey. ParseEntrance reads an entrance such as "p + 7Li" or "58Ni(p,*)",
 * and SurveyChannels lists every multiset of light ejectiles up to a limit, giving each one its
 * residual, Q value, threshold and Coulomb barriers. The tests check these against hand sums of
 * mass excesses, and against Engine::Q and Engine::Threshold applied to the reaction read back
 * from each channel's notation. Other tests cover ordering through SortChannels, openness at a
 * beam energy, particle-set parsing, refusal of surveys whose multiset count exceeds the bound,
 * and the error positions reported for malformed input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ShippedTable.h"
#include "reaction/Engine.h"
#include "reaction/ExitChannels.h"
#include "support/RowName.h"

namespace nuk::reaction {
namespace {

using nuk::test::rows::PrintTo;
using test::ShippedTable2020;

// Linear search by label. The returned pointer points into survey.channels, so it is valid only
// while that survey lives unchanged; nullptr means no channel has that label.
const ExitChannel* FindChannel(const ChannelSurvey& survey, const std::string& label) {
    for (const ExitChannel& channel : survey.channels) {
        if (channel.label() == label) {
            return &channel;
        }
    }
    return nullptr;
}

// Failures are reported with EXPECT rather than ASSERT because gtest's ASSERT macros can only be
// used in functions returning void.
ChannelSurvey Survey(const Engine& engine, const char* entranceText, SurveyOptions options = {}) {
    const Result<Entrance, Error> entrance = ParseEntrance(engine, entranceText);
    EXPECT_TRUE(entrance.ok()) << entrance.error().message;
    Result<ChannelSurvey, Error> survey = SurveyChannels(engine, entrance.value(), options);
    EXPECT_TRUE(survey.ok()) << survey.error().message;
    return std::move(survey.value());
}

// p + 7Li, every channel worked by hand from mass.mas20 (mass excesses in keV):
//   n 8071.31806   1H 7288.971064   2H 13135.722895   3H 14949.81090
//   3He 14931.21888   4He 2424.91587   5He 11231.234   5Li 11678.887
//   6Li 14086.88044   7Li 14907.10463   7Be 15768.998   8Be 4941.672
// Initial: 7288.971064 + 14907.10463 = 22196.075694.
struct HandChannel {
    const char* name;
    // Ejectile label as channel.label() gives it, e.g. "np" for a neutron plus a proton.
    const char* label;
    const char* residual;
    // Hand-worked Q in keV from the mass excesses listed above.
    double qKeV;
};

class P7Li : public ::testing::TestWithParam<HandChannel> {};

TEST_P(P7Li, QFromTheMassExcesses) {
    const Engine engine(ShippedTable2020());
    const ChannelSurvey survey = Survey(engine, "p + 7Li");
    const HandChannel& hand = GetParam();
    const ExitChannel* channel = FindChannel(survey, hand.label);
    ASSERT_NE(channel, nullptr) << hand.label;
    EXPECT_EQ(Name(channel->residual), hand.residual);
    // The sum of masses alone is the hand sum to rounding; a tabulated value
    // (S(p) of 8Be, Q(p,a) of 7Li...) agrees to the files' last digit.
    EXPECT_NEAR(channel->q.quadratureKeV, hand.qKeV, 1e-6);
    EXPECT_NEAR(channel->q.keV, hand.qKeV, 0.005);
    // A threshold exists exactly for endothermic channels; elastic, with Q 0, has none.
    EXPECT_EQ(channel->threshold.has_value(), hand.qKeV < 0.0);
}

INSTANTIATE_TEST_SUITE_P(Table, P7Li,
                         ::testing::Values(
                             // 22196.075694 - 4941.672
                             HandChannel{"fusion", "g", "8Be", 17254.403694},
                             // 22196.075694 - 2 * 2424.91587
                             HandChannel{"twoAlphas", "a", "4He", 17346.243954},
                             // 22196.075694 - (8071.31806 + 15768.998)
                             HandChannel{"neutron", "n", "7Be", -1644.240366},
                             // 22196.075694 - (13135.722895 + 14086.88044)
                             HandChannel{"deuteron", "d", "6Li", -5026.527641},
                             // 22196.075694 - (14949.81090 + 11678.887)
                             HandChannel{"triton", "t", "5Li", -4432.622206},
                             // 22196.075694 - (14931.21888 + 11231.234)
                             HandChannel{"helion", "h", "5He", -3966.377186},
                             // elastic: nothing changes
                             HandChannel{"elastic", "p", "7Li", 0.0},
                             // 22196.075694 - (8071.31806 + 7288.971064 + 14086.88044)
                             HandChannel{"neutronProton", "np", "6Li", -7251.093870},
                             // 22196.075694 - (7288.971064 + 14949.81090 + 2424.91587)
                             HandChannel{"protonTriton", "pt", "4He", -2467.622140}),
                         [](const ::testing::TestParamInfo<HandChannel>& info) {
                             return info.param.name;
                         });

// Each channel's notation is collected, and the sorted list must hold no repeats, so one final set
// of particles never appears under two labels.
TEST(ExitChannels, AFinalStateIsListedOnceWithTheHeaviestAsResidual) {
    const Engine engine(ShippedTable2020());
    const ChannelSurvey survey = Survey(engine, "p + 7Li");
    const std::vector<Species> light = DefaultParticleSet();
    // p + t + 4He is met as (p,pt)4He and as (p,pa)3H; a + a as (p,a)4He only
    // (nothing is left for a residual of (p,2a)).
    std::vector<std::string> finals;
    for (const ExitChannel& channel : survey.channels) {
        EXPECT_NE(channel.label(), "pa");
        EXPECT_NE(channel.label(), "2a");
        // Only when the residual is itself a default light particle could an ejectile outrank it.
        // Then each ejectile's (A, Z) must not exceed the residual's, so p + t + 4He keeps 4He as
        // the residual of "pt" rather than 3H as that of "pa".
        if (std::find(light.begin(), light.end(), channel.residual) != light.end()) {
            for (const Term& term : channel.ejectiles) {
                EXPECT_LE(std::make_pair(term.species.A, term.species.Z),
                          std::make_pair(channel.residual.A, channel.residual.Z))
                    << channel.notation();
            }
        }
        finals.push_back(channel.notation());
    }
    // Sorting brings equal notations together, so adjacent_find returns end only when every
    // notation is distinct.
    std::sort(finals.begin(), finals.end());
    EXPECT_EQ(std::adjacent_find(finals.begin(), finals.end()), finals.end());
}

TEST(ExitChannels, ResidualsMissingFromTheTableAreCounted) {
    const Engine engine(ShippedTable2020());
    const ChannelSurvey survey = Survey(engine, "p + 7Li");
    // (p,2na) leaves 2He, which no table holds: the only writing of a + 2n + 2He
    // with the particles n p d t h a. (p,3n) leaves 5Be, which AME2020 estimates.
    EXPECT_NE(std::find(survey.skippedResiduals.begin(), survey.skippedResiduals.end(), "2He"),
              survey.skippedResiduals.end());
    // Each skipped channel records exactly one residual name.
    EXPECT_EQ(survey.skipped, survey.skippedResiduals.size());
    const ExitChannel* threeNeutrons = FindChannel(survey, "3n");
    ASSERT_NE(threeNeutrons, nullptr);
    EXPECT_EQ(Name(threeNeutrons->residual), "5Be");
    // 5Be is kept and flagged as estimated, unlike 2He, which has no entry and is skipped.
    EXPECT_TRUE(threeNeutrons->q.estimated);
}

TEST(ExitChannels, SortedByQThenByThresholdOrResidual) {
    const Engine engine(ShippedTable2020());
    ChannelSurvey survey = Survey(engine, "58Ni(p,*)");
    ASSERT_GT(survey.channels.size(), 20u);
    // The survey's own order is by descending Q.
    for (std::size_t i = 1; i < survey.channels.size(); ++i) {
        EXPECT_GE(survey.channels[i - 1].q.keV, survey.channels[i].q.keV);
    }
    SortChannels(survey.channels, ChannelOrder::Threshold);
    // A channel with no threshold counts as 0, so under Threshold order the channels that are open
    // at any energy come first.
    auto threshold = [](const ExitChannel& c) {
        return c.threshold ? c.threshold->relativisticKeV : 0.0;
    };
    for (std::size_t i = 1; i < survey.channels.size(); ++i) {
        EXPECT_LE(threshold(survey.channels[i - 1]), threshold(survey.channels[i]));
    }
    SortChannels(survey.channels, ChannelOrder::Residual);
    for (std::size_t i = 1; i < survey.channels.size(); ++i) {
        const Species& a = survey.channels[i - 1].residual;
        const Species& b = survey.channels[i].residual;
        // Residual order is ascending by Z, then by A.
        EXPECT_LE(std::make_pair(a.Z, a.A), std::make_pair(b.Z, b.A));
    }
}

// Every channel of a heavy system, read back through the notation, gives the
// engine's own answer for that reaction: value, sigma, its source and threshold.
TEST(ExitChannels, EveryChannelAgreesWithTheEngineOnTheSameReaction) {
    const Engine engine(ShippedTable2020());
    const ChannelSurvey survey = Survey(engine, "a + 238U");
    // 6 kinds, up to 3 of them: C(9, 3) - 1 = 83 multisets, and the fusion channel.
    EXPECT_EQ(EjectileMultisetCount(6, 3), 83u);
    EXPECT_GE(survey.channels.size() + survey.skipped, 80u);
    for (const ExitChannel& channel : survey.channels) {
        SCOPED_TRACE(channel.notation());
        const Result<Reaction, Error> reaction = engine.Parse(channel.notation());
        ASSERT_TRUE(reaction.ok()) << reaction.error().message;
        const Result<QValue, Error> q = engine.Q(reaction.value());
        ASSERT_TRUE(q.ok()) << q.error().message;
        // Exact double equality: the survey has to reach each Q by the same arithmetic as
        // Engine::Q, not by a separate sum.
        EXPECT_EQ(q->keV, channel.q.keV);
        EXPECT_EQ(q->sigmaKeV, channel.q.sigmaKeV);
        EXPECT_EQ(q->source, channel.q.source);
        EXPECT_EQ(SourceText(q.value()), SourceText(channel.q));
        const std::optional<ThresholdEnergy> threshold = engine.Threshold(reaction.value(), *q);
        ASSERT_EQ(threshold.has_value(), channel.threshold.has_value());
        if (threshold) {
            EXPECT_EQ(threshold->relativisticKeV, channel.threshold->relativisticKeV);
        }
    }
}

TEST(ExitChannels, AtABeamEnergyOpenChannelsAreThoseAboveTheirThreshold) {
    const Engine engine(ShippedTable2020());
    SurveyOptions options;
    // Beam energy in the laboratory; the checks below convert it to the centre-of-mass frame.
    options.beamKeV = 15000.0;
    const ChannelSurvey survey = Survey(engine, "p + 58Ni", options);
    ASSERT_TRUE(survey.centreOfMassKeV);
    // Non-relativistically E_cm = 15 MeV * m(58Ni) / (m(p) + m(58Ni)) ~ 14.745 MeV;
    // the invariant mass gives a little less.
    EXPECT_NEAR(*survey.centreOfMassKeV, 15000.0 * 57.9353 / (57.9353 + 1.007276), 5.0);
    EXPECT_LT(*survey.centreOfMassKeV, 15000.0 * 57.9353 / (57.9353 + 1.007276));
    // E* of 59Cu: S(p) of 59Cu plus E_cm.
    ASSERT_TRUE(survey.fusionQ && survey.compoundExcitationKeV);
    // Compared exactly, so the excitation is the plain double sum of fusion Q and E_cm.
    EXPECT_EQ(*survey.compoundExcitationKeV, survey.fusionQ->keV + *survey.centreOfMassKeV);
    int open = 0;
    for (const ExitChannel& channel : survey.channels) {
        SCOPED_TRACE(channel.notation());
        ASSERT_TRUE(channel.availableKeV);
        // With no threshold the channel is taken as open at any beam energy above zero.
        const double threshold = channel.threshold ? channel.threshold->relativisticKeV : 0.0;
        // Both tests of openness meet to rounding at the threshold itself.
        if (std::abs(15000.0 - threshold) > 1e-6) {
            EXPECT_EQ(channel.open(), 15000.0 > threshold);
        }
        open += channel.open() ? 1 : 0;
    }
    EXPECT_GT(open, 5);
    // At 15 MeV some channels are open and some are closed.
    EXPECT_LT(open, static_cast<int>(survey.channels.size()));
}

// The barriers' heights are tested in CoulombBarrierTest.cpp.
TEST(ExitChannels, EachChargedEjectileHasItsBarrierAgainstTheResidual) {
    const Engine engine(ShippedTable2020());
    const ChannelSurvey survey = Survey(engine, "p + 58Ni");
    const ExitChannel* pa = FindChannel(survey, "pa");
    ASSERT_NE(pa, nullptr);
    // The barriers come in the order p then a, each against the 54Fe residual.
    ASSERT_EQ(pa->barriers.size(), 2u);  // one per charged kind, against 54Fe
    EXPECT_EQ(Name(pa->residual), "54Fe");
    // Arguments are (Z, A) of the ejectile, then (Z, A) of the residual: (1, 1) for p, (2, 4) for
    // a, and (26, 54) for 54Fe.
    EXPECT_EQ(pa->barriers[0].keV, CoulombBarrierKeV(1, 1, 26, 54));
    EXPECT_EQ(pa->barriers[1].keV, CoulombBarrierKeV(2, 4, 26, 54));
    const ExitChannel* n = FindChannel(survey, "n");
    ASSERT_NE(n, nullptr);
    // A neutron carries no charge, so it gets no barrier.
    EXPECT_TRUE(n->barriers.empty());
}

TEST(ExitChannels, ParticleSetAndLimit) {
    const Engine engine(ShippedTable2020());
    SurveyOptions options;
    // Commas and spaces both separate names in a particle set.
    options.particles = ParseParticleSet("n,p a").value();
    options.maxEjectiles = 4;
    const ChannelSurvey survey = Survey(engine, "a + 238U", options);
    // C(3 + 4, 4) - 1 = 34 multisets and the fusion channel.
    EXPECT_EQ(survey.channels.size() + survey.skipped, 35u);
    for (const ExitChannel& channel : survey.channels) {
        EXPECT_LE(channel.ejectileCount(), 4);
    }
    ASSERT_NE(FindChannel(survey, "4n"), nullptr);
    // a + 238U has Z 94 and A 242; taking 4 neutrons leaves Z 94, A 238.
    EXPECT_EQ(Name(FindChannel(survey, "4n")->residual), "238Pu");
    // With no ejectiles allowed, only fusion remains, written with g as its exit particle.
    options.maxEjectiles = 0;
    const ChannelSurvey fused = Survey(engine, "a + 238U", options);
    ASSERT_EQ(fused.channels.size(), 1u);
    EXPECT_TRUE(fused.channels.front().fusion());
    EXPECT_EQ(fused.channels.front().notation(), "238U(a,g)242Pu");
}

// Counted before they are built: 23 kinds up to 10 emitted ran 80 s and took
// 7.3 GB before the bound.
TEST(ExitChannels, ASurveyBeyondTheBoundIsRefusedWithItsCount) {
    const Engine engine(ShippedTable2020());
    SurveyOptions options;
    options.particles = ParseParticleSet(
                            "n,p,d,t,h,a,6He,6Li,7Li,7Be,8Li,9Be,10Be,10B,11B,11C,12C,"
                            "13C,14C,14N,15N,16O,17O")
                            .value();
    ASSERT_EQ(options.particles.size(), 23u);
    // Multisets of 0 to 10 items from 23 kinds number C(23 + 10, 10); the bound is checked on this
    // count before any channel is built.
    options.maxEjectiles = 10;
    const Result<Entrance, Error> entrance = ParseEntrance(engine, "a + 238U");
    ASSERT_TRUE(entrance.ok());
    const auto refused = SurveyChannels(engine, entrance.value(), options);
    ASSERT_FALSE(refused.ok());
    // C(33, 10) - 1 multisets.
    EXPECT_EQ(EjectileMultisetCount(23, 10), 92561039u);
    // The message states both the count and the bound of 250000.
    EXPECT_NE(refused.error().message.find("make 92561039 exit channels; at most 250000"),
              std::string::npos)
        << refused.error().message;
    // 2599 is below the bound, so this survey runs.
    options.maxEjectiles = 3;  // C(26, 3) - 1 = 2599: surveyed
    EXPECT_TRUE(SurveyChannels(engine, entrance.value(), options).ok());
}

struct BadInput {
    const char* name;
    const char* text;
    // Offset in text where the error must point; for input ending too early, this is the text's
    // length.
    std::size_t position;
};

class BadEntrance : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadEntrance, PointsAtTheFault) {
    const Engine engine(ShippedTable2020());
    const Result<Entrance, Error> entrance = ParseEntrance(engine, GetParam().text);
    ASSERT_FALSE(entrance.ok());
    EXPECT_EQ(entrance.error().position, GetParam().position) << entrance.error().message;
}

// Examples: in "p + n + 58Ni", 6 is the second '+'; in "58Ni(p,n)", 7 is the given exit 'n'; in "p
// + 5Xx", 5 is the unknown symbol after the mass number; "58Ni(p,*" and "58Ni" point past the last
// character.
INSTANTIATE_TEST_SUITE_P(
    Table, BadEntrance,
    ::testing::Values(BadInput{"noTarget", "p + ", 4}, BadInput{"unknownElement", "p + 5Xx", 5},
                      BadInput{"notInTable", "p + 300U", 4},
                      BadInput{"threeParticles", "p + n + 58Ni", 6},
                      BadInput{"photonBeam", "g + 58Ni", 0}, BadInput{"exitGiven", "58Ni(p,n)", 7},
                      BadInput{"residualGiven", "58Ni(p,*)57Ni", 9},
                      BadInput{"noComma", "58Ni(p)", 6}, BadInput{"noClose", "58Ni(p,*", 8},
                      BadInput{"justOne", "58Ni", 4}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; });

TEST(ExitChannels, BothWritingsOfTheEntrance) {
    const Engine engine(ShippedTable2020());
    // Accepted forms: the sum form, the bracket form with '*' or an empty exit slot and spaces
    // around any token, and the element written before its mass number.
    for (const char* text : {"p + 58Ni", "58Ni(p,*)", " 58Ni ( p , ) ", "Ni58(p,*)"}) {
        const Result<Entrance, Error> entrance = ParseEntrance(engine, text);
        ASSERT_TRUE(entrance.ok()) << text << ": " << entrance.error().message;
        EXPECT_EQ(Name(entrance->projectile), "p") << text;
        EXPECT_EQ(Name(entrance->target), "58Ni") << text;
    }
}

class BadParticles : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadParticles, PointsAtTheFault) {
    const Result<std::vector<Species>, Error> set = ParseParticleSet(GetParam().text);
    ASSERT_FALSE(set.ok());
    EXPECT_EQ(set.error().position, GetParam().position) << set.error().message;
}

// In "n,p,n", 4 is the repeated n. "n,g" and "n,q" point at the photon and at the unknown name. In
// "n 6Li*2.186", 2 is the start of the excited species, which a particle set refuses.
INSTANTIATE_TEST_SUITE_P(Table, BadParticles,
                         ::testing::Values(BadInput{"empty", "", 0}, BadInput{"twice", "n,p,n", 4},
                                           BadInput{"photon", "n,g", 2},
                                           BadInput{"unknown", "n,q", 2},
                                           BadInput{"excited", "n 6Li*2.186", 2}),
                         [](const ::testing::TestParamInfo<BadInput>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace nuk::reaction

// Thresholds for a stripped beam on a neutral target atom, worked here from
// the table's mass excesses, m_e c^2 and the total electron binding of the
// mass evaluations, independently of the engine's own bookkeeping.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "ShippedTable.h"
#include "reaction/Engine.h"
#include "reaction/ReactionKinematics.h"
#include "support/RowName.h"

namespace nuk::reaction {
namespace {

using nuk::test::rows::PrintTo;
using test::ShippedTable2020;

constexpr double kU = 931494.10242;   // keV, CODATA 2018
constexpr double kMe = 510.99895000;  // keV
constexpr long double kEvToKeV = 1e-3L;

// Lunney, Pearson and Thibault, Rev. Mod. Phys. 75 (2003) 1021, in keV.
long double ElectronBinding(int Z) {
    return (14.4381L * std::pow(static_cast<long double>(Z), 2.39L) +
            1.55468e-6L * std::pow(static_cast<long double>(Z), 5.35L)) *
           kEvToKeV;
}

long double AtomicMass(int Z, int A) {
    const ame::MassEntry* entry = ShippedTable2020().Find(Z, A);
    EXPECT_NE(entry, nullptr) << Z << " " << A;
    return A * static_cast<long double>(kU) + entry->massExcess.value;
}

struct Body {
    int Z;
    int A;
};

struct ThresholdRow {
    const char* name;
    const char* reaction;
    Body beam;
    Body target;
    Body ejectile;   // bare; the residual keeps the electrons
    int beamCharge;  // electrons the beam lacks
};

// T = ((m_b + m_t - Q')^2 - (m_b + m_t)^2) / (2 m_t) with Q' the Q of these
// very bodies: the engine's Q of atoms, plus the binding the stripped beam
// lost, less the binding of the bare ejectile.
long double ExpectedThreshold(const ThresholdRow& row, double qAtomsKeV) {
    const bool stripped = row.beamCharge == row.beam.Z;
    const long double beam = AtomicMass(row.beam.Z, row.beam.A) - row.beamCharge * kMe +
                             (stripped ? ElectronBinding(row.beam.Z) : 0.0L);
    const long double target = AtomicMass(row.target.Z, row.target.A);
    const long double q = qAtomsKeV + (stripped ? ElectronBinding(row.beam.Z) : 0.0L) -
                          (row.ejectile.Z > 0 ? ElectronBinding(row.ejectile.Z) : 0.0L);
    const long double before = beam + target;
    const long double after = before - q;
    return (after * after - before * before) / (2.0L * target);
}

// The old convention: both bare nuclei, Q of atoms.
long double BareNucleiThreshold(const ThresholdRow& row, double qAtomsKeV) {
    const long double beam = AtomicMass(row.beam.Z, row.beam.A) - row.beam.Z * kMe;
    const long double target = AtomicMass(row.target.Z, row.target.A) - row.target.Z * kMe;
    return -qAtomsKeV * (2.0L * (beam + target) - qAtomsKeV) / (2.0L * target);
}

class ThresholdOfCharges : public ::testing::TestWithParam<ThresholdRow> {};

TEST_P(ThresholdOfCharges, AgreesWithTheBodiesWorkedByHand) {
    const ThresholdRow& row = GetParam();
    ChargeStates charges;
    charges.beamCharge = row.beamCharge;
    const Engine engine(ShippedTable2020(), nullptr, charges);
    const Reaction reaction = engine.Parse(row.reaction).value();
    const QValue q = engine.Q(reaction).value();
    const std::optional<ThresholdEnergy> threshold = engine.Threshold(reaction, q);
    ASSERT_TRUE(threshold.has_value());
    const long double expected = ExpectedThreshold(row, q.keV);
    // A part in 1e13 of the masses: far below any sigma.
    EXPECT_NEAR(threshold->relativisticKeV, static_cast<double>(expected),
                1e-6 + 1e-13 * static_cast<double>(expected));
    // The kinematics see the same bodies and so the same threshold.
    const TwoBodyReaction twoBody = TwoBodyOf(engine, reaction, q).value();
    EXPECT_NEAR(TwoBodyThreshold(twoBody.masses), threshold->relativisticKeV,
                1e-6 + 1e-13 * threshold->relativisticKeV);
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, ThresholdOfCharges,
    ::testing::Values(
        ThresholdRow{"TritiumPN", "3H(p,n)3He", {1, 1}, {1, 3}, {0, 1}, 1},
        ThresholdRow{"TritiumPNNeutralBeam", "3H(p,n)3He", {1, 1}, {1, 3}, {0, 1}, 0},
        ThresholdRow{"Helium6AlphaD", "6He(a,d)8Li", {2, 4}, {2, 6}, {1, 2}, 2},
        ThresholdRow{
            "Helium6AlphaDHeliumLikeBeamLacksOne", "6He(a,d)8Li", {2, 4}, {2, 6}, {1, 2}, 1},
        ThresholdRow{
            "CalciumOnLeadOneNeutron", "208Pb(48Ca,n)255No", {20, 48}, {82, 208}, {0, 1}, 20},
        ThresholdRow{
            "CalciumOnLeadCharge10", "208Pb(48Ca,n)255No", {20, 48}, {82, 208}, {0, 1}, 10},
        ThresholdRow{"LeadBeamOnCalcium", "48Ca(208Pb,n)255No", {82, 208}, {20, 48}, {0, 1}, 82}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the bare-nucleus convention was off by far more than sigma.
TEST(ThresholdOfCharges, MovesFromBareNucleiByMoreThanSigma) {
    struct Row {
        const char* name;
        ThresholdRow reaction;
        double leastShiftKeV;
    };
    const Row rows[] = {
        {"TritiumPN", {"", "3H(p,n)3He", {1, 1}, {1, 3}, {0, 1}, 1}, 0.03},
        {"Helium6AlphaD", {"", "6He(a,d)8Li", {2, 4}, {2, 6}, {1, 2}, 2}, 1.5},
    };
    const Engine engine(ShippedTable2020());
    for (const Row& row : rows) {
        const Reaction reaction = engine.Parse(row.reaction.reaction).value();
        const QValue q = engine.Q(reaction).value();
        const std::optional<ThresholdEnergy> threshold = engine.Threshold(reaction, q);
        ASSERT_TRUE(threshold.has_value()) << row.name;
        const double shift =
            std::abs(threshold->relativisticKeV -
                     static_cast<double>(BareNucleiThreshold(row.reaction, q.keV)));
        EXPECT_GT(shift, row.leastShiftKeV) << row.name;
        EXPECT_GT(shift, 10.0 * threshold->sigmaKeV) << row.name;
    }
}

// A neutral-atom beam weighs more and brings its electrons' binding: the
// threshold rises from the fully stripped one, a partly stripped beam in
// between; a charge above Z is a fully stripped beam.
TEST(ThresholdOfCharges, TheBeamsChargeMovesItTheRightWay) {
    auto threshold = [](const char* text, std::optional<int> charge) {
        const Engine engine(ShippedTable2020(), nullptr, ChargeStates{charge});
        const Reaction reaction = engine.Parse(text).value();
        return engine.Threshold(reaction, engine.Q(reaction).value())->relativisticKeV;
    };
    for (const char* text : {"3H(p,n)3He", "6He(a,d)8Li", "208Pb(48Ca,n)255No"}) {
        const double stripped = threshold(text, std::nullopt);
        const double neutral = threshold(text, 0);
        EXPECT_GT(neutral, stripped) << text;
        EXPECT_EQ(threshold(text, 99), stripped) << text;
    }
    const double partly = threshold("208Pb(48Ca,n)255No", 10);
    EXPECT_GT(partly, threshold("208Pb(48Ca,n)255No", std::nullopt));
    EXPECT_LT(partly, threshold("208Pb(48Ca,n)255No", 0));
}

}  // namespace
}  // namespace nuk::reaction

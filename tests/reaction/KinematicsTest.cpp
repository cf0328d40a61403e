#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "ShippedTable.h"
#include "reaction/Engine.h"
#include "reaction/Kinematics.h"
#include "reaction/ReactionKinematics.h"
#include "support/RowName.h"

namespace nuk::reaction {
namespace {

using nuk::test::rows::PrintTo;
using test::ShippedTable2020;

constexpr double kDegree = std::numbers::pi / 180.0;

TwoBodyReaction TwoBody(const Engine& engine, const char* text) {
    const Result<Reaction, Error> reaction = engine.Parse(text);
    EXPECT_TRUE(reaction.ok()) << text << ": " << reaction.error().message;
    const Result<QValue, Error> q = engine.Q(reaction.value());
    EXPECT_TRUE(q.ok()) << q.error().message;
    Result<TwoBodyReaction, Error> twoBody = TwoBodyOf(engine, reaction.value(), q.value());
    EXPECT_TRUE(twoBody.ok()) << twoBody.error().message;
    return twoBody.value();
}

// Masses from a mass excess (keV), CODATA 2018: a neutral atom, A u + ME;
// less `missing` electrons, m_e c^2 each.
double AtomMass(int A, double massExcessKeV, int missing = 0) {
    return A * 931494.10242 + massExcessKeV - missing * 510.99895000;
}
// The binding of hydrogen's electron in the formula of the mass evaluations,
// 14.4381 Z^2.39 + 1.55468e-6 Z^5.35 eV at Z = 1.
constexpr double kHydrogenBindingKeV = 0.0144381;

// 7Li(p,n)7Be at 2.5 MeV, 0 degrees, solved here from the conservation laws
// alone. Masses from mass.mas20: 1H 7288.971064, 7Li 14907.10463,
// n 8071.31806, 7Be 15768.998 keV. Along the beam the neutron carries p and
// 7Be carries P - p; energy is conserved where
//   f(p) = sqrt(p^2 + m_n^2) + sqrt((P - p)^2 + m_Be^2) - (T + m_p + m_Li) = 0.
// f is convex with its least value where both move equally fast; the faster
// neutron is the root above that point, found by halving the interval.
TEST(Kinematics, ZeroDegreesFromMomentumConservation) {
    const Engine engine(ShippedTable2020());
    const TwoBodyReaction reaction = TwoBody(engine, "7Li(p,n)7Be");
    // A bare proton on a neutral 7Li atom; the neutron bare, 7Be keeping
    // the atom's three electrons (the fourth's binding neglected).
    const double mp = AtomMass(1, 7288.971064, 1) + kHydrogenBindingKeV;
    const double mLi = AtomMass(7, 14907.10463);
    const double mn = AtomMass(1, 8071.31806);
    const double mBe = AtomMass(7, 15768.998, 1);
    EXPECT_NEAR(reaction.masses.beamKeV, mp, 1e-6);
    EXPECT_NEAR(reaction.masses.targetKeV, mLi, 1e-6);
    EXPECT_NEAR(reaction.masses.ejectileKeV, mn, 1e-6);
    // The engine's Q comes from the beta-decay energy of 7Be, -861.8930 keV
    // tabulated against -861.89337 from the two masses: the residual takes up
    // those 0.37 eV, well within the sigma of 0.071 keV.
    EXPECT_NEAR(reaction.masses.residualKeV, mBe, 0.001);
    // The binding added to a Q of -1644 keV leaves a few ulps of rounding.
    EXPECT_NEAR(reaction.masses.qKeV, 7288.971064 - 8071.31806 - 861.8930 + kHydrogenBindingKeV,
                1e-8);

    const double T = 2500.0;
    const double P = std::sqrt(T * (T + 2.0 * mp));
    const double total = T + mp + mLi;
    auto f = [&](double p) {
        return std::sqrt(p * p + mn * mn) + std::sqrt((P - p) * (P - p) + mBe * mBe) - total;
    };
    // Equal velocities: p / E_n = (P - p) / E_Be, at p = P m_n / (m_n + m_Be) to first order.
    double low = P * mn / (mn + mBe);
    double high = P + 10000.0;
    ASSERT_LT(f(low), 0.0);
    ASSERT_GT(f(high), 0.0);
    for (int i = 0; i < 200; ++i) {
        const double middle = 0.5 * (low + high);
        (f(middle) < 0.0 ? low : high) = middle;
    }
    const double p = 0.5 * (low + high);
    const double neutronKeV = std::sqrt(p * p + mn * mn) - mn;

    const TwoBodyKinematics kinematics(reaction.masses, T);
    const AngleSolutions forward = kinematics.At(0.0);
    ASSERT_TRUE(forward.higher);
    EXPECT_FALSE(forward.lower);  // 2.5 MeV is above the double-valued window
    // The same to the 0.37 eV by which the two Q-values differ.
    EXPECT_NEAR(forward.higher->ejectileKeV, neutronKeV, 0.001);
    EXPECT_NEAR(forward.higher->residualKeV, T + reaction.masses.qKeV - neutronKeV, 0.001);
    EXPECT_NEAR(forward.higher->cmAngleDeg, 0.0, 1e-9);
    // About 0.8 MeV: 2.5 MeV less the 1.88 MeV threshold, most of it to the neutron.
    EXPECT_NEAR(neutronKeV, 800.0, 100.0);
}

// 3H(p,n)3He (Q = 7288.971064 + 14949.81090 - 8071.31806 - 14931.21888
// = -763.754976 keV): just above the threshold the centre of mass outruns
// the neutron in it and every forward angle is reached twice. The threshold
// of a bare proton (A u + ME - m_e + 0.0144381 keV) on a tritium atom (A u +
// ME), with Q moved by the proton's binding to -763.7405379 keV, is
// -Q (2M - Q) / (2 m_t) = 1018.9124 keV (bare nuclei gave 1018.9781). The
// window closes where the neutron's speed in the centre of mass equals the
// centre's; without relativity that is at
//   -Q (m1 + m2)^2 m4 / ((m1 + m2) m2 m4 - m1 m3 (m3 + m4)) = 1147.091 keV,
// and relativity moves it by far less than a keV.
TEST(Kinematics, DoubleValuedJustAboveTheThresholdOfTritiumPN) {
    const Engine engine(ShippedTable2020());
    const TwoBodyReaction reaction = TwoBody(engine, "3H(p,n)3He");
    const std::optional<EnergyWindow> window = DoubleValuedWindow(reaction.masses);
    ASSERT_TRUE(window);
    EXPECT_NEAR(window->lowerKeV, 1018.9124, 1e-4);
    EXPECT_NEAR(window->lowerKeV, TwoBodyThreshold(reaction.masses), 1e-9);
    ASSERT_TRUE(window->upperKeV);
    EXPECT_NEAR(*window->upperKeV, 1147.091, 0.5);

    const TwoBodyKinematics inside(reaction.masses, 1100.0);
    ASSERT_TRUE(inside.doubleValued());
    ASSERT_TRUE(inside.maxAngleDeg());
    EXPECT_LT(*inside.maxAngleDeg(), 90.0);
    const AngleSolutions forward = inside.At(0.0);
    ASSERT_TRUE(forward.higher && forward.lower);
    EXPECT_GT(forward.higher->ejectileKeV, forward.lower->ejectileKeV);
    EXPECT_NEAR(forward.lower->cmAngleDeg, 180.0, 1e-6);
    EXPECT_FALSE(inside.At(*inside.maxAngleDeg() + 1.0).higher);
    // At the largest angle the two branches meet.
    const AngleSolutions edge = inside.At(*inside.maxAngleDeg() - 1e-7);
    ASSERT_TRUE(edge.higher && edge.lower);
    EXPECT_NEAR(edge.higher->ejectileKeV, edge.lower->ejectileKeV, 0.05);

    const TwoBodyKinematics above(reaction.masses, 1200.0);
    EXPECT_FALSE(above.doubleValued());
    EXPECT_FALSE(above.maxAngleDeg());
    EXPECT_TRUE(above.At(150.0).higher);
    EXPECT_FALSE(above.At(150.0).lower);
}

TEST(Kinematics, ElasticScatteringKeepsTheBeamEnergyAtZeroDegrees) {
    const Engine engine(ShippedTable2020());
    const TwoBodyReaction reaction = TwoBody(engine, "7Li(p,p)7Li");
    EXPECT_EQ(reaction.masses.qKeV, 0.0);
    const TwoBodyKinematics kinematics(reaction.masses, 2500.0);
    const AngleSolutions forward = kinematics.At(0.0);
    ASSERT_TRUE(forward.higher);
    EXPECT_NEAR(forward.higher->ejectileKeV, 2500.0, 1e-9);
    EXPECT_NEAR(forward.higher->residualKeV, 0.0, 1e-9);
    EXPECT_FALSE(forward.lower);
    EXPECT_FALSE(DoubleValuedWindow(reaction.masses));
}

TEST(Kinematics, HeavyBeamOnLightTargetHasALargestAngleAtEveryEnergy) {
    const Engine engine(ShippedTable2020());
    const TwoBodyReaction reaction = TwoBody(engine, "1H(a,a)1H");
    const std::optional<EnergyWindow> window = DoubleValuedWindow(reaction.masses);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->lowerKeV, 0.0);
    EXPECT_FALSE(window->upperKeV);
    // Elastic: sin(theta_max) = m_target / m_beam, relativistically too.
    const TwoBodyKinematics kinematics(reaction.masses, 20000.0);
    ASSERT_TRUE(kinematics.maxAngleDeg());
    EXPECT_NEAR(*kinematics.maxAngleDeg(),
                std::asin(reaction.masses.targetKeV / reaction.masses.beamKeV) / kDegree, 1e-9);
}

TEST(Kinematics, ClosedBelowTheThreshold) {
    const Engine engine(ShippedTable2020());
    const TwoBodyReaction reaction = TwoBody(engine, "7Li(p,n)7Be");
    // -Q (2M - Q) / (2 m_Li) with Q = -1644.2256 keV, a bare proton on a 7Li
    // atom (EngineTest's hand-worked 7Li(p,n)7Be).
    const TwoBodyKinematics kinematics(reaction.masses, 1500.0);
    EXPECT_FALSE(kinematics.open());
    EXPECT_LT(kinematics.availableKeV(), 0.0);
    EXPECT_FALSE(kinematics.At(0.0).higher);
    EXPECT_FALSE(kinematics.maxAngleDeg());
    EXPECT_NEAR(TwoBodyThreshold(reaction.masses), 1880.4912, 1e-4);
}

TEST(Kinematics, ExcitedResidualTakesItsEnergyFromTheEjectile) {
    const Engine engine(ShippedTable2020());
    const TwoBodyReaction ground = TwoBody(engine, "7Li(p,n)7Be");
    const TwoBodyReaction excited = TwoBody(engine, "7Li(p,n)7Be*0.4291");
    EXPECT_NEAR(ground.masses.qKeV - excited.masses.qKeV, 429.1, 1e-9);
    EXPECT_NEAR(excited.masses.residualKeV - ground.masses.residualKeV, 429.1, 1e-9);
    EXPECT_GT(TwoBodyThreshold(excited.masses), TwoBodyThreshold(ground.masses));
    // Moving Q moves the residual's mass the other way, as an excitation does.
    const TwoBodyMasses shifted = WithQShifted(ground.masses, -429.1);
    EXPECT_NEAR(shifted.residualKeV, excited.masses.residualKeV, 1e-6);
    EXPECT_NEAR(shifted.qKeV, excited.masses.qKeV, 1e-9);
    const double T = 3000.0;
    const auto a = TwoBodyKinematics(ground.masses, T).At(30.0).higher;
    const auto b = TwoBodyKinematics(excited.masses, T).At(30.0).higher;
    ASSERT_TRUE(a && b);
    EXPECT_LT(b->ejectileKeV, a->ejectileKeV);
}

// Momentum along and across the beam balances for every solution, with the
// residual's momentum taken from its energy alone.
struct ConservationCase {
    const char* name;
    const char* reaction;
    double beamKeV;
};

class Conservation : public ::testing::TestWithParam<ConservationCase> {};

TEST_P(Conservation, MomentumBalancesAtEveryAngle) {
    const Engine engine(ShippedTable2020());
    const TwoBodyReaction reaction = TwoBody(engine, GetParam().reaction);
    const TwoBodyMasses& m = reaction.masses;
    const double T = GetParam().beamKeV;
    const TwoBodyKinematics kinematics(m, T);
    ASSERT_TRUE(kinematics.open());
    const double P = std::sqrt(T * (T + 2.0 * m.beamKeV));
    int solutions = 0;
    for (double angle = 0.0; angle <= 180.0; angle += 7.5) {
        const AngleSolutions at = kinematics.At(angle);
        for (const auto& solution : {at.higher, at.lower}) {
            if (!solution) {
                continue;
            }
            ++solutions;
            SCOPED_TRACE(angle);
            const double T3 = solution->ejectileKeV;
            const double T4 = solution->residualKeV;
            const double p3 = std::sqrt(T3 * (T3 + 2.0 * m.ejectileKeV));
            const double p4 = std::sqrt(T4 * (T4 + 2.0 * m.residualKeV));
            // A residual at rest has no direction, and no momentum either way.
            EXPECT_EQ(!solution->residualAngleDeg, T4 == 0.0);
            const double t4 = solution->residualAngleDeg.value_or(0.0) * kDegree;
            EXPECT_NEAR(p3 * std::cos(angle * kDegree) + p4 * std::cos(t4), P, 1e-6 * P);
            EXPECT_NEAR(p3 * std::sin(angle * kDegree), p4 * std::sin(t4), 1e-6 * P);
        }
    }
    EXPECT_GT(solutions, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Conservation,
    ::testing::Values(ConservationCase{"lithiumPN", "7Li(p,n)7Be", 2500.0},
                      ConservationCase{"tritiumPNDoubleValued", "3H(p,n)3He", 1100.0},
                      ConservationCase{"carbonAlphaP", "12C(a,p)15N", 10000.0},
                      ConservationCase{"twoAlphas", "7Li(p,a)4He", 1000.0},
                      ConservationCase{"uraniumAlphaN", "238U(a,n)241Pu", 30000.0},
                      ConservationCase{"captureGamma", "16O(p,g)17F", 5000.0},
                      ConservationCase{"elasticLeavesTheRecoilAtRest", "7Li(p,p)7Li", 2500.0},
                      ConservationCase{"inverseHeavyBeam", "1H(12C,p)12C", 50000.0}),
    [](const ::testing::TestParamInfo<ConservationCase>& info) { return info.param.name; });

// The lab quantities of a c.m. angle by a Lorentz boost, worked out here
// from the masses alone: the c.m. momentum from the Kallen function, the
// ejectile at chi and the residual opposite, both boosted along the beam.
struct Boosted {
    double ejectileAngle = 0.0;  // radians
    double ejectileKeV = 0.0;
    double residualAngle = 0.0;  // radians, on the other side of the beam
};

class Boost {
public:
    Boost(const TwoBodyMasses& m, double T) : m_(m) {
        const double P = std::sqrt(T * (T + 2.0 * m.beamKeV));
        const double total = T + m.beamKeV + m.targetKeV;
        const double s =
            (m.beamKeV + m.targetKeV) * (m.beamKeV + m.targetKeV) + 2.0 * m.targetKeV * T;
        const double sqrtS = std::sqrt(s);
        const double sum = m.ejectileKeV + m.residualKeV;
        const double difference = m.ejectileKeV - m.residualKeV;
        p_ = std::sqrt((s - sum * sum) * (s - difference * difference)) / (2.0 * sqrtS);
        e3_ = (s + m.ejectileKeV * m.ejectileKeV - m.residualKeV * m.residualKeV) / (2.0 * sqrtS);
        e4_ = (s + m.residualKeV * m.residualKeV - m.ejectileKeV * m.ejectileKeV) / (2.0 * sqrtS);
        beta_ = P / total;
        gamma_ = total / sqrtS;
    }

    Boosted At(double chi) const {
        const double c = std::cos(chi);
        const double sn = std::sin(chi);
        Boosted b;
        b.ejectileAngle = std::atan2(p_ * sn, gamma_ * (p_ * c + beta_ * e3_));
        b.ejectileKeV = gamma_ * (e3_ + beta_ * p_ * c) - m_.ejectileKeV;
        b.residualAngle = std::atan2(p_ * sn, gamma_ * (-p_ * c + beta_ * e4_));
        return b;
    }

    // d cos(chi) / d cos(theta) and dT/dtheta (per degree) by central differences.
    double EjectileRatio(double chi) const {
        return std::abs(
            (std::cos(chi + kH) - std::cos(chi - kH)) /
            (std::cos(At(chi + kH).ejectileAngle) - std::cos(At(chi - kH).ejectileAngle)));
    }
    double ResidualRatio(double chi) const {
        return std::abs(
            (std::cos(chi + kH) - std::cos(chi - kH)) /
            (std::cos(At(chi + kH).residualAngle) - std::cos(At(chi - kH).residualAngle)));
    }
    double EjectileKeVPerDegree(double chi) const {
        return (At(chi + kH).ejectileKeV - At(chi - kH).ejectileKeV) /
               (At(chi + kH).ejectileAngle - At(chi - kH).ejectileAngle) * kDegree;
    }

private:
    static constexpr double kH = 1e-5;
    TwoBodyMasses m_;
    double p_ = 0.0, e3_ = 0.0, e4_ = 0.0, beta_ = 0.0, gamma_ = 0.0;
};

struct DerivativeCase {
    const char* name;
    const char* reaction;
    double beamKeV;
};

class Derivatives : public ::testing::TestWithParam<DerivativeCase> {};

// At c.m. angles away from where a body stops or turns, the solution at the
// boosted lab angle with that c.m. angle has the boost's solid-angle ratios
// and energy slope.
TEST_P(Derivatives, SolidAngleRatiosAndEnergySlopeAsTheBoostGivesThem) {
    const Engine engine(ShippedTable2020());
    const TwoBodyReaction reaction = TwoBody(engine, GetParam().reaction);
    const TwoBodyKinematics kinematics(reaction.masses, GetParam().beamKeV);
    const Boost boost(reaction.masses, GetParam().beamKeV);
    for (const double chiDeg : {15.0, 50.0, 95.0, 130.0, 165.0}) {
        SCOPED_TRACE(chiDeg);
        const double chi = chiDeg * kDegree;
        const Boosted lab = boost.At(chi);
        const AngleSolutions at = kinematics.At(lab.ejectileAngle / kDegree);
        std::optional<KinematicSolution> solution;
        for (const auto& candidate : {at.higher, at.lower}) {
            if (candidate && std::abs(candidate->cmAngleDeg - chiDeg) < 1e-6) {
                solution = candidate;
            }
        }
        ASSERT_TRUE(solution) << "no solution at the c.m. angle";
        EXPECT_NEAR(solution->ejectileKeV, lab.ejectileKeV, 1e-9 * GetParam().beamKeV);
        const double ejectileRatio = boost.EjectileRatio(chi);
        EXPECT_NEAR(solution->ejectileCmPerLabSolidAngle, ejectileRatio, 1e-6 * ejectileRatio);
        ASSERT_TRUE(solution->residualCmPerLabSolidAngle);
        const double residualRatio = boost.ResidualRatio(chi);
        EXPECT_NEAR(*solution->residualCmPerLabSolidAngle, residualRatio, 1e-6 * residualRatio);
        const double slope = boost.EjectileKeVPerDegree(chi);
        EXPECT_NEAR(solution->ejectileKeVPerDegree, slope, 1e-6 * std::abs(slope) + 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Derivatives,
    ::testing::Values(DerivativeCase{"lithiumPN", "7Li(p,n)7Be", 2500.0},
                      DerivativeCase{"tritiumPNDoubleValued", "3H(p,n)3He", 1100.0},
                      DerivativeCase{"carbonAlphaP", "12C(a,p)15N", 10000.0},
                      DerivativeCase{"inverseHeavyBeam", "1H(12C,p)12C", 50000.0},
                      DerivativeCase{"uraniumAlphaN", "238U(a,n)241Pu", 30000.0},
                      DerivativeCase{"captureGamma", "16O(p,g)17F", 5000.0},
                      DerivativeCase{"relativisticProtons", "12C(p,p)12C", 800000.0}),
    [](const ::testing::TestParamInfo<DerivativeCase>& info) { return info.param.name; });

// Without relativity, with g the centre's speed over the ejectile's in it:
// dOmega_cm/dOmega_lab = (1 + g^2 + 2 g cos(chi))^(3/2) / |1 + g cos(chi)|.
// At 10 MeV the alpha on 12C moves at v/c = 0.07, the proton out at 0.1.
TEST(Kinematics, SolidAngleRatioAsWithoutRelativityAtLowEnergy) {
    const Engine engine(ShippedTable2020());
    const TwoBodyMasses m = TwoBody(engine, "12C(a,p)15N").masses;
    const double T = 10000.0;
    const TwoBodyKinematics kinematics(m, T);
    const double M = m.beamKeV + m.targetKeV;
    const double centreSpeed = std::sqrt(2.0 * m.beamKeV * T) / M;
    const double available = T * m.targetKeV / M + m.qKeV;
    const double ejectileSpeed = std::sqrt(2.0 * available * m.residualKeV /
                                           (m.ejectileKeV * (m.ejectileKeV + m.residualKeV)));
    const double g = centreSpeed / ejectileSpeed;
    for (const double angle : {0.0, 30.0, 60.0, 90.0, 120.0, 150.0, 180.0}) {
        SCOPED_TRACE(angle);
        const auto solution = kinematics.At(angle).higher;
        ASSERT_TRUE(solution);
        const double c = std::cos(solution->cmAngleDeg * kDegree);
        const double expected = std::pow(1.0 + g * g + 2.0 * g * c, 1.5) / std::abs(1.0 + g * c);
        EXPECT_NEAR(solution->ejectileCmPerLabSolidAngle, expected, 2e-3 * expected);
    }
}

// Summed over the lab sphere the ratio gives back the whole c.m. sphere:
// the integral of (dOmega_cm/dOmega_lab) sin(theta) dtheta over 0..180 is 2.
TEST(Kinematics, SolidAngleRatioCoversTheCentreOfMassSphereOnce) {
    const Engine engine(ShippedTable2020());
    for (const auto& [text, T] :
         {std::pair{"7Li(p,n)7Be", 2500.0}, std::pair{"12C(a,p)15N", 10000.0},
          std::pair{"12C(p,p)12C", 800000.0}, std::pair{"16O(p,g)17F", 5000.0}}) {
        SCOPED_TRACE(text);
        const TwoBodyKinematics kinematics(TwoBody(engine, text).masses, T);
        ASSERT_FALSE(kinematics.doubleValued());
        const int steps = 3600;
        double integral = 0.0;
        for (int i = 0; i <= steps; ++i) {
            const double angle = 180.0 * i / steps;
            const auto solution = kinematics.At(angle).higher;
            ASSERT_TRUE(solution) << angle;
            const double weight = (i == 0 || i == steps) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
            integral += weight * solution->ejectileCmPerLabSolidAngle * std::sin(angle * kDegree);
        }
        integral *= (std::numbers::pi / steps) / 3.0;
        EXPECT_NEAR(integral, 2.0, 1e-9);
    }
}

// On an infinitely heavy target nothing is carried off by the centre of mass:
// lab and c.m. angles agree and the ejectile's energy does not depend on them.
TEST(Kinematics, HeavyTargetLeavesSolidAnglesAndEnergyAlone) {
    const Engine engine(ShippedTable2020());
    TwoBodyMasses m = TwoBody(engine, "12C(a,p)15N").masses;
    m.targetKeV *= 1e9;
    m.residualKeV = m.beamKeV + m.targetKeV - m.ejectileKeV - m.qKeV;
    const TwoBodyKinematics kinematics(m, 10000.0);
    for (const double angle : {10.0, 60.0, 120.0, 170.0}) {
        SCOPED_TRACE(angle);
        const auto solution = kinematics.At(angle).higher;
        ASSERT_TRUE(solution);
        EXPECT_NEAR(solution->ejectileCmPerLabSolidAngle, 1.0, 1e-6);
        EXPECT_NEAR(solution->cmAngleDeg, angle, 1e-4);
        EXPECT_NEAR(solution->ejectileKeVPerDegree, 0.0, 1e-4);
    }
}

// Elastic scattering at 0 degrees: the beam goes on with all its energy and
// the target stays where it was, without a direction.
TEST(Kinematics, RecoilAtRestHasNoDirection) {
    const Engine engine(ShippedTable2020());
    const TwoBodyKinematics kinematics(TwoBody(engine, "7Li(p,p)7Li").masses, 2500.0);
    const auto forward = kinematics.At(0.0).higher;
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->ejectileKeV, 2500.0);
    EXPECT_EQ(forward->residualKeV, 0.0);
    EXPECT_FALSE(forward->residualAngleDeg);
    EXPECT_FALSE(forward->residualCmPerLabSolidAngle);
    // A little off the beam the recoil moves, nearly square to it.
    const auto aside = kinematics.At(0.5).higher;
    ASSERT_TRUE(aside && aside->residualAngleDeg);
    EXPECT_GT(aside->residualKeV, 0.0);
    EXPECT_GT(*aside->residualAngleDeg, 85.0);
    EXPECT_LT(*aside->residualAngleDeg, 90.0);
}

// Where there are two solutions the one called higher has the higher energy.
TEST(Kinematics, HigherSolutionHasTheHigherEjectileEnergy) {
    const Engine engine(ShippedTable2020());
    const TwoBodyKinematics kinematics(TwoBody(engine, "3H(p,n)3He").masses, 1100.0);
    ASSERT_TRUE(kinematics.doubleValued());
    for (double angle = 0.0; angle < *kinematics.maxAngleDeg(); angle += 5.0) {
        const AngleSolutions at = kinematics.At(angle);
        ASSERT_TRUE(at.higher && at.lower) << angle;
        EXPECT_GT(at.higher->ejectileKeV, at.lower->ejectileKeV) << angle;
        EXPECT_LT(at.higher->residualKeV, at.lower->residualKeV) << angle;
    }
}

// 2H(3He,a)1H gives off 18.35 MeV: at low energies the alpha outruns the
// centre of mass, which only later, with the heavier beam, outruns it in turn.
// Without relativity g^2 = (m1 m3 / (m2 m4)) E_cm / (E_cm + Q) reaches 1 at
// E_cm = Q / (m1 m3 / (m2 m4) - 1), a beam energy of E_cm (m1 + m2) / m2.
TEST(Kinematics, ExoergicReactionTurnsDoubleValuedAboveSomeEnergy) {
    const Engine engine(ShippedTable2020());
    const TwoBodyMasses m = TwoBody(engine, "2H(3He,a)1H").masses;
    ASSERT_GT(m.qKeV, 0.0);
    const double ratio = m.beamKeV * m.ejectileKeV / (m.targetKeV * m.residualKeV);
    const double cm = m.qKeV / (ratio - 1.0);
    const double expected = cm * (m.beamKeV + m.targetKeV) / m.targetKeV;
    const std::optional<EnergyWindow> window = DoubleValuedWindow(m);
    ASSERT_TRUE(window);
    // Relativity moves it by about Q / m_p c^2, 2 %.
    EXPECT_NEAR(window->lowerKeV, expected, 0.03 * expected);
    EXPECT_FALSE(TwoBodyKinematics(m, 0.99 * window->lowerKeV).doubleValued());
    EXPECT_TRUE(TwoBodyKinematics(m, 1.01 * window->lowerKeV).doubleValued());
    // It stays so as far as the search goes: the ratio only grows with energy.
    EXPECT_FALSE(window->upperKeV);
}

TEST(Kinematics, NotTwoBodies) {
    const Engine engine(ShippedTable2020());
    for (const char* text : {"58Ni(p,2n)", "60Co(B-)", "n + 235U -> 141Ba + 92Kr + 3n"}) {
        const Result<Reaction, Error> reaction = engine.Parse(text);
        ASSERT_TRUE(reaction.ok()) << text;
        const Result<QValue, Error> q = engine.Q(reaction.value());
        ASSERT_TRUE(q.ok());
        EXPECT_FALSE(TwoBodyOf(engine, reaction.value(), q.value()).ok()) << text;
    }
}

TEST(Kinematics, CentreOfMassEnergyFromTheInvariantMass) {
    // Massless-free check against the textbook form sqrt(s) - m1 - m2.
    const double m1 = 3727379.4, m2 = 221742904.0, T = 30000.0;
    const double s = (m1 + m2) * (m1 + m2) + 2.0 * m2 * T;
    EXPECT_NEAR(CentreOfMassEnergy(m1, m2, T), std::sqrt(s) - m1 - m2, 1e-4);
    EXPECT_NEAR(CentreOfMassEnergy(m1, m2, T), T * m2 / (m1 + m2), 5.0);
    EXPECT_EQ(CentreOfMassEnergy(m1, m2, 0.0), 0.0);
}

}  // namespace
}  // namespace nuk::reaction

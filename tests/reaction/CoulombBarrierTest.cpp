// Coulomb barriers in the centre of mass: the Bass potential for nuclei and
// a global optical potential for light ions, each against a coarse scan of
// its potential written out here and against published barrier heights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ShippedTable.h"
#include "reaction/CoulombBarrier.h"
#include "reaction/ExitChannels.h"
#include "support/RowName.h"

namespace nuk::reaction {
namespace {

using nuk::test::rows::PrintTo;
using test::ShippedTable2020;

// Bass's V(r) written out again, its top found on a fine grid (MeV).
double BassTopOnAGrid(int Z1, int A1, int Z2, int A2) {
    auto radius = [](int A) { return 1.16 * std::cbrt(A) - 1.39 / std::cbrt(A); };
    const double R1 = radius(A1);
    const double R2 = radius(A2);
    double top = -1e9;
    for (double r = R1 + R2; r < R1 + R2 + 20.0; r += 0.0005) {
        const double s = r - R1 - R2;
        const double g = 1.0 / (0.030 * std::exp(s / 3.3) + 0.0061 * std::exp(s / 0.65));
        top = std::max(top, 1.439964 * Z1 * Z2 / r - R1 * R2 / (R1 + R2) * g);
    }
    return top;
}

struct BassRow {
    const char* name;
    int Z1, A1, Z2, A2;
    double publishedMeV;  // Bass barrier as quoted for the pair
    double toleranceMeV;
};

class BassBarrier : public ::testing::TestWithParam<BassRow> {};

TEST_P(BassBarrier, IsTheTopOfThePotential) {
    const BassRow& row = GetParam();
    const double barrier = CoulombBarrierKeV(row.Z1, row.A1, row.Z2, row.A2) / 1000.0;
    EXPECT_EQ(BarrierModelOf(row.Z1, row.A1, row.Z2, row.A2), BarrierModel::Bass);
    EXPECT_NEAR(barrier, BassTopOnAGrid(row.Z1, row.A1, row.Z2, row.A2), 1e-4);
    EXPECT_NEAR(barrier, row.publishedMeV, row.toleranceMeV);
    // Symmetric in the two nuclei.
    EXPECT_NEAR(CoulombBarrierKeV(row.Z2, row.A2, row.Z1, row.A1) / 1000.0, barrier, 1e-9);
}

// 48Ca + 208Pb: about 176 MeV, the Bass barrier quoted in studies of the
// cold fusion of nobelium; 16O + 208Pb: the measured barrier distribution's
// centre, 74.5 MeV (Morton et al., Phys. Rev. C 60 (1999) 044608), which Bass
// meets within its usual few per cent.
INSTANTIATE_TEST_SUITE_P(Pairs, BassBarrier,
                         ::testing::Values(BassRow{"CalciumOnLead", 20, 48, 82, 208, 176.0, 1.0},
                                           BassRow{"OxygenOnLead", 8, 16, 82, 208, 74.5, 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LightRow {
    const char* name;
    int ionZ, ionA, Z, A;
    double lowMeV;  // published heights the optical barrier must fall between
    double highMeV;
};

class LightIonBarrier : public ::testing::TestWithParam<LightRow> {};

// The optical barriers lie well below touching spheres of r0 = 1.2 fm (the
// ions are diffuse) and near the measured: alpha on 208Pb about 20.5 MeV,
// a proton on 208Pb about 11 MeV.
TEST_P(LightIonBarrier, LiesNearTheMeasuredHeight) {
    const LightRow& row = GetParam();
    EXPECT_EQ(BarrierModelOf(row.ionZ, row.ionA, row.Z, row.A), BarrierModel::OpticalModel);
    const double barrier = CoulombBarrierKeV(row.ionZ, row.ionA, row.Z, row.A) / 1000.0;
    EXPECT_GT(barrier, row.lowMeV);
    EXPECT_LT(barrier, row.highMeV);
    EXPECT_EQ(CoulombBarrierKeV(row.Z, row.A, row.ionZ, row.ionA) / 1000.0, barrier);
}

INSTANTIATE_TEST_SUITE_P(Ions, LightIonBarrier,
                         ::testing::Values(LightRow{"AlphaOnLead", 2, 4, 82, 208, 19.5, 21.5},
                                           LightRow{"ProtonOnLead", 1, 1, 82, 208, 10.0, 12.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// McFadden-Satchler's alpha potential written out: its top on a grid.
TEST(LightIonBarrier, AlphaIsTheTopOfMcFaddenSatchler) {
    const double R = 1.40 * std::cbrt(208.0);
    const double Rc = 1.3 * std::cbrt(208.0);
    double top = -1e9;
    for (double r = R; r < R + 20.0; r += 0.0005) {
        const double coulomb = r >= Rc ? 1.439964 * 2 * 82 / r
                                       : 1.439964 * 2 * 82 / (2 * Rc) * (3 - r * r / (Rc * Rc));
        top = std::max(top, coulomb - 185.0 / (1.0 + std::exp((r - R) / 0.52)));
    }
    EXPECT_NEAR(LightIonBarrierKeV(2, 4, 82, 208) / 1000.0, top, 1e-4);
}

TEST(CoulombBarrier, NoneAgainstANeutron) {
    EXPECT_EQ(CoulombBarrierKeV(0, 1, 92, 238), 0.0);
    EXPECT_EQ(BarrierModelOf(0, 1, 92, 238), BarrierModel::None);
}

// The entrance barrier of 48Ca on 208Pb lies below E_cm of a 220 MeV beam,
// as it does in the experiments that make 254No and 255No there.
TEST(CoulombBarrier, CalciumOnLeadAt220MeVIsAboveTheBarrier) {
    const Engine engine(ShippedTable2020());
    const Entrance entrance = ParseEntrance(engine, "48Ca + 208Pb").value();
    SurveyOptions options;
    options.beamKeV = 220000.0;
    options.maxEjectiles = 1;
    const ChannelSurvey survey = SurveyChannels(engine, entrance, options).value();
    ASSERT_TRUE(survey.centreOfMassKeV.has_value());
    EXPECT_NEAR(*survey.centreOfMassKeV, 178700.0, 100.0);
    EXPECT_GT(*survey.centreOfMassKeV, survey.entranceBarrierKeV);
    EXPECT_NEAR(survey.entranceBarrierKeV / 1000.0, BassTopOnAGrid(20, 48, 82, 208), 1e-4);
}

}  // namespace
}  // namespace nuk::reaction

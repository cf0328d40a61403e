#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cli/commands/KinematicsPlot.h"

namespace nuk::cli::test {
namespace {

using reaction::Species;

// A bare nucleus from its mass excess (keV): A u + ME - Z m_e c^2.
double NuclearMass(int Z, int A, double massExcessKeV) {
    return A * 931494.10242 + massExcessKeV - Z * 510.99895000;
}

// 3H(p,n)3He from the mass excesses of mass.mas20 (1H 7288.971064,
// 3H 14949.81090, n 8071.31806, 3He 14931.21888 keV): at 1.1 MeV, just above
// its threshold, the neutron goes forward only, at two energies per angle.
reaction::TwoBodyReaction TritiumPN() {
    reaction::TwoBodyReaction r;
    r.beam = Species{.Z = 1, .A = 1};
    r.target = Species{.Z = 1, .A = 3};
    r.ejectile = Species{.Z = 0, .A = 1};
    r.residual = Species{.Z = 2, .A = 3};
    r.masses.beamKeV = NuclearMass(1, 1, 7288.971064);
    r.masses.targetKeV = NuclearMass(1, 3, 14949.81090);
    r.masses.ejectileKeV = NuclearMass(0, 1, 8071.31806);
    r.masses.residualKeV = NuclearMass(2, 3, 14931.21888);
    r.masses.qKeV = 7288.971064 + 14949.81090 - 8071.31806 - 14931.21888;
    return r;
}

const plot::Series* Named(const plot::LinePlotRequest& request, const std::string& name) {
    for (const auto& series : request.series) {
        if (series.name == name) {
            return &series;
        }
    }
    ADD_FAILURE() << "no curve named \"" << name << "\"";
    return nullptr;
}

// The legend names each curve by its branch, the residual by the ejectile's
// branch it goes with, and every curve holds what its name says: the higher
// neutron energy, and beside it the 3He that takes the rest.
TEST(KinematicsPlot, LegendNamesTheBranchesAsTheyAre) {
    const reaction::TwoBodyReaction r = TritiumPN();
    const double beamKeV = 1100.0;
    const reaction::TwoBodyKinematics kinematics(r.masses, beamKeV);
    ASSERT_TRUE(kinematics.doubleValued());
    const plot::LinePlotRequest request =
        KinematicsPlot(r, kinematics, {0.0, 90.0, 5.0}, EnergyUnit::MeV, "title");
    ASSERT_EQ(request.series.size(), 4u);
    const plot::Series* higherN = Named(request, "n, higher branch");
    const plot::Series* lowerN = Named(request, "n, lower branch");
    const plot::Series* higherHe = Named(request, "3He, with n on the higher branch");
    const plot::Series* lowerHe = Named(request, "3He, with n on the lower branch");
    ASSERT_TRUE(higherN && lowerN && higherHe && lowerHe);
    const double shared = (beamKeV + r.masses.qKeV) / 1000.0;  // MeV
    int bothBranches = 0;
    for (std::size_t i = 0; i < higherN->points.size(); ++i) {
        const double angle = higherN->points[i].x;
        SCOPED_TRACE(angle);
        const double nHigh = higherN->points[i].y;
        const double nLow = lowerN->points[i].y;
        const double heHigh = higherHe->points[i].y;
        const double heLow = lowerHe->points[i].y;
        if (std::isnan(nLow)) {
            EXPECT_GT(angle, 54.0) << "both branches exist below the largest angle";
            continue;
        }
        ++bothBranches;
        EXPECT_GE(nHigh, nLow);
        EXPECT_LE(heHigh, heLow);
        EXPECT_NEAR(nHigh + heHigh, shared, 1e-9);
        EXPECT_NEAR(nLow + heLow, shared, 1e-9);
    }
    EXPECT_GT(bothBranches, 100);
}

TEST(KinematicsPlot, OneCurvePerBodyWhereSingleValued) {
    const reaction::TwoBodyReaction r = TritiumPN();
    const reaction::TwoBodyKinematics kinematics(r.masses, 3000.0);
    ASSERT_FALSE(kinematics.doubleValued());
    const plot::LinePlotRequest request =
        KinematicsPlot(r, kinematics, {0.0, 180.0, 5.0}, EnergyUnit::keV, "title");
    ASSERT_EQ(request.series.size(), 2u);
    EXPECT_EQ(request.series[0].name, "n");
    EXPECT_EQ(request.series[1].name, "3He");
    EXPECT_EQ(request.yLabel, "Kinetic energy in the lab (keV)");
}

}  // namespace
}  // namespace nuk::cli::test

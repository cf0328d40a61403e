#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ShippedTable.h"
#include "reaction/Engine.h"
#include "reaction/KinematicsTable.h"

namespace nuk::reaction {
namespace {

using test::ShippedTable2020;

KinematicsTable TableOf(const Engine& engine, const char* text, double beamKeV,
                        const std::vector<double>& angles) {
    const auto reaction = engine.Parse(text);
    EXPECT_TRUE(reaction.ok()) << text;
    const auto q = engine.Q(reaction.value());
    EXPECT_TRUE(q.ok()) << text;
    const auto twoBody = TwoBodyOf(engine, reaction.value(), q.value());
    EXPECT_TRUE(twoBody.ok()) << text;
    return KinematicsTableOf(twoBody.value(), q.value(),
                             engine.Threshold(reaction.value(), q.value()), beamKeV, angles);
}

// 3H(p,n)3He at 1.1 MeV reaches at most 54.3 degrees: two rows at each angle
// below, the higher-energy one first, none beyond.
TEST(KinematicsTable, BothBranchesBelowTheLargestAngleNoneBeyond) {
    const Engine engine(ShippedTable2020());
    const KinematicsTable table = TableOf(engine, "3H(p,n)3He", 1100.0, {0.0, 30.0, 60.0});
    ASSERT_EQ(table.rows.size(), 4u);
    for (std::size_t i = 0; i < 4; i += 2) {
        EXPECT_EQ(table.rows[i].angleDeg, table.rows[i + 1].angleDeg);
        EXPECT_EQ(table.rows[i].branch, Branch::Higher);
        EXPECT_EQ(table.rows[i + 1].branch, Branch::Lower);
        EXPECT_GT(table.rows[i].solution.ejectileKeV, table.rows[i + 1].solution.ejectileKeV);
    }
    EXPECT_TRUE(table.residualAtRest.empty());
}

// The two bodies share T + Q: moving Q by sigma moves the two energies by
// sigma together, so their spreads add up to sigma where both grow with Q
// and differ by it where one falls.
TEST(KinematicsTable, SpreadsOfTheTwoEnergiesShareTheSigmaOfQ) {
    const Engine engine(ShippedTable2020());
    for (const char* text : {"3H(p,n)3He", "7Li(p,n)7Be", "12C(a,p)15N"}) {
        const double beamKeV = std::string(text) == "12C(a,p)15N" ? 20000.0 : 2500.0;
        const KinematicsTable table = TableOf(engine, text, beamKeV, {0.0, 10.0, 40.0});
        ASSERT_FALSE(table.rows.empty()) << text;
        const double sigma = table.q.sigmaKeV;
        ASSERT_GT(sigma, 0.0) << text;
        for (const KinematicsRow& row : table.rows) {
            const double e = row.ejectileSigmaKeV;
            const double r = row.residualSigmaKeV;
            EXPECT_NEAR(std::min(std::abs(e + r - sigma), std::abs(std::abs(e - r) - sigma)), 0.0,
                        1e-6 * sigma)
                << text << " at " << row.angleDeg;
        }
    }
}

// Elastic scattering has an exact Q: no spread; at 0 degrees the target is
// left at rest.
TEST(KinematicsTable, ExactQHasNoSpreadAndARecoilAtRestIsNamed) {
    const Engine engine(ShippedTable2020());
    const KinematicsTable table = TableOf(engine, "7Li(p,p)7Li", 2500.0, {0.0, 10.0});
    ASSERT_EQ(table.rows.size(), 2u);
    for (const KinematicsRow& row : table.rows) {
        EXPECT_EQ(row.branch, Branch::Single);
        EXPECT_EQ(row.ejectileSigmaKeV, 0.0);
        EXPECT_EQ(row.residualSigmaKeV, 0.0);
    }
    EXPECT_EQ(table.residualAtRest, std::vector<double>{0.0});
}

TEST(KinematicsTable, NoRowsBelowTheThreshold) {
    const Engine engine(ShippedTable2020());
    const KinematicsTable table = TableOf(engine, "7Li(p,n)7Be", 1500.0, {0.0, 10.0});
    EXPECT_FALSE(table.at.open());
    EXPECT_TRUE(table.rows.empty());
    ASSERT_TRUE(table.threshold);
    EXPECT_GT(table.threshold->relativisticKeV, 1500.0);
}

}  // namespace
}  // namespace nuk::reaction

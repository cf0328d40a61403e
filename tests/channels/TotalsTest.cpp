// The one checked way in which the channel totals change.
#include "channels/Totals.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include "support/RowName.h"

namespace nuk::test {
namespace {

using nuk::test::rows::PrintTo;

// Each row feeds Added a starting total, a signed particle count and the particle's Z, A and mass;
// a row without expected totals must fail, and overflow defaults to SumOfZ so only rows that fail
// on another value set it.
struct AddCase {
    const char* name;
    Totals totals;
    std::int16_t count;
    std::int16_t Z;
    std::int16_t A;
    double mass;
    std::optional<Totals> expected;  // none: the overflow below
    Overflow overflow = Overflow::SumOfZ;
};

class TotalsAdded : public ::testing::TestWithParam<AddCase> {};

// ASSERT rather than EXPECT on ok() stops the test before it dereferences a result that holds no
// totals, or reads an error that is not there.
TEST_P(TotalsAdded, AddsOrSaysWhichValueLeftSixteenBits) {
    const AddCase& c = GetParam();
    const auto result = Added(c.totals, c.count, c.Z, c.A, c.mass);
    if (c.expected) {
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(*result, *c.expected);
    } else {
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error(), c.overflow);
    }
}

// Worked rows: threeNeutrons adds 3 × (0, 1, 1.5) to (92, 236, 236.0), giving (92, 239, 240.5);
// takenAway with count -1 subtracts (6, 12, 12.0) from (8, 16, 16.0), leaving (2, 4, 4.0);
// particlesTimesZ fails on 1000 × 92 = 92000 > 32767 before any sum is formed; belowTheSmallest
// goes under -32768 and is still reported as SumOfZ.
const AddCase kAdds[] = {
    {"oneNucleus", {}, 1, 6, 12, 12.0, Totals{6, 12, 12.0}},
    {"threeNeutrons", {92, 236, 236.0}, 3, 0, 1, 1.5, Totals{92, 239, 240.5}},
    {"takenAway", {8, 16, 16.0}, -1, 6, 12, 12.0, Totals{2, 4, 4.0}},
    {"upToTheLargest", {32766, 1, 0.0}, 1, 1, 1, 0.0, Totals{32767, 2, 0.0}},
    {"particlesTimesZ", {}, 1000, 92, 1, 0.0, std::nullopt, Overflow::ParticlesTimesZ},
    {"particlesTimesA", {}, 1000, 0, 238, 0.0, std::nullopt, Overflow::ParticlesTimesA},
    {"sumOfZ", {32767, 0, 0.0}, 1, 1, 1, 0.0, std::nullopt, Overflow::SumOfZ},
    {"sumOfA", {0, 32000, 0.0}, 1, 1, 1000, 0.0, std::nullopt, Overflow::SumOfA},
    {"belowTheSmallest", {-32768, 0, 0.0}, -1, 1, 1, 0.0, std::nullopt, Overflow::SumOfZ},
};

INSTANTIATE_TEST_SUITE_P(Table, TotalsAdded, ::testing::ValuesIn(kAdds),
                         [](const auto& info) { return std::string(info.param.name); });

// Taking a row away is the exact inverse of the subtraction it replaces.
TEST(TotalsAdded, TakingAwayIsAnExactSubtraction) {
    // The expected mass is written as the same floating-point expression, so EXPECT_EQ can demand
    // bit-exact equality and not just closeness.
    const Totals totals{7, 15, 12.0 + 4.00260325413};
    const auto less = Added(totals, -1, 2, 4, 4.00260325413);
    ASSERT_TRUE(less.ok());
    EXPECT_EQ(less->mass, (12.0 + 4.00260325413) - 4.00260325413);
}

TEST(TotalsResidual, IsInitialMinusFinal) {
    // Residual subtracts the second totals from the first, component by component: (8, 16, 16.0) −
    // (1, 1, 1.5) = (7, 15, 14.5).
    const auto residual = Residual({8, 16, 16.0}, {1, 1, 1.5});
    ASSERT_TRUE(residual.ok());
    EXPECT_EQ(*residual, (Totals{7, 15, 14.5}));
    // A negative residual Z is a result, not an error: 0 − 2 = −2.
    EXPECT_EQ(Residual({0, 0, 0.0}, {2, 4, 4.0})->Z, -2);
}

TEST(TotalsResidual, SaysWhichValueLeftSixteenBits) {
    // 32767 − (−1) = 32768 and −32768 − 1 = −32769, each one step outside sixteen bits.
    EXPECT_EQ(Residual({32767, 0, 0.0}, {-1, 0, 0.0}).error(), Overflow::ResidualZ);
    EXPECT_EQ(Residual({0, -32768, 0.0}, {0, 1, 0.0}).error(), Overflow::ResidualA);
}

}  // namespace
}  // namespace nuk::test

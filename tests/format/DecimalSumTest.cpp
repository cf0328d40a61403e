/*
 * Checks DecimalSum, which adds doubles times integer coefficients as whole counts of 10^-6 on a
 * decimal grid. OnGrid maps 510.99895 to 510998950, for example. The exact decimal total is turned
 * into a double only once, when it is read. A term off the grid, or a total that overflows 64
 * bits, makes the sum inexact; it then keeps the plain double sum, and it also makes inexact any
 * sum it is added to. Shortest prints the result so that it can be compared with the exact decimal
 * text.
 */
#include "format/DecimalSum.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace nuk {
namespace {

// Without a precision, std::to_chars writes the shortest text that reads back to the same double,
// and 32 bytes are enough for any double.
std::string Shortest(double x) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
}

struct Term {
    double value;
    int coefficient;
};

struct SumCase {
    const char* name;
    std::vector<Term> terms;
    const char* text;  // the exact decimal sum
};

class DecimalSums : public ::testing::TestWithParam<SumCase> {};

TEST_P(DecimalSums, GiveTheShortestTextOfTheExactSum) {
    DecimalSum sum;
    for (const Term& t : GetParam().terms) {
        EXPECT_TRUE(sum.Add(t.value, t.coefficient));
    }
    EXPECT_TRUE(sum.exact());
    EXPECT_EQ(Shortest(sum.value()), GetParam().text);
}

// Each case's text is the exact decimal sum. Several of them come out differently when added as
// plain doubles.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalSums,
    ::testing::Values(
        // In doubles: 173277.96688000002.
        SumCase{"FissionOfUranium235",
                {{40918.782, 1}, {8071.31806, -2}, {-79732.492, -1}, {-68769.329, -1}},
                "173277.96688"},
        // In doubles: 625.8704959999995 (in MeV, 0.6258704959999995).
        SumCase{"NitrogenNP", {{8071.31806, 1}, {7288.971064, -1}, {156.4765, -1}}, "625.870496"},
        SumCase{"TwoElectronMasses", {{1655.9288, 1}, {510.99895, -2}}, "633.9309"},
        SumCase{"PointOneAndPointTwo", {{0.1, 1}, {0.2, 1}}, "0.3"},
        SumCase{"CancelsToZero", {{7288.971064, 3}, {7288.971064, -3}}, "0"},
        SumCase{"Negative", {{-4965.4933, 1}, {5270.2, -1}}, "-10235.6933"},
        SumCase{"SixPlaces", {{0.000001, 1}, {123456789.123456, 1}}, "123456789.123457"}),
    [](const auto& info) { return std::string(info.param.name); });

// Trace: a = 0.1 + 0.7 = 0.8 exactly, and b = 2424.91587 + 3 × 0.8 = 2427.31587, which is
// 2427315870 counts of 10^-6.
TEST(DecimalSum, SumsAddExactly) {
    DecimalSum a;
    a.Add(0.1);
    a.Add(0.7);
    DecimalSum b;
    b.Add(2424.91587);
    b.Add(a, 3);
    EXPECT_TRUE(b.exact());
    EXPECT_EQ(Shortest(b.value()), "2427.31587");
    EXPECT_EQ(b.counts(), 2427315870);
}

// 1.5 is on the grid but 5270.2123456 has seven decimal places.
TEST(DecimalSum, AValueOffTheGridIsNotRounded) {
    // 5270.2123456 keV has seven places: kept as the plain double sum, not exact.
    DecimalSum sum;
    sum.Add(1.5);
    EXPECT_FALSE(sum.Add(5270.2123456));
    EXPECT_FALSE(sum.exact());
    EXPECT_EQ(sum.value(), 1.5 + 5270.2123456);
    // And it stays so.
    EXPECT_FALSE(sum.Add(1.0));
    EXPECT_EQ(sum.value(), 1.5 + 5270.2123456 + 1.0);
    // A sum of an inexact one is inexact too.
    DecimalSum outer;
    outer.Add(2.0);
    EXPECT_FALSE(outer.Add(sum));
}

// -0.000013 is -13 counts. 1e300 is too large to be counted in 64 bits, so it is off the grid.
TEST(DecimalSum, OnGridTellsTheDecimalItWasReadFrom) {
    std::int64_t counts = 0;
    EXPECT_TRUE(DecimalSum::OnGrid(510.99895, counts));
    EXPECT_EQ(counts, 510998950);
    EXPECT_TRUE(DecimalSum::OnGrid(-0.000013, counts));
    EXPECT_EQ(counts, -13);
    EXPECT_FALSE(DecimalSum::OnGrid(0.1234567, counts));
    EXPECT_FALSE(DecimalSum::OnGrid(1.0 / 3.0, counts));
    EXPECT_FALSE(DecimalSum::OnGrid(1e300, counts));
}

// 1000000000.000001 is 10^15 + 1 counts, and ten of them are 10^16 + 10. That is above 2^53, so
// the total only becomes a double when value() reads it, which makes it the nearest double,
// printed shortest as 10000000000.00001.
TEST(DecimalSum, CountsBeyondTwoToThe53AreStillRoundedOnce) {
    DecimalSum one;
    EXPECT_TRUE(one.Add(1000000000.000001));
    DecimalSum ten;
    EXPECT_TRUE(ten.Add(one, 10));  // 10^16 + 10 counts: not an exact double
    EXPECT_EQ(ten.counts(), 10000000000000010);
    EXPECT_EQ(Shortest(ten.value()), "10000000000.00001");
}

TEST(DecimalSum, OverflowIsNotExact) {
    DecimalSum sum;
    // 10^15 × 10^6 = 10^21 counts, which is above the 64-bit limit of about 9.2 × 10^18. The value
    // falls back to the plain double product, 1e15.
    sum.Add(1e9, 1000000);  // 10^15 units: 10^21 counts, beyond 64 bits
    EXPECT_FALSE(sum.exact());
    EXPECT_EQ(sum.value(), 1e15);
}

}  // namespace
}  // namespace nuk

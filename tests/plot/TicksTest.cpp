/*
 * Table-driven tests of NiceTicks and TickLabel. NiceTicks turns a range and a wanted count into a
 * round step and the tick values inside that range. TickLabel writes one value with as many
 * decimals as its step needs. Each row is a named case that PrintTo and the naming lambda show in
 * gtest's output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/Ticks.h"

namespace nuk::test {
namespace {

using plot::NiceTicks;
using plot::TickLabel;

struct TicksCase {
    std::string name;
    double low;
    double high;
    int wanted;
    double step;
    std::vector<double> values;
};

void PrintTo(const TicksCase& c, std::ostream* os) {
    *os << c.name;
}

class NiceTicksTest : public testing::TestWithParam<TicksCase> {};

TEST_P(NiceTicksTest, RoundStepsInsideTheRange) {
    const TicksCase& c = GetParam();
    const plot::AxisTicks ticks = NiceTicks(c.low, c.high, c.wanted);
    EXPECT_DOUBLE_EQ(ticks.step, c.step);
    ASSERT_EQ(ticks.values.size(), c.values.size());
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        // Fractional steps such as 0.1 carry floating-point error, so each value is compared
        // within 1e-12.
        EXPECT_NEAR(ticks.values[i], c.values[i], 1e-12) << "tick " << i;
    }
}

// From -12 to 31 with 8 wanted, the step is 5 and the ticks run from -10 to 30, all inside the
// range. From 0.02 to 0.31 only 0.1, 0.2 and 0.3 fit. A range of a single point gives that one
// value with a step of 1.
INSTANTIATE_TEST_SUITE_P(
    Table, NiceTicksTest,
    testing::Values(TicksCase{"ChartOfNuclidesN", 0, 60, 6, 10, {0, 10, 20, 30, 40, 50, 60}},
                    TicksCase{"StepOfTwo", 0, 9, 5, 2, {0, 2, 4, 6, 8}},
                    TicksCase{"StepOfFive", -12, 31, 8, 5, {-10, -5, 0, 5, 10, 15, 20, 25, 30}},
                    TicksCase{"Fractions", 0.02, 0.31, 3, 0.1, {0.1, 0.2, 0.3}},
                    TicksCase{"EndsOnTicks", 1, 5, 4, 1, {1, 2, 3, 4, 5}},
                    TicksCase{"PointRange", 7, 7, 5, 1, {7}}),
    [](const auto& info) { return info.param.name; });

struct LabelCase {
    std::string name;
    double value;
    double step;
    QString expected;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class TickLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(TickLabelTest, DecimalsOfTheStepAndATrueMinus) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(TickLabel(c.value, c.step).toStdString(), c.expected.toStdString());
}

// A step of 0.5 gives one decimal, so 1 reads "1.0". A negative value takes the true minus sign
// U+2212. -1e-17 rounds to 0.0 and loses its sign. The decimal mark is a point.
INSTANTIATE_TEST_SUITE_P(
    Table, TickLabelTest,
    testing::Values(LabelCase{"Whole", 20, 10, QStringLiteral("20")},
                    LabelCase{"Negative", -5, 5, QStringLiteral("\u22125")},
                    LabelCase{"TenthsKeepTrailingZero", 1, 0.5, QStringLiteral("1.0")},
                    LabelCase{"Thousandths", 0.001, 0.001, QStringLiteral("0.001")},
                    LabelCase{"RoundedZeroHasNoSign", -1e-17, 0.1, QStringLiteral("0.0")},
                    LabelCase{"PointNotComma", 2.5, 0.5, QStringLiteral("2.5")}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace nuk::test

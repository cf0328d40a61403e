/*
 * Checks where each kind of ColorScale puts its colours: diverging around zero, sequential from
 * dark to light with clamping, logarithmic by decades, and categorical apart from the no-value
 * grey. A scale is built either directly from a kind and a low/high range or by ForValues from a
 * list of data. The tests read it back only through ColorOf, BarPosition, low/high, the extends
 * flags and Ticks, so they pin behaviour without depending on how a colour is picked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plot/ColorScale.h"

namespace nuk::test {
namespace {

using plot::ColorScale;
using plot::ScaleKind;

// A margin of 60 between the red and blue channels keeps a pale tint near the middle from counting
// as either hue.
bool Reddish(const QColor& c) {
    return c.red() > c.blue() + 60;
}
bool Bluish(const QColor& c) {
    return c.blue() > c.red() + 60;
}

TEST(DivergingScale, ZeroIsPaleAndTheSignsHaveTheirOwnHues) {
    // The data reach 2 below zero but 20 above it, so the two sides of the diverging scale have
    // ranges ten times apart.
    const std::vector<double> values{-2, -1, 0, 5, 10, 20};
    const ColorScale scale = ColorScale::ForValues(ScaleKind::Diverging, values);
    const QColor zero = scale.ColorOf(0);
    EXPECT_GT(zero.lightness(), 200);
    // Streaming the colour's name makes a failure print the colour that was actually chosen.
    EXPECT_TRUE(Reddish(scale.ColorOf(-1))) << scale.ColorOf(-1).name().toStdString();
    EXPECT_TRUE(Bluish(scale.ColorOf(10))) << scale.ColorOf(10).name().toStdString();
    // Each side runs to its own end: the most negative value is as deep a
    // red as the most positive is a deep blue, though its range is ten times smaller.
    EXPECT_LT(scale.ColorOf(-2).lightness(), 100);
    EXPECT_LT(scale.ColorOf(20).lightness(), 100);
}

TEST(DivergingScale, RangeAlwaysHoldsZero) {
    // Every value is positive, yet the expected range runs from 0 to the largest value, 9.
    const std::vector<double> positive{3, 4, 9};
    const ColorScale scale = ColorScale::ForValues(ScaleKind::Diverging, positive);
    EXPECT_EQ(scale.low(), 0);
    EXPECT_EQ(scale.high(), 9);
    bool zeroTick = false;
    for (const plot::ScaleTick& tick : scale.Ticks()) {
        // The tick must sit exactly at 0 and carry the label "0".
        zeroTick = zeroTick || (tick.value == 0 && tick.label == QStringLiteral("0"));
    }
    EXPECT_TRUE(zeroTick);
}

TEST(SequentialScale, DarkToLightAndClampedAtTheEnds) {
    // With a fixed range of 1 to 9, the value 5 is the midpoint: (5 - 1) / (9 - 1) = 0.5 on the
    // bar.
    const ColorScale scale(ScaleKind::Sequential, 1, 9);
    EXPECT_LT(scale.ColorOf(1).lightness(), scale.ColorOf(5).lightness());
    EXPECT_LT(scale.ColorOf(5).lightness(), scale.ColorOf(9).lightness());
    // Values beyond either end take the colour of that end.
    EXPECT_EQ(scale.ColorOf(-100), scale.ColorOf(1));
    EXPECT_EQ(scale.ColorOf(100), scale.ColorOf(9));
    EXPECT_DOUBLE_EQ(scale.BarPosition(5), 0.5);
}

TEST(SequentialScale, AFewOutliersDoNotWashOutTheRest) {
    // A thousand values cycle through 0 to 9, and then a single 1e6 is added; the range is
    // expected to stop at 9, with only the top marked as extended.
    std::vector<double> values(1000);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<double>(i % 10);
    }
    values.push_back(1e6);
    const ColorScale scale = ColorScale::ForValues(ScaleKind::Sequential, values);
    EXPECT_EQ(scale.high(), 9);
    EXPECT_TRUE(scale.extendsAbove());
    EXPECT_FALSE(scale.extendsBelow());
    EXPECT_EQ(scale.ColorOf(1e6), scale.ColorOf(9));
}

TEST(LogarithmicScale, DecadesAreEvenlySpacedAndZeroSitsAtTheBottom) {
    // The exact 0 cannot sit on a log axis, so the range runs from 0.01 to 100, four decades.
    // BarPosition(1) = (0 - (-2)) / 4 = 0.5 and BarPosition(0.1) = (-1 + 2) / 4 = 0.25.
    const std::vector<double> values{0, 0.01, 0.1, 1, 10, 100};
    const ColorScale scale = ColorScale::ForValues(ScaleKind::Logarithmic, values);
    EXPECT_DOUBLE_EQ(scale.low(), 0.01);
    EXPECT_DOUBLE_EQ(scale.high(), 100);
    EXPECT_NEAR(scale.BarPosition(1), 0.5, 1e-12);
    EXPECT_NEAR(scale.BarPosition(0.1), 0.25, 1e-12);
    EXPECT_TRUE(scale.extendsBelow());  // the exact 0 lies below every decade
    EXPECT_EQ(scale.ColorOf(0), scale.ColorOf(0.01));
    std::vector<QString> labels;
    for (const plot::ScaleTick& tick : scale.Ticks()) {
        labels.push_back(tick.label);
    }
    EXPECT_EQ(labels, (std::vector<QString>{"0.01", "0.1", "1", "10", "100"}));
}

TEST(CategoricalScale, TwoDistinctColoursNeitherOfThemTheGreyOfNoValue) {
    // A categorical range of 0 to 1 holds two categories.
    const ColorScale scale(ScaleKind::Categorical, 0, 1);
    EXPECT_NE(scale.ColorOf(0), scale.ColorOf(1));
    EXPECT_NE(scale.ColorOf(0), ColorScale::NoValueColor());
    EXPECT_NE(scale.ColorOf(1), ColorScale::NoValueColor());
}

}  // namespace
}  // namespace nuk::test

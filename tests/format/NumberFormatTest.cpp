/*
 * Runs Num2Text and Num2Field over the shared tables, each test under the C locale, which a
 * LocaleGuard member sets in SetUp and restores when the fixture is destroyed. Further tests check
 * the exceptions for bad or too-wide field sizes and fields at the 32767-character limit. Two
 * seeded random property tests read the output back through ReadNumber.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include "FormatCases.h"
#include "LocaleGuard.h"
#include "format/NumberFormat.h"
#include "format/TextConversions.h"
#include "support/RowName.h"

namespace nuk::test {
namespace {

using nuk::test::rows::PrintTo;

// Uses each row's name as the test name suffix, so names in a table must be distinct.
auto RowName = [](const auto& info) { return info.param.name; };

class Num2TextTest : public testing::TestWithParam<TextCase> {
protected:
    // A failed ASSERT in SetUp stops the test before its body runs.
    void SetUp() override { ASSERT_TRUE(locale_.Use("C")); }
    LocaleGuard locale_;
};

TEST_P(Num2TextTest, WritesFreeText) {
    const TextCase& c = GetParam();
    EXPECT_EQ(Num2Text(c.x), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Num2TextTest, testing::ValuesIn(Num2TextCases()), RowName);

class Num2FieldTest : public testing::TestWithParam<FieldCase> {
protected:
    void SetUp() override { ASSERT_TRUE(locale_.Use("C")); }
    LocaleGuard locale_;
};

TEST_P(Num2FieldTest, WritesRightAlignedField) {
    const FieldCase& c = GetParam();
    const std::string field = Num2Field(c.x, c.nint, c.ndec, c.nsp, c.nplus);
    EXPECT_EQ(field, std::string(static_cast<std::size_t>(c.blanks), ' ') + c.number);
    // The width rule holds for star fills too: one position per integer place, decimal and extra
    // blank, plus one for the point. nplus adds none.
    EXPECT_EQ(field.size(), static_cast<std::size_t>(c.nint + c.ndec + c.nsp + 1));
}

INSTANTIATE_TEST_SUITE_P(Table, Num2FieldTest, testing::ValuesIn(Num2FieldCases()), RowName);

// Selects which exception type the row expects.
enum class Failure { InvalidArgument, Overflow };

struct FieldErrorCase {
    std::string name;
    std::int16_t nint, ndec, nsp;
    Failure failure;
};

class Num2FieldErrorTest : public testing::TestWithParam<FieldErrorCase> {};

TEST_P(Num2FieldErrorTest, RaisesToCaller) {
    const FieldErrorCase& c = GetParam();
    if (c.failure == Failure::InvalidArgument) {
        EXPECT_THROW(Num2Field(1.0, c.nint, c.ndec, c.nsp, 0), std::invalid_argument);
    } else {
        EXPECT_THROW(Num2Field(1.0, c.nint, c.ndec, c.nsp, 0), std::overflow_error);
    }
}

// Sizes below their range raise invalid_argument, and widths past the 16-bit limit raise
// overflow_error. Note that nint -32768 expects overflow_error, while -5 expects invalid_argument.
// For "FieldWidthAboveRange", 1 + 32765 + 1 plus the point is 32768, one past 32767.
INSTANTIATE_TEST_SUITE_P(
    Table, Num2FieldErrorTest,
    testing::Values(FieldErrorCase{"NoIntegerPosition", 0, 6, 0, Failure::InvalidArgument},
                    FieldErrorCase{"NegativeIntegerPositions", -5, 6, 0, Failure::InvalidArgument},
                    FieldErrorCase{"NegativeDecimals", 3, -1, 0, Failure::InvalidArgument},
                    FieldErrorCase{"BlanksBelowIntegerPositions", 3, 6, -4,
                                   Failure::InvalidArgument},
                    FieldErrorCase{"HashCountBelowRange", -32768, 0, 0, Failure::Overflow},
                    FieldErrorCase{"IntegerPlusDecimalsAboveRange", 32767, 1, 0, Failure::Overflow},
                    FieldErrorCase{"NumberWidthAboveRange", 32000, 767, 0, Failure::Overflow},
                    FieldErrorCase{"PadAboveRange", 100, 0, 32700, Failure::Overflow},
                    FieldErrorCase{"FieldWidthAboveRange", 1, 32765, 1, Failure::Overflow}),
    RowName);

// Both fields are exactly 32767 wide: 1 + 32765 + 0 + 1 and 2 + 0 + 32764 + 1. Decimals past the
// value's digits are zeros, and the minus sits in the second integer position.
TEST(Num2FieldLimits, WidestFieldsWork) {
    const std::string manyDecimals = Num2Field(1.5, 1, 32765, 0, 0);
    ASSERT_EQ(manyDecimals.size(), 32767u);
    EXPECT_EQ(manyDecimals.substr(0, 3), "1.5");
    EXPECT_EQ(manyDecimals.find_first_not_of('0', 3), std::string::npos);

    const std::string manyBlanks = Num2Field(-1.0, 2, 0, 32764, 0);
    ASSERT_EQ(manyBlanks.size(), 32767u);
    EXPECT_EQ(manyBlanks.substr(manyBlanks.size() - 4), " -1.");
}

// Read back, a field is the value within half a unit of its last decimal
// (plus the rounding to 15 significant digits).
TEST(Num2FieldProperty, ReadsBackWithinHalfAUnit) {
    // Magnitudes from 10^-6 to 10^3 with nint 5 always fit: below 1000 there are at most three
    // digits, plus a minus. So a '*' means failure.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> magnitude(-6.0, 3.0);
    std::uniform_int_distribution<int> decimals(0, 9);
    for (int i = 0; i < 20000; ++i) {
        const double x = std::pow(10.0, magnitude(random)) * (i % 2 ? -1.0 : 1.0);
        const int ndec = decimals(random);
        const std::string field = Num2Field(x, 5, static_cast<std::int16_t>(ndec), 0, 0);
        ASSERT_EQ(field.find('*'), std::string::npos) << x;
        const double back = ReadNumber(field);
        // Half a unit of the last decimal, with a relative slack of 1e-9, plus 1e-14 of |x| to
        // cover the rounding to 15 significant digits, whose relative error stays under 5e-15.
        const double tolerance = 0.5 * std::pow(10.0, -ndec) * (1 + 1e-9) + std::fabs(x) * 1e-14;
        ASSERT_LE(std::fabs(back - x), tolerance) << "x=" << x << " ndec=" << ndec << " " << field;
    }
}

// The free text keeps every significant digit: reading it back gives the
// value rounded to 15 significant digits, which for these values is exact.
TEST(Num2TextProperty, ReadsBackExactlyForShortDecimals) {
    std::mt19937_64 random(7);
    // At most 15 digits, so rounding x to 15 significant digits gives back the same decimal, and
    // reading it back must be exact.
    std::uniform_int_distribution<long long> mantissa(-999999999999999LL, 999999999999999LL);
    std::uniform_int_distribution<int> exponent(-25, 10);
    for (int i = 0; i < 20000; ++i) {
        const std::string decimal =
            std::to_string(mantissa(random)) + "e" + std::to_string(exponent(random));
        const double x = ReadNumber(decimal);
        const std::string text = Num2Text(x);
        ASSERT_EQ(ReadNumber(text), x) << decimal << " -> " << text;
    }
}

}  // namespace
}  // namespace nuk::test

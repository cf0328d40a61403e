/*
 * Checks the decimal text helpers. ToDecimal takes a double to its shortest decimal digits, Scaled
 * shifts them by a power of ten exactly, PlainText writes them in positional form, and FixedText
 * rounds them to a decimal place, with halves rounded away from zero. RoundToUncertainty rounds
 * sigma to two significant digits and the value to the same place, and keeps every digit of the
 * value when sigma is zero. ScaledValue must give, bit for bit, the double read back from the
 * scaled text. The tests use fixed tables of cases, checks against snprintf and from_chars, and a
 * seeded random sweep.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "format/DecimalText.h"

namespace nuk {
namespace {

struct RoundingCase {
    const char* name;
    double value;
    double sigma;
    const char* expectedValue;
    const char* expectedSigma;
};

// Sigma to two significant digits, the value to the same decimal place.
const std::vector<RoundingCase>& RoundingCases() {
    // The leading two digits of sigma set the place. When rounding adds a digit, as 99.6 becomes
    // 100, the value is rounded to tens (1234.5 becomes 1230); likewise 0.0999 becomes 0.10 and
    // 5.55555 becomes 5.56. When sigma is zero the value is not rounded to a place but written
    // with at most fifteen significant digits, so 6.622834025782785 becomes 6.62283402578279.
    static const std::vector<RoundingCase> cases = {
        {"sigma below a hundredth", 1.23456, 0.0123, "1.235", "0.012"},
        {"sigma of a few units", 100.04, 2.64, "100.0", "2.6"},
        {"sigma of hundreds rounds the value to tens", 12345.6, 424.3, "12350", "420"},
        {"sigma just below one", 3.14159, 0.95, "3.14", "0.95"},
        {"sigma rounding up to a new digit", 1234.5, 99.6, "1230", "100"},
        {"sigma rounding up below one", 5.55555, 0.0999, "5.56", "0.10"},
        {"sigma with a five rounds up", 2.0, 0.125, "2.00", "0.13"},
        {"value half rounds away from zero", 4.94665, 0.0012, "4.9467", "0.0012"},
        {"negative value half rounds away from zero", -4.94665, 0.0012, "-4.9467", "0.0012"},
        {"value rounding to zero loses its sign", -0.0004, 0.012, "0.000", "0.012"},
        {"value carrying into a new digit", 9.9996, 0.011, "10.000", "0.011"},
        {"value smaller than the rounding place", 3.0, 4200.0, "0", "4200"},
        {"zero sigma keeps every digit", 7288.971064, 0.0, "7288.971064", "0"},
        {"zero sigma keeps fifteen digits", 6.622834025782785, 0.0, "6.62283402578279", "0"},
        {"zero sigma keeps an exact conversion", 11177.92922904, 0.0, "11177.92922904", "0"},
        {"zero sigma drops binary noise", 173277.96688000002, 0.0, "173277.96688", "0"},
        {"zero sigma of an exact zero", 0.0, 0.0, "0", "0"},
        {"zero sigma of a tiny value takes an exponent", 1e-308, 0.0, "1e-308", "0"},
        {"zero sigma of a thermal energy stays positional", 2.53e-8, 0.0, "0.0000000253", "0"},
        {"zero sigma of a huge value takes an exponent", -1.25e20, 0.0, "-1.25e+20", "0"},
        {"zero sigma of an integer", 12.0, 0.0, "12", "0"},
        {"integral value with decimals to show", 12.0, 0.25, "12.00", "0.25"},
        {"sigma of exactly one", 8.0, 1.0, "8.0", "1.0"},
        {"tiny sigma", 0.5, 0.000000123, "0.50000000", "0.00000012"},
    };
    return cases;
}

TEST(RoundToUncertainty, TwoSignificantDigitsOfSigma) {
    for (const auto& c : RoundingCases()) {
        SCOPED_TRACE(c.name);
        const auto rounded = RoundToUncertainty(ToDecimal(c.value), ToDecimal(c.sigma));
        EXPECT_EQ(rounded.value, c.expectedValue);
        EXPECT_EQ(rounded.sigma, c.expectedSigma);
    }
}

// The rounding works on the decimal digits the value reads as, not on its
// binary fraction: 4.94665 is 4.9466499999... in binary and would round down.
TEST(RoundToUncertainty, RoundsTheDecimalDigitsNotTheBinaryFraction) {
    // snprintf rounds the binary value, which lies just below 4.94665, so it gives 4.9466. The
    // assertion makes sure the case still tells that apart from rounding the digits.
    char binary[32];
    std::snprintf(binary, sizeof binary, "%.4f", 4.94665);
    ASSERT_STREQ(binary, "4.9466") << "the case no longer tells the two apart";
    EXPECT_EQ(FixedText(ToDecimal(4.94665), 4), "4.9467");
}

struct TextCase {
    const char* name;
    double value;
    int power;
    const char* expected;
};

// Scaling shifts the decimal digits and never divides a double. Both zero and negative zero are
// written as "0".
TEST(Decimal, ScaledTextsAreExact) {
    const std::vector<TextCase> cases = {
        {"keV to MeV", 8071.31806, -3, "8.07131806"},
        {"keV to MeV below one", 0.0042, -3, "0.0000042"},
        {"negative keV to MeV", -2424.91, -3, "-2.42491"},
        {"micro-u to u", 12000000.0, -6, "12"},
        {"micro-u to u with fraction", 1008664.91590, -6, "1.0086649159"},
        {"unscaled", 0.1, 0, "0.1"},
        {"large", 1.5e17, 0, "150000000000000000"},
        {"zero", 0.0, -3, "0"},
        {"negative zero", -0.0, 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlainText(Scaled(ToDecimal(c.value), c.power)), c.expected);
    }
}

// ScaledValue must give what reading the shifted text gives, bit for bit,
// whichever way it gets there.
TEST(Decimal, ScaledValueIsTheShiftedTextReadBack) {
    std::vector<double> values = {8071.31806, -2424.91,  0.0042, 1008664.91590,    931494.10242,
                                  0.1 + 0.2,  1.0 / 3.0, 1e22,   1e-300,           5e-324,
                                  1.7e308,    -0.0,      0.0,    123456789012345.6};
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(2020);  // the same values at every run
    for (int i = 0; i < 20000; ++i) {
        // Decimals of up to 17 digits, those of a table (up to six places,
        // below 10^7), and any bit pattern.
        const double sign = random() % 2 ? -1.0 : 1.0;
        // The integer has up to 17 digits and is divided by 10^0 to 10^19.
        const auto digits = static_cast<double>(random() % 100000000000000000ULL);
        values.push_back(sign * digits / std::pow(10.0, static_cast<double>(random() % 20)));
        // These are numbers like those in a table: up to 13 digits divided by up to 10^6.
        const auto tabulated = static_cast<double>(random() % 10000000000000ULL);
        values.push_back(sign * tabulated / std::pow(10.0, static_cast<double>(random() % 7)));
        // Any 64-bit pattern may come out, and NaN and infinities are skipped.
        const double any = std::bit_cast<double>(random());
        if (std::isfinite(any)) {
            values.push_back(any);
        }
    }
    for (const double value : values) {
        for (const int power : {-6, -3, 3, 6}) {
            const std::string text = PlainText(Scaled(ToDecimal(value), power));
            double expected = 0.0;
            std::from_chars(text.data(), text.data() + text.size(), expected);
            // Comparing bit patterns also tells -0.0 from +0.0, which == would treat as equal.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(ScaledValue(value, power)),
                      std::bit_cast<std::uint64_t>(expected))
                << value << " at 10^" << power;
        }
    }
}

TEST(Decimal, ShortestDigitsReadBackAsTheSameDouble) {
    // Even the extremes 5e-324 and 1.7e308 must be written positionally, with no exponent.
    for (const double value : {0.1 + 0.2, 1.0 / 3.0, 931494.10242, -1e-300, 5e-324, 1.7e308}) {
        SCOPED_TRACE(value);
        const std::string text = PlainText(ToDecimal(value));
        double back = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value);
        EXPECT_EQ(text.find('e'), std::string::npos);
    }
}

// Halves round away from zero in both signs, so 0.05 and -0.05 become 0.1 and -0.1. A carry can
// add a digit (999.5 becomes 1000). A negative place rounds to tens or hundreds: 1250 becomes
// 1300, 1249 becomes 1200, and 49 becomes 0.
TEST(Decimal, FixedTextPadsAndRounds) {
    EXPECT_EQ(FixedText(ToDecimal(1.5), 3), "1.500");
    EXPECT_EQ(FixedText(ToDecimal(0.05), 1), "0.1");
    EXPECT_EQ(FixedText(ToDecimal(-0.05), 1), "-0.1");
    EXPECT_EQ(FixedText(ToDecimal(0.049), 1), "0.0");
    EXPECT_EQ(FixedText(ToDecimal(999.5), 0), "1000");
    EXPECT_EQ(FixedText(ToDecimal(1249.0), -2), "1200");
    EXPECT_EQ(FixedText(ToDecimal(1250.0), -2), "1300");
    EXPECT_EQ(FixedText(ToDecimal(49.0), -2), "0");
}

}  // namespace
}  // namespace nuk

/*
 * Each function builds its table as a function-local static on the first call and returns a
 * reference to it, so the per-conversion tests and the locale test read the same rows. Every row
 * starts with a name, which the parameterized tests use as the test's name, followed by the input
 * and the expected result.
 */
#pragma once
// Tables of cases shared by the tests of each conversion and by the test
// that runs them all again under a locale with a decimal comma.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/RowName.h"

namespace nuk::test {

using nuk::test::rows::PrintTo;

// Infinity and NaN appear only as inputs or as text results. NaN is never an expected double,
// because it compares unequal to itself.
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Input value and the exact text Num2Text must return for it.
struct TextCase {
    std::string name;
    double x;
    std::string expected;
};

// The last four counts are passed to Num2Field in this order. The field is `blanks` spaces
// followed by `number`, and its width is nint + ndec + nsp + 1. For example, "Integer" with 3, 6,
// 0, 0 has width 10: one blank plus "12.000000". nplus adds no position: "PlusOnZero" with 3, 2,
// 0, 1 gives width 6, one blank plus "+0.00".
struct FieldCase {
    std::string name;
    double x;
    std::int16_t nint, ndec, nsp, nplus;
    int blanks;          // blanks in front
    std::string number;  // the rest of the field
};

// Text given to ReadNumber and the double it must give. The check is exact equality, so 0.1 means
// the correctly rounded double.
struct ReadCase {
    std::string name;
    std::string text;
    double expected;
};

// nullopt marks values that RoundToInt16 must refuse.
struct RoundCase {
    std::string name;
    double value;
    std::optional<std::int16_t> expected;
};

// Whether IsNumeric must accept the whole text.
struct NumericCase {
    std::string name;
    std::string text;
    bool expected;
};

// The text has at least two decimals: 12 gives "12.00", while -7.2893 keeps all four. It is
// rounded to 15 significant digits, and -0.0 loses its sign. Plain notation covers 1E-4 up to
// below 1E+15, judged after rounding, so 999999999999999.9 becomes "1E+15.00". In exponent form
// the exponent has at least two digits, and a mantissa without a point still gets ".00" appended:
// 1e-5 gives "1E-05.00", but 1.5e-7 gives "1.5E-07".
inline const std::vector<TextCase>& Num2TextCases() {
    static const std::vector<TextCase> cases = {
        // Edge cases of the free text.
        {"Zero", 0.0, "0.00"},
        {"Integer", 12.0, "12.00"},
        {"Half", 0.5, "0.50"},
        {"NegativeHalf", -0.5, "-0.50"},
        {"OneDecimal", 1.5, "1.50"},
        {"SmallTwoDecimals", 0.05, "0.05"},
        {"NegativeSmall", -0.05, "-0.05"},
        {"NegativeManyDecimals", -7.2893, "-7.2893"},
        {"KeepsAllDigits", 1.00782503207, "1.00782503207"},
        {"OneThirdFifteenDigits", 1.0 / 3.0, "0.333333333333333"},
        {"NegativeZero", -0.0, "0.00"},
        {"NegativeBelowOne", -0.25, "-0.25"},
        {"NoBinaryNoise", 0.1 + 0.2, "0.30"},
        {"BinaryBelowDecimal", 2.675, "2.675"},
        {"LargeNegativeInteger", -1234567.0, "-1234567.00"},
        // Plain notation down to 1E-4 and below 1E+15.
        {"SmallestPlain", 1e-4, "0.0001"},
        {"LargestPlain", 123456789012345.0, "123456789012345.00"},
        {"RoundsToFifteenDigits", 123456789012345.6, "123456789012346.00"},
        // Exponent form, decided after the rounding to 15 digits.
        {"ExponentWithPoint", 1.5e-7, "1.5E-07"},
        {"ExponentWithoutPoint", 1e-5, "1E-05.00"},
        {"JustBelowSmallestPlain", 9.9e-5, "9.9E-05"},
        {"ExponentLarge", 1e15, "1E+15.00"},
        {"RoundsUpIntoExponent", 999999999999999.9, "1E+15.00"},
        {"ExponentFifteenDigits", 1.23456789012345e20, "1.23456789012345E+20"},
        {"NegativeExponent", -2.5e-300, "-2.5E-300"},
        {"Subnormal", 5e-324, "4.94065645841247E-324"},
        {"Largest", std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        // Non-finite values.
        {"Infinity", kInf, "inf"},
        {"NegativeInfinity", -kInf, "-inf"},
        {"NotANumber", kNaN, "nan"},
    };
    return cases;
}

// Rounding is half away from zero on the decimal digits. 2.675 gives "2.68" and -0.125 gives
// "-0.13", unlike the half-to-even rows of RoundCases. A minus takes one of the integer positions:
// -12.5 fills all 3 with "-12", while -123.4 needs 4. A value that does not fit, and any
// non-finite value, fills the whole width with '*'. For example, 999.9999995 with 3 and 6 rounds
// to 1000.000000, which needs four integer digits.
inline const std::vector<FieldCase>& Num2FieldCases() {
    static const std::vector<FieldCase> cases = {
        // Edge cases of the fixed field.
        {"Integer", 12, 3, 6, 0, 0, 1, "12.000000"},
        {"LeadingZero", 0.5, 3, 6, 0, 0, 2, "0.500000"},
        {"NegativeUsesIntegerPosition", -12.5, 3, 6, 0, 0, 0, "-12.500000"},
        {"RoundsDown", 123.4567894, 3, 6, 0, 0, 0, "123.456789"},
        {"NegativeOverflow", -123.4, 3, 6, 0, 0, 0, "**********"},
        {"IntegerOverflow", 1000, 3, 6, 0, 0, 0, "**********"},
        {"ExtraBlanks", 5, 3, 6, 2, 0, 4, "5.000000"},
        {"NoDecimalsKeepsPoint", 5, 3, 0, 0, 0, 2, "5."},
        {"PlusOnZero", 0, 3, 2, 0, 1, 1, "+0.00"},
        {"PlusOverflows", 7.25, 1, 2, 0, 1, 0, "****"},
        {"NegativeHalfAwayFromZero", -0.125, 2, 2, 0, 0, 0, "-0.13"},
        // Rounding on the decimal digits, where the double lies on the
        // other side of the half.
        {"DecimalHalf2675", 2.675, 1, 2, 0, 0, 0, "2.68"},
        {"DecimalHalf1005", 1.005, 1, 2, 0, 0, 0, "1.01"},
        {"ExactHalf0125", 0.125, 1, 2, 0, 0, 0, "0.13"},
        {"DecimalHalfSixPlaces", 1.0000005, 1, 6, 0, 0, 0, "1.000001"},
        {"HalfToIntegerAwayFromZero", 2.5, 3, 0, 0, 0, 2, "3."},
        {"NegativeHalfToInteger", -2.5, 3, 0, 0, 0, 1, "-3."},
        {"BelowHalfRoundsDown", 0.00000049, 1, 6, 0, 0, 0, "0.000000"},
        {"SmallHalfRoundsUp", 0.0000005, 1, 6, 0, 0, 0, "0.000001"},
        // Carries and overflow through rounding.
        {"CarryIntoNewDigitOverflows", 999.9999995, 3, 6, 0, 0, 0, "**********"},
        {"NoCarryFits", 999.9999994, 3, 6, 0, 0, 0, "999.999999"},
        {"CarryToOne", 0.9999999, 1, 6, 0, 0, 0, "1.000000"},
        // Rounding to zero drops the sign.
        {"NegativeRoundsToZero", -0.0000001, 4, 6, 0, 0, 3, "0.000000"},
        {"NegativeZero", -0.0, 3, 2, 0, 0, 2, "0.00"},
        {"NegativeRoundsToZeroNoPlus", -0.001, 3, 2, 0, 1, 2, "0.00"},
        // Digits beyond the fifteenth significant one are zeros.
        {"ZerosBeyondFifteenDigits", 1.0 / 3.0, 1, 20, 0, 0, 0, "0.33333333333333300000"},
        {"LargeIntegerZeros", 123456789012345678.0, 20, 0, 0, 0, 2, "123456789012346000."},
        {"WideIntegerPart", 1234.5, 4, 6, 0, 0, 0, "1234.500000"},
        {"NeverExponentForm", 1e-20, 1, 2, 0, 0, 0, "0.00"},
        {"HugeOverflows", 1e300, 3, 6, 0, 0, 0, "**********"},
        // Non-finite values get the fill.
        {"NaNFill", kNaN, 3, 6, 0, 0, 0, "**********"},
        {"InfinityFill", kInf, 3, 6, 2, 0, 2, "**********"},
        {"NegativeInfinityFill", -kInf, 1, 0, 0, 1, 0, "**"},
    };
    return cases;
}

// ReadNumber reads the leading number and stops at the first character that cannot continue it. It
// skips spaces, tabs, CR and LF anywhere, and takes D as an exponent mark. An exponent mark
// without digits is ignored, and a text with no number gives 0. Results are correctly rounded even
// when a digit 1000 places on breaks a tie. Overflow gives ±infinity and underflow gives 0,
// however many exponent digits there are.
inline const std::vector<ReadCase>& ReadNumberCases() {
    static const std::vector<ReadCase> cases = {
        {"Integer", "12", 12},
        {"StopsAtLetter", "12C", 12},
        {"ExponentWithoutDigits", "1E", 1},
        {"ExponentSignWithoutDigits", "1e+", 1},
        {"Exponent", "1e3", 1000},
        {"NegativeExponent", "1E-2", 0.01},
        {"ExponentThenLetter", "1e+2x", 100},
        {"DoubleExponentMark", "2D3", 2000},
        {"BlanksInside", " 1 2 ", 12},
        {"BlanksInExponent", "1 e 2", 100},
        {"TabsAndLineFeeds", "\t-\n3.5\r", -3.5},
        {"Empty", "", 0},
        {"Letters", "abc", 0},
        {"PointOnly", ".", 0},
        {"SignOnly", "-", 0},
        {"LeadingPoint", "-.5", -0.5},
        {"TrailingPoint", "5.", 5},
        {"SecondPointStops", "1.5.3", 1.5},
        {"CommaStops", "12,5", 12},
        {"PlusSign", "+7", 7},
        {"DoubleSign", "--5", 0},
        {"CorrectlyRounded", "0.1", 0.1},
        {"TieToEven", "9007199254740993", 9007199254740992.0},
        {"DigitFarBeyondBreaksTie", "9007199254740993." + std::string(1000, '0') + "1",
         9007199254740994.0},
        {"ManyLeadingZeros", "0." + std::string(500, '0') + "1e501", 1},
        {"ManyTrailingDigits", "1" + std::string(400, '0') + "e-400", 1},
        {"Overflow", "1e400", kInf},
        {"NegativeOverflow", "-1e400", -kInf},
        {"Underflow", "1e-400", 0},
        {"HugeExponentDigits", "1e99999999999999999999999999", kInf},
        {"HugeNegativeExponentDigits", "1e-99999999999999999999999999", 0},
        {"ZeroWithHugeExponent", "0e99999999999999999999", 0},
        {"MassTableColumn", "  1.007825032 ", 1.007825032},
    };
    return cases;
}

// RoundToInt16 rounds half to even, so ±0.5 gives 0. 32767.5 rounds to 32768, out of range, so it
// is refused, but -32768.5 rounds to the even -32768 and stays in range.
inline const std::vector<RoundCase>& RoundCases() {
    static const std::vector<RoundCase> cases = {
        {"HalfToEvenDown", 2.5, 2},
        {"HalfToEvenUp", 3.5, 4},
        {"NegativeHalfToEven", -2.5, -2},
        {"NegativeHalfToEvenAway", -1.5, -2},
        {"HalfToZero", 0.5, 0},
        {"NegativeHalfToZero", -0.5, 0},
        {"BelowHalf", 2.4999999, 2},
        {"AboveHalf", 2.5000001, 3},
        {"NegativeAboveHalf", -2.6, -3},
        {"Largest", 32767.4, 32767},
        {"HalfAboveLargest", 32767.5, std::nullopt},
        {"Smallest", -32768.4, -32768},
        {"HalfBelowSmallestToEven", -32768.5, -32768},
        {"BelowSmallest", -32769, std::nullopt},
        {"FarOut", 1e300, std::nullopt},
        {"NotANumber", kNaN, std::nullopt},
        {"Infinity", kInf, std::nullopt},
        {"NegativeInfinity", -kInf, std::nullopt},
    };
    return cases;
}

// IsNumeric is stricter than ReadNumber. It needs the whole text to be one number and trims only
// spaces at the ends, so tabs, inner blanks and trailing letters make it false. An exponent mark
// needs at least one digit after it, as do a lone sign or point.
inline const std::vector<NumericCase>& NumericCases() {
    static const std::vector<NumericCase> cases = {
        {"Integer", "12", true},
        {"DecimalWithBlanks", " 1.5 ", true},
        {"Exponent", "-3e2", true},
        {"LeadingPoint", ".5", true},
        {"TrailingPoint", "5.", true},
        {"PlusSign", "+7", true},
        // Blanks are spaces: a tab is part of the text, as in every trim.
        {"TabsAreNotBlanks", "\t5\t", false},
        {"FullExponent", "1.5E-3", true},
        {"DigitsThenLetter", "12C", false},
        {"Empty", "", false},
        {"BlanksOnly", "  ", false},
        {"PointOnly", ".", false},
        {"SignOnly", "-", false},
        {"BlankInside", "1 2", false},
        {"Grouping", "1,000", false},
        {"Currency", "$5", false},
        {"DecimalComma", "1,5", false},
        {"ExponentWithoutDigits", "1e", false},
        {"ExponentSignWithoutDigits", "1e+", false},
        {"TwoPoints", "1.2.3", false},
        {"Symbol", "C", false},
        {"ExponentOnly", "e5", false},
    };
    return cases;
}

}  // namespace nuk::test

/*
 * ReadTypedNumber and ReadTypedInteger must accept the whole text in plain decimal notation or
 * return nullopt. Unlike ReadNumber, they reject a leading blank, trailing text, a comma, a D
 * exponent, hexadecimal, inf, nan and values beyond a double's range.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "format/TypedNumber.h"

namespace nuk {
namespace {

// nullopt marks texts that must be rejected.
struct TypedCase {
    const char* name;
    const char* text;
    std::optional<double> expected;
};

const std::vector<TypedCase>& TypedCases() {
    // "1e-308" is below the smallest normal double but still finite, so it is accepted, while
    // "1e400" overflows and is not.
    static const std::vector<TypedCase> cases = {
        {"Whole", "16", 16.0},
        {"Fraction", "1.8806", 1.8806},
        {"LeadingPoint", ".5", 0.5},
        {"TrailingPoint", "5.", 5.0},
        {"Exponent", "2.53e-8", 2.53e-8},
        {"CapitalExponent", "1E3", 1000.0},
        {"Plus", "+4", 4.0},
        {"Minus", "-1", -1.0},
        {"Subnormal", "1e-308", 1e-308},
        {"Hexadecimal", "0x10", std::nullopt},
        {"HexadecimalFloat", "0x1p4", std::nullopt},
        {"Infinity", "inf", std::nullopt},
        {"NotANumber", "nan", std::nullopt},
        {"BeyondADouble", "1e400", std::nullopt},
        {"Blank", " 5", std::nullopt},
        {"Trailing", "5 MeV", std::nullopt},
        {"Comma", "1,5", std::nullopt},
        {"Empty", "", std::nullopt},
        {"PointAlone", ".", std::nullopt},
        {"ExponentWithoutDigits", "1e", std::nullopt},
        {"FortranExponent", "1d3", std::nullopt},
        {"TwoSigns", "+-1", std::nullopt},
    };
    return cases;
}

class TypedNumberTest : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedNumberTest, ReadsDecimalsOnly) {
    const TypedCase& c = GetParam();
    // The comparison is on optional<double>, so a value must match exactly and a rejection must be
    // nullopt.
    EXPECT_EQ(ReadTypedNumber(c.text), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Table, TypedNumberTest, testing::ValuesIn(TypedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct IntegerCase {
    const char* name;
    const char* text;
    std::optional<long long> expected;
};

class TypedIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(TypedIntegerTest, ReadsDecimalDigitsOnly) {
    const IntegerCase& c = GetParam();
    EXPECT_EQ(ReadTypedInteger(c.text), c.expected) << c.text;
}

// Only an optional sign and decimal digits are accepted. "TooLong" has 20 digits, past the
// 19-digit maximum of long long, so it gives nullopt rather than a wrapped value.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedIntegerTest,
    testing::Values(IntegerCase{"Digits", "3", 3}, IntegerCase{"Signed", "-2", -2},
                    IntegerCase{"Plus", "+7", 7}, IntegerCase{"Hexadecimal", "0x10", std::nullopt},
                    IntegerCase{"Octal", "0o7", std::nullopt},
                    IntegerCase{"Binary", "0b1", std::nullopt},
                    IntegerCase{"Exponent", "1e3", std::nullopt},
                    IntegerCase{"Fraction", "1.0", std::nullopt},
                    IntegerCase{"TooLong", "99999999999999999999", std::nullopt},
                    IntegerCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nuk

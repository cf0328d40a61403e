/*
 * Tests the number reading shared by the data files. ReadField reads a value from a fixed-width
 * field under a Placement rule. ReadValue reads one trimmed text into a kind, a double, an
 * estimated mark and the decimals as written. ReadInteger reads a plain signed integer. The
 * parameter tables list accepted and refused texts. One test checks that every double ReadValue
 * gives equals bit for bit what std::from_chars gives for the same fixed-format text, over listed
 * and seeded random texts.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ame/ValueText.h"
#include "support/RowName.h"

namespace nuk::ame {
namespace {

using nuk::test::rows::PrintTo;

// value, sign included, is compared only when valid is true.
struct FieldCase {
    const char* name;
    const char* text;
    Placement placement;
    bool valid;
    double value;
};

class ReadFieldCases : public testing::TestWithParam<FieldCase> {};

// f13.5 of the 2003 layout: the point in the field's 8th column.
constexpr ValueField kField{29, 13, 5, false};

// signbit is checked apart from value because -0.0 == 0.0 would hide a lost sign.
TEST_P(ReadFieldCases, ReadsOrRefuses) {
    const FieldCase& c = GetParam();
    const auto read = ReadField(c.text, kField, c.placement);
    ASSERT_EQ(read.has_value(), c.valid);
    if (read) {
        EXPECT_EQ(read->value, c.value);
        EXPECT_EQ(std::signbit(read->value), std::signbit(c.value));
    }
}

// Under Standard the point or hash must stand in the field's 8th column, so "PointMoved", with the
// point in the 7th, fails there yet reads as RightJustified. RightJustified refuses a blank after
// the last digit and a star outside its own column. Anywhere takes a value at any column but needs
// a point or a star, refusing both a hash with a point and neither.
INSTANTIATE_TEST_SUITE_P(
    Fields, ReadFieldCases,
    testing::Values(
        FieldCase{"Standard", "   8071.31710", Placement::Standard, true, 8071.3171},
        FieldCase{"Estimated", " -23695#     ", Placement::Standard, true, -23695},
        FieldCase{"StarBeforePoint", "      *      ", Placement::Standard, true, 0},
        FieldCase{"Blank", "             ", Placement::Standard, true, 0},
        FieldCase{"PointMoved", "  8071.317100", Placement::Standard, false, 0},
        FieldCase{"TooManyDecimals", "   8071.317101", Placement::Standard, false, 0},
        FieldCase{"RightJustified", "  8071.317100", Placement::RightJustified, true, 8071.3171},
        FieldCase{"Exponent", "   8071.3e5  ", Placement::RightJustified, false, 0},
        FieldCase{"DigitsAfterHash", "   8071#5    ", Placement::RightJustified, false, 0},
        FieldCase{"TwoSigns", "  --8071.3   ", Placement::RightJustified, false, 0},
        FieldCase{"InnerBlank", "   80 71.3   ", Placement::RightJustified, false, 0},
        FieldCase{"NegativeZero", "     -0.00000", Placement::Standard, true, -0.0},
        FieldCase{"NoDecimals", "   8071.     ", Placement::Standard, true, 8071},
        FieldCase{"PointAndHash", "   8071.3#   ", Placement::Anywhere, false, 0},
        FieldCase{"NeitherPointNorHash", "   8071      ", Placement::Anywhere, false, 0},
        // MassTable.dat: where the AME files put it, or reaching the end.
        FieldCase{"StandardInTheTable", "   8071.31710", Placement::RightJustified, true,
                  8071.3171},
        FieldCase{"BlankAfterIt", "  8071.31710 ", Placement::RightJustified, false, 0},
        FieldCase{"StarOutOfItsColumn", "     *       ", Placement::RightJustified, false, 0},
        FieldCase{"StarAtTheEnd", "            *", Placement::RightJustified, false, 0},
        // The reaction-energy files: anywhere.
        FieldCase{"AnywhereLeft", "8071.3       ", Placement::Anywhere, true, 8071.3},
        FieldCase{"AnywhereStar", "   *         ", Placement::Anywhere, true, 0},
        FieldCase{"MoreDigitsThanADoubleHolds", "1234567890123456789.25", Placement::Anywhere, true,
                  1234567890123456789.25}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// kind, value, estimated and decimals are compared only for texts that read. Refused rows fill
// them with anything.
struct NumberCase {
    const char* name;
    const char* text;
    bool valid;
    FieldValue::Kind kind;
    double value;
    bool estimated;
    const char* decimals;  // as written
};

class ReadValueCases : public testing::TestWithParam<NumberCase> {};

// The grammar the AME value fields and NUBASE share, on texts without blanks
// around them.
TEST_P(ReadValueCases, ReadsOrRefuses) {
    const NumberCase& c = GetParam();
    const auto read = ReadValue(c.text);
    ASSERT_EQ(read.has_value(), c.valid);
    if (read) {
        EXPECT_EQ(read->kind, c.kind);
        EXPECT_EQ(read->value, c.value);
        EXPECT_EQ(read->estimated, c.estimated);
        EXPECT_EQ(read->decimals, c.decimals);
    }
}

using Kind = FieldValue::Kind;
// A trailing hash stands in for the point and marks the value estimated, keeping the decimals
// before it ("1.8#" keeps "8"). Trailing zeros stay in decimals. The only sign is a leading minus,
// and a digit must come first.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadValueCases,
    testing::Values(
        NumberCase{"Blank", "", true, Kind::Blank, 0, false, ""},
        NumberCase{"Star", "*", true, Kind::NotCalculable, 0, false, ""},
        NumberCase{"Decimal", "-8071.3171", true, Kind::Number, -8071.3171, false, "3171"},
        NumberCase{"Integer", "24620", true, Kind::Number, 24620, false, ""},
        NumberCase{"HashForThePoint", "28670#", true, Kind::Number, 28670, true, ""},
        NumberCase{"HashAfterDecimals", "1.8#", true, Kind::Number, 1.8, true, "8"},
        NumberCase{"TrailingZerosKept", "0.00040", true, Kind::Number, 0.0004, false, "00040"},
        NumberCase{"StarAndDigit", "*1", false, Kind::Blank, 0, false, ""},
        NumberCase{"Plus", "+1.0", false, Kind::Blank, 0, false, ""},
        NumberCase{"PointFirst", ".5", false, Kind::Blank, 0, false, ""},
        NumberCase{"SignAlone", "-", false, Kind::Blank, 0, false, ""},
        NumberCase{"Exponent", "1.0e5", false, Kind::Blank, 0, false, ""},
        NumberCase{"HashInside", "12#3", false, Kind::Blank, 0, false, ""},
        NumberCase{"TwoPoints", "1.2.3", false, Kind::Blank, 0, false, ""},
        NumberCase{"InnerBlank", "1 2", false, Kind::Blank, 0, false, ""}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// The double of a number is the one nearest to its digits, bit for bit what
// std::from_chars makes of them, however many digits stand on either side
// of the point: the numbers short enough for an exact quotient and the long
// ones alike.
TEST(ReadValue, GivesTheDoubleNearestToTheDigits) {
    // The listed texts cover negative zero, 9007199254740993 (one past 2^53, which no double
    // holds), and decimals with no exact double.
    std::vector<std::string> texts = {"0.1",
                                      "-0.0",
                                      "0",
                                      "999999999999999",
                                      "9007199254740993",
                                      "0.000000000000001",
                                      "1.000000000000001",
                                      "-4965.4933",
                                      "123456789012345.6",
                                      "0.30000000000000004"};
    std::mt19937_64 random(20201);  // the same texts at every run
    for (int i = 0; i < 20000; ++i) {
        // 1 to 10 integer digits and 0 to 11 decimals, so texts run up to 21 digits, more than a
        // double holds exactly.
        const int integerDigits = 1 + static_cast<int>(random() % 10);
        const int decimals = static_cast<int>(random() % 12);
        std::string text = random() % 2 ? "-" : "";
        for (int d = 0; d < integerDigits + decimals; ++d) {
            // The point goes before the first decimal. With no decimals it is left out and the
            // text is an integer.
            if (d == integerDigits) {
                text += '.';
            }
            text += static_cast<char>('0' + random() % 10);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        double expected = 0;
        // chars_format::fixed reads the digits without an exponent, as ReadValue's grammar does.
        std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::fixed);
        const auto read = ReadValue(text);
        ASSERT_TRUE(read) << text;
        // Comparing bit patterns keeps -0.0 apart from 0.0, which == would not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read->value), std::bit_cast<std::uint64_t>(expected))
            << text;
    }
}

// Leading zeros are allowed. An empty text, a lone minus, a plus, a point, a blank, trailing
// letters and an eleven-digit value are refused.
TEST(ReadInteger, DigitsWithAnOptionalMinusOnly) {
    EXPECT_EQ(ReadInteger("118"), 118);
    EXPECT_EQ(ReadInteger("-3"), -3);
    EXPECT_EQ(ReadInteger("007"), 7);
    for (const char* text : {"", "-", "+3", "1.0", "1 2", "12x", "99999999999"}) {
        EXPECT_FALSE(ReadInteger(text)) << text;
    }
}

}  // namespace
}  // namespace nuk::ame

#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "ame/ValueText.h"

namespace nuk::ame {
namespace {

double FromChars(const std::string& text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The short path (15 digits or fewer) and the long one give the double a
// correct decimal reading gives, bit for bit.
TEST(DecimalValue, EqualsACorrectReading) {
    struct Case {
        bool negative;
        const char* integer;
        const char* decimals;
    };
    for (const Case& c :
         {Case{false, "8071", "31806"}, Case{true, "23693", ""}, Case{false, "1008664", "91590"},
          Case{false, "0", "000013"}, Case{false, "007825", "031898"},
          Case{false, "295216", "243948"}, Case{false, "123456789012345", ""},
          Case{false, "1234567890123456", "7"}, Case{true, "0", "1000000000000000000000001"},
          Case{false, "9007199254740993", ""}, Case{false, "", "5"}}) {
        const std::string text =
            std::string(c.negative ? "-" : "") + (*c.integer ? c.integer : "0") + "." + c.decimals;
        EXPECT_EQ(DecimalValue(c.negative, c.integer, c.decimals), FromChars(text)) << text;
    }
}

struct FieldCase {
    const char* name;
    const char* text;
    Placement placement;
    bool valid;
    double value;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadFieldCases : public testing::TestWithParam<FieldCase> {};

// f13.5 of the 2003 layout: the point in the field's 8th column.
constexpr ValueField kField{29, 13, 5, false};

TEST_P(ReadFieldCases, ReadsOrRefuses) {
    const FieldCase& c = GetParam();
    const auto read = ReadField(c.text, kField, c.placement);
    ASSERT_EQ(read.has_value(), c.valid);
    if (read) {
        EXPECT_EQ(read->value, c.value);
        EXPECT_EQ(read.has_value(),
                  c.placement == Placement::RightJustified || HasStandardPlacement(c.text, kField));
    }
}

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
        FieldCase{"InnerBlank", "   80 71.3   ", Placement::RightJustified, false, 0}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nuk::ame

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

// The word-by-word reading of a line's field gives what the character-by-
// character reading of the field's text gives, for every field of both
// layouts: texts valid and broken, neighbours full of digits (which the
// masks must keep out), lines cut short inside or just after the field.
TEST(ReadFieldOfLine, AgreesWithReadField) {
    std::mt19937 random(20201);
    auto pick = [&random](std::string_view from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    // A value as the files write it, shifted by up to two columns either way,
    // then now and then one character replaced.
    auto fieldText = [&](const ValueField& field) {
        const std::size_t point = PointIndex(field);
        std::string text(field.width, ' ');
        const int shift =
            chance(60) ? 0 : (chance(50) ? 1 : -1) * static_cast<int>(1 + random() % 2);
        const auto at = static_cast<std::size_t>(static_cast<int>(point) + shift);
        if (chance(10)) {
            text[at - 1] = '*';
        } else if (!chance(5)) {
            text[at] = chance(20) ? '#' : '.';
            const std::size_t integerDigits = 1 + random() % at;
            for (std::size_t i = at - integerDigits; i < at; ++i) {
                text[i] = pick("0123456789");
            }
            if (integerDigits < at && chance(30)) {
                text[at - integerDigits - 1] = '-';
            }
            if (text[at] == '.' || chance(10)) {
                const std::size_t decimals = random() % (field.width - at);
                for (std::size_t i = at + 1; i <= at + decimals; ++i) {
                    text[i] = pick("0123456789");
                }
            }
        }
        if (chance(15)) {
            text[random() % text.size()] = pick(" 0123456789-.#*x");
        }
        return text;
    };
    std::vector<ValueField> fields(kAme2003Columns.values.begin(), kAme2003Columns.values.end());
    fields.insert(fields.end(), kAme2020Columns.values.begin(), kAme2020Columns.values.end());
    fields.insert(fields.end(), kReaction2003Columns.values.begin(),
                  kReaction2003Columns.values.end());
    fields.insert(fields.end(), kReaction2020Columns.values.begin(),
                  kReaction2020Columns.values.end());
    for (const ValueField& field : fields) {
        ASSERT_TRUE(FitsFastReading(field));
        for (const Placement placement : {Placement::Standard, Placement::RightJustified}) {
            for (int round = 0; round < 2000; ++round) {
                std::string line;
                for (std::size_t i = 1; i < field.first; ++i) {
                    line += pick("0123456789 ");
                }
                line += fieldText(field);
                for (int i = 0; i < 20; ++i) {
                    line += pick("0123456789 ");
                }
                if (chance(30)) {
                    line.resize(field.first - 1 + random() % (field.width + 2));
                }
                const std::string_view text =
                    line.size() < field.first
                        ? std::string_view{}
                        : std::string_view(line).substr(field.first - 1, field.width);
                const auto expected = ReadField(text, field, placement);
                FieldValue read;
                const bool valid = ReadFieldOfLine(line, field, placement, read);
                ASSERT_EQ(valid, expected.has_value()) << '"' << line << '"';
                if (!valid) {
                    continue;
                }
                EXPECT_EQ(read.kind, expected->kind) << line;
                EXPECT_EQ(read.negative, expected->negative) << line;
                EXPECT_EQ(read.estimated, expected->estimated) << line;
                EXPECT_EQ(read.integerDigits, expected->integerDigits) << line;
                EXPECT_EQ(read.decimals, expected->decimals) << line;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(read.value),
                          std::bit_cast<std::uint64_t>(expected->value))
                    << line;
            }
        }
    }
}

}  // namespace
}  // namespace nuk::ame

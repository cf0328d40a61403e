/*
 * Tests three things: fitting a parsed value into one fixed-width field of the 2003 layout, the
 * parsing that refuses malformed value text, and the standard-placement reading that tells the
 * 2003 and 2020 columns apart. FitValue returns either text as wide as the field or nothing, so
 * each fitted case also checks the width.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FieldFit.h"
#include "ame/AmeLayout.h"
#include "support/RowName.h"

namespace nuk::ame {
namespace {

using nuk::test::rows::PrintTo;

// Fields of the 2003 layout that the table is written in.
constexpr ValueField kMassExcess = kAme2003Columns.values[0];         // f13.5, after 1x
constexpr ValueField kBinding = kAme2003Columns.values[2];            // f11.3, after a field
constexpr ValueField kBetaDecay = kAme2003Columns.values[4];          // f11.3, after the code
constexpr ValueField kMicroU = kAme2003Columns.values[6];             // f12.5, after 1x
constexpr ValueField kMicroUUncertainty = kAme2003Columns.values[7];  // f11.5, after a field

// fitted is the expected field text, or nullopt where the integer digits cannot fit even when the
// whole field is used.
struct FitCase {
    const char* name;
    const char* source;
    ValueField field;
    std::optional<std::string> fitted;
};

class FieldFitTest : public ::testing::TestWithParam<FitCase> {};

// The source must parse first, so a failed ASSERT points at the row's text and not at FitValue.
TEST_P(FieldFitTest, FitsTheValueIntoItsField) {
    const FitCase& c = GetParam();
    const auto value = ParseValueText(c.source);
    ASSERT_TRUE(value) << c.source;
    const auto fitted = FitValue(*value, c.field);
    EXPECT_EQ(fitted, c.fitted);
    if (fitted) {
        EXPECT_EQ(fitted->size(), c.field.width);
    }
}

// Fields that follow another field keep one leading blank. With it, 2572.680445 needs 12 columns,
// so it rounds to 2572.68045 in 11. Fields after a blank column or after the decay code may use
// every column, as -12345678901. and -11907.5551 do. Otherwise the point or # stays at index 7, as
// in "   8071.31806" and "  28667#     ".
INSTANTIATE_TEST_SUITE_P(
    Values, FieldFitTest,
    ::testing::Values(
        FitCase{"DecimalsThatFitKeepThePointInItsColumn", "8071.31806", kMassExcess,
                "   8071.31806"},
        FitCase{"FewerDecimalsLeaveTheirColumnsBlank", "0.0", kMassExcess, "      0.0    "},
        FitCase{"LeadingZerosStayWhereTheyFit", "008664.91590", kMicroU, "008664.91590"},
        FitCase{"LeadingZerosGoBeforeAnyDecimal", "007825.031898", kMicroU, " 7825.031898"},
        FitCase{"ExtraDecimalsStayWhileTheyFit", "7288.971064", kMassExcess, "  7288.971064"},
        FitCase{"TrailingDecimalRoundsUp", "2572.680445", kBinding, " 2572.68045"},
        FitCase{"TrailingDecimalRoundsDown", "2572.680444", kBinding, " 2572.68044"},
        FitCase{"NegativeRoundsAwayFromZero", "-99999.9996", kBinding, " -100000.00"},
        FitCase{"CarryAddsAnIntegerDigit", "99999.99999", kBinding, " 100000.000"},
        FitCase{"EstimateKeepsItsMarkInThePointColumn", "28667#", kMassExcess, "  28667#     "},
        FitCase{"NegativeEstimateAlignedByItsMark", "-13736#", kBetaDecay, " -13736#   "},
        FitCase{"WholeFieldUsedAfterTheDecayCode", "-11907.5551", kBetaDecay, "-11907.5551"},
        FitCase{"NotCalculableSitsBeforeThePointColumn", "*", kBetaDecay, "      *    "},
        FitCase{"BlankStaysBlank", "   ", kBetaDecay, "           "},
        FitCase{"FieldAfterAFieldKeepsALeadingBlank", "0.000014", kMicroUUncertainty,
                "   0.000014"},
        FitCase{"IntegerDigitsThatCannotFitFail", "12345678901#", kBinding, std::nullopt},
        FitCase{"SignCountsAsAnIntegerDigit", "-123456789.4", kBinding, std::nullopt},
        FitCase{"WholeFieldUsedAfterABlankColumn", "-12345678901.", kMassExcess, "-12345678901."}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    const char* text;
};

class RejectedValueTest : public ::testing::TestWithParam<ParseCase> {};

// Each row breaks one rule that a value text keeps: an integer digit, a point or # mark, nothing
// after the mark, a single point, no inner blank, and a star only on its own.
TEST_P(RejectedValueTest, IsNoValue) {
    EXPECT_FALSE(ParseValueText(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Values, RejectedValueTest,
    ::testing::Values(ParseCase{"Word", "B-"}, ParseCase{"SignAlone", "-"},
                      ParseCase{"NoIntegerDigit", ".5"}, ParseCase{"NoPointOrMark", "12"},
                      ParseCase{"DecimalsAfterTheMark", "12#5"}, ParseCase{"TwoPoints", "1.2.3"},
                      ParseCase{"InnerBlank", "1. 5"}, ParseCase{"StarWithDigits", "*1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard placement accepts a value only with its point or # in the layout's own column, and a
// star one column before it. In both the 13-wide 2003 and the 14-wide 2020 mass excess field that
// column is index 7, so each refused text puts its mark one column off.
TEST(StandardPlacementTest, TellsTheLayoutsApart) {
    const ValueField old = kAme2003Columns.values[0];
    const ValueField recent = kAme2020Columns.values[0];
    EXPECT_TRUE(ReadField("   8071.31710", old, Placement::Standard).has_value());
    EXPECT_FALSE(ReadField("  8071.317100", old, Placement::Standard).has_value());
    EXPECT_TRUE(ReadField("   8071.31806 ", recent, Placement::Standard).has_value());
    EXPECT_FALSE(ReadField("    8071.31806", recent, Placement::Standard).has_value());
    EXPECT_TRUE(ReadField("  28667#     ", old, Placement::Standard).has_value());
    EXPECT_FALSE(ReadField("   28667#    ", old, Placement::Standard).has_value());
    EXPECT_TRUE(ReadField("      *       ", recent, Placement::Standard).has_value());
    EXPECT_FALSE(ReadField("       *      ", recent, Placement::Standard).has_value());
}

}  // namespace
}  // namespace nuk::ame

/*
 * Checks ReadReactionLine, which reads one line of a reaction-energy file into Z, A, element and
 * an array of energies, each with a value, an uncertainty, the count of decimals written in the
 * uncertainty and a flag. One test reads a 2020 line and a 2003 line whole, then shows the 2003
 * line refused under the 2020 layout. A parameterized test copies the 4H line, overwrites text at
 * a 1-based column, and expects the read to succeed or fail. Every edited line is read with the
 * 2020 layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "ame/ReactionLine.h"
#include "support/RowName.h"

namespace nuk::ame {
namespace {

using nuk::test::rows::PrintTo;

// Real lines of rct2.mas20 and rct1.mas03: "#", "*", negative values, 4He's
// "0.0" a column before its neighbours' decimals.
const std::string kHydrogen4 =
    "0  4 H    1    4657.2300  100.0000      *                     *                  -702.0609  "
    "234.5208      *                  1618.5921  100.0000";
// The 2003 layout puts its fields in other columns, so this line also serves to show a layout
// mismatch refused.
const std::string kHelium4_2003 =
    "   4 He   2   20577.62    0.00  19813.86    0.00      *                 0.0     0.0       0.0 "
    "    0.0       0.0     0.0";

// energies[0]'s uncertainty is written 100.0000, so sigmaPlaces is 4. energies[1] is written "*"
// and is not known, yet energies[3] after it still reads -702.0609.
TEST(ReadReactionLine, ReadsTheDigitsAsWritten) {
    const auto hydrogen = ReadReactionLine(kHydrogen4, ReactionLayout::Ame2020, true);
    ASSERT_TRUE(hydrogen) << hydrogen.error();
    EXPECT_EQ(hydrogen->Z, 1);
    EXPECT_EQ(hydrogen->A, 4);
    EXPECT_EQ(hydrogen->element, "H");
    EXPECT_EQ(hydrogen->energies[0].value, 4657.23);
    EXPECT_EQ(hydrogen->energies[0].sigma, 100.0);
    EXPECT_EQ(hydrogen->energies[0].sigmaPlaces, 4);
    EXPECT_FALSE(hydrogen->energies[1].known());
    EXPECT_EQ(hydrogen->energies[3].value, -702.0609);
    const auto helium = ReadReactionLine(kHelium4_2003, ReactionLayout::Ame2003, false);
    ASSERT_TRUE(helium) << helium.error();
    // "0.0" reads as an experimental value of zero, not as a gap.
    EXPECT_EQ(helium->energies[3].value, 0.0);
    EXPECT_EQ(helium->energies[3].flag, Flag::Experimental);
    // The same text under the 2020 layout is refused, because its fields fall in other columns.
    EXPECT_FALSE(ReadReactionLine(kHelium4_2003, ReactionLayout::Ame2020, false));
}

// One edit of kHydrogen4: name becomes the test's name, and readable is the expected outcome.
struct EditCase {
    const char* name;
    std::size_t column;  // 1-based, where text replaces the line's own
    const char* text;
    bool readable;
};

class EditedReactionLine : public testing::TestWithParam<EditCase> {};

TEST_P(EditedReactionLine, ReadsOrRefuses) {
    const EditCase& c = GetParam();
    std::string line = kHydrogen4;
    // Pads with blanks when the edit reaches past the line's end, so replace never writes beyond
    // the string. For example, "0" at column 145 makes the line at least 145 characters long.
    line.resize(std::max(line.size(), c.column - 1 + std::string_view(c.text).size()), ' ');
    line.replace(c.column - 1, std::string_view(c.text).size(), c.text);
    const auto read = ReadReactionLine(line, ReactionLayout::Ame2020, false);
    // On failure the error text is streamed, so a wrong refusal shows its reason.
    EXPECT_EQ(static_cast<bool>(read), c.readable) << (read ? "" : read.error());
}

// The edits at column 13 touch the first energy value and those at column 25 its uncertainty.
// Anything in column 1 is accepted, while a character in column 5 or 12 refuses the line.
INSTANTIATE_TEST_SUITE_P(
    Values, EditedReactionLine,
    testing::Values(
        EditCase{"NegativeZero", 13, "     -0.0000", true},
        EditCase{"LeftInTheField", 13, "4657.23     ", true},
        EditCase{"NoDecimals", 13, "       4657.", true},
        EditCase{"NineDecimals", 13, "1.234567891 ", true},
        EditCase{"NineIntegerDigits", 13, "123456789.0 ", true},
        EditCase{"EstimatedWithDecimals", 13, "     4657#30", false},
        EditCase{"SignAfterBlank", 13, "    - 4657.2", false},
        EditCase{"BlankInTheDecimals", 13, "   4657.2 30", false},
        EditCase{"NegativeUncertainty", 25, " -100.0000", false},
        EditCase{"UncertaintyMissing", 25, "          ", false},
        EditCase{"StarWithUncertainty", 13, "           *", false},
        EditCase{"ValueBlank", 13, "            ", false}, EditCase{"NegativeA", 2, " -4", false},
        EditCase{"SignedZ", 9, " -1", false}, EditCase{"ZAboveA", 9, "  5", false},
        EditCase{"ZOutOfRange", 2, "450 Xx 201", false}, EditCase{"ElementBlank", 6, "   ", false},
        EditCase{"FifthColumnFilled", 5, "x", false},
        EditCase{"TwelfthColumnFilled", 12, "x", false},
        EditCase{"CarriageControlAnything", 1, "x", true}, EditCase{"TabInAField", 40, "\t", false},
        EditCase{"PastTheLayout", 145, "0", false}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nuk::ame

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ReadEveryWay.h"
#include "ame/FastReactionLine.h"
#include "ame/InstructionSet.h"
#include "ame/ReactionLine.h"
#include "ame/TextFile.h"
#include "support/LineEdits.h"
#include "support/RowName.h"

namespace nuk::ame {
namespace {

using nuk::test::rows::PrintTo;

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// The same nuclide and energies, doubles to the bit (a -0.0 is no 0.0).
void ExpectSameLine(const ReactionLine& got, const ReactionLine& want) {
    EXPECT_EQ(got.Z, want.Z);
    EXPECT_EQ(got.A, want.A);
    for (std::size_t i = 0; i < kReactionValuesPerFile; ++i) {
        SCOPED_TRACE("energy " + std::to_string(i));
        EXPECT_EQ(Bits(got.energies[i].value), Bits(want.energies[i].value))
            << got.energies[i].value << " " << want.energies[i].value;
        EXPECT_EQ(Bits(got.energies[i].sigma), Bits(want.energies[i].sigma));
        EXPECT_EQ(got.energies[i].flag, want.energies[i].flag);
        EXPECT_EQ(got.energies[i].sigmaPlaces, want.energies[i].sigmaPlaces);
    }
}

// What a line is read into: values no line reads as, so that a value the
// reader leaves as it was shows. (A loader reads every line into the same
// one.)
ReactionLine HeldBefore() {
    ReactionLine held;
    held.Z = 999;
    held.A = 998;
    held.energies.fill(Measured{-123.25, 7.5, Flag::Estimated, 9});
    return held;
}

// The one-pass reader takes a line only where ReadReactionLine takes it,
// and reads the same nuclide and energies, doubles to the bit (a -0.0 is
// no 0.0), with every instruction set this processor has, whether the line
// is copied first or read in place with anything after it. Returns whether
// it took the line.
bool ExpectFastAgrees(std::string_view line, ReactionLayout layout) {
    SCOPED_TRACE(std::string(NameOf(layout)) + " line \"" + std::string(line) + "\"");
    const auto fast = test::ReadAlikeEveryWay(
        line, kFastReactionLineReach, HeldBefore(),
        [layout](std::string_view text, std::size_t readable, ReactionLine& out,
                 InstructionSet set) {
            return ReadReactionLineFast(text, readable, layout, out, set);
        },
        ExpectSameLine);
    if (!fast) {
        return false;
    }
    const auto careful = ReadReactionLine(line, layout, false);
    EXPECT_TRUE(careful) << "read in one pass, but ReadReactionLine says: " << careful.error();
    if (careful) {
        ExpectSameLine(*fast, *careful);
    }
    return true;
}

struct ShippedFile {
    const char* name;
    const char* file;
    ReactionLayout layout;
};

class FastReactionLineShipped : public testing::TestWithParam<ShippedFile> {};

// Every data line of the shipped files goes the fast way and reads as
// ReadReactionLine reads it; none reads as one of the other layout.
TEST_P(FastReactionLineShipped, ReadsEveryDataLineAsTheCarefulReader) {
    const ShippedFile& c = GetParam();
    const auto text = ReadTextFile(std::filesystem::path(NUK_DATA_DIR) / c.file);
    ASSERT_TRUE(text) << text.error().message;
    const ReactionLayout other =
        c.layout == ReactionLayout::Ame2003 ? ReactionLayout::Ame2020 : ReactionLayout::Ame2003;
    LineCursor cursor(text->bytes);
    std::string_view line;
    std::size_t dataLines = 0;
    std::size_t fastLines = 0;
    std::size_t otherLines = 0;
    while (cursor.Next(line)) {
        dataLines += static_cast<bool>(ReadReactionLine(line, c.layout, false));
        fastLines += ExpectFastAgrees(line, c.layout);
        otherLines += ExpectFastAgrees(line, other);
    }
    EXPECT_GT(dataLines, 2900u);
    EXPECT_EQ(fastLines, dataLines);
    // Lines of "*" alone may fit both layouts; no line of numbers does.
    EXPECT_LT(otherLines, 20u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FastReactionLineShipped,
    testing::Values(ShippedFile{"Rct1Ame2003", "rct1.mas03", ReactionLayout::Ame2003},
                    ShippedFile{"Rct2Ame2003", "rct2.mas03", ReactionLayout::Ame2003},
                    ShippedFile{"Rct1Ame2012", "rct1.mas12", ReactionLayout::Ame2003},
                    ShippedFile{"Rct2Ame2012", "rct2.mas12", ReactionLayout::Ame2003},
                    ShippedFile{"Rct1Ame2016", "rct1-16.txt", ReactionLayout::Ame2003},
                    ShippedFile{"Rct2Ame2016", "rct2-16.txt", ReactionLayout::Ame2003},
                    ShippedFile{"Rct1Ame2020", "rct1.mas20", ReactionLayout::Ame2020},
                    ShippedFile{"Rct2Ame2020", "rct2.mas20", ReactionLayout::Ame2020}));

// Real lines with every kind of field: "#", "*", negative values, 4He's
// "0.0" a column before its neighbours' decimals, a line ending early.
const char* const kAme2020Lines[] = {
    "0  3 H    1    8481.7963    0.0009      *                     *                -13717#     "
    "2000#          *                     *",
    "0  4 H    1    4657.2300  100.0000      *                     *                  -702.0609  "
    "234.5208      *                  1618.5921  100.0000",
    "   4 He   2       *                     *                     0.0       0.0         *       "
    "              *                -34313#     2000#",
};
const char* const kAme2003Lines[] = {
    "   4 He   2   20577.62    0.00  19813.86    0.00      *                 0.0     0.0       0.0 "
    "    0.0       0.0     0.0",
    "   6 Be   4   27692#   3996#      592.91   50.30      *              3762.57  212.20  -5428#  "
    " 2000#     9090.13    5.45",
    "0  5 H    1    1080.39  143.76      *                 *                 *                 *  "
    "               *",
};

struct LineSet {
    const char* name;
    ReactionLayout layout;
    std::vector<std::string> lines;
};

class FastReactionLineEdited : public testing::TestWithParam<LineSet> {};

// Each column of a real line changed to each character that means
// something in a field, and the line cut short at each length: wherever
// the one-pass reader takes the result, ReadReactionLine reads the same.
TEST_P(FastReactionLineEdited, TakesOnlyWhatTheCarefulReaderTakes) {
    const LineSet& c = GetParam();
    for (const std::string& line : c.lines) {
        ASSERT_TRUE(ExpectFastAgrees(line, c.layout)) << line;
        const std::size_t taken = test::EditsTaken(
            line, [&](std::string_view edited) { return ExpectFastAgrees(edited, c.layout); });
        // Many edits keep a readable line (a digit for a digit, a blank
        // before a value): the fast path must not have given up on them.
        EXPECT_GT(taken, line.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FastReactionLineEdited,
    testing::Values(LineSet{"Ame2020",
                            ReactionLayout::Ame2020,
                            {std::begin(kAme2020Lines), std::end(kAme2020Lines)}},
                    LineSet{"Ame2003",
                            ReactionLayout::Ame2003,
                            {std::begin(kAme2003Lines), std::end(kAme2003Lines)}}));

// Lines whose values sit on the edges of the fast reading. Where the fast
// reader gives up on a line ReadReactionLine reads, the loader reads it
// the careful way.
struct EdgeCase {
    const char* name;
    std::size_t column;  // 1-based, where text replaces the line's own
    const char* text;
    bool readable;  // by ReadReactionLine
    bool fast;      // by ReadReactionLineFast
};

class FastReactionLineEdge : public testing::TestWithParam<EdgeCase> {};

TEST_P(FastReactionLineEdge, AgreesWithTheCarefulReader) {
    const EdgeCase& c = GetParam();
    std::string line = kAme2020Lines[1];
    line.replace(c.column - 1, std::string_view(c.text).size(), c.text);
    EXPECT_EQ(static_cast<bool>(ReadReactionLine(line, ReactionLayout::Ame2020, false)),
              c.readable);
    EXPECT_EQ(ExpectFastAgrees(line, ReactionLayout::Ame2020), c.fast);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FastReactionLineEdge,
    testing::Values(EdgeCase{"NegativeZero", 13, "     -0.0000", true, true},
                    EdgeCase{"LeftInTheField", 13, "4657.23     ", true, true},
                    EdgeCase{"NoDecimals", 13, "       4657.", true, true},
                    EdgeCase{"EightDecimals", 13, "1.23456789  ", true, true},
                    EdgeCase{"NineDecimals", 13, "1.234567891 ", true, false},
                    EdgeCase{"NineIntegerDigits", 13, "123456789.0 ", true, false},
                    EdgeCase{"MantissaOver2To53", 13, "99999999.999", true, false},
                    EdgeCase{"EstimatedWithDecimals", 13, "     4657#30", false, false},
                    EdgeCase{"SignAfterBlank", 13, "    - 4657.2", false, false},
                    EdgeCase{"BlankInTheDecimals", 13, "   4657.2 30", false, false},
                    EdgeCase{"NegativeUncertainty", 25, " -100.0000", false, false},
                    EdgeCase{"UncertaintyMissing", 25, "          ", false, false},
                    EdgeCase{"StarWithUncertainty", 13, "           *", false, false},
                    EdgeCase{"ValueBlank", 13, "            ", false, false},
                    EdgeCase{"NegativeA", 2, " -4", false, false},
                    EdgeCase{"SignedZ", 9, " -1", false, false},
                    EdgeCase{"ZAboveA", 9, "  5", false, false},
                    EdgeCase{"ZOutOfRange", 2, "450 Xx 201", false, false},
                    EdgeCase{"ElementBlank", 6, "   ", false, false},
                    EdgeCase{"FifthColumnFilled", 5, "x", false, false},
                    EdgeCase{"TwelfthColumnFilled", 12, "x", false, false},
                    EdgeCase{"CarriageControlAnything", 1, "x", true, true},
                    EdgeCase{"TabInAField", 40, "\t", false, false},
                    EdgeCase{"PastTheLayout", 145, "0", false, false}));

}  // namespace
}  // namespace nuk::ame

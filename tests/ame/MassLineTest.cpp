/*
 * Checks the fixed-column readers of the mass tables: IntegerColumns on one integer field,
 * ReadMassLine on whole lines of the AME2020 and 2003 layouts, and LoadMassText on a small file
 * with each kind of line end. Real lines, and MassTable.dat's right-justified lines of the same
 * nuclides, give the expected values, which are compared as exact doubles against the digits
 * written. Parameterized cases edit a copy of a line at one column and expect it to be read or
 * refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "ame/MassLine.h"
#include "ame/TextFile.h"
#include "support/RowName.h"

namespace nuk::ame {
namespace {

using nuk::test::rows::PrintTo;

struct IntegerCase {
    const char* name;
    const char* line;  // the field is columns 2-6
    // The number read, or nullopt where the field is refused.
    std::optional<int> value;
};

class IntegerColumnsCases : public testing::TestWithParam<IntegerCase> {};

// Starts at column 2 and is 5 wide: in "9  1279" it covers "  127", so the 9s on both sides are
// ignored and the value is 127.
constexpr TextField kField{2, 5};

TEST_P(IntegerColumnsCases, ReadsOrRefuses) {
    const IntegerCase& c = GetParam();
    // A line that ends inside the field, like CutShort's "1  12", which stops at column 5, is
    // refused rather than read as 12.
    EXPECT_EQ(IntegerColumns(c.line, kField), c.value);
}

// Fortran I5: blanks, then an optional minus sign and digits to the field's
// end; the characters around the field do not count.
INSTANTIATE_TEST_SUITE_P(
    Fields, IntegerColumnsCases,
    testing::Values(IntegerCase{"RightJustified", "9  1279", 127},
                    IntegerCase{"Full", "9123459", 12345}, IntegerCase{"Negative", "x  -12x", -12},
                    IntegerCase{"NegativeFull", "x-1234x", -1234},
                    IntegerCase{"LeadingZeros", "x00007", 7}, IntegerCase{"Zero", "x    0", 0},
                    IntegerCase{"Blank", "1     1", std::nullopt},
                    IntegerCase{"SignAlone", "1    -1", std::nullopt},
                    IntegerCase{"TrailingBlank", "1  12 1", std::nullopt},
                    IntegerCase{"InnerBlank", "1 1 21", std::nullopt},
                    IntegerCase{"TwoSigns", "1 --12", std::nullopt},
                    IntegerCase{"SignAfterDigit", "1 1-2 ", std::nullopt},
                    IntegerCase{"TrailingSign", "1  12-", std::nullopt},
                    IntegerCase{"Letter", "1  1x2", std::nullopt},
                    IntegerCase{"Plus", "1  +12", std::nullopt},
                    IntegerCase{"CutShort", "1  12", std::nullopt}),
    [](const testing::TestParamInfo<IntegerCase>& info) { return std::string(info.param.name); });

// Real lines of AME2020 with every kind of field: "#", "*", negative values,
// a neutron's zero binding energy; and MassTable.dat's lines of the same
// nuclides, values right-justified with as many decimals as fit.
const std::string kNeutron2020 =
    "0  1    1    0    1  n         8071.31806     0.00044       0.0        0.0     B-    782.3"
    "470     0.0004    1 008664.91590     0.00047";
// The beta-decay energy -13736# carries a # and an uncertainty with no decimals, which is how an
// estimated value is written.
const std::string kHelium3_2020 =
    "  -1    1    2    3 He        14931.21888     0.00006    2572.68044    0.00015 B- -13736# "
    "     2000#        3 016029.32197     0.00006";
// Every value is estimated (#) and the beta-decay energy is *, not calculable.
const std::string kLithium3_2020 =
    "  -3    0    3    3 Li  -pp   28667#       2000#        -2267#       667#      B-      *  "
    "                  3 030775#       2147#";
const std::string kHydrogen1_2020 =
    "  -1    0    1    1 H          7288.971064    0.000013      0.0        0.0     B-      *  "
    "                  1 007825.031898    0.000014";
// The same neutron as in MassTable.dat, with fewer blanks between fields and each value reaching
// its field's end.
const std::string kNeutronTable =
    "0  1    1    0    1  n         8071.31806    0.00044      0.0      0.0   B-   782.3470   "
    "0.0004   1 008664.91590    0.00047";
// Here the atomic mass's fraction is written 7825.031898 rather than 007825.031898, without its
// leading zeros.
const std::string kHydrogen1Table =
    "  -1    0    1    1 H         7288.971064   0.000013      0.0      0.0   B-      *          "
    "      1  7825.031898   0.000014";

// The values as the digits of the text give them, with their flags and
// the places of their uncertainties.
TEST(ReadMassLine, ReadsTheDigitsAsWritten) {
    const auto neutron = ReadMassLine(kNeutron2020, Layout::Ame2020);
    ASSERT_TRUE(neutron) << neutron.error();
    EXPECT_EQ(neutron->massExcess.value, 8071.31806);
    EXPECT_EQ(neutron->massExcess.sigma, 0.00044);
    // Five places, the decimals of 0.00044.
    EXPECT_EQ(neutron->massExcess.sigmaPlaces, 5);
    EXPECT_EQ(neutron->bindingPerNucleon.value, 0.0);
    EXPECT_EQ(neutron->betaDecay.value, 782.347);
    EXPECT_EQ(neutron->betaDecayCode, "B-");
    // The integer 1 and 008664.91590 combine into micro-u, 1008664.9159.
    EXPECT_EQ(neutron->atomicMass.value, 1008664.9159);
    EXPECT_EQ(neutron->element, "n");

    const auto helium = ReadMassLine(kHelium3_2020, Layout::Ame2020);
    ASSERT_TRUE(helium) << helium.error();
    EXPECT_EQ(helium->betaDecay.value, -13736);
    EXPECT_EQ(helium->betaDecay.flag, Flag::Estimated);
    // The uncertainty 2000# has no decimals, so its places are 0.
    EXPECT_EQ(helium->betaDecay.sigmaPlaces, 0);
    EXPECT_EQ(helium->massExcess.flag, Flag::Experimental);

    const auto lithium = ReadMassLine(kLithium3_2020, Layout::Ame2020);
    ASSERT_TRUE(lithium) << lithium.error();
    EXPECT_EQ(lithium->bindingPerNucleon.value, -2267);
    EXPECT_EQ(lithium->betaDecay.flag, Flag::NotCalculable);
    // The estimated mass 3 030775# reads as 3030775 micro-u; the # sets only the flag.
    EXPECT_EQ(lithium->atomicMass.value, 3030775);
    EXPECT_EQ(lithium->atomicMass.flag, Flag::Estimated);

    // MassTable.dat's lines of the same nuclides read to the same values.
    for (const auto& [table, source] :
         {std::pair{kNeutronTable, kNeutron2020}, std::pair{kHydrogen1Table, kHydrogen1_2020}}) {
        // Table lines use the 2003 columns with RightJustified placement, and both lines must read
        // to the same doubles, not merely close ones.
        const auto fromTable = ReadMassLine(table, Layout::Ame2003, Placement::RightJustified);
        const auto fromSource = ReadMassLine(source, Layout::Ame2020);
        ASSERT_TRUE(fromTable) << fromTable.error();
        ASSERT_TRUE(fromSource) << fromSource.error();
        EXPECT_EQ(fromTable->massExcess.value, fromSource->massExcess.value);
        EXPECT_EQ(fromTable->betaDecay.value, fromSource->betaDecay.value);
        EXPECT_EQ(fromTable->atomicMass.value, fromSource->atomicMass.value);
    }
}

struct LineEdit {
    const char* name;
    // A pointer to one of the line constants, so the cases share them.
    const std::string* line;
    Layout layout;
    Placement placement;
    std::size_t column;  // 1-based, where text replaces the line's own
    const char* text;
    bool readable;
};

class EditedMassLine : public testing::TestWithParam<LineEdit> {};

// The error text is printed only when the line is refused, since a failed read has no value.
TEST_P(EditedMassLine, ReadsOrRefuses) {
    const LineEdit& c = GetParam();
    std::string line = *c.line;
    // Pads the copy with blanks when the edit reaches past its end, as PastTheLayout's column 136
    // does on the 134-character neutron line; without the padding, replace would throw for a start
    // past the string's size.
    line.resize(std::max(line.size(), c.column - 1 + std::string_view(c.text).size()), ' ');
    line.replace(c.column - 1, std::string_view(c.text).size(), c.text);
    const auto read = ReadMassLine(line, c.layout, c.placement);
    EXPECT_EQ(static_cast<bool>(read), c.readable) << (read ? "" : read.error());
}

// Short names that keep each case on one line.
constexpr Layout k2020 = Layout::Ame2020;
constexpr Layout k2003 = Layout::Ame2003;
constexpr Placement kStandard = Placement::Standard;
constexpr Placement kTable = Placement::RightJustified;

// In the 2020 layout a value's point must stay in its place (PointOutOfPlace is refused), while in
// the table placement a value may end its field with the point anywhere; PointAnywhereBeforeTheEnd
// shows that one blank after the value is refused. The edits at 107 and 111 are the atomic mass's
// integer and micro-u fields of the neutron line.
INSTANTIATE_TEST_SUITE_P(
    Lines, EditedMassLine,
    testing::Values(
        LineEdit{"AsWritten", &kNeutron2020, k2020, kStandard, 1, "0", true},
        LineEdit{"NegativeZero", &kNeutron2020, k2020, kStandard, 55, "     -0.00000", true},
        LineEdit{"NoDecimals", &kNeutron2020, k2020, kStandard, 29, "   8071.      ", true},
        LineEdit{"EstimatedWithDecimals", &kNeutron2020, k2020, kStandard, 29, "   8071#3     ",
                 false},
        LineEdit{"SignAfterBlank", &kNeutron2020, k2020, kStandard, 29, "  - 807.3     ", false},
        LineEdit{"PointOutOfPlace", &kNeutron2020, k2020, kStandard, 29, "   807.13     ", false},
        LineEdit{"BlankInTheDecimals", &kNeutron2020, k2020, kStandard, 29, "   8071.3 1   ",
                 false},
        LineEdit{"NegativeUncertainty", &kNeutron2020, k2020, kStandard, 43, "   -0.00044 ", false},
        LineEdit{"StarWithUncertainty", &kNeutron2020, k2020, kStandard, 82, "      *      ",
                 false},
        LineEdit{"MassNotCalculable", &kNeutron2020, k2020, kStandard, 29, "      *       ", false},
        LineEdit{"NegativeMicroU", &kNeutron2020, k2020, kStandard, 111, "-08664.91590 ", false},
        LineEdit{"NegativeAtomicMassInteger", &kNeutron2020, k2020, kStandard, 107, " -1", false},
        // A mass of 0.0087 u beside a mass excess of 8.07 MeV.
        LineEdit{"AtomicMassDisagrees", &kNeutron2020, k2020, kStandard, 107, "  0", false},
        LineEdit{"NMinusZWrong", &kNeutron2020, k2020, kStandard, 2, "  2", false},
        LineEdit{"ZOutOfRange", &kNeutron2020, k2020, kStandard, 5, "  201  201    1", false},
        LineEdit{"ElementBlank", &kNeutron2020, k2020, kStandard, 21, "   ", false},
        LineEdit{"ElementOfThree", &kNeutron2020, k2020, kStandard, 21, "Uuo", true},
        LineEdit{"DecayCodeBlank", &kNeutron2020, k2020, kStandard, 80, "  ", true},
        LineEdit{"GapFilled", &kNeutron2020, k2020, kStandard, 68, "x", false},
        LineEdit{"PastTheLayout", &kNeutron2020, k2020, kStandard, 136, "0", false},
        // MassTable.dat: the 2003 columns, each value where the AME files
        // put it or reaching its field's end. Micro-u: columns 97-99 the
        // integer, 101-112 the rest.
        LineEdit{"TableAsWritten", &kNeutronTable, k2003, kTable, 1, "0", true},
        LineEdit{"SixDecimalsOfMicroU", &kNeutronTable, k2003, kTable, 101, " 8664.915900", true},
        LineEdit{"SevenDecimalsOfMicroU", &kNeutronTable, k2003, kTable, 101, "8664.9159001", true},
        LineEdit{"SevenDigitsBeforeThePoint", &kNeutronTable, k2003, kTable, 101, "1008664.9159",
                 false},
        LineEdit{"NegativeMicroUInTable", &kNeutronTable, k2003, kTable, 101, "-08664.91590",
                 false},
        LineEdit{"NineDecimals", &kNeutronTable, k2003, kTable, 53, "1.123456789", true},
        LineEdit{"PointAnywhereAtTheEnd", &kNeutronTable, k2003, kTable, 53, "    80713.1", true},
        LineEdit{"PointAnywhereBeforeTheEnd", &kNeutronTable, k2003, kTable, 53, "   80713.1 ",
                 false},
        LineEdit{"StarOutOfItsColumn", &kNeutronTable, k2003, kTable, 76, "          *", false},
        LineEdit{"EstimatedWithDecimalsInTable", &kNeutronTable, k2003, kTable, 29, "   8071#31806",
                 false},
        LineEdit{"NegativeUncertaintyInTable", &kNeutronTable, k2003, kTable, 42, "   -0.00044",
                 false},
        LineEdit{"TableGapFilled", &kNeutronTable, k2003, kTable, 73, "x", false}),
    [](const testing::TestParamInfo<LineEdit>& info) { return std::string(info.param.name); });

// A whole file reads the same whatever its line ends and whether its last
// line ends: CR LF, LF, no end at all.
TEST(MassFileLineEnds, DoNotChangeTheTable) {
    // Builds the four 2020 lines under a header with the given line end, adding the end after the
    // last line only when finalEnd is set.
    auto load = [](const std::string& end, bool finalEnd) {
        const std::string lines[] = {kNeutron2020, kHydrogen1_2020, kHelium3_2020, kLithium3_2020};
        std::string text = "   The Ame2020 atomic mass evaluation" + end;
        for (std::size_t i = 0; i < std::size(lines); ++i) {
            text += lines[i];
            if (finalEnd || i + 1 < std::size(lines)) {
                text += end;
            }
        }
        auto table = LoadMassText(*TextFileFromBytes("mass.txt", text));
        // This uses EXPECT rather than ASSERT because gtest's ASSERT macros work only in functions
        // returning void, and this lambda returns the table.
        EXPECT_TRUE(table) << table.error().message << " at line " << table.error().lineNumber;
        return table;
    };
    // Both kinds of end, each with and without a final end.
    for (const auto& [end, finalEnd] : {std::pair{"\n", true}, std::pair{"\r\n", true},
                                        std::pair{"\r\n", false}, std::pair{"\n", false}}) {
        SCOPED_TRACE(std::string(finalEnd ? "ends " : "no final end, ") +
                     (end[0] == '\r' ? "CR LF" : "LF"));
        const auto table = load(end, finalEnd);
        ASSERT_TRUE(table);
        ASSERT_EQ(table->entries().size(), 4u);
        // Li sorts last, after He of the same A, and its line number 5 counts the header; with no
        // final end, its atomic mass must still read whole.
        EXPECT_EQ(table->entries()[3].element.view(), "Li");
        EXPECT_EQ(table->entries()[3].atomicMass.value, 3030775.0);
        EXPECT_EQ(table->entries()[3].lineNumber, 5u);
        // The first entry is the neutron, read to the digit from the first data line.
        EXPECT_EQ(table->entries()[0].massExcess.value, 8071.31806);
    }
}

}  // namespace
}  // namespace nuk::ame

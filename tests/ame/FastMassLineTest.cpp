#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ReadEveryWay.h"
#include "ame/FastMassLine.h"
#include "ame/FastTableLine.h"
#include "ame/InstructionSet.h"
#include "ame/MassLine.h"
#include "ame/Table.h"
#include "ame/TextFile.h"
#include "support/LineEdits.h"
#include "support/RowName.h"

namespace nuk::ame {
namespace {

using nuk::test::rows::PrintTo;

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Every field alike, doubles to the bit (a -0.0 is no 0.0).
void ExpectSameMeasured(const Measured& fast, const Measured& careful, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(Bits(fast.value), Bits(careful.value)) << fast.value << " " << careful.value;
    EXPECT_EQ(Bits(fast.sigma), Bits(careful.sigma)) << fast.sigma << " " << careful.sigma;
    EXPECT_EQ(fast.flag, careful.flag);
    EXPECT_EQ(fast.sigmaPlaces, careful.sigmaPlaces);
}

void ExpectSameEntry(const MassEntry& fast, const MassEntry& careful) {
    EXPECT_EQ(fast.Z, careful.Z);
    EXPECT_EQ(fast.A, careful.A);
    EXPECT_EQ(fast.element.view(), careful.element.view());
    EXPECT_EQ(fast.betaDecayCode.view(), careful.betaDecayCode.view());
    ExpectSameMeasured(fast.massExcess, careful.massExcess, "mass excess");
    ExpectSameMeasured(fast.bindingPerNucleon, careful.bindingPerNucleon, "binding");
    ExpectSameMeasured(fast.betaDecay, careful.betaDecay, "beta decay");
    ExpectSameMeasured(fast.atomicMass, careful.atomicMass, "atomic mass");
}

// What an entry holds before a line is read into it: values no line reads
// as, so that a field the reader leaves as it was shows. (A loader reads
// every line into the same entry.)
MassEntry HeldBefore() {
    MassEntry entry;
    entry.Z = 999;
    entry.A = 998;
    entry.element.Assign("Xx");
    entry.betaDecayCode.Assign("Q");
    for (Measured* measured :
         {&entry.massExcess, &entry.bindingPerNucleon, &entry.betaDecay, &entry.atomicMass}) {
        *measured = Measured{-123.25, 7.5, Flag::Estimated, 9};
    }
    return entry;
}

// The one-pass reader takes a line only where ReadMassLine takes it, and
// reads the same entry, with every instruction set this processor has,
// whether the line is copied first or read in place with anything after it.
// Returns whether it took the line.
bool ExpectFastAgrees(std::string_view line, Layout layout) {
    SCOPED_TRACE(std::string(NameOf(layout)) + " line \"" + std::string(line) + "\"");
    const auto fast = test::ReadAlikeEveryWay(
        line, kFastLineReach, HeldBefore(),
        [layout](std::string_view text, std::size_t readable, MassEntry& out, InstructionSet set) {
            return ReadMassLineFast(text, readable, layout, out, set);
        },
        ExpectSameEntry);
    if (!fast) {
        return false;
    }
    const auto careful = ReadMassLine(line, layout);
    EXPECT_TRUE(careful) << "read in one pass, but ReadMassLine says: " << careful.error();
    if (careful) {
        ExpectSameEntry(*fast, *careful);
    }
    return true;
}

struct ShippedFile {
    const char* name;
    const char* file;
    Layout layout;
};

class FastMassLineShipped : public testing::TestWithParam<ShippedFile> {};

// Every data line of the shipped files goes the fast way and reads as
// ReadMassLine reads it; no line reads as one of the other layout.
TEST_P(FastMassLineShipped, ReadsEveryDataLineAsTheCarefulReader) {
    const ShippedFile& c = GetParam();
    const auto text = ReadTextFile(std::filesystem::path(NUK_DATA_DIR) / c.file);
    ASSERT_TRUE(text) << text.error().message;
    const Layout other = c.layout == Layout::Ame2003 ? Layout::Ame2020 : Layout::Ame2003;
    LineCursor cursor(text->bytes);
    std::string_view line;
    std::size_t dataLines = 0;
    std::size_t fastLines = 0;
    while (cursor.Next(line)) {
        dataLines += static_cast<bool>(ReadMassLine(line, c.layout));
        fastLines += ExpectFastAgrees(line, c.layout);
        EXPECT_FALSE(ExpectFastAgrees(line, other));
    }
    EXPECT_GT(dataLines, 2900u);
    EXPECT_EQ(fastLines, dataLines);
}

INSTANTIATE_TEST_SUITE_P(Files, FastMassLineShipped,
                         testing::Values(ShippedFile{"Ame2003", "mass.mas03", Layout::Ame2003},
                                         ShippedFile{"Ame2012", "mass.mas12", Layout::Ame2003},
                                         ShippedFile{"Ame2016", "mass16.txt", Layout::Ame2003},
                                         ShippedFile{"Ame2020", "mass.mas20", Layout::Ame2020}));

// Real lines with every kind of field: "#", "*", negative values, a blank
// decay code, a neutron's zero binding energy.
const char* const kAme2020Lines[] = {
    "0  1    1    0    1  n         8071.31806     0.00044       0.0        0.0     B-    782.3"
    "470     0.0004    1 008664.91590     0.00047",
    "  -1    1    2    3 He        14931.21888     0.00006    2572.68044    0.00015 B- -13736# "
    "     2000#        3 016029.32197     0.00006",
    "  -3    0    3    3 Li  -pp   28667#       2000#        -2267#       667#      B-      *  "
    "                  3 030775#       2147#",
    "  -1    0    1    1 H          7288.971064    0.000013      0.0        0.0     B-      *  "
    "                  1 007825.031898    0.000014",
};
const char* const kAme2003Lines[] = {
    "0  1    1    0    1  n         8071.31710    0.00053      0.0      0.0   B-    782.347    "
    "0.001   1 008664.91574    0.00056",
    "  -1    0    1    1 H          7288.97050    0.00011      0.0      0.0   B-      *        "
    "        1 007825.03207    0.00010",
};

struct LineSet {
    const char* name;
    Layout layout;
    std::vector<std::string> lines;
};

class FastMassLineEdited : public testing::TestWithParam<LineSet> {};

// Each column of a real line changed to each character that means
// something in a field, and the line cut short at each length: wherever
// the one-pass reader takes the result, ReadMassLine reads the same.
TEST_P(FastMassLineEdited, TakesOnlyWhatTheCarefulReaderTakes) {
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
    Lines, FastMassLineEdited,
    testing::Values(
        LineSet{"Ame2020", Layout::Ame2020, {std::begin(kAme2020Lines), std::end(kAme2020Lines)}},
        LineSet{"Ame2003", Layout::Ame2003, {std::begin(kAme2003Lines), std::end(kAme2003Lines)}}));

// Lines whose values sit on the edges of the fast reading.
struct EdgeCase {
    const char* name;
    std::size_t column;  // 1-based, where text replaces the line's own
    const char* text;
    bool readable;  // by ReadMassLine
};

class FastMassLineEdge : public testing::TestWithParam<EdgeCase> {};

TEST_P(FastMassLineEdge, AgreesWithTheCarefulReader) {
    const EdgeCase& c = GetParam();
    std::string line = kAme2020Lines[0];
    line.replace(c.column - 1, std::string_view(c.text).size(), c.text);
    EXPECT_EQ(static_cast<bool>(ReadMassLine(line, Layout::Ame2020)), c.readable);
    EXPECT_EQ(ExpectFastAgrees(line, Layout::Ame2020), c.readable);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FastMassLineEdge,
    testing::Values(EdgeCase{"NegativeZero", 29, "     -0.00000", true},
                    EdgeCase{"NegativeFullField", 29, "-999999.999999", true},
                    EdgeCase{"AllDigitsOfTheField", 29, "9999999.999999", true},
                    EdgeCase{"NoDecimals", 29, "   8071.      ", true},
                    EdgeCase{"EstimatedWithDecimals", 29, "   8071#3     ", false},
                    EdgeCase{"SignAfterBlank", 29, "  - 807.3     ", false},
                    EdgeCase{"PointOutOfPlace", 29, "   807.13     ", false},
                    EdgeCase{"BlankInTheDecimals", 29, "   8071.3 1   ", false},
                    EdgeCase{"NegativeUncertainty", 43, "   -0.00044 ", false},
                    EdgeCase{"StarWithUncertainty", 82, "      *      ", false},
                    EdgeCase{"MassNotCalculable", 29, "      *       ", false},
                    EdgeCase{"NegativeMicroU", 111, "-08664.91590 ", false},
                    EdgeCase{"ZeroAtomicMassInteger", 107, "  0", true},
                    EdgeCase{"NegativeAtomicMassInteger", 107, " -1", false},
                    EdgeCase{"NMinusZWrong", 2, "  2", false},
                    EdgeCase{"ZOutOfRange", 5, "  201  201    1", false},
                    EdgeCase{"ElementBlank", 21, "   ", false},
                    EdgeCase{"ElementOfThree", 21, "Uuo", true},
                    EdgeCase{"DecayCodeBlank", 80, "  ", true},
                    EdgeCase{"GapFilled", 68, "x", false}));

// A TableLineReader for each instruction set here, kept for a whole test:
// each has read every line the test gave it before, so that a line is read
// by the shape of an earlier one wherever one had it.
class TableReaders {
public:
    TableReaders() {
        for (const InstructionSet set : InstructionSetsHere()) {
            readers_.emplace_back(set);
        }
    }
    TableLineReader& For(InstructionSet set) {
        return readers_.at(static_cast<std::size_t>(set == InstructionSet::Avx512));
    }

private:
    std::vector<TableLineReader> readers_;
};

// MassTable.dat: the same 2003 columns, each value right-justified with as
// many decimals as fit. The one-pass reader takes a line only where
// ReadMassLine (RightJustified) takes it, with the same entry, every way a
// loader may read it, and so do readers that have read the lines before
// it; it may leave a readable line to it (a value beyond its eight digits
// a side). Returns whether it took the line.
bool ExpectTableFastAgrees(std::string_view line, TableReaders& readers) {
    SCOPED_TRACE("MassTable.dat line \"" + std::string(line) + "\"");
    const auto fast = test::ReadAlikeEveryWay(
        line, kFastTableLineReach, HeldBefore(),
        [](std::string_view text, std::size_t readable, MassEntry& out, InstructionSet set) {
            return ReadTableLineFast(text, readable, out, set);
        },
        ExpectSameEntry);
    {
        SCOPED_TRACE("by the shapes of the lines before");
        const auto byShape = test::ReadAlikeEveryWay(
            line, kFastTableLineReach, HeldBefore(),
            [&](std::string_view text, std::size_t readable, MassEntry& out, InstructionSet set) {
                return readers.For(set).Read(text, readable, out);
            },
            ExpectSameEntry);
        EXPECT_EQ(byShape.has_value(), fast.has_value());
        if (byShape && fast) {
            ExpectSameEntry(*byShape, *fast);
        }
    }
    if (!fast) {
        return false;
    }
    const auto careful = ReadMassLine(line, Layout::Ame2003, Placement::RightJustified);
    EXPECT_TRUE(careful) << "read in one pass, but ReadMassLine says: " << careful.error();
    if (careful) {
        ExpectSameEntry(*fast, *careful);
    }
    return true;
}

// Every data line of the MassTable.dat the build writes goes the fast way;
// with AVX-512, most by the shape of a line before them.
TEST(FastTableLine, ReadsEveryLineOfTheGeneratedTableAsTheCarefulReader) {
    const auto text = ReadTextFile(NUK_MASS_TABLE);
    ASSERT_TRUE(text) << text.error().message;
    TableReaders readers;
    LineCursor cursor(text->bytes);
    std::string_view line;
    std::size_t dataLines = 0;
    std::size_t fastLines = 0;
    while (cursor.Next(line)) {
        dataLines +=
            static_cast<bool>(ReadMassLine(line, Layout::Ame2003, Placement::RightJustified));
        fastLines += ExpectTableFastAgrees(line, readers);
    }
    EXPECT_GT(dataLines, 3500u);
    EXPECT_EQ(fastLines, dataLines);
    if (FastestInstructionSet() == InstructionSet::Avx512) {
        const std::size_t shapes = readers.For(InstructionSet::Avx512).shapesKept();
        EXPECT_GT(shapes, 0u);
        EXPECT_LT(shapes, dataLines / 4);
    }
}

// Lines of MassTable.dat with every kind of field: "#", "*", negative
// values, six decimals of micro-u, leading zeros before them.
const char* const kTableLines[] = {
    "0  1    1    0    1  n         8071.31806    0.00044      0.0      0.0   B-   782.3470   "
    "0.0004   1 008664.91590    0.00047",
    "  -1    0    1    1 H         7288.971064   0.000013      0.0      0.0   B-      *          "
    "      1  7825.031898   0.000014",
    "  -1    1    2    3 He        14931.21888    0.00006 2572.68044  0.00015 B- -13736#    2000#"
    "      3 016029.32197    0.00006",
    "  -3    0    3    3 Li  -pp   28667#      2000#       -2267#     667#    B-      *          "
    "      3 030775#      2147#",
};

// Each column changed to each character that means something in a field,
// and the line cut short at each length; each edit read also by the
// shapes of all edits before it (a digit edited to another digit keeps
// the line's shape).
TEST(FastTableLine, TakesOnlyWhatTheCarefulReaderTakes) {
    TableReaders readers;
    const auto agrees = [&](std::string_view line) { return ExpectTableFastAgrees(line, readers); };
    for (const std::string line : kTableLines) {
        ASSERT_TRUE(agrees(line)) << line;
        const std::size_t taken = test::EditsTaken(line, agrees);
        EXPECT_GT(taken, line.size());
    }
}

// A line of a known shape whose digits spell a mantissa of 2^53 or more is
// left to the careful reader, as the first line of that shape would be.
TEST(FastTableLine, LeavesAKnownShapeBeyondExactMantissas) {
    std::string exact = kTableLines[0];
    exact.replace(28, 13, "12345678.1234");
    std::string beyond = kTableLines[0];
    beyond.replace(28, 13, "99999999.1234");  // 9,999,999,912,340,000 >= 2^53
    ASSERT_TRUE(ReadMassLine(beyond, Layout::Ame2003, Placement::RightJustified));
    TableReaders readers;
    EXPECT_TRUE(ExpectTableFastAgrees(exact, readers));
    EXPECT_FALSE(ExpectTableFastAgrees(beyond, readers));
    EXPECT_TRUE(ExpectTableFastAgrees(exact, readers));
}

struct TableEdge {
    const char* name;
    std::size_t column;  // 1-based, where text replaces the line's own
    const char* text;
    bool readable;  // by ReadMassLine
    bool onePass;   // readable, and must not be left to ReadMassLine
};

class FastTableLineEdge : public testing::TestWithParam<TableEdge> {};

TEST_P(FastTableLineEdge, AgreesWithTheCarefulReader) {
    const TableEdge& c = GetParam();
    std::string line = kTableLines[0];
    line.replace(c.column - 1, std::string_view(c.text).size(), c.text);
    const auto careful = ReadMassLine(line, Layout::Ame2003, Placement::RightJustified);
    EXPECT_EQ(static_cast<bool>(careful), c.readable) << (careful ? "" : careful.error());
    TableReaders readers;
    ASSERT_TRUE(ExpectTableFastAgrees(kTableLines[0], readers));
    const bool taken = ExpectTableFastAgrees(line, readers);
    if (c.onePass) {
        EXPECT_TRUE(taken);
    }
}

// Micro-u: columns 97-99 the integer, 101-112 the rest (f12.5).
INSTANTIATE_TEST_SUITE_P(
    Values, FastTableLineEdge,
    testing::Values(TableEdge{"SixDecimalsOfMicroU", 101, " 8664.915900", true, true},
                    TableEdge{"SevenDecimalsOfMicroU", 101, "8664.9159001", true, false},
                    TableEdge{"SevenDigitsBeforeThePoint", 101, "1008664.9159", false, false},
                    TableEdge{"NegativeMicroU", 101, "-08664.91590", false, false},
                    TableEdge{"LargestAtomicMassInteger", 97, "999", true, true},
                    TableEdge{"NineDigitsBeforeThePoint", 29, "  123456789.5", true, false},
                    TableEdge{"NineDecimals", 29, "  1.123456789", true, false},
                    TableEdge{"EightDigitsEachSide", 29, "12345678.1234", true, true},
                    TableEdge{"EstimatedWithDecimals", 29, "   8071#31806", false, false},
                    TableEdge{"PointAnywhere", 29, "      80713.1", true, true},
                    TableEdge{"NegativeZero", 29, "       -0.000", true, true},
                    TableEdge{"NegativeUncertainty", 42, "   -0.00044", false, false},
                    TableEdge{"StarWithUncertainty", 76, "          *", false, false},
                    TableEdge{"NMinusZWrong", 2, "  2", false, false},
                    TableEdge{"ElementBlank", 21, "   ", false, false},
                    TableEdge{"GapFilled", 73, "x", false, false}));

// A whole file read the fast way whatever its line ends and whether its
// last line ends: CR LF, LF, no end at all.
TEST(FastMassLineFile, LineEndsDoNotChangeTheTable) {
    const std::string header = "   The Ame2020 atomic mass evaluation";
    auto load = [&](const std::string& end, bool finalEnd) {
        std::string text = header + end;
        for (std::size_t i = 0; i < std::size(kAme2020Lines); ++i) {
            // Sorted by A: neutron (A = 1), H-1, He-3, Li-3.
            static constexpr std::size_t kOrder[] = {0, 3, 1, 2};
            text += kAme2020Lines[kOrder[i]];
            if (finalEnd || i + 1 < std::size(kAme2020Lines)) {
                text += end;
            }
        }
        auto file = TextFileFromBytes("mass.txt", text);
        EXPECT_TRUE(file);
        auto table = LoadMassText(*file);
        EXPECT_TRUE(table) << table.error().message << " at line " << table.error().lineNumber;
        return table;
    };
    const auto reference = load("\n", true);
    ASSERT_TRUE(reference);
    ASSERT_EQ(reference->entries().size(), 4u);
    EXPECT_EQ(reference->entries()[3].element.view(), "Li");
    EXPECT_EQ(reference->entries()[3].atomicMass.value, 3030775.0);
    for (const auto& [end, finalEnd] :
         {std::pair{"\r\n", true}, std::pair{"\r\n", false}, std::pair{"\n", false}}) {
        SCOPED_TRACE(std::string(finalEnd ? "ends " : "no final end, ") +
                     (end[0] == '\r' ? "CR LF" : "LF"));
        const auto table = load(end, finalEnd);
        ASSERT_TRUE(table);
        ASSERT_EQ(table->entries().size(), reference->entries().size());
        for (std::size_t i = 0; i < table->entries().size(); ++i) {
            ExpectSameEntry(table->entries()[i], reference->entries()[i]);
            EXPECT_EQ(table->entries()[i].lineNumber, reference->entries()[i].lineNumber);
        }
    }
}

}  // namespace
}  // namespace nuk::ame

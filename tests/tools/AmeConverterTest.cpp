/*
 * Checks the mass-file converter against short excerpts of both AME layouts. Each excerpt is
 * assembled into file text, converted from a string stream, and the CR LF table that comes out is
 * split back into lines. Parameterized cases check the comment header and end marker. They check
 * that each converted line matches its source columns and is taken by the program's line parser,
 * that single data lines are rewritten only for the 2020 layout, and that broken inputs raise a
 * ConversionError carrying the line number of the fault.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AmeConverter.h"
#include "SourceColumns.h"
#include "nuclide/MassTable.h"
#include "support/RowName.h"

namespace nuk::ame {
namespace {

using nuk::test::rows::PrintTo;

// The head of each layout's file as published: CR LF lines in 2020, LF
// before.
const std::vector<std::string> k2020Header = {
    "1    a0dsskgw                                 A T O M I C   M A S S   A D J U S T M E N T",
    "       \"The Ame2020 atomic mass evaluation (I)\"",
    "",
    "1N-Z    N    Z   A  EL    O     MASS EXCESS           BINDING ENERGY/A        BETA-DECAY "
    "ENERGY               ATOMIC MASS",
    "                                   (keV)                  (keV)                    (keV)   "
    "                     (micro-u)",
};
// Six data lines in the 2020 columns, including an estimated (#) lithium 3. They carry more
// decimals than the 2003 lines, and the converter must fit them into the older columns.
const std::vector<std::string> k2020Data = {
    "0  1    1    0    1  n         8071.31806     0.00044       0.0        0.0     B-    "
    "782.3470     0.0004    1 008664.91590     0.00047",
    "  -1    0    1    1 H          7288.971064    0.000013      0.0        0.0     B-      *    "
    "                1 007825.031898    0.000014",
    "0  0    1    1    2 H         13135.722895    0.000015   1112.2831     0.0002  B-      *    "
    "                2 014101.777844    0.000015",
    "0  1    2    1    3 H         14949.81090     0.00008    2827.2654     0.0003  B-     "
    "18.59202    0.00006   3 016049.28132     0.00008",
    "  -1    1    2    3 He        14931.21888     0.00006    2572.68044    0.00015 B- -13736#    "
    "  2000#        3 016029.32197     0.00006",
    "  -3    0    3    3 Li  -pp   28667#       2000#        -2267#       667#      B-      *     "
    "               3 030775#       2147#",
};
// Four header lines, one fewer than in 2020, so the data starts one line earlier.
const std::vector<std::string> k2003Header = {
    "1    a0peysza                                 A T O M I C   M A S S   A D J U S T M E N T",
    "  The AME2003 atomic mass evaluation",
    "1N-Z    N    Z   A  EL    O     MASS EXCESS           BINDING ENERGY/A    BETA-DECAY ENERGY "
    "        ATOMIC MASS",
    "                                   (keV)                    (keV)                (keV)      "
    "          (micro-u)",
};
// The same nuclides in the 2003 columns, without the triton; the single-line test expects these
// back unchanged.
const std::vector<std::string> k2003Data = {
    "0  1    1    0    1  n         8071.31710    0.00053      0.0      0.0   B-    782.347    "
    "0.001   1 008664.91574    0.00056",
    "  -1    0    1    1 H          7288.97050    0.00011      0.0      0.0   B-      *         "
    "       1 007825.03207    0.00010",
    "0  0    1    1    2 H         13135.72158    0.00035   1112.283    0.000 B-      *          "
    "      2 014101.77785    0.00036",
    "  -1    1    2    3 He        14931.21475    0.00242   2572.681    0.001 B- -13736#    2000#"
    "      3 016029.31914    0.00260",
    "  -3    0    3    3 Li  -pp   28667#      2000#       -2267#     667#    B-      *          "
    "      3 030775#      2147#",
};

// Header lines and then data lines, each followed by lineEnd, so the last line is ended too; empty
// vectors give an empty string.
std::string FileText(const std::vector<std::string>& header, const std::vector<std::string>& data,
                     const std::string& lineEnd) {
    std::string text;
    for (const auto* lines : {&header, &data}) {
        for (const std::string& line : *lines) {
            text += line + lineEnd;
        }
    }
    return text;
}

// The name given here is the one the converted table's first comment line quotes, as the header
// test checks.
Conversion Convert(const std::string& text) {
    std::istringstream source(text);
    return ConvertMassFile(source, "mass.test");
}

// Splits on CR LF only, so a bare LF stays inside a line, and text after the last CR LF is not
// returned but flagged. For example, "a\r\nb\r\n" gives {"a", "b"} with start ending at 6, the
// text's size.
std::vector<std::string> TableLines(const std::string& table) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto end = table.find("\r\n"); end != std::string::npos;
         start = end + 2, end = table.find("\r\n", start)) {
        lines.push_back(table.substr(start, end - start));
    }
    EXPECT_EQ(start, table.size()) << "the table ends in a line without CR LF";
    return lines;
}

// One layout's excerpt with what the converter should report for it; spans say where the test
// reads the source values, which are compared against k2003Spans in the output.
struct LayoutCase {
    const char* name;
    const std::vector<std::string>* header;
    const std::vector<std::string>* data;
    const char* lineEnd;
    Layout layout;
    const char* edition;
    const test::ValueSpans* spans;
};

class ConvertLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// The output is expected as two lead comment lines, each header line as a comment, every data
// line, then /end/. For the 2020 excerpt that is 2 + 5 + 6 + 1 = 14 lines.
TEST_P(ConvertLayoutTest, WritesACommentedHeaderEveryDataLineAndTheEndMarker) {
    const LayoutCase& c = GetParam();
    const Conversion conversion = Convert(FileText(*c.header, *c.data, c.lineEnd));
    EXPECT_EQ(conversion.layout, c.layout);
    EXPECT_EQ(conversion.edition, c.edition);
    EXPECT_EQ(conversion.headerLines, c.header->size());
    EXPECT_EQ(conversion.dataLines, c.data->size());

    const std::vector<std::string> lines = TableLines(conversion.table);
    ASSERT_EQ(lines.size(), 2 + c.header->size() + c.data->size() + 1);
    EXPECT_EQ(lines[0], std::string("* MassTable.dat: atomic masses converted from mass.test (") +
                            c.edition + ")");
    for (std::size_t i = 0; i < 2 + c.header->size(); ++i) {
        ASSERT_FALSE(lines[i].empty());
        EXPECT_EQ(lines[i][0], '*') << lines[i];
    }
    // Index 3 is the second header line, coming after the two lead comments and the first header
    // line, with a star put before its unchanged text.
    EXPECT_EQ(lines[3], "*" + (*c.header)[1]);
    EXPECT_EQ(lines.back(), "/end/");
}

TEST_P(ConvertLayoutTest, EveryConvertedLineReadsBackToItsSourceValues) {
    const LayoutCase& c = GetParam();
    const std::vector<std::string> lines =
        TableLines(Convert(FileText(*c.header, *c.data, c.lineEnd)).table);
    for (std::size_t i = 0; i < c.data->size(); ++i) {
        const std::string& source = (*c.data)[i];
        // Data lines follow the two lead comments and the header, in source order.
        const std::string& converted = lines[2 + c.header->size() + i];
        test::ExpectSameColumns(source, *c.spans, converted);

        // A is read from source columns 15 to 19 and handed to the parser, which reads the
        // converted line with it.
        const auto A = static_cast<std::int16_t>(std::stoi(source.substr(14, 5)));
        NuclideRecord record;
        ASSERT_TRUE(ParseNuclideLine(converted, A, record)) << converted;
        test::ExpectSameRecord(record, source, *c.spans);
    }
}

// Each row's name becomes its test name; the 2020 excerpt is fed with CR LF and the 2003 one with
// LF, as published.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ConvertLayoutTest,
    ::testing::Values(LayoutCase{"Ame2020", &k2020Header, &k2020Data, "\r\n", Layout::Ame2020,
                                 "AME2020", &test::k2020Spans},
                      LayoutCase{"Ame2003", &k2003Header, &k2003Data, "\n", Layout::Ame2003,
                                 "AME2003", &test::k2003Spans}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines already in the 2003 columns must come out byte for byte; 1 is passed as the third argument
// for every line.
TEST(ConvertDataLineTest, Ame2003LinesStayAsTheyAre) {
    for (const std::string& line : k2003Data) {
        EXPECT_EQ(ConvertDataLine(line, Layout::Ame2003, 1), line);
    }
}

// Hydrogen 1 keeps its six decimals by moving its point one column left, and its micro-u drops the
// leading zeros to make room. Helium 3 keeps every digit and only moves its fields into the older
// columns.
TEST(ConvertDataLineTest, Ame2020LinesKeepTheirDigitsInTheOlderColumns) {
    EXPECT_EQ(ConvertDataLine(k2020Data[1], Layout::Ame2020, 1),
              "  -1    0    1    1 H         7288.971064   0.000013      0.0      0.0   B-      *"
              "                1  7825.031898   0.000014");
    EXPECT_EQ(ConvertDataLine(k2020Data[4], Layout::Ame2020, 1),
              "  -1    1    2    3 He        14931.21888    0.00006 2572.68044  0.00015 B- -13736#"
              "    2000#      3 016029.32197    0.00006");
}

// The expected line number is 0 where the text holds no data line at all; message need only appear
// somewhere in what().
struct FaultCase {
    const char* name;
    std::string text;
    std::size_t lineNumber;
    const char* message;
};

// The 2020 header followed by the given data lines, CR LF ended, which is how the fault cases
// build their files.
std::string With2020Data(std::vector<std::string> data) {
    return FileText(k2020Header, data, "\r\n");
}

// A copy of lines with one entry swapped, so that a fault is planted in a single line.
std::vector<std::string> Replaced(std::vector<std::string> lines, std::size_t index,
                                  std::string line) {
    lines[index] = std::move(line);
    return lines;
}

class ConversionFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ConversionFaultTest, IsRefusedWithItsLineNumber) {
    const FaultCase& c = GetParam();
    try {
        Convert(c.text);
        FAIL() << "converted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.lineNumber(), c.lineNumber);
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
}

// Line numbers: five header lines, so data line i is line 6 + i.
INSTANTIATE_TEST_SUITE_P(
    Faults, ConversionFaultTest,
    ::testing::Values(
        FaultCase{"NoDataAtAll", "just\r\nsome text\r\n", 0, "no data line of either AME layout"},
        FaultCase{"EmptyFile", "", 0, "no data line of either AME layout"},
        FaultCase{"LineOfTheOtherLayout", With2020Data(Replaced(k2020Data, 3, k2003Data[2])), 9,
                  "line 9: not a data line of the AME2020 layout"},
        FaultCase{"BrokenFirstNuclide",
                  With2020Data(Replaced(k2020Data, 0,
                                        "0  1    1    0    1  n         8071.3x806     0.00044")),
                  6, "a nuclide line of neither AME layout"},
        FaultCase{
            "UnreadableValue",
            With2020Data(Replaced(k2020Data, 5,
                                  k2020Data[5].substr(0, 40) + "x" + k2020Data[5].substr(41))),
            11, "not a data line"},
        FaultCase{"NotSortedByA", With2020Data({k2020Data[0], k2020Data[3], k2020Data[1]}), 8,
                  "not sorted by A"},
        FaultCase{"NeutronsAndProtonsDisagreeWithA",
                  With2020Data(Replaced(k2020Data, 2, "0  0    2" + k2020Data[2].substr(9))), 8,
                  "N + Z differs from A"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nuk::ame

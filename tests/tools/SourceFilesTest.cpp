/*
 * Converts the full published AME2003 and AME2020 mass files from the data folder and compares the
 * output with the source lines. It then checks that the table placed beside the test program
 * answers a lookup for each AME2020 nuclide. Source data lines are those after the (micro-u)
 * heading, with blank lines skipped and trailing blanks cut; converted data lines are those that
 * are neither comments nor the end marker.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AmeConverter.h"
#include "SourceColumns.h"
#include "nuclide/MassTable.h"
#include "support/TestSupport.h"

namespace nuk::ame {
namespace {

const std::filesystem::path kDataFolder = NUK_DATA_DIR;

// Drops one trailing CR from each line, so CR LF and LF files give the same lines; a last line
// without a line end is still read.
std::vector<std::string> Lines(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// The data lines of a published file: those after its column heading.
std::vector<std::string> SourceDataLines(const std::string& fileName) {
    std::ifstream in(kDataFolder / fileName, std::ios::binary);
    EXPECT_TRUE(in) << fileName;
    std::vector<std::string> lines = Lines(in);
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("(micro-u)") != std::string::npos;
    });
    EXPECT_NE(heading, lines.end());
    std::vector<std::string> data;
    for (auto it = heading + 1; it != lines.end(); ++it) {
        if (!it->empty()) {
            // Trailing blanks are cut so that the source lines compare equal to converted lines
            // that end sooner. A line of only blanks becomes an empty entry, since npos + 1 wraps
            // to 0.
            data.push_back(it->substr(0, it->find_last_not_of(' ') + 1));
        }
    }
    return data;
}

std::vector<std::string> ConvertedDataLines(const std::string& fileName) {
    std::ifstream in(kDataFolder / fileName, std::ios::binary);
    std::istringstream table(ConvertMassFile(in, fileName).table);
    std::vector<std::string> data;
    for (const std::string& line : Lines(table)) {
        if (!line.starts_with("*") && line != "/end/") {
            data.push_back(line);
        }
    }
    return data;
}

// The 2003 file is already in the table's columns, so its 3179 data lines must come back unchanged
// and in order.
TEST(SourceFilesTest, Ame2003FileIsReproducedColumnForColumn) {
    const std::vector<std::string> source = SourceDataLines("mass.mas03");
    ASSERT_EQ(source.size(), 3179U);
    EXPECT_EQ(ConvertedDataLines("mass.mas03"), source);
}

// The 2020 lines change columns, so they are compared by value; the ASSERT stops at the first line
// with a failure and names its index instead of reporting every later line.
TEST(SourceFilesTest, EveryAme2020LineReadsBackToItsSourceValues) {
    const std::vector<std::string> source = SourceDataLines("mass.mas20");
    const std::vector<std::string> converted = ConvertedDataLines("mass.mas20");
    ASSERT_EQ(source.size(), 3558U);
    ASSERT_EQ(converted.size(), source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        test::ExpectSameColumns(source[i], test::k2020Spans, converted[i]);
        ASSERT_FALSE(HasFailure()) << "line " << i;
    }
}

// The element symbol, with the hydrogen isotopes named as the program names
// them.
std::string ExpectedName(const std::string& line, int A) {
    // The symbol is read from columns 21 to 23, and hydrogen with A of 1 to 3 gets (p), (d) or
    // (t); for example, A = 2 gives H(d).
    std::string symbol = line.substr(20, 3);
    symbol.erase(0, symbol.find_first_not_of(' '));
    symbol.erase(symbol.find_last_not_of(' ') + 1);
    if (symbol == "H" && A <= 3) {
        symbol += A == 1 ? "(p)" : A == 2 ? "(d)" : "(t)";
    }
    return symbol;
}

// The table the build put beside this program holds every nuclide of the
// newest evaluation, found by the program's own lookup.
TEST(SourceFilesTest, ShippedTableFindsEveryAme2020Nuclide) {
    const MassTable table(nuk::test::ExecutableFolder());
    for (const std::string& line : SourceDataLines("mass.mas20")) {
        // Z comes from columns 10 to 14 and A from 15 to 19 of each source line; each pair must be
        // found, carry the expected name and hold the source values.
        const auto Z = static_cast<std::int16_t>(std::stoi(line.substr(9, 5)));
        const auto A = static_cast<std::int16_t>(std::stoi(line.substr(14, 5)));
        const LookupResult found = table.LookUp(A, Z);
        ASSERT_TRUE(found.ok()) << line;
        const NuclideRecord& record = *found;
        EXPECT_EQ(record.name, ExpectedName(line, A));
        test::ExpectSameRecord(record, line, test::k2020Spans);
        ASSERT_FALSE(HasFailure()) << line;
    }
}

}  // namespace
}  // namespace nuk::ame

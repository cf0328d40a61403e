#include "nuclide/MassTable.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "support/RowName.h"
#include "support/ScriptedSource.h"
#include "support/TableLines.h"
#include "support/TestSupport.h"

namespace nuk {
namespace {

using nuk::test::rows::PrintTo;
using namespace test::lines;
using Kind = LookupFailure::Kind;

class MassTableTest : public ::testing::Test {
protected:
    void WriteTable(const std::string& contents) { folder_.Write("MassTable.dat", contents); }

    LookupResult LookUp(int A, int Z) const {
        return table_.LookUp(static_cast<std::int16_t>(A), static_cast<std::int16_t>(Z));
    }

    test::TempFolder folder_;
    MassTable table_{folder_.path()};
};

TEST_F(MassTableTest, FoundRecordCarriesTheSoughtZAndA) {
    WriteTable(Table({kNeutron, kProton, kDeuteron}));
    const LookupResult found = LookUp(2, 1);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found->Z, 1);
    EXPECT_EQ(found->A, 2);
    EXPECT_EQ(found->name, "H(d)");
    EXPECT_EQ(found->values[0], 13135.72158 * 0.001);
}

struct FailureCase {
    const char* name;
    std::string table;  // nothing written when empty
    int A;
    int Z;
    LookupFailure expected;
};

class LookupFailures : public MassTableTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LookupFailures, SayWhy) {
    if (!GetParam().table.empty()) {
        WriteTable(GetParam().table);
    }
    const LookupResult found = LookUp(GetParam().A, GetParam().Z);
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.error(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LookupFailures,
    ::testing::Values(
        FailureCase{"notInTable", Table({kNeutron, kProton}), 4, 2, {Kind::NotFound}},
        FailureCase{"greaterAMet", Table({kNeutron, kHelium4, kProton}), 1, 1, {Kind::NotFound}},
        FailureCase{"aOutOfRange", Table({kNeutron}), 301, 1, {Kind::NotFound}},
        FailureCase{"zOutOfRangeBeforeTheFile", "", 1, 119, {Kind::NotFound}},
        FailureCase{"missingFile", "", 1, 1, {Kind::Missing, ENOENT}},
        // The header and a blank line are lines 1 and 2.
        FailureCase{"zColumnBeyond16Bits",
                    Table({kNeutron, "   0    199999    1 H", kTriton}),
                    3,
                    1,
                    {Kind::OutOfRange, ERANGE, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever number is asked for, the table is scanned for it: none of these
// is in it.
TEST(ScanTable, AnyNumberAskedIsLookedFor) {
    const std::string table = Table({kNeutron, kProton, kCarbon12});
    for (const std::int16_t A : {std::int16_t{-32768}, std::int16_t{-1}, std::int16_t{0},
                                 std::int16_t{299}, std::int16_t{32767}}) {
        test::ScriptedSource source(table, 0, 0, 999);
        const LookupResult found = ScanTable(source, A, 6);
        ASSERT_FALSE(found.ok()) << A;
        EXPECT_EQ(found.error().kind, Kind::NotFound) << A;
    }
}

// Tables that open but give no byte are unusable; a read that fails after
// the table has been read from ends its data.
TEST(ScanTable, ReadFailuresSayWhetherTheTableWasReadFrom) {
    const std::string table = Table({kProton, std::string(200'000, 'x'), kCarbon12});
    {
        test::ScriptedSource source(table, 1, EACCES);
        const LookupResult found = ScanTable(source, 12, 6);
        ASSERT_FALSE(found.ok());
        EXPECT_EQ(found.error(), (LookupFailure{Kind::Unusable, EACCES}));
    }
    {
        // The third read fails inside the long line.
        test::ScriptedSource source(table, 3, EIO);
        const LookupResult found = ScanTable(source, 12, 6);
        ASSERT_FALSE(found.ok());
        EXPECT_EQ(found.error(), (LookupFailure{Kind::ReadFailed, EIO}));
    }
    {
        test::ScriptedSource source(table, 0, 0, 999);
        EXPECT_TRUE(ScanTable(source, 12, 6).ok());
    }
}

TEST_F(MassTableTest, FolderOrFifoIsNoTable) {
    const auto path = folder_.path() / "MassTable.dat";
    std::filesystem::create_directory(path);
    LookupResult found = LookUp(1, 1);
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.error(), (LookupFailure{Kind::Unusable, EISDIR}));

    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    found = LookUp(1, 1);  // must not wait for a writer
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.error(), (LookupFailure{Kind::Unusable, EINVAL}));
}

// A line as the converter writes a value with more decimals than its field
// holds: right-justified, the point left of its column.
const std::string kProtonConverted =
    "  -1    0    1    1 H         7288.971064   0.000013      0.0      0.0   B-      *         "
    "       1  7825.031898   0.000014";

// kCarbon12 with the text of columns first.. replaced.
std::string CarbonWith(std::size_t first, const std::string& text) {
    return WithColumns(kCarbon12, first, text);
}

struct LayoutCase {
    const char* name;
    std::string line;  // the carbon-12 line, the sixth line of the table
    bool fits;
};

class FoundLineLayout : public MassTableTest, public ::testing::WithParamInterface<LayoutCase> {};

// Only the line found is checked; the lines before it may be anything.
TEST_P(FoundLineLayout, IsCheckedAgainstTheTableLayout) {
    WriteTable(
        Table({kNeutron, "   0    1    1    1 H  a line cut short", kHelium4, GetParam().line}));
    const LookupResult found = LookUp(12, 6);
    if (GetParam().fits) {
        EXPECT_TRUE(found.ok());
    } else {
        ASSERT_FALSE(found.ok());
        EXPECT_EQ(found.error(), (LookupFailure{Kind::Damaged, 0, 6}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FoundLineLayout,
    ::testing::Values(
        LayoutCase{"asWritten", kCarbon12, true},
        LayoutCase{"moreDecimalsRightJustified", CarbonWith(29, "     0.000001"), true},
        LayoutCase{"estimatedValue", CarbonWith(53, "   7680#   "), true},
        LayoutCase{"notCalculable", CarbonWith(76, "      *             "), true},
        // A value that cannot be calculated has no uncertainty; a blank
        // value beside its uncertainty is a line cut short.
        LayoutCase{"notCalculableWithUncertainty", CarbonWith(76, "      *    "), false},
        LayoutCase{"blankBetaDecay", CarbonWith(76, "           "), false},
        LayoutCase{"cutInTheMicroUField", kCarbon12.substr(0, 108), false},
        LayoutCase{"cutBeforeTheMicroUField", kCarbon12.substr(0, 90), false},
        LayoutCase{"pointOutOfItsColumn", CarbonWith(53, "  7680.144 "), false},
        LayoutCase{"starOutOfItsColumn", CarbonWith(76, "     *     "), false},
        LayoutCase{"notANumber", CarbonWith(29, "      0.0x   "), false},
        LayoutCase{"nanMicroU", CarbonWith(101, "   nan      "), false},
        LayoutCase{"blankMicroU", CarbonWith(101, "            "), false},
        LayoutCase{"blankMassInteger", CarbonWith(97, "   "), false},
        LayoutCase{"twoNumbersInAField", CarbonWith(101, "00  12 00.00"), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MassTableTest, ConvertedLinesWithMoreDecimalsAreRead) {
    WriteTable(Table({kNeutron, kProtonConverted}));
    const LookupResult found = LookUp(1, 1);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found->values[4], 1.007825031898);
}

// The raw file of the 2020 evaluation is not the table: its values stand in
// other columns (read as a table, carbon-12 would weigh 99.9912 u).
TEST_F(MassTableTest, RawAme2020FileIsADamagedTable) {
    std::filesystem::copy_file(std::filesystem::path(NUK_DATA_DIR) / "mass.mas20",
                               folder_.path() / "MassTable.dat");
    const LookupResult found = LookUp(12, 6);
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.error().kind, Kind::Damaged);
    EXPECT_EQ(found.error().lineNumber, 85u);
}

// 15N as the table writes it, and with an atomic mass of 999 u beside its
// mass excess of 0.101 MeV: the window would show 999.000109 u.
const std::string kNitrogen15 =
    "   1    8    7   15 N           101.43809    0.00058  7699.4603   0.0002 B- -2754.1841   "
    "0.4902  15 000108.89827    0.00062";

TEST_F(MassTableTest, AtomicMassThatDisagreesWithTheMassExcessIsADamagedLine) {
    WriteTable(Table({kNeutron, kNitrogen15}));
    const LookupResult found = LookUp(15, 7);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found->values[static_cast<std::size_t>(Slot::AtomicMass)], 15.00010889827);

    WriteTable(Table({kNeutron, WithColumns(kNitrogen15, 97, "999")}));
    const LookupResult damaged = LookUp(15, 7);
    ASSERT_FALSE(damaged.ok());
    EXPECT_EQ(damaged.error(), (LookupFailure{Kind::Damaged, 0, 4}));
}

// Files that are no table at all under the table's name: none of their
// lines is in the table's layout, whatever nucleus is sought.
struct OtherFileCase {
    const char* name;
    std::string contents;
};

std::string ShippedFile(const char* name) {
    std::ifstream in(std::filesystem::path(NUK_DATA_DIR) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class OtherFileAsTable : public MassTableTest,
                         public ::testing::WithParamInterface<OtherFileCase> {};

TEST_P(OtherFileAsTable, HoldsNoDataLine) {
    ASSERT_FALSE(GetParam().contents.empty());
    WriteTable(GetParam().contents);
    for (const auto& [A, Z] : {std::pair{1, 0}, std::pair{12, 6}, std::pair{238, 92}}) {
        const LookupResult found = LookUp(A, Z);
        ASSERT_FALSE(found.ok()) << A << " " << Z;
        EXPECT_EQ(found.error(), (LookupFailure{Kind::NoData})) << A << " " << Z;
    }
}

std::string BinaryJunk() {
    std::string junk;
    for (int i = 0; i < 70000; ++i) {
        junk += static_cast<char>((i * 7919) % 256);
    }
    return junk;
}

INSTANTIATE_TEST_SUITE_P(
    Files, OtherFileAsTable,
    ::testing::Values(OtherFileCase{"nubase", ShippedFile("nubase2020.txt")},
                      OtherFileCase{"reactionEnergies", ShippedFile("rct1.mas20")},
                      OtherFileCase{"binaryJunk", BinaryJunk()},
                      OtherFileCase{"tenMegabyteLine", std::string(10u << 20, 'x') + "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MassTableTest, TableWithoutDataLinesIsNoTable) {
    for (const std::string& table : {std::string(), Table({}), Table({"/end/", kNeutron})}) {
        WriteTable(table);
        const LookupResult found = LookUp(1, 0);
        ASSERT_FALSE(found.ok());
        EXPECT_EQ(found.error(), (LookupFailure{Kind::NoData}));
    }
}

TEST(MassTablePath, RootFolderIsNotDoubled) {
    EXPECT_EQ(MassTable("/").path().string(), "/MassTable.dat");
    EXPECT_EQ(MassTable("/opt/nuk/").path().string(), "/opt/nuk/MassTable.dat");
}

}  // namespace
}  // namespace nuk

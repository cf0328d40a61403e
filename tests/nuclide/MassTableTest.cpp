#include <gtest/gtest.h>

#include <string>

#include "nuclide/MassTable.h"
#include "support/TestSupport.h"

namespace nuk {
namespace {

using test::RecordingMessages;
using test::ShownMessage;
using test::TempFolder;

// Lines in the table's own fixed columns (taken from the 2003 evaluation).
const std::string kNeutron =
    "0  1    1    0    1  n         8071.31710    0.00053      0.0      0.0   B-    782.347    "
    "0.001   1 008664.91574    0.00056";
const std::string kProton =
    "  -1    0    1    1 H          7288.97050    0.00011      0.0      0.0   B-      *         "
    "       1 007825.03207    0.00010";
const std::string kDeuteron =
    "0  0    1    1    2 H         13135.72158    0.00035   1112.283    0.000 B-      *         "
    "       2 014101.77785    0.00036";
const std::string kTriton =
    "0  1    2    1    3 H         14949.80600    0.00231   2827.266    0.001 B-     18.591    "
    "0.001   3 016049.27767    0.00247";
const std::string kHelium3 =
    "  -1    1    2    3 He        14931.21475    0.00242   2572.681    0.001 B- -13736#    "
    "2000#      3 016029.31914    0.00260";
const std::string kLithium3 =
    "  -3    0    3    3 Li  -pp   28667#      2000#       -2267#     667#    B-      *         "
    "       3 030775#      2147#";
const std::string kHydrogen4 =
    "0  2    3    1    4 H    -n   25901.518    103.286     1400.351   25.821 B-  23476.602  "
    "103.286   4 027806.424    110.881";
const std::string kHelium4 =
    "   0    2    2    4 He         2424.91565    0.00006   7073.915    0.000 B- -22898.270  "
    "212.132   4 002603.25415    0.00006";
const std::string kCarbon12 =
    "   0    6    6   12 C             0.0        0.0       7680.144    0.000 B- -17338.082    "
    "1.000  12 000000.0        0.0";

std::string Table(std::initializer_list<std::string> lines, const char* eol = "\r\n") {
    std::string text = "* a small mass table" + std::string(eol) + std::string(eol);
    for (const auto& line : lines) {
        text += line + eol;
    }
    return text;
}

std::string NotFoundText(const std::string& z, const std::string& a) {
    return "Such Nucleus is NOT Found !!\r\n   Z=" + z + "  A=" + a;
}

class MassTableTest : public ::testing::Test {
protected:
    void WriteTable(const std::string& contents) { folder_.Write("MassTable.dat", contents); }

    bool Find(int A, int Z) {
        return table_.FindNucleus(static_cast<std::int16_t>(A), static_cast<std::int16_t>(Z),
                                  record_);
    }

    TempFolder folder_;
    RecordingMessages messages_;
    MassTable table_{folder_.path(), messages_};
    NuclideRecord record_;
};

TEST_F(MassTableTest, FillsAllSixSlotsWithTheirFlags) {
    WriteTable(Table({kNeutron, kProton, kDeuteron, kTriton, kHelium3, kLithium3}));

    ASSERT_TRUE(Find(3, 3));
    EXPECT_EQ(record_.name, "Li");
    EXPECT_EQ(record_.values[0], 28667.0 * 0.001);
    EXPECT_EQ(record_.values[1], -2267.0 * 0.001);
    EXPECT_EQ(record_.values[2], 3.0 * (-2267.0 * 0.001));
    EXPECT_EQ(record_.values[3], 0.0);
    EXPECT_EQ(record_.values[4], 30775.0 * 1e-6 + 3.0);
    EXPECT_EQ(record_.values[5], (30775.0 * 1e-6 + 3.0) * 931.494013);
    const std::array<ValueFlag, 6> expected = {ValueFlag::Estimated, ValueFlag::Estimated,
                                               ValueFlag::Estimated, ValueFlag::NotCalculable,
                                               ValueFlag::Estimated, ValueFlag::Estimated};
    EXPECT_EQ(record_.flags, expected);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(MassTableTest, AtomicMassJoinsIntegerAndMicroParts) {
    WriteTable(Table({kNeutron, kProton}));
    ASSERT_TRUE(Find(1, 1));
    EXPECT_EQ(record_.values[4], 1.00782503207);
    EXPECT_EQ(record_.values[5], 1.00782503207 * 931.494013);
    EXPECT_EQ(record_.values[0], 7288.97050 * 0.001);
    EXPECT_EQ(record_.flags[3], ValueFlag::NotCalculable);
    EXPECT_EQ(record_.flags[4], ValueFlag::Experimental);
}

TEST_F(MassTableTest, EstimatedBetaDecayAndReferenceNucleus) {
    WriteTable(Table({kHelium3, kHelium4, kCarbon12}));
    ASSERT_TRUE(Find(3, 2));
    EXPECT_EQ(record_.values[3], -13.736);
    EXPECT_EQ(record_.flags[3], ValueFlag::Estimated);
    EXPECT_EQ(record_.flags[0], ValueFlag::Experimental);

    ASSERT_TRUE(Find(12, 6));
    EXPECT_EQ(record_.values[0], 0.0);
    EXPECT_EQ(record_.values[4], 12.0);
    EXPECT_EQ(record_.values[2], 12.0 * 7.680144);
}

struct NameCase {
    const char* name;
    int A;
    int Z;
    const char* expected;
};

class HydrogenNames : public MassTableTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(HydrogenNames, NameFollowsTheMassNumber) {
    WriteTable(Table({kNeutron, kProton, kDeuteron, kTriton, kHelium3, kHydrogen4, kHelium4}));
    ASSERT_TRUE(Find(GetParam().A, GetParam().Z));
    EXPECT_EQ(record_.name, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HydrogenNames,
    ::testing::Values(NameCase{"neutron", 1, 0, "n"}, NameCase{"proton", 1, 1, "H(p)"},
                      NameCase{"deuteron", 2, 1, "H(d)"}, NameCase{"triton", 3, 1, "H(t)"},
                      NameCase{"hydrogen4", 4, 1, "H"}, NameCase{"helium3", 3, 2, "He"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MassTableTest, LookupNeverWritesZAndAOfTheRecord) {
    WriteTable(Table({kNeutron, kProton}));
    record_.Z = 77;
    record_.A = 88;
    ASSERT_TRUE(Find(1, 1));
    EXPECT_EQ(record_.Z, 77);
    EXPECT_EQ(record_.A, 88);
}

TEST_F(MassTableTest, NotFoundLeavesTheRecordAndSaysWhich) {
    WriteTable(Table({kNeutron, kProton, kHelium4}));
    ASSERT_TRUE(Find(1, 1));
    const NuclideRecord before = record_;

    EXPECT_FALSE(Find(4, 3));  // A = 4 exists, Z = 3 does not
    EXPECT_FALSE(Find(5, 2));  // beyond the last line
    EXPECT_EQ(record_, before);
    ASSERT_EQ(messages_.shown.size(), 2u);
    EXPECT_EQ(messages_.shown[0], (ShownMessage{NotFoundText(" 3", " 4"), "** Not Found **",
                                                MessageIcon::Exclamation}));
    EXPECT_EQ(messages_.shown[1].text, NotFoundText(" 2", " 5"));
    EXPECT_EQ(messages_.endRequests, 0);
}

struct RangeCase {
    const char* name;
    int A;
    int Z;
    const char* zText;
    const char* aText;
};

class OutOfRange : public MassTableTest, public ::testing::WithParamInterface<RangeCase> {};

// Out of range, the table is never opened: a missing file is not reported.
TEST_P(OutOfRange, IsNotFoundWithoutTouchingTheFile) {
    EXPECT_FALSE(Find(GetParam().A, GetParam().Z));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, NotFoundText(GetParam().zText, GetParam().aText));
    EXPECT_EQ(messages_.endRequests, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, OutOfRange,
                         ::testing::Values(RangeCase{"A0", 0, 0, " 0", " 0"},
                                           RangeCase{"A301", 301, 118, " 118", " 301"},
                                           RangeCase{"ZMinus1", 1, -1, "-1", " 1"},
                                           RangeCase{"Z119", 300, 119, " 119", " 300"},
                                           RangeCase{"ANegative", -5, 2, " 2", "-5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MassTableTest, MissingFileEndsTheProgram) {
    EXPECT_FALSE(Find(1, 0));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0], (ShownMessage{"File MassTable.dat: Not Found", "** Error **",
                                                MessageIcon::Exclamation}));
    EXPECT_EQ(messages_.endRequests, 1);
}

TEST_F(MassTableTest, EndMarkerInAnyCaseEndsTheData) {
    WriteTable(Table({kNeutron, "/END/ of the data", kProton}));
    EXPECT_TRUE(Find(1, 0));
    EXPECT_FALSE(Find(1, 1));
}

TEST_F(MassTableTest, ScanStopsAtTheFirstLineOfGreaterA) {
    WriteTable(Table({kNeutron, kHelium3, kProton}));
    EXPECT_FALSE(Find(1, 1));
    EXPECT_TRUE(Find(3, 2));
}

TEST_F(MassTableTest, FirstOfTwoEqualLinesCounts) {
    std::string copy = kProton;
    copy.replace(copy.find("7288.97050"), 10, "1111.00000");
    WriteTable(Table({kProton, copy}));
    ASSERT_TRUE(Find(1, 1));
    EXPECT_EQ(record_.values[0], 7288.97050 * 0.001);
}

TEST_F(MassTableTest, UnmarkedHeaderLineReadsAsZeroAndZero) {
    // A header without "*" neither matches nor stops the scan, unless its A
    // columns happen to hold a greater number.
    WriteTable(Table({"a header line, not marked", kNeutron, kProton,
                      "         x    9 the A columns say nine", kHelium4}));
    EXPECT_TRUE(Find(1, 1));
    EXPECT_FALSE(Find(4, 2));
}

TEST_F(MassTableTest, LinesEndingInBareLineFeedAreRead) {
    WriteTable(Table({kNeutron, kProton, kHelium4}, "\n"));
    ASSERT_TRUE(Find(4, 2));
    EXPECT_EQ(record_.values[4], 4.00260325415);
}

TEST_F(MassTableTest, LastLineWithoutTerminatorIsRead) {
    WriteTable(Table({kNeutron}) + kProton);
    EXPECT_TRUE(Find(1, 1));
}

TEST_F(MassTableTest, ShortLineGivesPartialFields) {
    // The line ends inside the micro-u field: the fields beyond it are empty.
    WriteTable(Table({"   0    1    1    1 H          7288.97050"}));
    ASSERT_TRUE(Find(1, 1));
    EXPECT_EQ(record_.values[0], 7288.97050 * 0.001);
    EXPECT_EQ(record_.values[3], 0.0);
    EXPECT_EQ(record_.flags[3], ValueFlag::Experimental);
    EXPECT_EQ(record_.values[4], 0.0);
}

TEST_F(MassTableTest, IntegerColumnOutOfRangeEndsTheProgram) {
    WriteTable(Table({kNeutron, "   0    199999    1 H"}));
    EXPECT_FALSE(Find(1, 1));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].title, "** Error **");
    EXPECT_EQ(messages_.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(messages_.shown[0].text.rfind("Error No.=", 0), 0u);
    EXPECT_NE(messages_.shown[0].text.find("\r\n"), std::string::npos);
    EXPECT_EQ(messages_.endRequests, 1);
}

// Z of every line read counts, not only of the lines of the sought A; here
// the bad line has A = 1 and the lookup seeks A = 3.
TEST_F(MassTableTest, ZOutOfRangeOnAnyLineReadEndsTheProgram) {
    for (const char* z : {"99999", " 4e+4", "-4e04", "32768"}) {
        SCOPED_TRACE(z);
        messages_ = {};
        WriteTable(Table({kNeutron, std::string("   0    1") + z + "    1 H", kTriton}));
        EXPECT_FALSE(Find(3, 1));
        ASSERT_EQ(messages_.shown.size(), 1u);
        EXPECT_EQ(messages_.shown[0].text.rfind("Error No.=", 0), 0u);
        EXPECT_EQ(messages_.endRequests, 1);
    }
    // Blanks and up to four digits, or characters that stop the number
    // reading, stay within range.
    for (const char* z : {"    1", " 9999", " 9(99", "+9999", " 1e+2"}) {
        SCOPED_TRACE(z);
        messages_ = {};
        WriteTable(Table({kNeutron, std::string("   0    1") + z + "    1 H", kTriton}));
        EXPECT_TRUE(Find(3, 1));
        EXPECT_TRUE(messages_.shown.empty());
    }
}

TEST_F(MassTableTest, FailingReadIsReportedOnceAndEndsTheScan) {
    // A folder of that name opens, but every read of it fails.
    std::filesystem::create_directory(folder_.path() / "MassTable.dat");
    EXPECT_FALSE(Find(1, 1));
    ASSERT_EQ(messages_.shown.size(), 2u);
    EXPECT_EQ(messages_.shown[0].title, "Error in ReadLine");
    EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages_.shown[0].text.rfind("Error No.=", 0), 0u);
    EXPECT_EQ(messages_.shown[1].text, NotFoundText(" 1", " 1"));
    EXPECT_EQ(messages_.endRequests, 0);
}

TEST_F(MassTableTest, TableChangedOnDiskCountsFromTheNextLookup) {
    WriteTable(Table({kNeutron}));
    EXPECT_FALSE(Find(1, 1));
    WriteTable(Table({kNeutron, kProton}));
    EXPECT_TRUE(Find(1, 1));
}

TEST(MassTablePath, RootFolderIsNotDoubled) {
    test::RecordingMessages messages;
    EXPECT_EQ(MassTable("/", messages).path().string(), "/MassTable.dat");
    EXPECT_EQ(MassTable("/opt/nuk/", messages).path().string(), "/opt/nuk/MassTable.dat");
}

}  // namespace
}  // namespace nuk

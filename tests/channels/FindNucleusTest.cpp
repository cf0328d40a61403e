/*
 * Tests FindNucleus, which scans MassTable.dat for the line of a given A and Z and fills a
 * NuclideRecord. It also tests TakeLookupResult, which turns a failed lookup into messages and end
 * requests. Most tests write a small table into a temporary folder and call the lookup through the
 * fixture; RecordingMessages then shows what the user was told and how often the end was
 * requested. A missing or out-of-range nucleus only shows a message. An unreadable or damaged
 * table also requests the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "channels/Lookups.h"
#include "support/RowName.h"
#include "support/TableLines.h"
#include "support/TestSupport.h"

namespace nuk {
namespace {

using nuk::test::rows::PrintTo;
using test::RecordingMessages;
using test::ShownMessage;
using test::TempFolder;
using namespace test::lines;

// Z comes first in the text. Each number carries a leading blank when not negative and a minus
// sign in its place otherwise, as " 118" and "-1" below.
std::string NotFoundText(const std::string& z, const std::string& a) {
    return "Such Nucleus is NOT Found !!\r\n   Z=" + z + "  A=" + a;
}

// folder_ is declared before table_, so its path exists when table_ is built from it.
class FindNucleusTest : public ::testing::Test {
protected:
    void WriteTable(const std::string& contents) { folder_.Write("MassTable.dat", contents); }

    // Takes A before Z, in FindNucleus's own order, while the messages quote Z first.
    bool Find(int A, int Z) {
        return FindNucleus(table_, static_cast<std::int16_t>(A), static_cast<std::int16_t>(Z),
                           record_, messages_);
    }

    TempFolder folder_;
    RecordingMessages messages_;
    MassTable table_{folder_.path()};
    NuclideRecord record_;
};

// Slot 0 is 28667 × 0.001 = 28.667 and slot 2 is 3 × slot 1. Slot 4 joins the whole number 3 to
// 30775 millionths, giving 3.030775. Slot 5 is slot 4 times 931.494013.
TEST_F(FindNucleusTest, FillsAllSixSlotsWithTheirFlags) {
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

TEST_F(FindNucleusTest, AtomicMassJoinsIntegerAndMicroParts) {
    WriteTable(Table({kNeutron, kProton}));
    ASSERT_TRUE(Find(1, 1));
    EXPECT_EQ(record_.values[4], 1.00782503207);
    EXPECT_EQ(record_.values[5], 1.00782503207 * 931.494013);
    EXPECT_EQ(record_.values[0], 7288.97050 * 0.001);
    EXPECT_EQ(record_.flags[3], ValueFlag::NotCalculable);
    EXPECT_EQ(record_.flags[4], ValueFlag::Experimental);
}

// For carbon 12, slot 0 is zero and slot 4 exactly 12. Slot 2 is A times a figure, 12 × 7.680144,
// just as it is 3 × slot 1 for lithium.
TEST_F(FindNucleusTest, EstimatedBetaDecayAndReferenceNucleus) {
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

class HydrogenNames : public FindNucleusTest, public ::testing::WithParamInterface<NameCase> {};

// For Z = 1 the name follows A: H(p), H(d) and H(t) for A of 1 to 3, and plain H beyond; Z = 0
// gives n.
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

// Z and A of the record belong to the caller, and the lookup leaves them as they were.
TEST_F(FindNucleusTest, LookupNeverWritesZAndAOfTheRecord) {
    WriteTable(Table({kNeutron, kProton}));
    record_.Z = 77;
    record_.A = 88;
    ASSERT_TRUE(Find(1, 1));
    EXPECT_EQ(record_.Z, 77);
    EXPECT_EQ(record_.A, 88);
}

// A failed lookup after a successful one must keep the earlier result whole.
TEST_F(FindNucleusTest, NotFoundLeavesTheRecordAndSaysWhich) {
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

// Each case puts A or Z beyond what the lookup accepts: A of 0, 301 or -5, or Z of -1 or 119. No
// table is written, so a report of a missing file would show the file was opened.
class OutOfRange : public FindNucleusTest, public ::testing::WithParamInterface<RangeCase> {};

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

// Nothing is written into the folder, so the table file does not exist.
TEST_F(FindNucleusTest, MissingFileEndsTheProgram) {
    EXPECT_FALSE(Find(1, 0));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0], (ShownMessage{"File MassTable.dat: Not Found", "** Error **",
                                                MessageIcon::Exclamation}));
    EXPECT_EQ(messages_.endRequests, 1);
}

// The line after the marker is never reached, so the proton is not found while the neutron before
// it is.
TEST_F(FindNucleusTest, EndMarkerInAnyCaseEndsTheData) {
    WriteTable(Table({kNeutron, "/END/ of the data", kProton}));
    EXPECT_TRUE(Find(1, 0));
    EXPECT_FALSE(Find(1, 1));
}

// The helium-3 line has a greater A than the proton line after it, so the scan ends there and the
// proton stays hidden.
TEST_F(FindNucleusTest, ScanStopsAtTheFirstLineOfGreaterA) {
    WriteTable(Table({kNeutron, kHelium3, kProton}));
    EXPECT_FALSE(Find(1, 1));
    EXPECT_TRUE(Find(3, 2));
}

// The copy differs only in slot 0's number, and the result still carries the first line's
// 7288.97050.
TEST_F(FindNucleusTest, FirstOfTwoEqualLinesCounts) {
    std::string copy = kProton;
    copy.replace(copy.find("7288.97050"), 10, "1111.00000");
    WriteTable(Table({kProton, copy}));
    ASSERT_TRUE(Find(1, 1));
    EXPECT_EQ(record_.values[0], 7288.97050 * 0.001);
}

TEST_F(FindNucleusTest, UnmarkedHeaderLineReadsAsZeroAndZero) {
    // A header without "*" neither matches nor stops the scan, unless its Z
    // and A columns happen to hold whole numbers, A a greater one.
    WriteTable(Table({"a header line, not marked", kNeutron, kProton,
                      "         x    9 the A columns say nine", kHelium4}));
    // The first added line has "x" in its Z column, which is no whole number, so it is passed over
    // and helium 4 beyond it is found.
    EXPECT_TRUE(Find(1, 1));
    EXPECT_TRUE(Find(4, 2));
    WriteTable(Table({"a header line, not marked", kNeutron, kProton,
                      "header:      0    9, Z = 0 and A = 9", kHelium4}));
    EXPECT_TRUE(Find(1, 1));
    // This line reads Z = 0 and A = 9, greater than 4, so the scan stops before helium 4.
    EXPECT_FALSE(Find(4, 2));
}

TEST_F(FindNucleusTest, LinesEndingInBareLineFeedAreRead) {
    WriteTable(Table({kNeutron, kProton, kHelium4}, "\n"));
    ASSERT_TRUE(Find(4, 2));
    EXPECT_EQ(record_.values[4], 4.00260325415);
}

TEST_F(FindNucleusTest, LastLineWithoutTerminatorIsRead) {
    WriteTable(Table({kNeutron}) + kProton);
    EXPECT_TRUE(Find(1, 1));
}

// A line that ends inside the fields of the nucleus does not give zeros for
// them: the table is damaged there, and the program ends.
TEST_F(FindNucleusTest, LineCutShortInTheNucleusIsADamagedTable) {
    WriteTable(Table({kNeutron, "   0    1    1    1 H          7288.97050"}));
    record_.name = "untouched";
    const NuclideRecord before = record_;
    EXPECT_FALSE(Find(1, 1));
    EXPECT_EQ(record_, before);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].title, "** Error **");
    EXPECT_EQ(messages_.shown[0].text.rfind(
                  "MassTable.dat is not in the expected layout at line 4.\r\n", 0),
              0u);
    EXPECT_NE(messages_.shown[0].text.find("ame2masstable SOURCE TABLE"), std::string::npos);
    EXPECT_EQ(messages_.endRequests, 1);
}

TEST_F(FindNucleusTest, IntegerColumnOutOfRangeEndsTheProgram) {
    // A column too large to hold ends with an "Error No." message and no icon, unlike the
    // exclamation of a damaged layout.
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
TEST_F(FindNucleusTest, ZOutOfRangeOnAnyLineReadEndsTheProgram) {
    // 32768 is one more than the largest std::int16_t, the type Find passes Z as.
    for (const char* z : {"99999", "40000", "32768"}) {
        SCOPED_TRACE(z);
        messages_ = {};
        WriteTable(Table({kNeutron, std::string("   0    1") + z + "    1 H", kTriton}));
        EXPECT_FALSE(Find(3, 1));
        ASSERT_EQ(messages_.shown.size(), 1u);
        EXPECT_EQ(messages_.shown[0].text.rfind("Error No.=", 0), 0u);
        EXPECT_EQ(messages_.endRequests, 1);
    }
    // Blanks and up to four digits stay within range; a column that holds
    // no whole number names no nuclide, and the line is passed over.
    for (const char* z : {"    1", " 9999", " 9(99", "+9999", " 1e+2", " 4e+4", "-4e04"}) {
        SCOPED_TRACE(z);
        messages_ = {};
        WriteTable(Table({kNeutron, std::string("   0    1") + z + "    1 H", kTriton}));
        EXPECT_TRUE(Find(3, 1));
        EXPECT_TRUE(messages_.shown.empty());
    }
}

// A folder or a FIFO of that name is no table: the lookup says so at once
// (it neither reads a folder nor waits for a FIFO's writer) and ends.
TEST_F(FindNucleusTest, TableThatIsNoRegularFileEndsTheProgram) {
    struct Case {
        const char* name;
        bool (*make)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"folder",
         [](const std::filesystem::path& p) { return std::filesystem::create_directory(p); }},
        {"fifo", [](const std::filesystem::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_ = {};
        const auto path = folder_.path() / "MassTable.dat";
        std::filesystem::remove_all(path);
        ASSERT_TRUE(c.make(path));
        for (int lookup = 0; lookup < 2; ++lookup) {
            EXPECT_FALSE(Find(1, 1));
        }
        ASSERT_EQ(messages_.shown.size(), 2u);
        EXPECT_EQ(messages_.shown[0].title, "** Error **");
        EXPECT_EQ(messages_.shown[0].icon, MessageIcon::None);
        EXPECT_EQ(messages_.shown[0].text.rfind("Error No.=", 0), 0u);
        EXPECT_NE(messages_.shown[0].text.find("\r\n"), std::string::npos);
        // Which file is no table: its path ends the message.
        EXPECT_TRUE(messages_.shown[0].text.ends_with("\r\nFile: " + path.string()))
            << messages_.shown[0].text;
        EXPECT_EQ(messages_.endRequests, 2);
    }
}

// One failure kind with its errno and line, the messages it must produce in order, and how many
// end requests follow.
struct WordingCase {
    const char* name;
    LookupFailure failure;
    std::vector<ShownMessage> shown;
    int endRequests;
};

const char* const kTableFile = "/tables/MassTable.dat";

class FailureWording : public FindNucleusTest, public ::testing::WithParamInterface<WordingCase> {};

TEST_P(FailureWording, ShowsItsMessagesAndEndsWhenTheTableIsUnusable) {
    record_.name = "untouched";
    const NuclideRecord before = record_;
    // TakeLookupResult takes A = 12 before Z = 6, as the not-found text " 6", " 12" confirms.
    EXPECT_FALSE(TakeLookupResult(GetParam().failure, kTableFile, 12, 6, record_, messages_));
    EXPECT_EQ(messages_.shown, GetParam().shown);
    EXPECT_EQ(messages_.endRequests, GetParam().endRequests);
    EXPECT_EQ(record_, before);
}

// The errno text as std::strerror gives it, followed by the table's full path.
std::string ErrorNo(int error) {
    return "Error No.=" + std::to_string(error) + "\r\n" + std::strerror(error) +
           "\r\nFile: " + kTableFile;
}

using Kind = LookupFailure::Kind;
const char* const kConvertHint =
    "\r\nConvert an AME mass file into the table with: ame2masstable SOURCE TABLE";

INSTANTIATE_TEST_SUITE_P(
    Table, FailureWording,
    ::testing::Values(
        WordingCase{"notFound",
                    {Kind::NotFound},
                    {{NotFoundText(" 6", " 12"), "** Not Found **", MessageIcon::Exclamation}},
                    0},
        // The data end where the table could no longer be read.
        WordingCase{"readFailedMidTable",
                    {Kind::ReadFailed, EIO},
                    {{ErrorNo(EIO), "Error in ReadLine", MessageIcon::Exclamation},
                     {NotFoundText(" 6", " 12"), "** Not Found **", MessageIcon::Exclamation}},
                    0},
        WordingCase{"missing",
                    {Kind::Missing, ENOENT},
                    {{"File MassTable.dat: Not Found", "** Error **", MessageIcon::Exclamation}},
                    1},
        WordingCase{"unusable",
                    {Kind::Unusable, EACCES},
                    {{ErrorNo(EACCES), "** Error **", MessageIcon::None}},
                    1},
        WordingCase{"outOfRange",
                    {Kind::OutOfRange, ERANGE, 7},
                    {{ErrorNo(ERANGE), "** Error **", MessageIcon::None}},
                    1},
        WordingCase{
            "damaged",
            {Kind::Damaged, 0, 42},
            {{std::string("MassTable.dat is not in the expected layout at line 42.") + kConvertHint,
              "** Error **", MessageIcon::Exclamation}},
            1},
        WordingCase{"noData",
                    {Kind::NoData},
                    {{std::string("MassTable.dat holds no data line.") + kConvertHint,
                      "** Error **", MessageIcon::Exclamation}},
                    1}),
    [](const auto& info) { return std::string(info.param.name); });

// The file is read again at each lookup, so nothing from the first read carries over.
TEST_F(FindNucleusTest, TableChangedOnDiskCountsFromTheNextLookup) {
    WriteTable(Table({kNeutron}));
    EXPECT_FALSE(Find(1, 1));
    WriteTable(Table({kNeutron, kProton}));
    EXPECT_TRUE(Find(1, 1));
}

}  // namespace
}  // namespace nuk

#include "nuclide/MassTable.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/TableLines.h"
#include "support/TestSupport.h"

namespace nuk {
namespace {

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

TEST(MassTablePath, RootFolderIsNotDoubled) {
    EXPECT_EQ(MassTable("/").path().string(), "/MassTable.dat");
    EXPECT_EQ(MassTable("/opt/nuk/").path().string(), "/opt/nuk/MassTable.dat");
}

}  // namespace
}  // namespace nuk

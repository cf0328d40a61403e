/*
 * Runs ReadNumber over the shared table under the C locale, and RoundToInt16 and IsNumeric over
 * theirs. It also checks the integer text helpers, and confirms that inputs of a million
 * characters still give the expected results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FormatCases.h"
#include "LocaleGuard.h"
#include "format/TextConversions.h"

namespace nuk::test {
namespace {

auto RowName = [](const auto& info) { return info.param.name; };

class ReadNumberTest : public testing::TestWithParam<ReadCase> {
protected:
    void SetUp() override { ASSERT_TRUE(locale_.Use("C")); }
    LocaleGuard locale_;
};

TEST_P(ReadNumberTest, ReadsLeadingNumber) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadNumber(c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadNumberTest, testing::ValuesIn(ReadNumberCases()), RowName);

class RoundToInt16Test : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt16Test, RoundsHalfToEven) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(RoundToInt16(c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RoundToInt16Test, testing::ValuesIn(RoundCases()), RowName);

class IsNumericTest : public testing::TestWithParam<NumericCase> {};

TEST_P(IsNumericTest, AcceptsOnlyOneWholeNumber) {
    const NumericCase& c = GetParam();
    EXPECT_EQ(IsNumeric(c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, IsNumericTest, testing::ValuesIn(NumericCases()), RowName);

TEST(IntegerTexts, SignedTextHasBlankWhereMinusWouldBe) {
    EXPECT_EQ(SignedText(12), " 12");
    EXPECT_EQ(SignedText(0), " 0");
    EXPECT_EQ(SignedText(-5), "-5");
    // The leading blank appears only for non-negative values, so -32768 has no extra position.
    EXPECT_EQ(SignedText(-32768), "-32768");
}

TEST(IntegerTexts, PlainTextHasNoBlank) {
    EXPECT_EQ(PlainIntText(12), "12");
    EXPECT_EQ(PlainIntText(0), "0");
    EXPECT_EQ(PlainIntText(-5), "-5");
}

// A very long text is read in one pass, however its digits are spread.
TEST(ReadNumberLimits, LongTextsDoNotHang) {
    // A million 7s read as an integer overflow to infinity. Read as a fraction with e-300, they
    // equal the 22-digit version, so digits far past the precision do not change the result. A
    // million-digit exponent gives HUGE_VAL, and IsNumeric still accepts it.
    const std::string digits(1'000'000, '7');
    EXPECT_TRUE(std::isinf(ReadNumber(digits)));
    EXPECT_EQ(ReadNumber("0." + digits + "e-300"), ReadNumber("0.7777777777777777777777e-300"));
    EXPECT_EQ(ReadNumber("1e" + digits), HUGE_VAL);
    EXPECT_TRUE(IsNumeric("1e" + digits));
}

}  // namespace
}  // namespace nuk::test

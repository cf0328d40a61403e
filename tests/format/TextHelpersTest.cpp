/*
 * Tables for TrimBlanks, AsciiLower and ToInt16. Each row's const char* name becomes the test name
 * through a lambda that wraps it in std::string.
 */
#include "format/TextHelpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include "support/RowName.h"

namespace nuk::test {
namespace {

using nuk::test::rows::PrintTo;

struct TrimCase {
    const char* name;
    std::string text;
    std::string expected;
};

class TrimBlanksTest : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimBlanksTest, RemovesSpacesAtBothEndsOnly) {
    EXPECT_EQ(TrimBlanks(GetParam().text), GetParam().expected);
}

// Only the space character is trimmed. Trimming stops at the first other byte, so " \t5 " keeps
// its tab and becomes "\t5". Bytes of a UTF-8 letter pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Table, TrimBlanksTest,
                         testing::Values(TrimCase{"empty", "", ""},
                                         TrimCase{"blanksOnly", "   ", ""},
                                         TrimCase{"bothEnds", "  C ", "C"},
                                         TrimCase{"blankInside", " 1 2 ", "1 2"},
                                         TrimCase{"rightAlignedField", "  12.000000", "12.000000"},
                                         // A tab or a line break is part of the value.
                                         TrimCase{"tabStays", "\tC\t", "\tC\t"},
                                         TrimCase{"tabInsideBlanks", " \t5 ", "\t5"},
                                         TrimCase{"lineFeedStays", "5\n", "5\n"},
                                         TrimCase{"nonAsciiStays", " \xc3\x96 ", "\xc3\x96"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LowerCase {
    const char* name;
    std::string text;
    std::string expected;
};

class AsciiLowerTest : public testing::TestWithParam<LowerCase> {};

TEST_P(AsciiLowerTest, LowersOnlyAsciiLetters) {
    EXPECT_EQ(AsciiLower(GetParam().text), GetParam().expected);
}

// '@' and '[' sit just before 'A' and just after 'Z' in ASCII, and '`' and '{' bound the lowercase
// letters. So only 'A' to 'Z' may change.
INSTANTIATE_TEST_SUITE_P(Table, AsciiLowerTest,
                         testing::Values(LowerCase{"capitals", "/END/", "/end/"},
                                         LowerCase{"mixed", "Fe", "fe"},
                                         LowerCase{"edgesOfTheAlphabet", "AZ@[`{", "az@[`{"},
                                         LowerCase{"digitsAndBlanks", " 12C", " 12c"},
                                         // Both bytes of "Ö" stay; no locale turns them into "ö".
                                         LowerCase{"nonAscii", "\xc3\x96", "\xc3\x96"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Int16Case {
    const char* name;
    long long value;
    std::optional<std::int16_t> expected;
};

class ToInt16Test : public testing::TestWithParam<Int16Case> {};

TEST_P(ToInt16Test, KeepsTheSixteenBitRange) {
    EXPECT_EQ(ToInt16(GetParam().value), GetParam().expected);
}

// The accepted range is -32768 to 32767, and one step past either end gives nullopt.
INSTANTIATE_TEST_SUITE_P(Table, ToInt16Test,
                         testing::Values(Int16Case{"zero", 0, 0},
                                         Int16Case{"largest", 32767, 32767},
                                         Int16Case{"aboveLargest", 32768, std::nullopt},
                                         Int16Case{"smallest", -32768, -32768},
                                         Int16Case{"belowSmallest", -32769, std::nullopt},
                                         Int16Case{"farOut", 1LL << 40, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nuk::test

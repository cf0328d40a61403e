#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ame/MassLine.h"

namespace nuk::ame {
namespace {

struct IntegerCase {
    const char* name;
    const char* line;  // the field is columns 2-6
    std::optional<int> value;
};

void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << c.name;
}

class IntegerColumnsCases : public testing::TestWithParam<IntegerCase> {};

constexpr TextField kField{2, 5};

TEST_P(IntegerColumnsCases, ReadsOrRefuses) {
    const IntegerCase& c = GetParam();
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

}  // namespace
}  // namespace nuk::ame

/*
 * Table-driven tests of ReadNotation. One parameterized suite gives texts that must resolve to a Z
 * and an A, or to Z alone with A left kNotSet for an element symbol. The other gives texts that
 * must fail, each with the key reported for it. Together the cases pin down several rules:
 * particle letters count only in lower case, element symbols match in any case, surrounding blanks
 * are dropped, and only the last two characters are looked up.
 */
#include <gtest/gtest.h>

#include <string>

#include "nuclide/Notation.h"
#include "support/RowName.h"

namespace nuk {
namespace {

using nuk::test::rows::PrintTo;

struct NotationCase {
    const char* name;
    const char* text;
    int Z;
    int A;  // kNotSet for an element symbol
};

class NotationFound : public ::testing::TestWithParam<NotationCase> {};

// The ASSERT on ok() stops the test before result-> is read from a result that holds no value.
TEST_P(NotationFound, GivesZAndA) {
    const auto result = ReadNotation(GetParam().text);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->Z, GetParam().Z);
    EXPECT_EQ(result->A, GetParam().A);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotationFound,
    ::testing::Values(
        NotationCase{"neutron", "n", 0, 1}, NotationCase{"proton", "p", 1, 1},
        NotationCase{"deuteron", "d", 1, 2}, NotationCase{"triton", "t", 1, 3},
        NotationCase{"alpha", "alpha", 2, 4}, NotationCase{"alphaShort", "a", 2, 4},
        NotationCase{"particleWithBlanks", "  alpha ", 2, 4},
        NotationCase{"capitalNIsNitrogen", "N", 7, kNotSet},
        NotationCase{"capitalPIsPhosphorus", "P", 15, kNotSet},
        NotationCase{"helium", "He", 2, kNotSet},
        NotationCase{"heliumLowerWithBlanks", "  he  ", 2, kNotSet},
        NotationCase{"onlyLastTwoCount", "xHe", 2, kNotSet},
        NotationCase{"galliumNotAcrossCells", "Ga", 31, kNotSet},
        NotationCase{"americium", "Am", 95, kNotSet}, NotationCase{"radon", "Rn", 86, kNotSet},
        NotationCase{"carbonUpper", "C", 6, kNotSet}, NotationCase{"carbonLower", "c", 6, kNotSet},
        NotationCase{"cobaltLower", "co", 27, kNotSet},
        NotationCase{"cobaltUpper", "CO", 27, kNotSet}, NotationCase{"cobalt", "Co", 27, kNotSet},
        NotationCase{"hydrogen", "H", 1, kNotSet}, NotationCase{"uranium", "U", 92, kNotSet},
        NotationCase{"meitnerium", "Mt", 109, kNotSet},
        NotationCase{"darmstadtium", "Ds", 110, kNotSet},
        NotationCase{"tennessine", "Ts", 117, kNotSet},
        NotationCase{"oganesson", "Og", 118, kNotSet}),
    [](const auto& info) { return std::string(info.param.name); });

struct NotFoundCase {
    const char* name;
    const char* text;
    const char* key;  // what the user is shown of the text
};

class NotationNotFound : public ::testing::TestWithParam<NotFoundCase> {};

TEST_P(NotationNotFound, GivesTheKey) {
    const auto result = ReadNotation(GetParam().text);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().key, GetParam().key);
}

// The expected keys come from the trimmed, lower-cased text: its last two characters, with a blank
// in front when only one is left. So "D" gives " d", "Carbon" gives "on", and an empty or
// all-blank text gives a single blank. A tab is not dropped as a blank, so "\tC" keeps it in its
// key.
INSTANTIATE_TEST_SUITE_P(
    Table, NotationNotFound,
    ::testing::Values(
        NotFoundCase{"capitalD", "D", " d"}, NotFoundCase{"capitalT", "T", " t"},
        NotFoundCase{"capitalA", "A", " a"}, NotFoundCase{"capitalAlpha", "Alpha", "ha"},
        NotFoundCase{"carbonWord", "Carbon", "on"}, NotFoundCase{"blanksOnly", "   ", " "},
        NotFoundCase{"empty", "", " "}, NotFoundCase{"massBeforeSymbol", "12C", "2c"},
        NotFoundCase{"massAfterSymbol", "C12", "12"}, NotFoundCase{"ironWithMass", "Fe56", "56"},
        NotFoundCase{"beyondOganesson", "Uue", "ue"}, NotFoundCase{"tab", "\tC", "\tc"},
        // A letter beyond ASCII is one character, never half of one.
        NotFoundCase{"umlaut", "\xc3\x96", " \xc3\x96"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nuk

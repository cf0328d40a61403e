/*
 * Checks DetailContentOf, which turns a selection of one nuclide record (name, Z, A, six slot
 * values and their flags) into the texts of a detail view: caption, Z and A boxes, symbol, mass
 * number and one row per slot, each with a title, a text and a red mark. Nucleus builds a record
 * and SelectionOf wraps it. The tests cover the naming texts, the two-line titles, how values are
 * formatted, and how the estimated and not-calculable flags control red rows, the "Not Calculable"
 * text and whether the note is visible.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "detail/DetailSelection.h"
#include "support/RowName.h"

namespace nuk {
namespace {

using nuk::test::rows::PrintTo;
using Flags = std::array<ValueFlag, kSlotCount>;
// These one-letter aliases keep the flag arrays in the cases short and aligned.
constexpr ValueFlag E = ValueFlag::Experimental;
constexpr ValueFlag S = ValueFlag::Estimated;
constexpr ValueFlag X = ValueFlag::NotCalculable;

// Z and A are narrowed to std::int16_t, which is enough for the values these tests use.
NuclideRecord Nucleus(const char* name, int Z, int A, std::array<double, kSlotCount> values,
                      Flags flags) {
    NuclideRecord record;
    record.name = name;
    record.Z = static_cast<std::int16_t>(Z);
    record.A = static_cast<std::int16_t>(A);
    record.values = values;
    record.flags = flags;
    return record;
}

TEST(DetailContent, NamesTheNucleusInCaptionBoxesAndSuperscript) {
    // The six slots are mass excess, binding energy per nucleon, total binding energy, beta decay
    // energy, atomic mass in amu and atomic mass in MeV, in the order of the titles in the next
    // test.
    const DetailContent c = DetailContentOf(SelectionOf(Nucleus(
        "C", 6, 12, {0, 7.680144, 92.161728, -17.338, 12, 11177.928156}, {E, E, E, E, E, E})));
    // The caption, zText and aText each start with a space.
    EXPECT_EQ(c.caption, " 12 C");
    EXPECT_EQ(c.zText, " 6");
    EXPECT_EQ(c.aText, " 12");
    EXPECT_EQ(c.symbol, "C");
    EXPECT_EQ(c.massText, "12");
    // The note text is fixed. With no estimated value it is hidden.
    EXPECT_EQ(c.note, "Red number is an estimated value. (not experimental value)");
    EXPECT_FALSE(c.noteVisible);
    // The integer values 0 and 12 are shown with two decimals. Other values keep the digits they
    // were given.
    const std::array<std::string, kSlotCount> texts = {"0.00",    "7.680144", "92.161728",
                                                       "-17.338", "12.00",    "11177.928156"};
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        EXPECT_EQ(c.rows[i].text, texts[i]) << "row " << i;
        EXPECT_FALSE(c.rows[i].red) << "row " << i;
    }
}

TEST(DetailContent, RowTitlesAreTwoLines) {
    const DetailContent c = DetailContentOf(DetailSelection{});
    // Each title breaks its two lines with "\r\n".
    const std::array<std::string, kSlotCount> titles = {
        "Mass Excess\r\n(MeV)",   "Binding E. [ /A]\r\n(MeV)", "Binding E. [total]\r\n(MeV)",
        "Beta Decay E.\r\n(MeV)", "Atomic Mass\r\n(amu)",      "Atomic Mass\r\n(MeV)"};
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        EXPECT_EQ(c.rows[i].title, titles[i]);
    }
}

TEST(DetailContent, ProtonKeepsItsParticleName) {
    const DetailContent c = DetailContentOf(SelectionOf(
        Nucleus("H(p)", 1, 1, {7.288971064, 0, 0, 0, 1.00782503207, 938.783}, {E, E, E, X, E, E})));
    EXPECT_EQ(c.caption, " 1 H(p)");
    EXPECT_EQ(c.symbol, "H(p)");
    EXPECT_EQ(c.massText, "1");
    EXPECT_EQ(c.zText, " 1");
    EXPECT_EQ(c.aText, " 1");
    EXPECT_EQ(c.rows[4].text, "1.00782503207");
}

struct FlagCase {
    const char* name;
    Flags flags;
    std::array<bool, kSlotCount> red;
    bool noteVisible;
    // This is the index of the row expected to read "Not Calculable", or -1 for none.
    int notCalculableRow;  // -1: none
};

class DetailFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(DetailFlags, MarkEstimatedAndNotCalculableValues) {
    const FlagCase& p = GetParam();
    const DetailContent c = DetailContentOf(SelectionOf(
        Nucleus("Og", 118, 295, {201.369, 7.076, 2087.42, 0.5, 295.216178, -0.05}, p.flags)));
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        EXPECT_EQ(c.rows[i].red, p.red[i]) << "row " << i;
    }
    EXPECT_EQ(c.noteVisible, p.noteVisible);
    for (int i = 0; i < static_cast<int>(kSlotCount); ++i) {
        if (i == p.notCalculableRow) {
            EXPECT_EQ(c.rows[i].text, "Not Calculable");
        } else {
            EXPECT_NE(c.rows[i].text, "Not Calculable") << "row " << i;
        }
    }
    // The last slot's value is the same in every case, and its text stays "-0.05" whatever the
    // flags are.
    EXPECT_EQ(c.rows[5].text, "-0.05");
}

// In these cases a row is red exactly when its flag is S, and the note is visible exactly when
// some row is red. An X row reads "Not Calculable", is not red and does not show the note on its
// own.
INSTANTIATE_TEST_SUITE_P(
    Table, DetailFlags,
    ::testing::Values(
        FlagCase{"allMeasured", {E, E, E, E, E, E}, {}, false, -1},
        FlagCase{"estimatedBindingColoursBothBindingRows",
                 {E, S, S, E, E, E},
                 {false, true, true, false, false, false},
                 true,
                 -1},
        FlagCase{"estimatedMassColoursBothMassRows",
                 {E, E, E, E, S, S},
                 {false, false, false, false, true, true},
                 true,
                 -1},
        FlagCase{"notCalculableBetaStaysBlackWithoutNote", {E, E, E, X, E, E}, {}, false, 3},
        FlagCase{"notCalculableBesideEstimated",
                 {S, E, E, X, E, E},
                 {true, false, false, false, false, false},
                 true,
                 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DetailContent, HalfAndSmallValuesGetTwoDecimals) {
    const DetailContent c = DetailContentOf(SelectionOf(
        Nucleus("n", 0, 1, {0.5, -0.05, 12, 1.5E-07, 1E-05, 1.0 / 3.0}, {E, E, E, E, E, E})));
    EXPECT_EQ(c.rows[0].text, "0.50");
    EXPECT_EQ(c.rows[1].text, "-0.05");
    EXPECT_EQ(c.rows[2].text, "12.00");
    // The value keeps its capital-E exponent form and gets no padding.
    EXPECT_EQ(c.rows[3].text, "1.5E-07");
    EXPECT_EQ(c.rows[4].text, "1E-05.00");
    // One third is shown with fifteen significant digits.
    EXPECT_EQ(c.rows[5].text, "0.333333333333333");
}

}  // namespace
}  // namespace nuk

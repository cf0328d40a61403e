/*
 * Loads each shipped edition's three files with LoadEdition and checks the resulting Table against
 * values copied from the files' text: nuclide count, edition name, provenance, 12C, 158W's mass
 * excess and reaction energies, and the last nuclide. ExpectWritten compares flag, value and sigma
 * exactly, so each literal must carry the file's digits. Two further tests check 4He's zero Q
 * values in the 2020 edition, and the lightest nuclides of the 2020 mass file loaded alone, which
 * carries no reaction energies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ame/DataFiles.h"
#include "ame/Table.h"

namespace nuk::ame {
namespace {

// EditionFilesIn looks in this folder for each edition's mass, rct1 and rct2 files.
const std::filesystem::path kDataFolder = NUK_DATA_DIR;

// A value as the file writes it.
struct Written {
    double value;
    double sigma;
    Flag flag;
};

// Exact equality holds because reader and literal round the same decimal digits to the nearest
// double. SCOPED_TRACE names which quantity failed.
void ExpectWritten(const Measured& actual, const Written& expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(actual.flag, expected.flag);
    EXPECT_EQ(actual.value, expected.value);
    EXPECT_EQ(actual.sigma, expected.sigma);
}

// Every row copied from the text of the file it names.
struct EditionCase {
    const char* name;
    int year;
    const char* edition;
    // Count of entries the loaded table holds after the whole edition has read.
    std::size_t nuclides;
    double c12Binding;    // keV per nucleon
    Written w158Excess;   // estimated in every edition
    Written w158Qalpha;   // rct1
    Written w158Qpalpha;  // rct2: Q(p,a)
    Written w158S2n;      // "*" in 2003, a value later
    // A of the table's last entry, whose Z is checked to be 118.
    int lastA;
    const char* lastElement;
    Written lastExcess;
};

// One-letter flags keep the case rows readable. X in w158S2n means 158W has no such energy in that
// edition.
constexpr Flag E = Flag::Experimental;
constexpr Flag H = Flag::Estimated;  // "#"
constexpr Flag X = Flag::NotCalculable;

// gtest prints a parameter with this, so a failure shows the case's name instead of its bytes.
void PrintTo(const EditionCase& c, std::ostream* out) {
    *out << c.name;
}

class ShippedEdition : public testing::TestWithParam<EditionCase> {};

TEST_P(ShippedEdition, LoadsWithTheFilesOwnValues) {
    const EditionCase& c = GetParam();
    const auto files = EditionFilesIn(kDataFolder, c.year);
    ASSERT_TRUE(files);
    const auto loaded = LoadEdition(files->mass, files->rct1, files->rct2);
    ASSERT_TRUE(loaded) << loaded.error().path << ":" << loaded.error().lineNumber << ": "
                        << loaded.error().message;
    const Table& table = *loaded;
    EXPECT_EQ(table.entries().size(), c.nuclides);
    EXPECT_EQ(table.provenance().edition, c.edition);
    // Provenance lists mass, rct1 and rct2 in that order, so index 1 is rct1, whose short hash has
    // 12 characters.
    ASSERT_EQ(table.provenance().files.size(), 3u);
    EXPECT_EQ(table.provenance().files[0].path, files->mass);
    EXPECT_EQ(table.provenance().files[2].path, files->rct2);
    EXPECT_EQ(table.provenance().files[1].shortHash.size(), 12u);
    ASSERT_TRUE(table.hasReactionEnergies());

    // 12C is checked with mass excess 0 with no uncertainty and atomic mass 12000000, in every
    // edition.
    const MassEntry* c12 = table.Find(6, 12);
    ASSERT_NE(c12, nullptr);
    EXPECT_EQ(c12->element, "C");
    ExpectWritten(c12->massExcess, {0.0, 0.0, E}, "12C mass excess");
    ExpectWritten(c12->atomicMass, {12000000.0, 0.0, E}, "12C atomic mass");
    EXPECT_EQ(c12->bindingPerNucleon.value, c.c12Binding);

    const MassEntry* w158 = table.Find(74, 158);
    ASSERT_NE(w158, nullptr);
    ExpectWritten(w158->massExcess, c.w158Excess, "158W mass excess");
    // The beta-decay code is kept even where its energy is written "*" and so is not known.
    EXPECT_EQ(w158->betaDecayCode, "B-");
    EXPECT_FALSE(w158->betaDecay.known()) << "written \"*\"";
    const auto qAlpha = table.Energy(74, 158, ReactionEnergy::Qalpha);
    ASSERT_TRUE(qAlpha);
    ExpectWritten(*qAlpha, c.w158Qalpha, "158W Q(a)");
    const auto qpAlpha = table.Energy(74, 158, ReactionEnergy::QpAlpha);
    ASSERT_TRUE(qpAlpha);
    ExpectWritten(*qpAlpha, c.w158Qpalpha, "158W Q(p,a)");
    // S(2n) of 158W is "*" in every edition, so Energy gives nothing for it.
    EXPECT_FALSE(table.Energy(74, 158, ReactionEnergy::S2n)) << "written \"*\"";
    const auto sn = table.Energy(74, 158, ReactionEnergy::Sn);
    // Despite its name, the case's w158S2n row is compared with ReactionEnergy::Sn. X there, as in
    // 2003, means Energy must give nothing.
    if (c.w158S2n.flag == X) {
        EXPECT_FALSE(sn);
    } else {
        ASSERT_TRUE(sn);
        ExpectWritten(*sn, c.w158S2n, "158W S(n)");
    }

    // Entries are ordered by A and then Z, so back() is the nuclide with the largest A. Find must
    // return that same address, not a copy.
    const MassEntry& last = table.entries().back();
    EXPECT_EQ(last.Z, 118);
    EXPECT_EQ(last.A, c.lastA);
    EXPECT_EQ(last.element, c.lastElement);
    ExpectWritten(last.massExcess, c.lastExcess, "last mass excess");
    EXPECT_EQ(table.Find(118, c.lastA), &last);
}

// The rows differ by edition: 2003 and 2012 share 158W's mass excess and Q(a), 2003 has no S(n)
// for 158W, and the last element is written Ei before 2020 and Og in it.
INSTANTIATE_TEST_SUITE_P(Editions, ShippedEdition,
                         testing::Values(EditionCase{"AME2003",
                                                     2003,
                                                     "AME2003",
                                                     3179,
                                                     7680.144,
                                                     {-23695, 503, H},
                                                     {6612.65, 3.08, E},
                                                     {4836.65, 10.46, E},
                                                     {0, 0, X},
                                                     293,
                                                     "Ei",
                                                     {199964, 1197, H}},
                                         EditionCase{"AME2012",
                                                     2012,
                                                     "AME2012",
                                                     3353,
                                                     7680.144,
                                                     {-23695, 503, H},
                                                     {6612.65, 3.08, E},
                                                     {5159.65, 15.31, E},
                                                     {12056, 643, H},
                                                     295,
                                                     "Ei",
                                                     {201427, 644, H}},
                                         EditionCase{"AME2016",
                                                     2016,
                                                     "AME2016",
                                                     3436,
                                                     7680.144,
                                                     {-23633, 300, H},
                                                     {6612.73, 3.08, E},
                                                     {5159.73, 15.31, E},
                                                     {12234, 500, H},
                                                     295,
                                                     "Ei",
                                                     {201512, 644, H}},
                                         EditionCase{"AME2020",
                                                     2020,
                                                     "AME2020",
                                                     3558,
                                                     7680.1446,
                                                     {-23693, 300, H},
                                                     {6612.4547, 2.6394, E},
                                                     {5159.4548, 15.2304, E},
                                                     {12074, 500, H},
                                                     295,
                                                     "Og",
                                                     {201369, 655, H}}),
                         [](const testing::TestParamInfo<EditionCase>& info) {
                             return std::string(info.param.name);
                         });

// EXPECT_EQ treats -0.0 as equal to 0.0, so the Q(n,a) check holds whichever sign the reader
// keeps. What matters is that Energy returns a value and not nothing.
TEST(ShippedEdition, ZeroQOfHelium4IsAValueNotAGap) {
    const auto files = EditionFilesIn(kDataFolder, 2020);
    const auto loaded = LoadEdition(files->mass, files->rct1, files->rct2);
    ASSERT_TRUE(loaded);
    // "0.0       0.0" in rct1, "-0.0000    0.0000" for Q(n,a) in rct2.
    const auto qAlpha = loaded->Energy(2, 4, ReactionEnergy::Qalpha);
    ASSERT_TRUE(qAlpha);
    EXPECT_EQ(qAlpha->value, 0.0);
    const auto qnAlpha = loaded->Energy(2, 4, ReactionEnergy::QnAlpha);
    ASSERT_TRUE(qnAlpha);
    EXPECT_EQ(qnAlpha->value, 0.0);
    EXPECT_FALSE(loaded->Energy(2, 4, ReactionEnergy::S2p));
}

// LoadMassFile reads the mass file without the reaction files, so hasReactionEnergies is false and
// Energy gives nothing even for a held nuclide.
TEST(ShippedEdition, LightestNuclidesReadToTheLastWrittenDigit) {
    const auto loaded = LoadMassFile(EditionFilesIn(kDataFolder, 2020)->mass);
    ASSERT_TRUE(loaded);
    // The neutron, Z = 0 and A = 1, is the first entry in A-then-Z order.
    const MassEntry& neutron = loaded->entries().front();
    EXPECT_EQ(neutron.Z, 0);
    EXPECT_EQ(neutron.A, 1);
    EXPECT_EQ(neutron.element, "n");
    ExpectWritten(neutron.massExcess, {8071.31806, 0.00044, E}, "n mass excess");
    ExpectWritten(neutron.atomicMass, {1008664.91590, 0.00047, E}, "n atomic mass");
    ExpectWritten(neutron.betaDecay, {782.3470, 0.0004, E}, "n beta-decay energy");
    const MassEntry* proton = loaded->Find(1, 1);
    ASSERT_NE(proton, nullptr);
    ExpectWritten(proton->massExcess, {7288.971064, 0.000013, E}, "1H mass excess");
    EXPECT_FALSE(loaded->hasReactionEnergies());
    EXPECT_FALSE(loaded->Energy(1, 1, ReactionEnergy::Sp));
    // Find returns null for Z beyond the table, an A no entry has, a negative Z, and Z above A.
    EXPECT_EQ(loaded->Find(119, 300), nullptr);
    EXPECT_EQ(loaded->Find(1, 400), nullptr);
    EXPECT_EQ(loaded->Find(-1, 1), nullptr);
    EXPECT_EQ(loaded->Find(5, 1), nullptr);
}

}  // namespace
}  // namespace nuk::ame

/*
 * Tests of ChartValues, which turns an ame::Table into a ChartCell for each entry, holding the
 * value of one chosen Quantity. A hand-built table of light nuclides feeds separation energies and
 * Q values derived from mass excesses. Adding a tabulated reaction energy shows that tabulated
 * values replace the derived ones. The remaining cases read columns of the mass entries directly:
 * energies come out in MeV, the mass uncertainty stays in keV, and estimated inputs mark a cell
 * estimated.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "plot/ChartValues.h"

namespace nuk::test {
namespace {

using ame::Flag;
using ame::MassEntry;
using ame::Measured;
using ame::ReactionEnergy;
using plot::ChartCell;
using plot::ChartValues;
using plot::Quantity;

// Exp gives a small default uncertainty and the Experimental flag; Est gives a large one and the
// Estimated flag, which the cells' estimated field is checked against.
Measured Exp(double value, double sigma = 0.5) {
    return {value, sigma, Flag::Experimental};
}
Measured Est(double value, double sigma = 300) {
    return {value, sigma, Flag::Estimated};
}

MassEntry Entry(int Z, int A, Measured massExcess) {
    MassEntry e;
    e.Z = Z;
    e.A = A;
    e.massExcess = massExcess;
    return e;
}

// Mass excesses in keV as AME2020 gives them, a few rounded; sorted by A, then Z.
ame::Table SmallTable(double neutronMassExcess = 8071.31806) {
    ame::Table table;
    table.provenance().edition = "AME2020";
    table.Add(Entry(0, 1, Exp(neutronMassExcess, 0.00044)));
    table.Add(Entry(1, 1, Exp(7288.971064, 0.000013)));
    table.Add(Entry(2, 4, Exp(2424.91587, 0.00015)));
    table.Add(Entry(6, 12, Exp(0.0, 0.0)));
    table.Add(Entry(6, 13, Exp(3125.00888, 0.00021)));
    table.Add(Entry(6, 14, Exp(3019.89305, 0.0038)));
    table.Add(Entry(7, 14, Exp(2863.41669, 0.00019)));
    MassEntry c15 = Entry(6, 15, Exp(9873.14, 0.8));
    c15.betaDecayCode = "B-";
    c15.betaDecay = Exp(9771.7, 0.8);
    table.Add(c15);
    table.Add(Entry(8, 16, Exp(-4737.00137, 0.00016)));
    table.Add(Entry(8, 17, Exp(-808.76355, 0.00067)));
    table.Add(Entry(8, 18, Exp(-782.81558, 0.00070)));
    table.Add(Entry(8, 26, Est(34660)));  // beyond the drip line: S(n) < 0
    table.Add(Entry(8, 27, Est(44670)));
    table.Add(Entry(8, 28, Est(52080)));
    return table;
}

std::optional<ChartCell> CellOf(const plot::ChartData& data, int Z, int A) {
    for (const ChartCell& cell : data.cells) {
        // Cells are keyed by N, so the nuclide is matched at N = A - Z; the result is nullopt when
        // ChartValues made no cell for it.
        if (cell.Z == Z && cell.N == A - Z) {
            return cell;
        }
    }
    return std::nullopt;
}

struct DerivedCase {
    std::string name;
    Quantity quantity;
    int Z;
    int A;
    std::optional<double> expectedMeV;
    bool estimated;
};

void PrintTo(const DerivedCase& c, std::ostream* os) {
    *os << c.name;
}

class FromMassExcesses : public testing::TestWithParam<DerivedCase> {};

TEST_P(FromMassExcesses, ComputedWithTheTablesOwnLightNuclides) {
    const DerivedCase& c = GetParam();
    const ame::Table table = SmallTable();
    ASSERT_FALSE(table.hasReactionEnergies());
    // Some traced cases, in keV. S(2n) of 18O = -4737.00137 + 2 × 8071.31806 + 782.81558 =
    // 12188.45033. Qalpha of 16O = ME(16O) - ME(12C) - ME(4He) = -7161.91724. S(n) of 27O = 34660
    // + 8071.31806 - 44670 = -1938.68194, from estimated masses. S(n) of 16O needs 15O, which is
    // absent, so it has no value.
    const auto cell = CellOf(ChartValues(table, c.quantity), c.Z, c.A);
    ASSERT_TRUE(cell.has_value());
    // The cell must exist even without a value; the estimated flag is checked only where there is
    // one.
    ASSERT_EQ(cell->value.has_value(), c.expectedMeV.has_value());
    if (c.expectedMeV) {
        EXPECT_NEAR(*cell->value, *c.expectedMeV, 1e-9);
        EXPECT_EQ(cell->estimated, c.estimated);
    }
}

// S(n) of 17O = ME(16O) + ME(n) - ME(17O) = 4143.08024 keV, and so on.
INSTANTIATE_TEST_SUITE_P(
    Table, FromMassExcesses,
    testing::Values(
        DerivedCase{"Sn17O", Quantity::Sn, 8, 17, 4.14308024, false},
        DerivedCase{"Sn13C", Quantity::Sn, 6, 13, 4.94630918, false},
        DerivedCase{"S2n18O", Quantity::S2n, 8, 18, 12.18845033, false},
        DerivedCase{"Sp14N", Quantity::Sp, 7, 14, 7.550563254, false},
        DerivedCase{"Qalpha16O", Quantity::Qalpha, 8, 16, -7.16191724, false},
        DerivedCase{"EstimatedInputMakesAnEstimate", Quantity::Sn, 8, 27, -1.93868194, true},
        DerivedCase{"MissingNeighbourGivesNone", Quantity::Sn, 8, 16, std::nullopt, false},
        DerivedCase{"NeutronHasNoSn", Quantity::Sn, 0, 1, std::nullopt, false},
        DerivedCase{"HydrogenHasNoSp", Quantity::Sp, 1, 1, std::nullopt, false}),
    [](const auto& info) { return info.param.name; });

TEST(ChartValuesTest, NeutronMassExcessIsTheTablesNotAConstant) {
    const double shifted = 8000.0;
    const auto cell = CellOf(ChartValues(SmallTable(shifted), Quantity::Sn), 8, 17);
    ASSERT_TRUE(cell && cell->value);
    // With ME(n) = 8000 keV, S(n) of 17O is (-4737.00137 + 8000 + 808.76355) / 1000 = 4.07176218
    // MeV, away from the 4.14308024 MeV that the default neutron gives.
    EXPECT_NEAR(*cell->value, (-4737.00137 + shifted + 808.76355) / 1000, 1e-9);
}

TEST(ChartValuesTest, TabulatedReactionEnergiesWinOverMassExcesses) {
    ame::Table table = SmallTable();
    // Deliberately unlike the mass-excess value: the tabulated one must be shown.
    table.SetEnergy(8, 17, ReactionEnergy::Sn, Est(4100.0, 20));
    const plot::ChartData data = ChartValues(table, Quantity::Sn);
    const auto tabulated = CellOf(data, 8, 17);
    ASSERT_TRUE(tabulated && tabulated->value);
    // The estimated 4100 keV becomes 4.1 MeV and carries its Estimated flag into the cell.
    EXPECT_DOUBLE_EQ(*tabulated->value, 4.1);
    EXPECT_TRUE(tabulated->estimated);
    // A nuclide without a tabulated value has none, though its masses are known.
    const auto untabulated = CellOf(data, 6, 13);
    ASSERT_TRUE(untabulated);
    EXPECT_FALSE(untabulated->value);
}

TEST(ChartValuesTest, ColumnsOfTheMassFile) {
    const ame::Table table = SmallTable();
    const auto beta = CellOf(ChartValues(table, Quantity::QbetaMinus), 6, 15);
    ASSERT_TRUE(beta && beta->value);
    // The beta-decay value of 15C, 9771.7 keV, comes out in MeV; 16O has no betaDecay set and so
    // gets no value.
    EXPECT_DOUBLE_EQ(*beta->value, 9.7717);
    const auto noBeta = CellOf(ChartValues(table, Quantity::QbetaMinus), 8, 16);
    ASSERT_TRUE(noBeta);
    EXPECT_FALSE(noBeta->value);

    const auto sigma = CellOf(ChartValues(table, Quantity::MassUncertainty), 6, 15);
    ASSERT_TRUE(sigma && sigma->value);
    EXPECT_DOUBLE_EQ(*sigma->value, 0.8);  // keV, as the file gives it

    const plot::ChartData origin = ChartValues(table, Quantity::Origin);
    // Origin maps a measured mass to 0.0 and an estimated one to 1.0, and the cell's estimated
    // flag follows.
    EXPECT_EQ(CellOf(origin, 8, 16)->value, 0.0);
    EXPECT_EQ(CellOf(origin, 8, 28)->value, 1.0);
    EXPECT_TRUE(CellOf(origin, 8, 28)->estimated);
}

TEST(ChartValuesTest, EveryNuclideHasACellAndTheEditionIsKept) {
    const ame::Table table = SmallTable();
    const plot::ChartData data = ChartValues(table, Quantity::MassExcess);
    // One cell for each of the 14 entries, the neutron included.
    EXPECT_EQ(data.cells.size(), table.entries().size());
    EXPECT_EQ(data.edition, "AME2020");
    EXPECT_EQ(data.quantity, Quantity::MassExcess);
    EXPECT_DOUBLE_EQ(*CellOf(data, 8, 16)->value, -4.73700137);
}

}  // namespace
}  // namespace nuk::test

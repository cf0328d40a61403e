// The quantities of one nuclide over the shipped AME2020 and NUBASE2020:
// binding energies from the masses, and an isomer's quantities all its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ShippedTable.h"
#include "ame/DataFiles.h"
#include "ame/Nubase.h"
#include "format/DecimalSum.h"
#include "reaction/Engine.h"
#include "reaction/TabulatedEnergy.h"
#include "support/RowName.h"

namespace nuk::reaction {
namespace {

using nuk::test::rows::PrintTo;
using test::ShippedTable2020;

// Loads the shipped NUBASE once, on the first call, through a function-local static. If loading
// fails, a non-fatal failure is recorded in whichever test calls first, and an empty Nubase is
// kept so later tests still run.
const ame::Nubase& ShippedNubase() {
    static const ame::Nubase nubase = [] {
        auto loaded = ame::LoadNubase(ame::NubaseFileIn(NUK_DATA_DIR));
        if (!loaded) {
            ADD_FAILURE() << loaded.error().message;
            return ame::Nubase{};
        }
        return std::move(loaded.value());
    }();
    return nubase;
}

// B = Z ME(1H) + N ME(n) - ME, worked with Python's decimals from the lines
// of mass.mas20 (ME(1H) = 7288.971064, ME(n) = 8071.31806).
struct BindingCase {
    // Also serves as the test's name suffix through the instantiation's name generator, so it must
    // be a valid test-name identifier.
    const char* name;
    int Z;
    int A;
    double binding;              // keV
    double perNucleon;           // keV, binding / A correctly rounded
    double massExcessSigma;      // keV
    double tabulatedPerNucleon;  // AME's column, for the rows that differ from it
};

class BindingFromMasses : public ::testing::TestWithParam<BindingCase> {};

// Carbon-12 traced: 6 × 7288.971064 + 6 × 8071.31806 − 0 = 92161.734744 keV, and 92161.734744 / 12
// = 7680.144562. The total must match bit for bit, the per-nucleon value within a few ulps.
TEST_P(BindingFromMasses, IsTheMassSumNotATimesTheRoundedColumn) {
    const BindingCase& c = GetParam();
    const Engine engine(ShippedTable2020());
    const Result<NuclideProperties, Error> p = engine.Properties(c.Z, c.A);
    ASSERT_TRUE(p.ok()) << p.error().message;
    EXPECT_EQ(p->bindingTotal.value, c.binding);
    EXPECT_DOUBLE_EQ(p->bindingPerNucleon.value, c.perNucleon);
    const int N = c.A - c.Z;
    // Combines the nuclide's own mass-excess sigma in quadrature with a term proportional to Z and
    // one proportional to N, one for each reference mass in the sum. For carbon-12 that is sqrt(0
    // + 0.000078² + 0.00264²) ≈ 0.00264 keV.
    const double sigma = std::sqrt(c.massExcessSigma * c.massExcessSigma +
                                   std::pow(c.Z * 0.000013, 2) + std::pow(N * 0.00044, 2));
    EXPECT_NEAR(p->bindingTotal.sigma, sigma, 1e-9);
    // B/A takes B's sigma divided by A, with nothing added.
    EXPECT_NEAR(p->bindingPerNucleon.sigma, sigma / c.A, 1e-12);
    // The column agrees to its printed places.
    EXPECT_NEAR(p->bindingPerNucleon.value, c.tabulatedPerNucleon, 0.51);
}

// The estimated moscovium row shows why the column check allows 0.51: 2048750.37868 / 287 ≈
// 7138.503, which the column prints rounded to whole keV as 7139, 0.497 away.
INSTANTIATE_TEST_SUITE_P(
    Table, BindingFromMasses,
    ::testing::Values(
        // 287 * 7139# would be 2048893, 143 keV off.
        BindingCase{"moscovium287Estimated", 115, 287, 2048750.37868, 2048750.37868 / 287, 443,
                    7139},
        BindingCase{"carbon12", 6, 12, 92161.734744, 7680.144562, 0.0, 7680.1446},
        BindingCase{"iron56", 26, 56, 492259.952464, 8790.356294, 0.268, 8790.3563},
        BindingCase{"lead208", 82, 208, 1636430.221808, 1636430.221808 / 208, 1.148, 7867.4530},
        BindingCase{"helium4", 2, 4, 28295.662378, 7073.9155945, 0.00015, 7073.9156}),
    [](const auto& info) { return std::string(info.param.name); });

// Every nuclide of the table: B from its mass excess in exact decimals, B/A
// rounded once from that decimal.
TEST(BindingFromMassesEverywhere, EveryNuclideOfAme2020) {
    const ame::Table& table = ShippedTable2020();
    const Engine engine(table);
    std::int64_t hydrogen = 0;
    std::int64_t neutron = 0;
    // The hydrogen and neutron mass excesses become integer counts of 10^-6 keV. Every B below is
    // then an exact integer sum, and only the final division rounds.
    ASSERT_TRUE(DecimalSum::OnGrid(table.Find(1, 1)->massExcess.value, hydrogen));
    ASSERT_TRUE(DecimalSum::OnGrid(table.Find(0, 1)->massExcess.value, neutron));
    int checked = 0;
    for (const ame::MassEntry& entry : table.entries()) {
        // A nuclide without a known mass excess has no B to check.
        if (!entry.massExcess.known()) {
            continue;
        }
        std::int64_t own = 0;
        ASSERT_TRUE(DecimalSum::OnGrid(entry.massExcess.value, own));
        const std::int64_t counts =
            entry.Z * hydrogen + (entry.A - entry.Z) * neutron - own;  // 10^-6 keV
        const NuclideProperties p = engine.Properties(entry.Z, entry.A).value();
        SCOPED_TRACE(p.name);
        // Exact equality requires the engine to round only once from the same decimal. Carbon-12
        // gives counts = 92161734744, hence 92161.734744 and 92161734744 / 1.2e7 for B/A.
        EXPECT_EQ(p.bindingTotal.value, static_cast<double>(counts) / 1e6);
        EXPECT_EQ(p.bindingPerNucleon.value, static_cast<double>(counts) / (1e6 * entry.A));
        // An estimated mass excess must make B estimated, and a measured one must not.
        EXPECT_EQ(p.bindingTotal.estimated(), entry.massExcess.estimated());
        ++checked;
    }
    // Keeps the loop from passing vacuously, as it would if no entry had a known mass excess.
    EXPECT_GT(checked, 3000);
}

// A table of every nuclide asks for less, and what it asks for is the same.
TEST(TableRowProperties, HoldWhatAllPropertiesHoldOfTheRow) {
    const ame::Table& table = ShippedTable2020();
    // With NUBASE attached, both property sets can carry the state, whose half-life and
    // spin-parity are compared below.
    const Engine engine(table, &ShippedNubase());
    // Two optional Q values agree only if both are absent, or both are present with equal value,
    // sigma, sigma source and estimated flag. An ASSERT_EQ failure returns from this lambda only,
    // so the loop goes on.
    auto same = [](const std::optional<QValue>& row, const std::optional<QValue>& all) {
        ASSERT_EQ(row.has_value(), all.has_value());
        if (row) {
            EXPECT_EQ(row->keV, all->keV);
            EXPECT_EQ(row->sigmaKeV, all->sigmaKeV);
            EXPECT_EQ(row->source, all->source);
            EXPECT_EQ(row->estimated, all->estimated);
        }
    };
    for (const ame::MassEntry& entry : table.entries()) {
        const NuclideProperties all = engine.Properties(entry.Z, entry.A).value();
        // The TableRow set leaves Q(β-), Q(EC) and the list of states empty. Every field it does
        // fill must equal the full set's exactly.
        const NuclideProperties row =
            engine.Properties(entry.Z, entry.A, ' ', PropertySet::TableRow).value();
        SCOPED_TRACE(all.name);
        EXPECT_EQ(row.name, all.name);
        EXPECT_EQ(row.massExcess.value, all.massExcess.value);
        EXPECT_EQ(row.bindingPerNucleon.value, all.bindingPerNucleon.value);
        EXPECT_EQ(row.betaDecay.value, all.betaDecay.value);
        same(row.Sn, all.Sn);
        same(row.Sp, all.Sp);
        same(row.S2n, all.S2n);
        same(row.S2p, all.S2p);
        same(row.Qalpha, all.Qalpha);
        EXPECT_EQ(row.QbetaMinus, std::nullopt);
        EXPECT_EQ(row.QEC, std::nullopt);
        EXPECT_TRUE(row.states.empty());
        ASSERT_EQ(row.state.has_value(), all.state.has_value());
        if (row.state) {
            EXPECT_EQ(row.state->halfLife, all.state->halfLife);
            EXPECT_EQ(row.state->spinParity, all.state->spinParity);
        }
    }
}

// Past the light particles, the nuclides of S(n), S(2n), S(p), S(2p) and
// Q(a) stand where only that quantity of the nuclide puts them: its own
// line of the reaction-energy files gives sigma wherever it is known.
TEST(TableRowProperties, SeparationEnergiesTakeTheNuclidesOwnTabulatedLine) {
    const ame::Table& table = ShippedTable2020();
    const Engine engine(table);
    struct Quantity {
        const char* name;
        ame::ReactionEnergy which;
        int dZ;
        int dA;
        // The NuclideProperties member holding this quantity, read as p.*q.
        std::optional<QValue> NuclideProperties::*q;
    };
    // dZ and dA are what is taken from the nuclide to reach the other side of the quantity: S(p)
    // pairs Z, A with Z − 1, A − 1, and Q(a) pairs it with Z − 2, A − 4.
    const Quantity quantities[] = {
        {"S(n)", ame::ReactionEnergy::Sn, 0, 1, &NuclideProperties::Sn},
        {"S(2n)", ame::ReactionEnergy::S2n, 0, 2, &NuclideProperties::S2n},
        {"S(p)", ame::ReactionEnergy::Sp, 1, 1, &NuclideProperties::Sp},
        {"S(2p)", ame::ReactionEnergy::S2p, 2, 2, &NuclideProperties::S2p},
        {"Q(a)", ame::ReactionEnergy::Qalpha, 2, 4, &NuclideProperties::Qalpha},
    };
    int checked = 0;
    for (const ame::MassEntry& entry : table.entries()) {
        const NuclideProperties p =
            engine.Properties(entry.Z, entry.A, ' ', PropertySet::TableRow).value();
        for (const Quantity& quantity : quantities) {
            const int Z = entry.Z - quantity.dZ;
            const int A = entry.A - quantity.dA;
            const std::optional<ame::Measured> own = table.Energy(entry.Z, entry.A, quantity.which);
            // Skipped when either nuclide is a light particle, when the file has no known value of
            // this quantity for the nuclide, or when the row leaves the quantity empty.
            if (IsLightParticle(entry.Z, entry.A) || IsLightParticle(Z, A) || !own ||
                !own->known() || !(p.*quantity.q)) {
                continue;
            }
            const QValue& q = *(p.*quantity.q);
            SCOPED_TRACE(p.name + " " + quantity.name);
            // The sigma must come from the reaction-energy files, from this nuclide's own line for
            // this very quantity, with that line's value carried unchanged in tabulatedKeV.
            ASSERT_EQ(q.source, SigmaSource::ReactionTable);
            EXPECT_EQ(q.quantity, quantity.which);
            EXPECT_EQ(q.quantityZ, entry.Z);
            EXPECT_EQ(q.quantityA, entry.A);
            EXPECT_EQ(q.tabulatedKeV, own->value);
            ++checked;
        }
    }
    // More than ten thousand comparisons keep the skip conditions from hiding an empty test.
    EXPECT_GT(checked, 10000);
}

// 178nHf (m2) lies 2446.09 +- 0.08 keV above 178Hf (NUBASE2020): each
// energy of the isomer is the ground state's moved by that much, the
// direction being how the state's own mass enters it.
struct IsomerRow {
    const char* name;
    std::function<std::optional<ame::Measured>(const NuclideProperties&)> quantity;
    double perKeV;  // the change per keV of excitation
};

// Turns an optional Q into the Measured shape the isomer rows compare, marked Experimental
// whatever its estimated flag. This lets separation energies and Q values sit in the same table as
// the masses.
std::optional<ame::Measured> FromQ(const std::optional<QValue>& q) {
    if (!q) {
        return std::nullopt;
    }
    ame::Measured measured;
    measured.value = q->keV;
    measured.sigma = q->sigmaKeV;
    measured.flag = ame::Flag::Experimental;
    return measured;
}

TEST(IsomerProperties, EveryQuantityIsTheIsomers) {
    constexpr double kExcitation = 2446.09;
    constexpr double kExcitationSigma = 0.08;
    constexpr int kA = 178;
    // perKeV is the sign and scale with which the excitation enters. Binding per nucleon falls by
    // 2446.09 / 178 ≈ 13.742 keV. Separation energies fall because the isomer's own mass enters
    // them with a minus sign. Q(a), Q(β-) and Q(EC) rise by the full excitation.
    const IsomerRow rows[] = {
        {"massExcess", [](const auto& p) { return p.massExcess; }, 1},
        {"bindingTotal", [](const auto& p) { return p.bindingTotal; }, -1},
        {"bindingPerNucleon", [](const auto& p) { return p.bindingPerNucleon; }, -1.0 / kA},
        {"betaDecay", [](const auto& p) { return p.betaDecay; }, 1},
        {"atomicMassMicroU", [](const auto& p) { return p.atomicMass; }, 1e6 / kAtomicMassUnitKeV},
        {"atomicMassKeV", [](const auto& p) { return p.atomicMassKeV; }, 1},
        {"Sn", [](const auto& p) { return FromQ(p.Sn); }, -1},
        {"Sp", [](const auto& p) { return FromQ(p.Sp); }, -1},
        {"S2n", [](const auto& p) { return FromQ(p.S2n); }, -1},
        {"S2p", [](const auto& p) { return FromQ(p.S2p); }, -1},
        {"Qalpha", [](const auto& p) { return FromQ(p.Qalpha); }, 1},
        {"QbetaMinus", [](const auto& p) { return FromQ(p.QbetaMinus); }, 1},
        {"QEC", [](const auto& p) { return FromQ(p.QEC); }, 1},
    };
    const Engine engine(ShippedTable2020(), &ShippedNubase());
    const NuclideProperties ground = engine.Properties(72, kA).value();
    // 'n' selects the isomer, whose name must come back as 178nHf.
    const Result<NuclideProperties, Error> isomer = engine.Properties(72, kA, 'n');
    ASSERT_TRUE(isomer.ok()) << isomer.error().message;
    EXPECT_EQ(isomer->name, "178nHf");
    for (const IsomerRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<ame::Measured> g = row.quantity(ground);
        const std::optional<ame::Measured> i = row.quantity(*isomer);
        ASSERT_TRUE(g && i && g->known() && i->known());
        // Both tolerances scale with |perKeV|, so the per-nucleon row, with its factor 1/178, is
        // held to the same relative precision as the others. The sigma check adds an absolute
        // 1e-12 floor.
        EXPECT_NEAR(i->value - g->value, row.perKeV * kExcitation, 1e-6 * std::fabs(row.perKeV));
        // The excitation's sigma in quadrature with the ground state's.
        EXPECT_NEAR(i->sigma, std::hypot(g->sigma, row.perKeV * kExcitationSigma),
                    1e-9 * std::fabs(row.perKeV) + 1e-12);
    }
}

// Where sigma came from says which excitation energies went into Q: NUBASE's
// with their sigma, or one the user wrote, which is exact.
struct SourceCase {
    const char* name;
    const char* reaction;
    const char* groundReaction;  // the same without the excitation, "" if none
    double excitationSigma;
    const char* source;  // a part of SourceText
};

class ExcitationSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(ExcitationSource, SaysWhatTheExcitationAdded) {
    const SourceCase& c = GetParam();
    const Engine engine(ShippedTable2020(), &ShippedNubase());
    const Result<Reaction, Error> reaction = engine.Parse(c.reaction);
    ASSERT_TRUE(reaction.ok()) << reaction.error().message;
    const QValue q = engine.Q(*reaction).value();
    EXPECT_THAT(SourceText(q), ::testing::HasSubstr(c.source));
    // An empty ground reaction marks cases where the ground-state masses cancel, so sigma is the
    // excitation sigma alone. For twoIsomers that is hypot(0.08, 0.006) ≈ 0.080225 keV, combining
    // both NUBASE excitations; written energies give 0.
    if (std::string(c.groundReaction).empty()) {
        EXPECT_EQ(q.sigmaKeV, c.excitationSigma);
        return;
    }
    const QValue ground = engine.Q(engine.Parse(c.groundReaction).value()).value();
    // Otherwise the excitation sigma adds in quadrature to the ground reaction's. With a ground
    // capture sigma s, the isomer capture must give sqrt(s² + 0.08²).
    EXPECT_NEAR(q.sigmaKeV, std::hypot(ground.sigmaKeV, c.excitationSigma), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExcitationSource,
    ::testing::Values(
        SourceCase{"isomerCapture", "n + 178m2Hf -> 179Hf", "n + 178Hf -> 179Hf", 0.08,
                   "; + NUBASE2020 excitation energy of 178nHf"},
        SourceCase{"isomericTransition", "178m2Hf(IT)", "", 0.08,
                   "exact (the masses cancel); + NUBASE2020 excitation energy of 178nHf"},
        SourceCase{"twoIsomers", "178m2Hf -> 178m1Hf + g", "", std::hypot(0.08, 0.006),
                   "NUBASE2020 excitation energy of 178nHf, 178mHf"},
        SourceCase{"writtenEnergy", "15N*5.27 -> 15N + g", "", 0.0,
                   "exact (the masses cancel); + written excitation energy, exact"},
        SourceCase{"inelasticScattering", "12C(p,p')12C*4.439", "", 0.0,
                   "+ written excitation energy, exact"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nuk::reaction

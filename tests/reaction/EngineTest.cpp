// Decays, reactions and thresholds worked by hand from the AME2020 lines in
// HandTable.h (mass excesses ME in keV; m_e c^2 = 510.99895 keV).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "HandTable.h"
#include "reaction/Engine.h"

namespace nuk::reaction {
namespace {

using test::HandTable;

class HandWorked : public ::testing::Test {
protected:
    QValue Q(const char* text) {
        const Result<Reaction, Error> reaction = engine.Parse(text);
        EXPECT_TRUE(reaction.ok()) << text << ": " << reaction.error().message;
        const Result<QValue, Error> q = engine.Q(reaction.value());
        EXPECT_TRUE(q.ok()) << text << ": " << q.error().message;
        return q.value();
    }
    Reaction Parsed(const char* text) {
        Result<Reaction, Error> reaction = engine.Parse(text);
        EXPECT_TRUE(reaction.ok()) << text << ": " << reaction.error().message;
        return reaction.value();
    }

    ame::Table table = HandTable();
    Engine engine{table};
};

constexpr double kExact = 1e-9;

TEST_F(HandWorked, BetaMinusFromTheBetaColumn) {
    // 60Co -> 60Ni + e-: Q = ME(60Co) - ME(60Ni) = -61650.437 - (-64473.243) = 2822.806;
    // the mass table's beta-decay energy of 60Co is 2822.8058 +- 0.2124, against
    // sqrt(0.403^2 + 0.353^2) = 0.5357 from the two masses.
    const QValue q = Q("60Co(B-)");
    EXPECT_EQ(q.source, SigmaSource::BetaColumn);
    EXPECT_EQ(q.quantityZ, 27);
    EXPECT_EQ(q.quantityA, 60);
    EXPECT_NEAR(q.keV, 2822.8058, kExact);
    EXPECT_NEAR(q.sigmaKeV, 0.2124, kExact);
    EXPECT_NEAR(q.quadratureKeV, 2822.806, kExact);
    EXPECT_NEAR(q.quadratureSigmaKeV, 0.53574, 1e-5);
    EXPECT_FALSE(q.estimated);
    EXPECT_EQ(SourceText(q), "mass table's beta-decay energy of 60Co");
    EXPECT_FALSE(engine.Threshold(Parsed("60Co(B-)"), q).has_value());
}

TEST_F(HandWorked, BetaPlusTakesTwoElectronMasses) {
    // 18F -> 18O + e+: Q = ME(18F) - ME(18O) - 2 m_e = 873.112 + 782.81634 - 1021.9979
    // = 633.93044; the beta column of 18O holds ME(18O) - ME(18F) = -1655.9288 +- 0.4633,
    // so Q = 1655.9288 - 1021.9979 = 633.9309 +- 0.4633.
    const QValue q = Q("18F(B+)");
    EXPECT_EQ(q.source, SigmaSource::BetaColumn);
    EXPECT_EQ(q.sign, -1);
    EXPECT_EQ(q.quantityA, 18);
    EXPECT_EQ(q.quantityZ, 8);
    EXPECT_NEAR(q.keV, 633.9309, kExact);
    EXPECT_NEAR(q.sigmaKeV, 0.4633, kExact);
    EXPECT_NEAR(q.quadratureKeV, 633.93044, kExact);
    // The arrow form says the same.
    EXPECT_NEAR(Q("18F -> 18O + e+").keV, 633.9309, kExact);
}

TEST_F(HandWorked, ElectronCaptureIsTheMassDifference) {
    // 55Fe + e- -> 55Mn: Q = ME(55Fe) - ME(55Mn) = -57481.422 + 57712.542 = 231.120;
    // from the beta column of 55Mn (-231.1204 +- 0.1786) with the sign turned.
    const QValue q = Q("55Fe(EC)");
    EXPECT_EQ(q.source, SigmaSource::BetaColumn);
    EXPECT_NEAR(q.keV, 231.1204, kExact);
    EXPECT_NEAR(q.sigmaKeV, 0.1786, kExact);
    EXPECT_NEAR(q.quadratureKeV, 231.120, kExact);
    EXPECT_NEAR(q.quadratureSigmaKeV, std::hypot(0.308, 0.260), 1e-12);
}

TEST_F(HandWorked, AlphaDecayFromTheReactionTable) {
    // 238U -> 234Th + 4He: 47307.732 - 40612.958 - 2424.91587 = 4269.85813 +- 2.988
    // (sqrt(1.492^2 + 2.589^2 + 0.00015^2)); rct1 has Q(a) of 238U = 4269.8581 +- 2.1157.
    const QValue q = Q("238U(a)");
    EXPECT_EQ(q.source, SigmaSource::ReactionTable);
    EXPECT_EQ(q.quantity, ame::ReactionEnergy::Qalpha);
    EXPECT_NEAR(q.keV, 4269.8581, kExact);
    EXPECT_NEAR(q.sigmaKeV, 2.1157, kExact);
    EXPECT_NEAR(q.quadratureKeV, 4269.85813, kExact);
    EXPECT_NEAR(q.quadratureSigmaKeV, 2.98814, 1e-5);
    EXPECT_EQ(SourceText(q), "reaction-energy table: Q(a) of 238U");
}

TEST_F(HandWorked, TabulatedValueOutweighsEstimatedMasses) {
    // 158W -> 154Hf + 4He from two estimated masses: -23693 + 32730 - 2424.91587 =
    // 6612.08413 +- 424.26 (300 * sqrt 2), flagged; the table gives 6612.4547 +- 2.6394.
    const QValue q = Q("158W(a)");
    EXPECT_EQ(q.source, SigmaSource::ReactionTable);
    EXPECT_NEAR(q.keV, 6612.4547, kExact);
    EXPECT_NEAR(q.sigmaKeV, 2.6394, kExact);
    EXPECT_FALSE(q.estimated);
    EXPECT_NEAR(q.quadratureKeV, 6612.08413, kExact);
    EXPECT_NEAR(q.quadratureSigmaKeV, 424.26407, 1e-5);
    EXPECT_TRUE(q.quadratureEstimated);
}

TEST_F(HandWorked, EndoergicThresholdOfLithiumSeven) {
    // 7Li(p,n)7Be: Q = ME(7Li) + ME(1H) - ME(7Be) - ME(n); the beta column of 7Li is
    // ME(7Li) - ME(7Be) = -861.8930 +- 0.0707, so Q = -861.8930 + 7288.971064 - 8071.31806
    // = -1644.239996 +- sqrt(0.0707^2 + 0.000013^2 + 0.00044^2) = 0.0707014.
    const Reaction reaction = Parsed("7Li(p,n)7Be");
    const QValue q = engine.Q(reaction).value();
    EXPECT_EQ(q.source, SigmaSource::BetaColumn);
    EXPECT_NEAR(q.keV, -1644.239996, kExact);
    EXPECT_NEAR(q.sigmaKeV, 0.0707014, 1e-7);
    // A bare proton on a neutral 7Li atom, the electrons conserved: the proton
    // lacks its electron and its binding B_el(1) = 14.4381 eV, so
    // m_p = 931494.10242 + 7288.971064 - 510.99895 + 0.0144381 = 938272.0889721,
    // m_t = 7 * 931494.10242 + 14907.10463 = 6535365.82157 (the atom),
    // Q = -1644.239996 + 0.0144381 = -1644.2255579 (the neutron is bare anyway;
    // 7Be+ lacks one electron, whose 9.3 eV of binding is neglected),
    // M = 7473637.9105421; T = -Q (2M - Q) / (2 m_t) = 1880.4912437;
    // -Q M / m_t = 1880.2844092; sigma (M - Q) / m_t = 0.0808697.
    const std::optional<ThresholdEnergy> threshold = engine.Threshold(reaction, q);
    ASSERT_TRUE(threshold.has_value());
    EXPECT_NEAR(threshold->relativisticKeV, 1880.4912437, 1e-6);
    EXPECT_NEAR(threshold->nonRelativisticKeV, 1880.2844092, 1e-6);
    EXPECT_NEAR(threshold->sigmaKeV, 0.0808697, 1e-6);
    // Backwards it is exoergic: same sigma, no threshold.
    const QValue back = engine.Q(Reversed(reaction)).value();
    EXPECT_NEAR(back.keV, 1644.239996, kExact);
    EXPECT_NEAR(back.sigmaKeV, q.sigmaKeV, 1e-15);
    EXPECT_FALSE(engine.Threshold(Reversed(reaction), back).has_value());
}

TEST_F(HandWorked, SameNuclideOnBothSidesIsExact) {
    const QValue elastic = Q("12C(p,p)12C");
    EXPECT_EQ(elastic.source, SigmaSource::Exact);
    EXPECT_EQ(elastic.keV, 0.0);
    EXPECT_EQ(elastic.sigmaKeV, 0.0);
    EXPECT_TRUE(elastic.combination.empty());
}

TEST_F(HandWorked, ExcitationEnergyIsAddedWithoutSigma) {
    const QValue q = Q("15N*5.2702 -> 15N + g");
    EXPECT_EQ(q.source, SigmaSource::Exact);
    EXPECT_NEAR(q.keV, 5270.2, kExact);
    EXPECT_EQ(q.sigmaKeV, 0.0);
}

TEST_F(HandWorked, AnnihilationReleasesTwoElectronMasses) {
    const QValue q = Q("e+ + e- -> g + g");
    EXPECT_NEAR(q.keV, 2 * 510.99895, kExact);
    EXPECT_EQ(q.sigmaKeV, 0.0);
}

TEST_F(HandWorked, MissingNuclideNamesItselfAndItsPlace) {
    const Result<Reaction, Error> derived = engine.Parse("60Ni(p,n)");
    ASSERT_FALSE(derived.ok());
    EXPECT_EQ(derived.error().message, "60Cu is not in the table (AME2020)");
    EXPECT_EQ(derived.error().kind, ErrorKind::NotInTable);
    EXPECT_EQ(derived.error().position, 9u);

    const Result<Reaction, Error> written = engine.Parse("n + 58Ni -> 59Ni + g");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().message, "58Ni is not in the table (AME2020)");
    EXPECT_EQ(written.error().position, 4u);
}

TEST_F(HandWorked, PropertiesOfCobaltSixty) {
    const Result<NuclideProperties, Error> p = engine.Properties(27, 60);
    ASSERT_TRUE(p.ok()) << p.error().message;
    EXPECT_EQ(p->name, "60Co");
    EXPECT_DOUBLE_EQ(p->massExcess.value, -61650.437);
    // 60 u + ME = 60 * 931494.10242 - 61650.437
    EXPECT_NEAR(p->atomicMassKeV.value, 55827995.7082, 1e-4);
    ASSERT_TRUE(p->QbetaMinus.has_value());
    EXPECT_NEAR(p->QbetaMinus->keV, 2822.8058, kExact);
    // 59Co, 59Fe, 58Co, 58Fe, 56Mn and 60Fe are not in the hand table.
    EXPECT_FALSE(p->Sn.has_value());
    EXPECT_FALSE(p->Qalpha.has_value());
    EXPECT_FALSE(p->QEC.has_value());
    EXPECT_FALSE(p->state.has_value());
}

TEST_F(HandWorked, LightRemainderBesideATabulatedEnergy) {
    // S(n) of 2H = ME(1H) + ME(n) - ME(2H) = 7288.971064 + 8071.31806 - 13135.722895
    // = 2224.566229 +- 0.00044 from the masses. The neutron's beta-decay energy
    // T = ME(n) - ME(1H) = 782.3470 +- 0.0004 is tabulated, and S(n) = T + 2 ME(1H) - ME(2H)
    // leaves only light particles: 782.3470 + 14577.942128 - 13135.722895 = 2224.566233,
    // sigma sqrt(0.0004^2 + (2 * 0.000013)^2 + 0.000015^2).
    const Result<NuclideProperties, Error> p = engine.Properties(1, 2);
    ASSERT_TRUE(p.ok());
    ASSERT_TRUE(p->Sn.has_value());
    EXPECT_EQ(p->Sn->source, SigmaSource::BetaColumn);
    EXPECT_EQ(p->Sn->quantityZ, 0);
    EXPECT_NEAR(p->Sn->keV, 2224.566233, kExact);
    EXPECT_NEAR(p->Sn->sigmaKeV,
                std::sqrt(0.0004 * 0.0004 + 4 * 0.000013 * 0.000013 + 0.000015 * 0.000015), 1e-12);
    EXPECT_NEAR(p->Sn->quadratureKeV, 2224.566229, kExact);
    EXPECT_NEAR(p->Sp->keV, p->Sn->keV, kExact);  // the same three masses
}

TEST_F(HandWorked, DecaysOfFluorineEighteen) {
    const Result<std::vector<Decay>, Error> decays = engine.Decays(9, 18);
    ASSERT_TRUE(decays.ok());
    std::vector<std::string> codes;
    for (const Decay& decay : decays.value()) {
        codes.push_back(decay.code);
        EXPECT_GT(decay.q->keV, 0.0);
        EXPECT_FALSE(decay.observed);  // no NUBASE loaded
    }
    EXPECT_THAT(codes, ::testing::ElementsAre("EC", "B+"));
    EXPECT_NEAR(decays.value()[0].q->keV, 1655.9288, kExact);
    EXPECT_NEAR(decays.value()[1].q->keV, 633.9309, kExact);
}

ame::Nubase TantalumStates() {
    ame::Nubase nubase;
    ame::NuclearState ground;
    ground.Z = 73;
    ground.A = 180;
    ground.name = "180Ta";
    ground.massExcess = test::Value(-48933.6, 2.1);
    ground.excitation = test::Value(0.0, 0.0);
    ground.decays = {{"EC", "=", "EC=85 3", 85.0, "85", "3", 3.0, false},
                     {"B-", "=", "B-=15 3", 15.0, "15", "3", 3.0, false}};
    nubase.Add(ground);
    ame::NuclearState isomer = ground;
    isomer.isomer = 'm';
    isomer.name = "180Tam";
    isomer.massExcess = test::Value(-48858.3, 1.6);
    isomer.excitation = test::Value(75.3, 1.4);
    isomer.decays = {{"IS", "=", "IS=0.01201 32", 0.01201, "0.01201", "32", 0.00032, false}};
    nubase.Add(isomer);
    return nubase;
}

// The hand table with 180Ta, 181Ta and 180Ta's neighbours of its decays (AME2020).
ame::Table TantalumTable() {
    ame::Table table = HandTable();
    test::AddMass(table, 73, 180, "Ta", test::Value(-48933.631, 2.068),
                  test::Value(702.6122, 2.3590));
    test::AddMass(table, 73, 181, "Ta", test::Value(-48439.064, 1.576));
    test::AddMass(table, 72, 180, "Hf", test::Value(-49779.476, 1.421),
                  test::Value(-845.8453, 2.3472));
    test::AddMass(table, 74, 180, "W", test::Value(-49636.243, 1.439));
    return table;
}

TEST(Isomers, ExcitationAndItsSigmaFromNubase) {
    const ame::Table table = TantalumTable();
    const ame::Nubase nubase = TantalumStates();
    const Engine engine(table, &nubase);
    // n + 180mTa -> 181Ta: 8071.31806 - 48933.631 + 75.3 + 48439.064 = 7652.05106,
    // sigma sqrt(0.00044^2 + 2.068^2 + 1.576^2 + 1.4^2) = 2.95303.
    const Result<Reaction, Error> reaction = engine.Parse("180mTa(n,g)");
    ASSERT_TRUE(reaction.ok()) << reaction.error().message;
    const QValue q = engine.Q(reaction.value()).value();
    EXPECT_EQ(q.source, SigmaSource::Quadrature);
    EXPECT_NEAR(q.keV, 7652.05106, kExact);
    EXPECT_NEAR(q.sigmaKeV, 2.95303, 1e-5);

    const NuclideProperties p = engine.Properties(73, 180, 'm').value();
    EXPECT_EQ(p.name, "180mTa");
    EXPECT_NEAR(p.massExcess.value, -48858.331, kExact);
    EXPECT_NEAR(p.massExcess.sigma, std::hypot(2.068, 1.4), 1e-12);
    ASSERT_TRUE(p.state.has_value());
    EXPECT_EQ(p.states.size(), 2u);

    const Result<Reaction, Error> unknown = engine.Parse("180xTa(n,g)");
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error().kind, ErrorKind::UnknownIsomer);
    EXPECT_EQ(unknown.error().message, "180xTa is not an isomer known to NUBASE2020");

    // 180Ta: EC to 180Hf, Q = -(beta column of 180Hf) = 845.8453; B+ would need
    // 1021.998 of it; B- to 180W from its own beta column, 702.6122.
    const std::vector<Decay> decays = engine.Decays(73, 180).value();
    ASSERT_EQ(decays.size(), 2u);
    EXPECT_EQ(decays[0].code, "B-");
    EXPECT_NEAR(decays[0].q->keV, 702.6122, kExact);
    EXPECT_TRUE(decays[0].observed);
    EXPECT_DOUBLE_EQ(decays[0].nubase->percent, 15.0);
    EXPECT_EQ(decays[1].code, "EC");
    EXPECT_NEAR(decays[1].q->keV, 845.8453, kExact);
    EXPECT_TRUE(decays[1].observed);
    EXPECT_DOUBLE_EQ(decays[1].nubase->percent, 85.0);
    // The isomer decays to the ground state by 75.3 keV; NUBASE has not seen it.
    const std::vector<Decay> isomerDecays = engine.Decays(73, 180, 'm').value();
    ASSERT_FALSE(isomerDecays.empty());
    EXPECT_EQ(isomerDecays.back().code, "IT");
    EXPECT_NEAR(isomerDecays.back().q->keV, 75.3, kExact);
    EXPECT_NEAR(isomerDecays.back().q->sigmaKeV, 1.4, kExact);
    EXPECT_FALSE(isomerDecays.back().observed);

    const Engine withoutNubase(table);
    EXPECT_EQ(withoutNubase.Parse("180mTa(n,g)").error().kind, ErrorKind::UnknownIsomer);
}

// NUBASE read on demand is asked for by the questions that need it alone;
// when it cannot be read, those fail with the reader's sentence, and the
// others are answered as before, their provenance naming the file.
TEST(Isomers, NubaseOnDemandIsReadOnlyForWhatNeedsIt) {
    const ame::Table table = TantalumTable();
    const ame::Nubase nubase = TantalumStates();
    const ame::SourceFile source{"nubase2020.txt", "0123456789ab"};
    for (const bool readable : {true, false}) {
        SCOPED_TRACE(readable ? "readable" : "unreadable");
        int asked = 0;
        const Engine engine(table, NubaseAccess{[&]() -> Result<const ame::Nubase*, std::string> {
                                                    ++asked;
                                                    if (!readable) {
                                                        return std::string(
                                                            "cannot use NUBASE nubase2020.txt, "
                                                            "line 31: This line holds no state.");
                                                    }
                                                    return &nubase;
                                                },
                                                source});
        ASSERT_TRUE(engine.Parse("180Ta(n,g)").ok());
        ASSERT_TRUE(engine.Q(engine.Parse("180Ta(n,g)").value()).ok());
        ASSERT_TRUE(engine.provenance().nubase.has_value());
        EXPECT_EQ(engine.provenance().nubase->shortHash, "0123456789ab");
        EXPECT_EQ(asked, 0) << "ground states need no NUBASE";

        const auto isomer = engine.Parse("180mTa(n,g)");
        const auto properties = engine.Properties(73, 180);
        const auto decays = engine.Decays(73, 180);
        EXPECT_EQ(asked, 3);
        if (readable) {
            EXPECT_TRUE(isomer.ok());
            EXPECT_TRUE(properties.ok() && properties->state.has_value());
            EXPECT_TRUE(decays.ok() && !decays->empty() && decays->front().observed);
            continue;
        }
        ASSERT_FALSE(isomer.ok());
        EXPECT_EQ(isomer.error().kind, ErrorKind::NoNubase);
        EXPECT_EQ(isomer.error().position, 0u);
        EXPECT_EQ(isomer.error().message,
                  "180mTa needs NUBASE2020 for its excitation energy: cannot use NUBASE "
                  "nubase2020.txt, line 31: This line holds no state.");
        ASSERT_FALSE(properties.ok());
        EXPECT_EQ(properties.error().kind, ErrorKind::NoNubase);
        EXPECT_THAT(properties.error().message,
                    ::testing::StartsWith("the half-life and decays of 180Ta are in NUBASE2020: "
                                          "cannot use NUBASE"));
        ASSERT_FALSE(decays.ok());
        EXPECT_EQ(decays.error().kind, ErrorKind::NoNubase);
    }
}

}  // namespace
}  // namespace nuk::reaction

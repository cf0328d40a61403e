// The engine over the shipped AME2020 and NUBASE2020 together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "ame/DataFiles.h"
#include "reaction/Engine.h"

namespace nuk::reaction {
namespace {

class WithNubase : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto files = ame::EditionFilesIn(NUK_DATA_DIR, 2020);
        ASSERT_TRUE(files.has_value());
        auto table = ame::LoadEdition(files->mass, files->rct1, files->rct2);
        ASSERT_TRUE(table.ok()) << table.error().message;
        auto nubase = ame::LoadNubase(ame::NubaseFileIn(NUK_DATA_DIR));
        ASSERT_TRUE(nubase.ok()) << nubase.error().message;
        table_.emplace(std::move(table.value()));
        nubase_.emplace(std::move(nubase.value()));
    }
    static void TearDownTestSuite() {
        table_.reset();
        nubase_.reset();
    }
    static const Decay* Find(const std::vector<Decay>& decays, std::string_view code) {
        const auto at = std::find_if(decays.begin(), decays.end(),
                                     [&](const Decay& d) { return d.code == code; });
        return at == decays.end() ? nullptr : &*at;
    }

    static std::optional<ame::Table> table_;
    static std::optional<ame::Nubase> nubase_;
};

std::optional<ame::Table> WithNubase::table_;
std::optional<ame::Nubase> WithNubase::nubase_;

TEST_F(WithNubase, IsomericTransitionOfAmericium242m) {
    const Engine engine(*table_, &*nubase_);
    // NUBASE2020: 242Amm at 48.60 +- 0.05 keV.
    const Result<Reaction, Error> reaction = engine.Parse("242mAm(IT)");
    ASSERT_TRUE(reaction.ok()) << reaction.error().message;
    const QValue q = engine.Q(reaction.value()).value();
    EXPECT_NEAR(q.keV, 48.60, 1e-9);
    EXPECT_NEAR(q.sigmaKeV, 0.05, 1e-9);
    EXPECT_EQ(q.source, SigmaSource::Exact);

    const std::vector<Decay> decays = engine.Decays(95, 242, 'm').value();
    const Decay* transition = Find(decays, "IT");
    ASSERT_NE(transition, nullptr);
    EXPECT_TRUE(transition->observed);
    EXPECT_NEAR(transition->nubase->percent, 99.55, 1e-9);
    const Decay* alpha = Find(decays, "A");
    ASSERT_NE(alpha, nullptr);
    EXPECT_TRUE(alpha->observed);
    EXPECT_NEAR(alpha->nubase->percent, 0.45, 1e-9);
}

TEST_F(WithNubase, GroundStateDecaysAreMarkedObserved) {
    const Engine engine(*table_, &*nubase_);
    // 242Am: B-=82.7, EC=17.3.
    const std::vector<Decay> decays = engine.Decays(95, 242).value();
    const Decay* beta = Find(decays, "B-");
    const Decay* capture = Find(decays, "EC");
    ASSERT_NE(beta, nullptr);
    ASSERT_NE(capture, nullptr);
    EXPECT_TRUE(beta->observed);
    EXPECT_NEAR(beta->nubase->percent, 82.7, 1e-9);
    EXPECT_TRUE(capture->observed);
    EXPECT_NEAR(capture->nubase->percent, 17.3, 1e-9);
    // Allowed but never seen: alpha decay of 242Am (Q > 0).
    const Decay* alpha = Find(decays, "A");
    ASSERT_NE(alpha, nullptr);
    EXPECT_GT(alpha->q->keV, 0.0);
    EXPECT_FALSE(alpha->observed);
    for (const Decay& decay : decays) {
        EXPECT_GT(decay.q->keV, 0.0) << decay.code;
    }
}

TEST_F(WithNubase, PropertiesCarryHalfLifeAndIsomers) {
    const Engine engine(*table_, &*nubase_);
    const NuclideProperties p = engine.Properties(73, 180, 'm').value();
    EXPECT_EQ(p.name, "180mTa");
    ASSERT_TRUE(p.state.has_value());
    EXPECT_TRUE(std::isinf(p.state->halfLifeSeconds) || p.state->halfLifeSeconds > 1e20);
    EXPECT_GE(p.states.size(), 5u);  // ground state and isomers m, n, p, q
    // AME's ground-state mass excess plus NUBASE's 75.3 +- 1.4 keV.
    EXPECT_NEAR(p.massExcess.value, -48933.631 + 75.3, 1e-9);
    EXPECT_NEAR(p.massExcess.sigma, std::hypot(2.068, 1.4), 1e-9);
}

TEST_F(WithNubase, UnknownIsomerNamesItself) {
    const Engine engine(*table_, &*nubase_);
    const Result<Reaction, Error> reaction = engine.Parse("n + 12xC -> 13C");
    ASSERT_FALSE(reaction.ok());
    EXPECT_EQ(reaction.error().message, "12xC is not an isomer known to NUBASE2020");
    EXPECT_EQ(reaction.error().position, 4u);
}

TEST_F(WithNubase, ProvenanceNamesEveryFile) {
    const Engine engine(*table_, &*nubase_);
    const EngineProvenance provenance = engine.provenance();
    EXPECT_EQ(provenance.table.edition, "AME2020");
    EXPECT_EQ(provenance.table.files.size(), 3u);
    ASSERT_TRUE(provenance.nubase.has_value());
    EXPECT_FALSE(provenance.nubase->shortHash.empty());
    EXPECT_EQ(provenance.constants, "CODATA 2018");
}

// NUBASE2020's "B+" is e+ emission and electron capture together; "e+" and
// "EC" split it where known. Each row carries its own part, never the sum.
struct BranchingCase {
    const char* name;
    int Z;
    int A;
    const char* code;
    BranchingBasis basis;
    double percent;  // NaN: the row has none
    const char* relation;
    bool observed;
};

constexpr double kNoPercent = std::numeric_limits<double>::quiet_NaN();

class NubaseBranchings : public WithNubase, public ::testing::WithParamInterface<BranchingCase> {};

TEST_P(NubaseBranchings, EachRowItsOwnPart) {
    const BranchingCase& c = GetParam();
    const Engine engine(*table_, &*nubase_);
    const std::vector<Decay> decays = engine.Decays(c.Z, c.A).value();
    const Decay* decay = Find(decays, c.code);
    ASSERT_NE(decay, nullptr) << c.code;
    EXPECT_EQ(decay->basis, c.basis);
    EXPECT_EQ(decay->observed, c.observed);
    if (c.basis == BranchingBasis::InSum) {
        EXPECT_FALSE(decay->nubase.has_value()) << decay->nubase->text;
        return;
    }
    ASSERT_TRUE(decay->nubase.has_value());
    EXPECT_EQ(decay->nubase->relation, c.relation);
    if (std::isnan(c.percent)) {
        EXPECT_TRUE(std::isnan(decay->nubase->percent));
    } else {
        EXPECT_NEAR(decay->nubase->percent, c.percent, 1e-9 * c.percent);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Nubase2020, NubaseBranchings,
    ::testing::Values(
        // "B+=100;e+=90.57 8;EC=9.43 6"
        BranchingCase{"Na22Positron", 11, 22, "B+", BranchingBasis::Listed, 90.57, "=", true},
        BranchingCase{"Na22Capture", 11, 22, "EC", BranchingBasis::Listed, 9.43, "=", true},
        // "B+=100;e+=14.79 24;EC=85.21 24"
        BranchingCase{"Co58Capture", 27, 58, "EC", BranchingBasis::Listed, 85.21, "=", true},
        BranchingCase{"Co58Positron", 27, 58, "B+", BranchingBasis::Listed, 14.79, "=", true},
        // "B-=89.28 13;B+=10.72 13": the sum alone, in a row of its own.
        BranchingCase{"K40Sum", 19, 40, "EC+B+", BranchingBasis::Sum, 10.72, "=", true},
        BranchingCase{"K40Capture", 19, 40, "EC", BranchingBasis::InSum, kNoPercent, "", true},
        BranchingCase{"K40Positron", 19, 40, "B+", BranchingBasis::InSum, kNoPercent, "", true},
        // "B+=61.52 26;B-=38.48 26"
        BranchingCase{"Cu64Sum", 29, 64, "EC+B+", BranchingBasis::Sum, 61.52, "=", true},
        BranchingCase{"Cu64Positron", 29, 64, "B+", BranchingBasis::InSum, kNoPercent, "", true},
        // "B+=100;e+~77": EC ~ 100 - 77.
        BranchingCase{"I117CaptureDerived", 53, 117, "EC", BranchingBasis::Derived, 23.0, "~",
                      true},
        // "B+=100;e+<0.002": EC > 99.998.
        BranchingCase{"Ir190CaptureDerived", 77, 190, "EC", BranchingBasis::Derived, 99.998, ">",
                      true},
        // "EC+B+=2.92 7", the sum written the other way; e+ is closed
        // (Q(EC) = 344 keV), so the capture is all of it.
        BranchingCase{"Tl204CaptureIsTheSum", 81, 204, "EC", BranchingBasis::Derived, 2.92, "=",
                      true},
        // Spontaneous fission: "SF=3.1028 27", "SF=5.44e-5 7", "SF=3.6e-10 9".
        BranchingCase{"Cf252Fission", 98, 252, "SF", BranchingBasis::Listed, 3.1028, "=", true},
        BranchingCase{"U238Fission", 92, 238, "SF", BranchingBasis::Listed, 5.44e-5, "=", true},
        BranchingCase{"Am241Fission", 95, 241, "SF", BranchingBasis::Listed, 3.6e-10, "=", true},
        // "2B+ ?": predicted, so not observed; e+ e+ is closed (Q < 4 m_e c^2),
        // so the double capture is all of it.
        BranchingCase{"Ar36DoubleCapturePredicted", 18, 36, "2EC", BranchingBasis::Derived,
                      kNoPercent, "?", false}),
    [](const ::testing::TestParamInfo<BranchingCase>& info) {
        return std::string(info.param.name);
    });

// Over the EC, e+ and sum rows, the branchings add up to NUBASE's total of
// the two: none is counted twice.
TEST_F(WithNubase, CaptureAndPositronBranchingsAddUpToTheSum) {
    const Engine engine(*table_, &*nubase_);
    struct Total {
        int Z;
        int A;
        double percent;  // NUBASE2020's "B+" (or "EC+B+")
    };
    for (const Total& total :
         {Total{11, 22, 100.0}, Total{27, 58, 100.0}, Total{19, 40, 10.72}, Total{29, 64, 61.52},
          Total{53, 117, 100.0}, Total{45, 100, 100.0}, Total{81, 204, 2.92}, Total{6, 9, 100.0}}) {
        SCOPED_TRACE(testing::Message() << total.Z << " " << total.A);
        double sum = 0.0;
        const std::vector<Decay> decays = engine.Decays(total.Z, total.A).value();
        for (const Decay& decay : decays) {
            if ((decay.code == "EC" || decay.code == "B+" || decay.code == "EC+B+") &&
                decay.nubase) {
                sum += decay.nubase->percent;
            }
        }
        EXPECT_NEAR(sum, total.percent, 1e-9);
    }
}

// 238U: B- to 238Np and EC to 238Pa are endoergic, so the B-a and ECa that
// would follow them cannot happen though their Q over both steps is > 0.
// 9C's EC-delayed alpha, and 242mAm's, follow an open EC and stay.
TEST_F(WithNubase, DelayedEmissionNeedsItsBetaStepOpen) {
    const Engine engine(*table_, &*nubase_);
    for (const std::string_view text : {"238U(B-)", "238U(EC)", "210Po(B-)", "210Po(EC)"}) {
        const Result<Reaction, Error> step = engine.Parse(text);
        ASSERT_TRUE(step.ok());
        EXPECT_LT(engine.Q(step.value())->keV, 0.0) << text;
    }
    for (const std::string_view text : {"238U(B-a)", "238U(ECa)", "210Po(ECa)"}) {
        const Result<Reaction, Error> whole = engine.Parse(text);
        ASSERT_TRUE(whole.ok());
        EXPECT_GT(engine.Q(whole.value())->keV, 0.0) << text;
    }
    for (const auto& [Z, A] : {std::pair{92, 238}, std::pair{84, 210}}) {
        const std::vector<Decay> decays = engine.Decays(Z, A).value();
        EXPECT_EQ(Find(decays, "B-a"), nullptr) << A;
        EXPECT_EQ(Find(decays, "ECa"), nullptr) << A;
    }
    EXPECT_NE(Find(engine.Decays(6, 9).value(), "ECa"), nullptr);
    EXPECT_NE(Find(engine.Decays(95, 242, 'm').value(), "ECa"), nullptr);
}

// 210Po's alpha, worked by hand: Q(a) = 5407.5307 keV (AME2020 rct1), the
// bare alpha 4.001506179127 u (CODATA 2018) and bare 206Pb from its mass
// excess -23785.506 keV less 82 electrons. From the parent's mass
// M = m_a + m_Pb + Q, the alpha's total energy is (M^2 + m_a^2 - m_Pb^2) / (2M).
TEST_F(WithNubase, TwoBodyDecayEnergiesOfPolonium210) {
    const Engine engine(*table_, &*nubase_);
    const Decay* alpha = nullptr;
    const std::vector<Decay> decays = engine.Decays(84, 210).value();
    alpha = Find(decays, "A");
    ASSERT_NE(alpha, nullptr);
    ASSERT_TRUE(alpha->energies.has_value());
    const long double u = 931494.10242L;
    const long double q = 5407.5307L;
    const long double mAlpha = 4.001506179127L * u;
    const long double mLead = 206.0L * u - 23785.506L - 82.0L * 510.99895L;
    const long double parent = mAlpha + mLead + q;
    const long double alphaTotal =
        (parent * parent + mAlpha * mAlpha - mLead * mLead) / (2 * parent);
    const double alphaKeV = static_cast<double>(alphaTotal - mAlpha);
    // Within 1 eV of the hand computation; the alpha carries 5.30 MeV of 5.41.
    EXPECT_NEAR(alpha->energies->emittedKeV, alphaKeV, 1e-3);
    EXPECT_NEAR(alpha->energies->recoilKeV, static_cast<double>(q) - alphaKeV, 1e-3);
    // The measured line, 5304.33(7) keV (alpha spectroscopy), within its sigma.
    EXPECT_NEAR(alpha->energies->emittedKeV, 5304.33, 0.07);
    // Q's sigma carried through in the same share.
    EXPECT_NEAR(alpha->energies->emittedSigmaKeV, alpha->q->sigmaKeV * alphaKeV / 5407.5307, 1e-6);

    // An isomer's transition: the photon takes all but the recoil, Q^2 / (2 M c^2)
    // to first order: 48.60^2 / (2 * 242.0595 u) = 5.239 eV for 242mAm.
    const std::vector<Decay> isomer = engine.Decays(95, 242, 'm').value();
    const Decay* transition = Find(isomer, "IT");
    ASSERT_NE(transition, nullptr);
    ASSERT_TRUE(transition->energies.has_value());
    const double recoil = 48.60 * 48.60 / (2 * 242.0595 * 931494.10242);
    EXPECT_NEAR(transition->energies->recoilKeV, recoil, 1e-3 * recoil);
    EXPECT_NEAR(transition->energies->emittedKeV, 48.60 - recoil, 1e-3 * recoil);
}

}  // namespace
}  // namespace nuk::reaction

// The engine over the shipped AME2020 and NUBASE2020 together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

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
    EXPECT_GT(alpha->q.keV, 0.0);
    EXPECT_FALSE(alpha->observed);
    for (const Decay& decay : decays) {
        EXPECT_GT(decay.q.keV, 0.0) << decay.code;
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

}  // namespace
}  // namespace nuk::reaction

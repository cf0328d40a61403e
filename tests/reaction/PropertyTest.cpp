// Laws every Q must obey, over many random reactions on the AME2020 table:
// reading a reaction backwards negates Q and keeps sigma; a nuclide added to
// both sides changes nothing; sigma is never negative.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ame/DataFiles.h"
#include "reaction/Engine.h"

namespace nuk::reaction {
namespace {

class RandomReactions : public ::testing::Test {
protected:
    // Loads the 2020 edition once for the whole suite into the shared table_, which every test and
    // Draw read; TearDownTestSuite releases it.
    static void SetUpTestSuite() {
        const auto files = ame::EditionFilesIn(NUK_DATA_DIR, 2020);
        ASSERT_TRUE(files.has_value());
        auto loaded = ame::LoadEdition(files->mass, files->rct1, files->rct2);
        ASSERT_TRUE(loaded.ok()) << loaded.error().message;
        table_.emplace(std::move(loaded.value()));
    }
    static void TearDownTestSuite() { table_.reset(); }

    // Reactions in the compact form on random targets, and random decays,
    // that the table can evaluate.
    std::vector<Reaction> Draw(int count) {
        static constexpr const char* kProjectiles[] = {"n", "p", "d", "t", "h", "a", "g"};
        static constexpr const char* kEjectiles[] = {"n", "p",  "a",  "g",  "2n", "np", "d",
                                                     "t", "pa", "3n", "2p", "na", "h"};
        static constexpr const char* kDecays[] = {"B-", "B+", "EC", "A", "2B-", "B-n", "ECp", "p"};
        // The fixed seed makes every call draw the same sequence. Draw(3000) therefore yields the
        // same reactions in each test that calls it, and Draw(5000) begins with them.
        std::mt19937 random(20201);
        const auto entries = table_->entries();
        std::uniform_int_distribution<std::size_t> pick(0, entries.size() - 1);
        std::vector<Reaction> reactions;
        const Engine engine(*table_);
        // Draws until count reactions parse. Targets without a known mass excess are skipped, and
        // a failed parse drops the draw, so the loop may take more picks than count.
        while (static_cast<int>(reactions.size()) < count) {
            const ame::MassEntry& target = entries[pick(random)];
            if (!target.massExcess.known()) {
                continue;
            }
            std::string text = Name(Species{Particle::Nuclide, target.Z, target.A});
            // About one draw in four becomes a decay such as X(B-); the rest become compact
            // reactions such as X(p,2n).
            if (random() % 4 == 0) {
                text += std::string("(") + kDecays[random() % std::size(kDecays)] + ")";
            } else {
                text += std::string("(") + kProjectiles[random() % std::size(kProjectiles)] + "," +
                        kEjectiles[random() % std::size(kEjectiles)] + ")";
            }
            Result<Reaction, Error> reaction = engine.Parse(text);
            if (reaction.ok()) {
                reactions.push_back(std::move(reaction.value()));
            }
        }
        return reactions;
    }

    static std::optional<ame::Table> table_;
};

std::optional<ame::Table> RandomReactions::table_;

// Reversing must negate the value and its quadrature value exactly, and keep sigma, source and the
// estimated flag, all compared as exact doubles.
TEST_F(RandomReactions, ReversedReactionNegatesQAndKeepsSigma) {
    const Engine engine(*table_);
    for (const Reaction& reaction : Draw(3000)) {
        const QValue forward = engine.Q(reaction).value();
        const QValue backward = engine.Q(Reversed(reaction)).value();
        const std::string text = Format(reaction);
        EXPECT_EQ(backward.keV, -forward.keV) << text;
        EXPECT_EQ(backward.sigmaKeV, forward.sigmaKeV) << text;
        EXPECT_EQ(backward.quadratureKeV, -forward.quadratureKeV) << text;
        EXPECT_EQ(backward.source, forward.source) << text;
        EXPECT_EQ(backward.estimated, forward.estimated) << text;
    }
}

TEST_F(RandomReactions, SameNuclideOnBothSidesChangesNothing) {
    const Engine engine(*table_);
    // A separate seed picks the extra nuclide, so the reactions themselves stay Draw's sequence.
    std::mt19937 random(7);
    const auto entries = table_->entries();
    for (Reaction reaction : Draw(3000)) {
        const QValue before = engine.Q(reaction).value();
        const ame::MassEntry& extra = entries[random() % entries.size()];
        // A reaction whose drawn extra nuclide has no known mass is left out rather than redrawn.
        if (!extra.massExcess.known()) {
            continue;
        }
        Term term;
        term.species = Species{Particle::Nuclide, extra.Z, extra.A};
        term.count = 1 + static_cast<int>(random() % 3);
        // The term goes at the end of the initial side and at the start of the final side, so
        // cancellation cannot rely on matching positions. Counts of 1 to 3 exercise multiplied
        // terms.
        reaction.initial.push_back(term);
        reaction.final.insert(reaction.final.begin(), term);
        const QValue after = engine.Q(reaction).value();
        const std::string text = Format(reaction);
        EXPECT_EQ(after.keV, before.keV) << text;
        EXPECT_EQ(after.sigmaKeV, before.sigmaKeV) << text;
        EXPECT_EQ(after.combination, before.combination) << text;
        EXPECT_EQ(after.source, before.source) << text;
    }
}

TEST_F(RandomReactions, SigmaIsNeverNegative) {
    const Engine engine(*table_);
    int tabulated = 0;
    for (const Reaction& reaction : Draw(5000)) {
        const QValue q = engine.Q(reaction).value();
        const std::string text = Format(reaction);
        EXPECT_TRUE(std::isfinite(q.keV)) << text;
        EXPECT_GE(q.sigmaKeV, 0.0) << text;
        EXPECT_GE(q.quadratureSigmaKeV, 0.0) << text;
        // Only values taken from the reaction-energy files or the beta column can stray from
        // quadratureKeV, the mass difference computed alongside them.
        if (q.source == SigmaSource::ReactionTable || q.source == SigmaSource::BetaColumn) {
            ++tabulated;
            // The value differs from the mass difference by the files' rounding,
            // or by the rounding of an estimated mass, never by more than its sigmas allow.
            EXPECT_LE(std::abs(q.keV - q.quadratureKeV), q.quadratureSigmaKeV + q.sigmaKeV + 0.002)
                << text;
        }
    }
    // Most of these reactions have a tabulated energy of their own.
    EXPECT_GT(tabulated, 2500);
}

TEST_F(RandomReactions, EveryDecayCodeReadsBackAsItsDecay) {
    const Engine engine(*table_);
    std::mt19937 random(238);
    const auto entries = table_->entries();
    int decays = 0;
    // Any nuclide that Decays rejects is skipped. Every decay it lists must parse back from its
    // code into the same formatted reaction and give the same Q, bit for bit.
    for (int i = 0; i < 400; ++i) {
        const ame::MassEntry& entry = entries[random() % entries.size()];
        const Result<std::vector<Decay>, Error> found = engine.Decays(entry.Z, entry.A);
        if (!found.ok()) {
            continue;  // no mass
        }
        for (const Decay& decay : found.value()) {
            ++decays;
            const std::string text =
                Name(Species{Particle::Nuclide, entry.Z, entry.A}) + "(" + decay.code + ")";
            const Result<Reaction, Error> reaction = engine.Parse(text);
            ASSERT_TRUE(reaction.ok()) << text << ": " << reaction.error().message;
            EXPECT_EQ(Format(reaction.value()), Format(*decay.reaction)) << text;
            EXPECT_EQ(engine.Q(reaction.value())->keV, decay.q->keV) << text;
        }
    }
    // More than 400 decays from at most 400 nuclides means more than one listed decay per nuclide
    // drawn, on average.
    EXPECT_GT(decays, 400);
}

}  // namespace
}  // namespace nuk::reaction

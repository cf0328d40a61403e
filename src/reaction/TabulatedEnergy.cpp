/*
 * Finds a tabulated energy T, either a reaction-energy quantity or the mass table's beta-decay
 * column, whose mass combination times a sign of +1 or -1 matches a Q combination except for light
 * particles. Search splits Q's terms into heavy and light ones, and Run picks centres for T from
 * the heavy ones. Consider builds each candidate's shape, checks that the heavy nuclides cancel,
 * looks up T and gathers the leftover light masses through Take. Better keeps an exact match over
 * one with a remainder, then the smaller variance.
 */
#include "reaction/TabulatedEnergy.h"

#include <algorithm>
#include <array>
#include <span>

#include "reaction/Combination.h"

namespace nuk::reaction {

bool IsLightParticle(int Z, int A) {
    // Light means n, 1H to 3H, 3He and 4He, the only nuclides allowed to stay in a remainder.
    return (Z == 0 && A == 1) || (Z == 1 && A >= 1 && A <= 3) || (Z == 2 && (A == 3 || A == 4));
}

namespace {

// Every tabulated energy moves two nuclides of its own at most.
constexpr std::size_t kMostHeavyInATabulatedEnergy = 2;

bool Contains(std::span<const MassTerm> terms, int Z, int A) {
    return std::any_of(terms.begin(), terms.end(),
                       [&](const MassTerm& t) { return t.Z == Z && t.A == A; });
}

bool Better(const TabulatedMatch& candidate, const std::optional<TabulatedMatch>& best) {
    if (!best) {
        return true;
    }
    // Exact means nothing was left over, and it wins whatever the variances; among equals the
    // strict < keeps the first match found.
    if (candidate.exact != best->exact) {
        return candidate.exact;
    }
    return candidate.Variance() < best->Variance();
}

class Search {
public:
    Search(const ame::Table& table, std::span<const MassTerm> combination)
        : table_(table), combination_(combination) {
        for (const MassTerm& t : combination) {
            if (!IsLightParticle(t.Z, t.A)) {
                // Terms past the second are counted but not stored, so Run can reject the
                // combination.
                if (heavyCount_ < heavy_.size()) {
                    heavy_[heavyCount_] = t;
                }
                ++heavyCount_;
            }
        }
    }

    std::optional<TabulatedMatch> Run() {
        if (heavyCount_ > kMostHeavyInATabulatedEnergy) {
            return std::nullopt;
        }
        if (heavyCount_ == 2) {
            ConsiderAroundTwo();
            return best_;
        }
        // The loop runs one step past the quantities: that last step has no quantity and means the
        // beta-decay column, which is tried even when the table has no reaction energies.
        for (std::size_t k = 0; k <= ame::kReactionEnergyCount; ++k) {
            std::optional<ame::ReactionEnergy> quantity;
            if (k < ame::kReactionEnergyCount) {
                if (!table_.hasReactionEnergies()) {
                    continue;
                }
                quantity = static_cast<ame::ReactionEnergy>(k);
            }
            ConsiderAroundEach(quantity, RelativeOffsets(quantity));
        }
        return best_;
    }

private:
    // A tabulated energy must hold every heavy nuclide of Q; the light ones
    // may stay in the remainder. With two heavy nuclides, a quantity's term
    // stands on the first and another on the second: their distance picks
    // the quantities and their centres at once.
    void ConsiderAroundTwo() {
        const MassTerm& first = heavy_[0];
        const MassTerm& second = heavy_[1];
        for (const TemplatePair& pair : PairsAtDistance(second.Z - first.Z, second.A - first.A)) {
            if (pair.quantity && !table_.hasReactionEnergies()) {
                continue;
            }
            Consider(pair.quantity, first.Z - pair.on.dZ, first.A - pair.on.dA);
        }
    }

    // With one heavy nuclide, centring a term on it finds every candidate;
    // without heavy nuclides, each nuclide of Q is a centre.
    void ConsiderAroundEach(std::optional<ame::ReactionEnergy> quantity,
                            std::span<const TemplateOffset> offsets) {
        // With no heavy nuclide, every term of Q serves as a centre; for d(d,n)3He these are d, n
        // and 3He.
        const std::span<const MassTerm> anchors =
            heavyCount_ == 0 ? combination_ : heavy().first(1);
        for (const TemplateOffset& offset : offsets) {
            for (const MassTerm& t : anchors) {
                Consider(quantity, t.Z - offset.dZ, t.A - offset.dA);
            }
        }
    }

    // Run has checked that heavy_ holds them all.
    std::span<const MassTerm> heavy() const { return {heavy_.data(), heavyCount_}; }

    // Without any lookup: do the heavy nuclides cancel with this sign?
    bool HeavyCancel(const Shape& shape, int sign) const {
        for (const MassTerm& t : heavy()) {
            // Coefficients must agree term by term: a +1 on 12C in Q needs +1 in T for sign 1, or
            // -1 for sign -1.
            if (t.coefficient != sign * shape.CoefficientOf(t.Z, t.A)) {
                return false;
            }
        }
        for (std::size_t i = 0; i < shape.size; ++i) {
            const MassTerm& t = shape.terms[i];
            // T may not bring in a heavy nuclide that Q lacks, since only light ones can be
            // balanced by the remainder.
            if (!IsLightParticle(t.Z, t.A) && !Contains(heavy(), t.Z, t.A)) {
                return false;
            }
        }
        return true;
    }

    // Adds coefficient * ME of a light particle to the remainder.
    bool Take(TabulatedMatch& match, int Z, int A, int coefficient) const {
        if (coefficient == 0) {
            return true;
        }
        // Any nonzero leftover makes the match inexact, even when the take then fails and the
        // match is dropped.
        match.exact = false;
        const ame::MassEntry* entry = table_.Find(Z, A);
        if (!IsLightParticle(Z, A) || entry == nullptr || !entry->massExcess.known()) {
            return false;
        }
        // The sign drops out on squaring: a coefficient of -2 adds 4 sigma squared.
        const double sigma = coefficient * entry->massExcess.sigma;
        match.remainder.Add(entry->massExcess.value, coefficient);
        match.remainderVariance += sigma * sigma;
        match.remainderEstimated = match.remainderEstimated || entry->massExcess.estimated();
        return true;
    }

    void Consider(std::optional<ame::ReactionEnergy> quantity, int Z, int A) {
        Shape shape;
        if (!ShapeAt(quantity, Z, A, shape)) {
            return;
        }
        // When both hold, as for a Q of light particles only with a T that brings no heavy
        // nuclide, each sign is tried with a single lookup of T.
        const bool plus = HeavyCancel(shape, 1);
        const bool minus = HeavyCancel(shape, -1);
        if (!plus && !minus) {
            return;
        }
        std::optional<ame::Measured> tabulated;
        if (quantity) {
            tabulated = table_.Energy(Z, A, *quantity);
        } else if (const ame::MassEntry* entry = table_.Find(Z, A)) {
            tabulated = entry->betaDecay;
        }
        if (!tabulated || !tabulated->known()) {
            return;
        }
        for (const int sign : {1, -1}) {
            if ((sign > 0 && !plus) || (sign < 0 && !minus)) {
                continue;
            }
            TabulatedMatch match{quantity, Z, A, sign, *tabulated};
            bool light = true;
            for (const MassTerm& t : combination_) {
                // The remainder is Q - sign * T: a nuclide of Q gets its coefficient minus sign
                // times T's, and && stops taking once one take fails.
                light = light &&
                        Take(match, t.Z, t.A, t.coefficient - sign * shape.CoefficientOf(t.Z, t.A));
            }
            for (std::size_t i = 0; i < shape.size && light; ++i) {
                const MassTerm& t = shape.terms[i];
                // Nuclides of T that Q lacks enter with -sign times their coefficient in T; those
                // in Q were handled above.
                light = Contains(combination_, t.Z, t.A) ||
                        Take(match, t.Z, t.A, -sign * t.coefficient);
            }
            if (light && Better(match, best_)) {
                match.remainderKeV = match.remainder.value();
                best_ = match;
            }
        }
    }

    const ame::Table& table_;
    std::span<const MassTerm> combination_;
    std::array<MassTerm, kMostHeavyInATabulatedEnergy> heavy_{};
    std::size_t heavyCount_ = 0;  // may exceed heavy_'s size: then no quantity holds them
    std::optional<TabulatedMatch> best_;
};

}  // namespace

std::optional<TabulatedMatch> BestTabulatedEnergy(const ame::Table& table,
                                                  std::span<const MassTerm> combination) {
    // Each call builds a fresh Search, so no state carries over between combinations.
    return Search(table, combination).Run();
}

}  // namespace nuk::reaction

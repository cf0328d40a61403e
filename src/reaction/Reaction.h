#pragma once
// A reaction or a decay as the notation wrote it: initial and final terms,
// which initial term is the projectile, and the decay code if one was used.

#include <optional>
#include <string>
#include <vector>

#include "reaction/Species.h"

namespace nuk::reaction {

enum class ReactionForm : unsigned char {
    Compact,  // 12C(a,p)15N, 58Ni(p,2n)
    Arrow,    // n + 235U -> 141Ba + 92Kr + 3n
    Decay,    // 238U(a), 60Co(B-)
};

struct Reaction {
    std::vector<Term> initial;
    std::vector<Term> final;
    ReactionForm form = ReactionForm::Arrow;
    // Indices into `initial` of the projectile and the target at rest: the
    // particle in the parentheses of the compact form, the first of exactly
    // two on the left of the arrow form. Both empty for decays and for more
    // or fewer than two initial particles.
    std::optional<std::size_t> projectile;
    std::optional<std::size_t> target;
    std::string decayCode;  // "B-", "EC", "A", ... as written for the decay form; else empty

    // One nucleus (count 1, plus at most electrons for capture) turning into the rest.
    bool IsDecay() const;
};

// Z and A summed over one side (e- counts Z = -1, e+ counts Z = +1).
struct Charges {
    long long Z = 0;
    long long A = 0;
    bool operator==(const Charges&) const = default;
};
Charges Sum(const std::vector<Term>& terms);

// The reaction read backwards: final and initial swapped; the projectile is
// the first of two final particles.
Reaction Reversed(const Reaction& reaction);

// The arrow form of a reaction with every term spelled out:
// "4He + 12C -> 1H + 15N" (light names with lightNames as in Name()).
std::string Format(const Reaction& reaction, bool lightNames = true);

}  // namespace nuk::reaction

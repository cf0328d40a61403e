/*
 * Handles a parsed reaction: IsDecay tests its initial side, Sum totals Z and A of one side,
 * Reversed swaps the sides, and Format prints both sides in arrow notation through AppendSide.
 */
#include "reaction/Reaction.h"
#include "format/TextHelpers.h"

#include <algorithm>

namespace nuk::reaction {

// n is a Nuclide, so n + 235U gives 2 and is no decay, while 7Be + e- gives 1; a photon or
// positron on the left fails at once.
bool Reaction::IsDecay() const {
    int nuclei = 0;
    for (const Term& term : initial) {
        if (term.species.kind == Particle::Nuclide) {
            nuclei += term.count;
        } else if (term.species.kind != Particle::Electron) {
            return false;
        }
    }
    return nuclei == 1;
}

Charges Sum(const std::vector<Term>& terms) {
    Charges sum;
    for (const Term& term : terms) {
        // Widened before multiplying so that count times Z or A cannot overflow int.
        sum.Z += static_cast<long long>(term.count) * term.species.Z;
        sum.A += static_cast<long long>(term.count) * term.species.A;
    }
    return sum;
}

Reaction Reversed(const Reaction& reaction) {
    Reaction reversed;
    reversed.initial = reaction.final;
    reversed.final = reaction.initial;
    // The decay code is not carried over, so the reversal always prints as an arrow reaction.
    reversed.form = ReactionForm::Arrow;
    // 12C(a,p)15N reverses to p + 15N with p as projectile; a final side of "2n" alone leaves both
    // indices empty.
    if (reversed.initial.size() == 2 && reversed.initial[0].count == 1 &&
        reversed.initial[1].count == 1) {
        reversed.projectile = 0;
        reversed.target = 1;
    }
    return reversed;
}

namespace {

void AppendSide(std::string& text, const std::vector<Term>& terms, bool lightNames) {
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i > 0) {
            text += " + ";
        }
        const std::string name = Name(terms[i].species, lightNames);
        if (terms[i].count != 1) {
            text += std::to_string(terms[i].count);
            // "3n" reads back as three neutrons, "2 12C" needs the blank.
            if (!name.empty() && IsAsciiDigit(name.front())) {
                text += ' ';
            }
        }
        text += name;
    }
}

}  // namespace

std::string Format(const Reaction& reaction, bool lightNames) {
    std::string text;
    AppendSide(text, reaction.initial, lightNames);
    text += " -> ";
    AppendSide(text, reaction.final, lightNames);
    return text;
}

}  // namespace nuk::reaction

#pragma once
// Inside the engine: the tabulated energy T that carries a Q-value's sigma.
// Q's mass combination must equal sign * T's combination up to a remainder of
// light particles (n, 1H, 2H, 3H, 3He, 4He), whose masses are known far
// better than any T. An exact match (no remainder) wins, then the smallest
// sigma.

#include <optional>
#include <span>

#include "ame/Table.h"
#include "format/DecimalSum.h"
#include "reaction/QValue.h"

namespace nuk::reaction {

bool IsLightParticle(int Z, int A);

struct TabulatedMatch {
    std::optional<ame::ReactionEnergy> quantity;  // empty: the mass table's beta column
    int Z = 0;                                    // T's own nuclide
    int A = 0;
    int sign = 1;  // Q = sign * T + remainder
    ame::Measured tabulated;
    bool exact = true;          // no remainder
    DecimalSum remainder{};     // sum of coefficient * ME over the light particles left
    double remainderKeV = 0.0;  // remainder.value()
    double remainderVariance = 0.0;
    bool remainderEstimated = false;

    double Variance() const { return tabulated.sigma * tabulated.sigma + remainderVariance; }
};

// The best match for a combination (sorted, without zeros, every mass in
// the table), or nullopt when no tabulated energy fits.
std::optional<TabulatedMatch> BestTabulatedEnergy(const ame::Table& table,
                                                  std::span<const MassTerm> combination);

}  // namespace nuk::reaction

#pragma once
// The Z, A and mass that a channel's committed rows add up to, and the one
// checked way to change them: every 16-bit product, sum and difference is
// checked and an overflow is returned, never wrapped.

#include <cstdint>

#include "format/Result.h"

namespace nuk {

struct Totals {
    std::int16_t Z = 0;
    std::int16_t A = 0;
    double mass = 0.0;  // u
    bool operator==(const Totals&) const = default;
};

// Which 16-bit value left the range.
enum class Overflow { ParticlesTimesZ, ParticlesTimesA, SumOfZ, SumOfA, ResidualZ, ResidualA };

// count particles of a nucleus with Z, A and the atomic mass of one:
// count x Z, count x A and count x mass.
Result<Totals, Overflow> Particles(std::int16_t count, std::int16_t Z, std::int16_t A, double mass);

// totals with count particles added; a negative count takes them away.
Result<Totals, Overflow> Added(const Totals& totals, std::int16_t count, std::int16_t Z,
                               std::int16_t A, double mass);

// What the initial channel holds beyond the final one: the residual Z and
// A, and the mass difference (initial - final).
Result<Totals, Overflow> Residual(const Totals& initial, const Totals& final);

}  // namespace nuk

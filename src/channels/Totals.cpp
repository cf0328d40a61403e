/*
 * Checked arithmetic on channel totals. Particles scales one nucleus by a count, Added adds that
 * product to running totals, and Residual subtracts the final totals from the initial ones. Each
 * works in int on the widened 16-bit operands, narrows with ToInt16 and returns the first Overflow
 * that applies.
 */
#include "channels/Totals.h"

#include <optional>

#include "format/TextHelpers.h"

namespace nuk {

Result<Totals, Overflow> Particles(std::int16_t count, std::int16_t Z, std::int16_t A,
                                   double mass) {
    // For example, count 300 and Z 120 give 36000, which int holds but 16 bits do not, so
    // ParticlesTimesZ is returned.
    const auto z = ToInt16(int{count} * int{Z});
    if (!z) {
        return Overflow::ParticlesTimesZ;
    }
    const auto a = ToInt16(int{count} * int{A});
    if (!a) {
        return Overflow::ParticlesTimesA;
    }
    return Totals{*z, *a, static_cast<double>(count) * mass};
}

Result<Totals, Overflow> Added(const Totals& totals, std::int16_t count, std::int16_t Z,
                               std::int16_t A, double mass) {
    // The product is checked before the sum, so a count too large by itself reports
    // ParticlesTimesZ or ParticlesTimesA, not SumOfZ or SumOfA.
    const auto more = Particles(count, Z, A, mass);
    if (!more) {
        return more.error();
    }
    const auto z = ToInt16(int{totals.Z} + int{more->Z});
    if (!z) {
        return Overflow::SumOfZ;
    }
    const auto a = ToInt16(int{totals.A} + int{more->A});
    if (!a) {
        return Overflow::SumOfA;
    }
    return Totals{*z, *a, totals.mass + more->mass};
}

Result<Totals, Overflow> Residual(const Totals& initial, const Totals& final) {
    const auto z = ToInt16(int{initial.Z} - int{final.Z});
    if (!z) {
        return Overflow::ResidualZ;
    }
    const auto a = ToInt16(int{initial.A} - int{final.A});
    if (!a) {
        return Overflow::ResidualA;
    }
    return Totals{*z, *a, initial.mass - final.mass};
}

}  // namespace nuk

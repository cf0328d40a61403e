#pragma once
// Exact sums of decimals that arrive as doubles. Every tabulated energy is a
// decimal of few places (mass excesses 5 or 6, reaction energies 2 or 4, m_e
// c^2 = 510.99895); summed in doubles they pick up binary noise
// (173277.96688000002). Here each term is recovered as an integer count of
// 10^-6 of its unit, the counts are summed in 64 bits, and the sum turns into
// a double once: the correctly rounded double of the exact decimal sum, whose
// shortest text is that decimal.
//
// A term that is not the double of a decimal with at most six places (a
// written excitation energy with more places, say) is never rounded onto the
// grid: the sum then stops being exact, keeps the plain double sum of its
// terms as its value and says so (exact() is false).

#include <cmath>
#include <cstdint>

namespace nuk {

class DecimalSum {
public:
    static constexpr int kPlaces = 6;
    static constexpr double kScale = 1e6;  // counts per unit

    // Adds coefficient * value. Returns exact(). Inline: the engine adds a
    // handful per Q.
    bool Add(double value, int coefficient = 1) {
        plain_ += coefficient * value;
        std::int64_t counts = 0;
        std::int64_t term = 0;
        if (!exact_ || !OnGrid(value, counts) ||
            __builtin_mul_overflow(counts, std::int64_t{coefficient}, &term) ||
            __builtin_add_overflow(counts_, term, &counts_)) {
            exact_ = false;
        }
        return exact_;
    }
    // Adds another sum (exact only if both are).
    bool Add(const DecimalSum& other, int coefficient = 1);

    bool exact() const { return exact_; }
    // The sum as a double: correctly rounded from the exact decimal while
    // exact(), else the plain double sum of the terms.
    double value() const {
        if (!exact_) {
            return plain_;
        }
        // Below 2^53 both operands are exact, so the one rounding of the
        // division gives the double nearest to counts * 10^-6.
        return counts_ > -kMostExactCounts && counts_ < kMostExactCounts
                   ? static_cast<double>(counts_) / kScale
                   : LargeCountsToDouble(counts_);
    }
    // The exact sum in counts of 10^-6 (meaningful only while exact()).
    std::int64_t counts() const { return counts_; }

    // The count of value on the grid, when value is the double nearest to a
    // decimal with at most six places (and far from overflow).
    static bool OnGrid(double value, std::int64_t& counts) {
        const double scaled = value * kScale;
        if (!(std::fabs(scaled) < kMostScaled)) {
            return false;  // also NaN and infinities
        }
        // value * 10^6 lies within a few ulps of the integer it was read
        // from, and below 2^51 adding 1/2 and truncating rounds it exactly
        // (cheaper than llround). The test then tells whether value is the
        // double nearest to that integer's decimal, i.e. was read from it:
        // both operands are exact, so the division rounds once.
        counts = static_cast<std::int64_t>(scaled + (scaled < 0.0 ? -0.5 : 0.5));
        return static_cast<double>(counts) / kScale == value;
    }

private:
    static constexpr double kMostScaled = 0x1p51;
    static constexpr std::int64_t kMostExactCounts = std::int64_t{1} << 53;
    static double LargeCountsToDouble(std::int64_t counts);

    std::int64_t counts_ = 0;
    double plain_ = 0.0;  // the double sum, kept for a sum that is not exact
    bool exact_ = true;
};

}  // namespace nuk

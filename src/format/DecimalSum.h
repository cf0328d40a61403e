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

#include <cstdint>

namespace nuk {

class DecimalSum {
public:
    static constexpr int kPlaces = 6;
    static constexpr double kScale = 1e6;  // counts per unit

    // Adds coefficient * value. Returns exact().
    bool Add(double value, int coefficient = 1);
    // Adds another sum (exact only if both are).
    bool Add(const DecimalSum& other, int coefficient = 1);

    bool exact() const { return exact_; }
    // The sum as a double: correctly rounded from the exact decimal while
    // exact(), else the plain double sum of the terms.
    double value() const;
    // The exact sum in counts of 10^-6 (meaningful only while exact()).
    std::int64_t counts() const { return counts_; }

    // The count of value on the grid, when value is the double nearest to a
    // decimal with at most six places (and far from overflow).
    static bool OnGrid(double value, std::int64_t& counts);

private:
    std::int64_t counts_ = 0;
    double plain_ = 0.0;  // the double sum, kept for a sum that is not exact
    bool exact_ = true;
};

}  // namespace nuk

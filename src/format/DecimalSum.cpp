#include "format/DecimalSum.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace nuk {

namespace {

// Counts below 2^53 are exact doubles, and so is every step of the check.
constexpr std::int64_t kMostCounts = std::int64_t{1} << 53;

double CountsToDouble(std::int64_t counts) {
    if (std::llabs(counts) < kMostCounts) {
        // Both operands are exact, so the one rounding of the division gives
        // the double nearest to counts * 10^-6.
        return static_cast<double>(counts) / DecimalSum::kScale;
    }
    // Beyond 2^53 the integer itself would round first: read the decimal.
    char text[32];
    char* end = std::to_chars(text, text + sizeof text - 4, counts).ptr;
    *end++ = 'e';
    *end++ = '-';
    *end++ = static_cast<char>('0' + DecimalSum::kPlaces);
    double value = 0.0;
    std::from_chars(text, end, value);
    return value;
}

}  // namespace

bool DecimalSum::OnGrid(double value, std::int64_t& counts) {
    const double scaled = value * kScale;
    if (!(std::fabs(scaled) < static_cast<double>(kMostCounts) / 4)) {
        return false;  // also NaN and infinities
    }
    // value * 10^6 is within a few ulps of the integer it was read from, far
    // less than 1/2 below 2^51; the test below then tells whether value is
    // the nearest double to that integer's decimal, i.e. was read from it.
    counts = std::llround(scaled);
    return static_cast<double>(counts) / kScale == value;
}

bool DecimalSum::Add(double value, int coefficient) {
    plain_ += coefficient * value;
    std::int64_t counts = 0;
    std::int64_t term = 0;
    if (!exact_ || !OnGrid(value, counts) || __builtin_mul_overflow(counts, coefficient, &term) ||
        __builtin_add_overflow(counts_, term, &counts_)) {
        exact_ = false;
    }
    return exact_;
}

bool DecimalSum::Add(const DecimalSum& other, int coefficient) {
    plain_ += coefficient * other.value();
    std::int64_t term = 0;
    if (!exact_ || !other.exact_ || __builtin_mul_overflow(other.counts_, coefficient, &term) ||
        __builtin_add_overflow(counts_, term, &counts_)) {
        exact_ = false;
    }
    return exact_;
}

double DecimalSum::value() const {
    return exact_ ? CountsToDouble(counts_) : plain_;
}

}  // namespace nuk

#include "format/DecimalSum.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace nuk {

double DecimalSum::LargeCountsToDouble(std::int64_t counts) {
    // Beyond 2^53 the integer itself would round before the division: read
    // the decimal instead, which rounds once.
    char text[32];
    char* end = std::to_chars(text, text + sizeof text - 4, counts).ptr;
    *end++ = 'e';
    *end++ = '-';
    *end++ = static_cast<char>('0' + DecimalSum::kPlaces);
    double value = 0.0;
    std::from_chars(text, end, value);
    return value;
}

bool DecimalSum::Add(const DecimalSum& other, int coefficient) {
    plain_ += coefficient * other.plain_;
    std::int64_t term = 0;
    if (!exact_ || !other.exact_ ||
        __builtin_mul_overflow(other.counts_, std::int64_t{coefficient}, &term) ||
        __builtin_add_overflow(counts_, term, &counts_)) {
        exact_ = false;
    }
    return exact_;
}

}  // namespace nuk

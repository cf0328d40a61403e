#pragma once
// The decimal of at most 15 significant digits that every shown text of a
// value is built from. Rounding to fewer places is then done on these
// digits, so a value shows as its short decimal suggests (2.675 rounds to
// 2.68 although the nearest double lies just below it).

#include <string>

namespace nuk {

struct ShortDecimal {
    bool negative = false;
    // Significant digits without leading or trailing zeros; empty for zero.
    std::string digits;
    // Digits before the decimal point: the value is 0.<digits> * 10^pointPos.
    int pointPos = 0;
};

// x must be finite. Exactly rounded (halves to even, as the conversion of
// the standard library does).
ShortDecimal ToShortDecimal(double x);

}  // namespace nuk

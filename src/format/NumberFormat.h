#pragma once
// Number formatting: the texts in which masses and energies are shown.
//
// Num2Text writes a value free-length with a leading zero and at least two
// decimals (the detail window); Num2Field writes it right-aligned in a field
// of fixed width, rounded, with a "*" fill when it does not fit (the main
// window). Both first turn the double into a decimal of at most 15
// significant digits; every further rounding is done on those decimal
// digits, never on the binary value. Neither depends on the user's locale.

#include <cstdint>
#include <string>

namespace nuk {

// Free-length text: "0.00", "12.00", "-0.05", "1.00782503207", "1.5E-07".
// Non-finite values come back as "inf", "-inf" or "nan".
std::string Num2Text(double x);

// Field of exactly nint + ndec + nsp + 1 characters. nint counts the integer
// positions including a sign; nplus == 1 writes "+" before values >= 0.
// Throws std::invalid_argument for a negative repeat count (nint < 1,
// ndec < 0, nint + nsp < 0) and std::overflow_error when a count leaves the
// 16-bit range. A non-finite value gets the "*" fill. A value that rounds to
// zero is written without "-".
std::string Num2Field(double x, std::int16_t nint, std::int16_t ndec, std::int16_t nsp,
                      std::int16_t nplus);

}  // namespace nuk

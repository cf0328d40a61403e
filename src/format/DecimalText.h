#pragma once

#include <string>

namespace nuk {

// A number as decimal digits: value = (negative ? -1 : 1) * digits * 10^exponent.
// Energies are scaled (keV to MeV, micro-u to u) and rounded on these digits,
// so that a value shown as 4.94665 in the file rounds as a person would round
// it, not as its nearest binary fraction would.
struct Decimal {
    bool negative = false;
    std::string digits = "0";  // no leading zeros; "0" for zero
    int exponent = 0;

    // The power of ten of the leading digit (0 for zero).
    int leadingPower() const { return exponent + static_cast<int>(digits.size()) - 1; }
    bool isZero() const { return digits == "0"; }
};

// The shortest digits that read back as the same double. `value` must be finite.
Decimal ToDecimal(double value);

// Multiplies by 10^power exactly (a shift of the decimal point).
Decimal Scaled(Decimal number, int power);

// The double nearest to value * 10^power, the decimal point moved on the
// shortest digits of value: 1.8806 MeV is 1880.6 keV, not 1880.6000000000001.
// A value that is not finite comes back as it is.
double ScaledValue(double value, int power);

// Rounded to a multiple of 10^power, halves away from zero.
Decimal RoundedAt(const Decimal& number, int power);

// Positional text with `decimals` digits after the point (none when
// decimals <= 0), rounding there if needed; "-" only before a nonzero value.
std::string FixedText(const Decimal& number, int decimals);

// Positional text of every digit, never an exponent: "8.07131806", "-0.00012".
std::string PlainText(const Decimal& number);

// A value and its uncertainty as shown to a person: the uncertainty to two
// significant digits, the value to the same decimal place. With an
// uncertainty of zero the value keeps up to fifteen significant digits (what
// a double holds faithfully; beyond is binary noise) and sigma shows "0";
// far from 1 (below 1e-9, above 1e15) it takes an exponent: "1e-308".
struct RoundedValue {
    std::string value;
    std::string sigma;
};
RoundedValue RoundToUncertainty(const Decimal& value, const Decimal& sigma);

}  // namespace nuk

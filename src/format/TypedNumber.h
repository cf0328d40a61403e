#pragma once

#include <optional>
#include <string_view>

namespace nuk {

// A number as a person types it in an argument: an optional sign, decimal
// digits with an optional point, an optional exponent ("1.5", "-3", ".5",
// "2.53e-8"), read to the nearest double. Hexadecimal ("0x10"), "inf",
// "nan", blanks, digit separators, anything after the number and a
// magnitude beyond a double's range are not numbers a physicist means.
std::optional<double> ReadTypedNumber(std::string_view text);

// A whole number in decimal digits with an optional sign: "3", "-1"; not
// "0x10", "1e3" or "1.0".
std::optional<long long> ReadTypedInteger(std::string_view text);

}  // namespace nuk

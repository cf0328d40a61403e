#pragma once
// A decimal given as an integer and a power of ten, as the nearest double,
// without text. An integer below 2^53 and a power of ten up to 10^22 are
// both exact in doubles, and IEEE rounds a product or quotient of exact
// operands once: the result is the double nearest to the decimal, the one
// std::from_chars gives for its text. The table reader and the unit scaling
// both stand on this.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace nuk {

// DBL_DIG: as many digits as always make an integer below 2^53.
inline constexpr int kMostExactDigits = 15;

inline constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// digits * 10^power, or nullopt when digits or the power is not exact.
inline std::optional<double> ExactDecimal(std::uint64_t digits, int power) {
    constexpr std::uint64_t kMostExactInteger = std::uint64_t{1} << 53;
    constexpr int kMostPower = static_cast<int>(kExactPowersOfTen.size()) - 1;
    if (digits >= kMostExactInteger || power < -kMostPower || power > kMostPower) {
        return std::nullopt;
    }
    const auto whole = static_cast<double>(digits);
    return power < 0 ? whole / kExactPowersOfTen[static_cast<std::size_t>(-power)]
                     : whole * kExactPowersOfTen[static_cast<std::size_t>(power)];
}

}  // namespace nuk

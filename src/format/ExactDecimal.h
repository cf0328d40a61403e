#pragma once
// A decimal given as an integer and a power of ten, as the nearest double,
// without text: the one std::from_chars gives for its text. The table reader
// and the unit scaling both stand on this.
//
// An integer below 2^53 and a power of ten up to 10^22 are both exact in
// doubles, and IEEE rounds a product or quotient of exact operands once.
// Longer integers (the 16 or 17 digits of a double's shortest text) are
// scaled in 128 bits instead, and rounded once when converted to double.

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace nuk {

// DBL_DIG: as many digits as always make an integer below 2^53.
inline constexpr int kMostExactDigits = 15;
// As many digits as always fit in 64 bits: ExactDecimal takes them all.
inline constexpr int kMostDigitsInAWord = 19;

inline constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

namespace detail {

__extension__ typedef unsigned __int128 Wide;

// 5^k for k <= 27 and 10^k for k <= 19: the largest below 2^64.
inline constexpr std::size_t kMostFifthPower = 27;
inline constexpr std::size_t kMostWordPowerOfTen = 19;

template <std::size_t Count>
constexpr std::array<std::uint64_t, Count> PowersOf(std::uint64_t base) {
    std::array<std::uint64_t, Count> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < Count; ++k) {
        powers[k] = powers[k - 1] * base;
    }
    return powers;
}
inline constexpr auto kPowersOfFive = PowersOf<kMostFifthPower + 1>(5);
inline constexpr auto kWordPowersOfTen = PowersOf<kMostWordPowerOfTen + 1>(10);

// digits * 10^power for any 64-bit digits (not zero). The product is exact
// in 128 bits. A quotient by 10^k = 5^k * 2^k is taken of the digits moved
// to the top of 127 bits, which leaves at least 63 bits of it: a remainder
// then only has to be remembered in its lowest bit, far below where the
// conversion rounds, and the powers of two move the exponent exactly.
inline std::optional<double> WideExactDecimal(std::uint64_t digits, int power) {
    if (power >= 0) {
        if (power > static_cast<int>(kMostWordPowerOfTen)) {
            return std::nullopt;
        }
        return static_cast<double>(Wide{digits} *
                                   kWordPowersOfTen[static_cast<std::size_t>(power)]);
    }
    const auto k = static_cast<std::size_t>(-power);
    if (k > kMostFifthPower) {
        return std::nullopt;
    }
    const int shift = std::countl_zero(digits) + 63;
    const Wide moved = Wide{digits} << shift;
    Wide quotient = moved / kPowersOfFive[k];
    if (moved % kPowersOfFive[k] != 0) {
        quotient |= 1;
    }
    return std::ldexp(static_cast<double>(quotient), -shift - static_cast<int>(k));
}

}  // namespace detail

// digits * 10^power, or nullopt when the power is out of reach.
inline std::optional<double> ExactDecimal(std::uint64_t digits, int power) {
    constexpr std::uint64_t kMostExactInteger = std::uint64_t{1} << 53;
    constexpr int kMostPower = static_cast<int>(kExactPowersOfTen.size()) - 1;
    if (digits == 0) {
        return 0.0;
    }
    if (digits >= kMostExactInteger || power < -kMostPower || power > kMostPower) {
        return detail::WideExactDecimal(digits, power);
    }
    const auto whole = static_cast<double>(digits);
    return power < 0 ? whole / kExactPowersOfTen[static_cast<std::size_t>(-power)]
                     : whole * kExactPowersOfTen[static_cast<std::size_t>(power)];
}

}  // namespace nuk

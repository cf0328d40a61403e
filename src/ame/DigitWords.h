#pragma once
// Eight characters of text as one 64-bit word, and the number that up to
// eight digits in it spell: the word-at-a-time reading of digits that the
// value and line readers share.

#include <bit>
#include <cstdint>
#include <cstring>

namespace nuk::ame {

// Eight bytes of text as a little-endian word: the first character in the
// lowest byte.
inline std::uint64_t Load8(const char* at) {
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, at, sizeof word);
    } else {
        for (int i = 7; i >= 0; --i) {
            word = (word << 8) | static_cast<unsigned char>(at[i]);
        }
    }
    return word;
}

inline constexpr std::uint64_t kEachByte = 0x0101010101010101ULL;

// 10^k for k = 0 .. 12, as whole numbers (each a double exactly, too).
inline constexpr std::uint64_t kTenToThe[] = {
    1ULL,           10ULL,           100ULL,          1000ULL,      10000ULL,
    100000ULL,      1000000ULL,      10000000ULL,     100000000ULL, 1000000000ULL,
    10000000000ULL, 100000000000ULL, 1000000000000ULL};

// The number that eight digit values spell, one a byte, the most
// significant in the lowest byte.
inline std::uint64_t EightDigits(std::uint64_t values) {
    values = (values * 10 + (values >> 8)) & 0x00FF00FF00FF00FFULL;
    values = (values * 100 + (values >> 16)) & 0x0000FFFF0000FFFFULL;
    return (values * 10000 + (values >> 32)) & 0xFFFFFFFFULL;
}

// The digit characters of the bytes that keep selects as digit values, the
// other bytes as 0. Masking before subtracting keeps a blank from
// borrowing from its neighbour.
inline std::uint64_t DigitValues(std::uint64_t word, std::uint64_t keep) {
    return (word & keep) - (0x30 * kEachByte & keep);
}

// The digits around a point as one number: integer * 10^8 + the decimals
// padded to eight. The integerCount digits (1 to 8) stand just before
// at[point], the decimalCount (0 to 8) just after it; the eight bytes
// before the point and those up to the last decimal must be readable.
inline std::uint64_t MantissaAroundPoint(const char* at, unsigned point, unsigned integerCount,
                                         unsigned decimalCount) {
    constexpr std::uint64_t kScale[] = {100000000, 10000000, 1000000, 100000, 10000,
                                        1000,      100,      10,      1};
    const std::uint64_t integer = EightDigits(
        DigitValues(Load8(at + point - 8), ~std::uint64_t{0} << (8 * (8 - integerCount))));
    const unsigned afterDecimals = point + 1 + decimalCount;
    const std::uint64_t decimals =
        decimalCount == 0
            ? 0
            : EightDigits(DigitValues(Load8(at + afterDecimals - 8),
                                      ~std::uint64_t{0} << (8 * (8 - decimalCount)))) *
                  kScale[decimalCount];
    return integer * 100000000 + decimals;
}

}  // namespace nuk::ame

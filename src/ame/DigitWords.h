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

}  // namespace nuk::ame

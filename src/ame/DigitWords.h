#pragma once
// Eight characters of text as one 64-bit word, and the number that up to
// eight digits in it spell: the word-at-a-time reading of digits that the
// value and line readers share.

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// Sixteen digit values, one a byte, the most significant first in each
// half, as two numbers of eight digits in the two lowest 32-bit lanes (the
// low half's, then the high half's): multiply-adds on ever wider lanes.
inline __m128i EightDigitHalves(__m128i digits) {
    const __m128i pairs = _mm_add_epi16(
        _mm_mullo_epi16(_mm_and_si128(digits, _mm_set1_epi16(0xFF)), _mm_set1_epi16(10)),
        _mm_srli_epi16(digits, 8));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));           // 100, 1
    return _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(0x00012710));  // 10000, 1
}
#endif

// The digits around a point as one number: integer * 10^8 + the decimals
// padded to eight. The integerCount digits (1 to 8) stand just before
// at[point], the decimalCount (0 to 8) just after it; the eight bytes
// before the point and those up to the last decimal must be readable. A
// word of eight digits at a time: the careful reader's own, against which
// the one-pass readers' MantissaAroundPointAtOnce is tested and fuzzed.
inline std::uint64_t MantissaAroundPoint(const char* at, unsigned point, unsigned integerCount,
                                         unsigned decimalCount) {
    const unsigned afterDecimals = point + 1 + decimalCount;
    const std::uint64_t integer = EightDigits(
        DigitValues(Load8(at + point - 8), ~std::uint64_t{0} << (8 * (8 - integerCount))));
    const std::uint64_t decimals =
        decimalCount == 0 ? 0
                          : EightDigits(DigitValues(Load8(at + afterDecimals - 8),
                                                    ~std::uint64_t{0} << (8 * (8 - decimalCount))));
    return integer * 100000000 + decimals * kTenToThe[8 - decimalCount];
}

// MantissaAroundPoint from the same two words in one SSE2 register: the
// integer's digits right-aligned in the low eight bytes, the decimals' in
// the high eight (none of them kept when there are none), read as two
// numbers of eight digits at once (EightDigitHalves) instead of by two
// chains of multiplications, one after the other.
inline std::uint64_t MantissaAroundPointAtOnce(const char* at, unsigned point,
                                               unsigned integerCount, unsigned decimalCount) {
#if defined(__SSE2__)
    const unsigned afterDecimals = point + 1 + decimalCount;
    const __m128i text = _mm_set_epi64x(static_cast<long long>(Load8(at + afterDecimals - 8)),
                                        static_cast<long long>(Load8(at + point - 8)));
    // Bytes after these are kept (signed: -1 keeps all eight).
    auto eachByte = [](int value) {
        return static_cast<long long>(static_cast<std::uint8_t>(value) * kEachByte);
    };
    const __m128i firstKept = _mm_set_epi64x(eachByte(15 - static_cast<int>(decimalCount)),
                                             eachByte(7 - static_cast<int>(integerCount)));
    const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i digits =
        _mm_and_si128(_mm_cmpgt_epi8(index, firstKept), _mm_sub_epi8(text, _mm_set1_epi8('0')));
    const __m128i eights = EightDigitHalves(digits);
    const auto integer = static_cast<std::uint64_t>(_mm_cvtsi128_si32(eights));
    const auto decimals = static_cast<std::uint64_t>(_mm_cvtsi128_si32(_mm_srli_si128(eights, 4)));
    return integer * 100000000 + decimals * kTenToThe[8 - decimalCount];
#else
    return MantissaAroundPoint(at, point, integerCount, decimalCount);
#endif
}

}  // namespace nuk::ame

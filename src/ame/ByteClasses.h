#pragma once
// Sixteen characters of text sorted at once into digits and blanks: how the
// value readers see a field before they look at any one character.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ame/DigitWords.h"

namespace nuk::ame {

// Bits 0..15 of digits / blanks set where byte i of at[0..16) is an ASCII
// digit / a blank.
struct ByteClasses {
    unsigned digits;
    unsigned blanks;
};

#if !defined(__SSE2__)
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Bit i set when byte i of the word is an ASCII digit / a blank.
inline unsigned DigitBits(std::uint64_t word) {
    const std::uint64_t offset = word ^ (0x30 * kEachByte);  // a digit's value, 0..9
    const std::uint64_t notBelowTen =
        (((offset | kHighBits) - 10 * kEachByte) | offset) & kHighBits;
    return static_cast<unsigned>((((~notBelowTen & kHighBits) >> 7) * 0x0102040810204080ULL) >> 56);
}

inline unsigned BlankBits(std::uint64_t word) {
    const std::uint64_t other = word ^ (0x20 * kEachByte);
    const std::uint64_t zero =
        ~(((other & ~kHighBits) + ~kHighBits) | other) & kHighBits;  // high bit of each zero byte
    return static_cast<unsigned>(((zero >> 7) * 0x0102040810204080ULL) >> 56);
}
#endif

inline ByteClasses Classify16(const char* at) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i digits = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('0' - 1)),
                                         _mm_cmplt_epi8(bytes, _mm_set1_epi8('9' + 1)));
    const __m128i blanks = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
    return {static_cast<unsigned>(_mm_movemask_epi8(digits)),
            static_cast<unsigned>(_mm_movemask_epi8(blanks))};
#else
    const std::uint64_t low = Load8(at);
    const std::uint64_t high = Load8(at + 8);
    return {DigitBits(low) | DigitBits(high) << 8, BlankBits(low) | BlankBits(high) << 8};
#endif
}

}  // namespace nuk::ame

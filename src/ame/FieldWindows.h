#pragma once
// Value fields read many at once with AVX-512. The 16 bytes that end with a
// field (its window) stand in a 128-bit lane of a register, four fields a
// register; a byte shuffle in each lane puts the field's digits where they
// count; multiply-adds on ever wider lanes read each lane's sixteen digits
// as two numbers of eight; and two registers, of the even and the odd
// fields of a group of eight, give the group's eight mantissas as 64-bit
// integers in the fields' order. The readers of the AME files' lines
// shuffle by their layout's fixed points (PlacedMagnitudes, through
// ReadPlacedPairs); the MassTable.dat reader by the shape of each line
// (TableLineShapes.h).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "ame/AmeLayout.h"
#include "ame/ColumnSets.h"
#include "ame/DigitWords.h"
#include "ame/InstructionSet.h"

#if NUK_AVX512_READERS
#include <immintrin.h>

namespace nuk::ame::fast {

// A value field's window: its first column (0-based).
constexpr std::size_t WindowOf(const ValueField& field) {
    return field.first - 1 + field.width - 16;
}

// Field k of a group of eight stands in register k % 2 of the group, lane
// (k % 8) / 2. Field First + 2 * Lane of Fields in lane Lane of windows,
// where Fields has it.
template <auto Fields, std::size_t First, int Lane>
[[gnu::target(NUK_AVX512_TARGET)]] inline __m512i WithWindow(__m512i windows, const char* line) {
    constexpr std::size_t k = First + 2 * Lane;
    if constexpr (k < Fields.size()) {
        const __m128i window =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + WindowOf(Fields[k])));
        return _mm512_maskz_inserti32x4(0xFFFF, windows, window, Lane);
    } else {
        return windows;
    }
}

// The windows of fields First, First + 2, First + 4 and First + 6 of
// Fields (zeros for those it has not).
template <auto Fields, std::size_t First>
[[gnu::target(NUK_AVX512_TARGET)]] inline __m512i WindowsOf(const char* line) {
    static_assert(First < Fields.size());
    __m512i windows = _mm512_zextsi128_si512(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + WindowOf(Fields[First]))));
    windows = WithWindow<Fields, First, 1>(windows, line);
    windows = WithWindow<Fields, First, 2>(windows, line);
    return WithWindow<Fields, First, 3>(windows, line);
}

// The digits that picks choose from windows (the bytes of keep; the
// others read as 0; -128 in picks: none), as numbers of four digits, four
// to a lane, by multiply-adds on ever wider lanes.
[[gnu::target(NUK_AVX512_TARGET)]] inline __m512i FoursOf(__m512i windows, __mmask64 keep,
                                                          __m512i picks) {
    const __m512i digits = _mm512_maskz_shuffle_epi8(
        ~__mmask64{0}, _mm512_maskz_sub_epi8(keep, windows, _mm512_set1_epi8('0')), picks);
    return _mm512_madd_epi16(
        _mm512_maskz_maddubs_epi16(~__mmask32{0}, digits, _mm512_set1_epi16(0x010A)),
        _mm512_set1_epi32(0x00010064));
}

// The eight mantissas of a group from the fours of its two registers: each
// lane's first eight digits times multipliers' qword (at most 2^32 - 1),
// plus its last eight.
[[gnu::target(NUK_AVX512_TARGET)]] inline __m512i MantissasOf(__m512i evenFours, __m512i oddFours,
                                                              __m512i multipliers) {
    constexpr __mmask8 kAll = 0xFF;
    const __m512i eights =
        _mm512_madd_epi16(_mm512_maskz_packus_epi32(~__mmask32{0}, evenFours, oddFours),
                          _mm512_set1_epi32(0x00012710));
    return _mm512_add_epi64(_mm512_maskz_mul_epu32(kAll, eights, multipliers),
                            _mm512_maskz_srli_epi64(kAll, eights, 32));
}

// Where byte i of a lane takes its digit from the window of a field whose
// point stands in its column: the field's digits but the point,
// right-aligned (-128: none).
constexpr std::int8_t PlacedPick(const ValueField& field, std::size_t i) {
    const std::size_t point = 15 - field.decimals;  // its byte in the window
    if (i + field.width < 17) {
        return -128;
    }
    return static_cast<std::int8_t>(i > point ? i : i - 1);
}

// The column of byte i of a field's window.
constexpr std::uint8_t WindowColumn(const ValueField& field, std::size_t i) {
    return static_cast<std::uint8_t>(WindowOf(field) + i);
}

// A constant for the register of fields First, First + 2, ...: of(field, i)
// for byte i of each field's lane; none in the lanes it has no field for.
template <auto Fields, std::size_t First, typename Byte>
constexpr std::array<Byte, 64> EachWindowByte(Byte none,
                                              Byte (*of)(const ValueField&, std::size_t)) {
    std::array<Byte, 64> bytes{};
    bytes.fill(none);
    for (std::size_t lane = 0; First + 2 * lane < Fields.size() && lane < 4; ++lane) {
        for (std::size_t i = 0; i < 16; ++i) {
            bytes[16 * lane + i] = of(Fields[First + 2 * lane], i);
        }
    }
    return bytes;
}

// The digits of one register of fields whose points stand in their
// columns, as fours (FoursOf): a field's blanks, sign, "#" or "*" read as
// 0, and so do the bytes past the line's end.
template <auto Fields, std::size_t First>
[[gnu::target(NUK_AVX512_TARGET)]] inline __m512i PlacedFoursOf(const char* line,
                                                                std::size_t length) {
    alignas(64) static constexpr std::array<std::int8_t, 64> kPicks =
        EachWindowByte<Fields, First, std::int8_t>(-128, PlacedPick);
    alignas(64) static constexpr std::array<std::uint8_t, 64> kColumns =
        EachWindowByte<Fields, First, std::uint8_t>(255, WindowColumn);
    const __m512i windows = WindowsOf<Fields, First>(line);
    const __mmask64 digits = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(windows, _mm512_set1_epi8('0')),
                                                    _mm512_set1_epi8(10)) &
                             _mm512_cmplt_epu8_mask(_mm512_load_si512(kColumns.data()),
                                                    _mm512_set1_epi8(static_cast<char>(length)));
    return FoursOf(windows, digits, _mm512_load_si512(kPicks.data()));
}

// The magnitudes of group Group of PlacedMagnitudes' fields into out.
template <auto Fields, std::size_t Group, std::size_t Leading>
[[gnu::target(NUK_AVX512_TARGET)]] inline void PlacedGroup(const char* line, std::size_t length,
                                                           double leading, double* out) {
    constexpr std::size_t kFirst = 8 * Group;
    alignas(64) static constexpr std::array<double, 8> kDivisors = [] {
        std::array<double, 8> divisors{};
        for (std::size_t j = 0; j < 8; ++j) {
            divisors[j] = kFirst + j < Fields.size()
                              ? static_cast<double>(kTenToThe[Fields[kFirst + j].decimals])
                              : 1.0;
        }
        return divisors;
    }();
    __m512i oddFours = _mm512_setzero_si512();
    if constexpr (kFirst + 1 < Fields.size()) {
        oddFours = PlacedFoursOf<Fields, kFirst + 1>(line, length);
    }
    const __m512i mantissas = MantissasOf(PlacedFoursOf<Fields, kFirst>(line, length), oddFours,
                                          _mm512_set1_epi64(100000000));
    __m512d values = _mm512_maskz_cvtepu64_pd(0xFF, mantissas);
    if constexpr (Leading / 8 == Group) {
        values = _mm512_mask_add_pd(values, __mmask8{1} << (Leading % 8), values,
                                    _mm512_set1_pd(leading));
    }
    _mm512_storeu_pd(out, _mm512_div_pd(values, _mm512_load_pd(kDivisors.data())));
}

// Room for the magnitudes of up to two groups of eight fields.
using PlacedValues = std::array<double, 16>;

// The magnitudes of Fields, a line's value fields whose points all stand
// in their columns, once the line keeps its fields' rules: each field's
// digits (blanks after its decimals as zeros) over 10^decimals, as
// PairAt reads them; field Leading's digits after leading whole units of
// its last place (none when Leading is past the fields). Every mantissa
// lies below 10^15, so is a double exactly, and one division rounds it
// correctly.
template <auto Fields, std::size_t Leading = Fields.size()>
[[gnu::target(NUK_AVX512_TARGET)]] inline void PlacedMagnitudes(const char* line,
                                                                std::size_t length, double leading,
                                                                PlacedValues& out) {
    static_assert(Fields.size() <= 16);
    static_assert(std::ranges::all_of(Fields, [](const ValueField& field) {
        return field.width <= 16 && field.decimals <= 12 && field.first + field.width > 16;
    }));
    PlacedGroup<Fields, 0, Leading>(line, length, leading, out.data());
    if constexpr (Fields.size() > 8) {
        PlacedGroup<Fields, 1, Leading>(line, length, leading, out.data() + 8);
    }
}

}  // namespace nuk::ame::fast

#endif

namespace nuk::ame::fast {

// The pairs of values and uncertainties of a line whose points all stand in
// their columns (Fields: value, uncertainty, value, ...), once it keeps its
// rules: pair k into out(k); bit 2k of numbers: its value is a number;
// field Leading after leading (PlacedMagnitudes). With AVX-512 all at once;
// otherwise one pair at a time (ReadMeasured).
template <InstructionSet Set, auto Fields, std::size_t Leading = Fields.size(), typename Out>
inline void ReadPlacedPairs(const char* line, std::size_t length, const LineBytes& bytes,
                            unsigned numbers, double leading, Out out) {
    static_assert(Fields.size() % 2 == 0 && (Leading % 2 == 0 || Leading == Fields.size()));
    if constexpr (Set == InstructionSet::Avx512) {
#if NUK_AVX512_READERS
        PlacedValues magnitudes;
        PlacedMagnitudes<Fields, Leading>(line, length, leading, magnitudes);
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (MeasuredOf<Fields[2 * I], Fields[2 * I + 1]>(magnitudes[2 * I], magnitudes[2 * I + 1],
                                                          bytes, ((numbers >> (2 * I)) & 1) != 0,
                                                          out(I)),
             ...);
        }
        (std::make_index_sequence<Fields.size() / 2>{});
#endif
    } else {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (ReadMeasured<Fields[2 * I], Fields[2 * I + 1]>(
                 line, length, bytes, ((numbers >> (2 * I)) & 1) != 0,
                 2 * I == Leading ? leading : 0.0, out(I)),
             ...);
        }
        (std::make_index_sequence<Fields.size() / 2>{});
    }
}

}  // namespace nuk::ame::fast

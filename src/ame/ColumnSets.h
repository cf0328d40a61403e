#pragma once
// A line's columns as sets of bits, for the one-pass readers of lines whose
// values stand in fixed columns (AME mass files, reaction-energy files),
// and for the identity of MassTable.dat's lines, whose values do not.
// Each byte of a line is sorted once into the classes the rules name
// (digits, blanks, minus signs, points, "#"); every rule a data line keeps
// is then a handful of operations on a few such sets for the whole line,
// worked out at compile time from the layout, instead of a walk over each
// field; and the values' digits are read many at a time. Where the
// processor has AVX-512, the bytes are sorted 64 at a time (InstructionSet.h):
// a reader compiles its line function once more for it, with
// NUK_AVX512_TARGET and gnu::flatten, so that everything it calls here is
// compiled into it for those instructions.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "ame/AmeLayout.h"
#include "ame/DigitWords.h"
#include "ame/InstructionSet.h"
#include "ame/Table.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if NUK_AVX512_READERS
#include <immintrin.h>
#endif

namespace nuk::ame::fast {

// Columns a reader may load from a line's start: lines with fewer readable
// bytes after their start are copied first.
inline constexpr std::size_t kSetReach = 144;

// Where a reader may load kSetReach bytes of line, of which readable bytes
// from its start may be read: the line itself, or, for the file's last
// lines, copy holding its bytes with blanks after them; null for a line
// longer than that, which no reader takes.
using LineCopy = std::array<char, kSetReach>;
inline const char* LoadableLine(std::string_view line, std::size_t readable, LineCopy& copy) {
    if (readable >= kSetReach) {
        return line.data();
    }
    if (line.size() > kSetReach) {
        return nullptr;
    }
    copy.fill(' ');
    std::memcpy(copy.data(), line.data(), line.size());
    return copy.data();
}

// A set of columns (0-based) as far as a reader loads. Held as a 128-bit
// integer and a word rather than an array of words: the compiler would move pairs of
// array words through vector registers, and a 16-byte load of two words
// just stored one by one waits for both stores.
inline constexpr std::size_t kWords = (kSetReach + 63) / 64;
static_assert(kWords == 3);
__extension__ using Low128 = unsigned __int128;

struct ColumnSet {
    Low128 low = 0;          // columns 0 .. 127
    std::uint64_t high = 0;  // columns 128 ..

    constexpr std::uint64_t Word(std::size_t i) const {
        return i < 2 ? static_cast<std::uint64_t>(low >> (64 * i)) : high;
    }
    constexpr void OrWord(std::size_t i, std::uint64_t bits) {
        if (i < 2) {
            low |= static_cast<Low128>(bits) << (64 * i);
        } else {
            high |= bits;
        }
    }
    static constexpr ColumnSet Range(std::size_t first, std::size_t width) {
        ColumnSet set;
        for (std::size_t column = first; column < first + width; ++column) {
            set.OrWord(column / 64, std::uint64_t{1} << (column % 64));
        }
        return set;
    }
    constexpr bool Has(std::size_t column) const {
        return ((Word(column / 64) >> (column % 64)) & 1) != 0;
    }
    constexpr bool Empty() const { return (low | high) == 0; }
    // Each column moved to the next one: "the column after a column of".
    constexpr ColumnSet Next() const {
        ColumnSet next;
        next.low = low << 1;
        next.high = (high << 1) | static_cast<std::uint64_t>(low >> 127);
        return next;
    }
    // Bits First .. First + Width - 1 as bits 0 ...
    template <std::size_t First, std::size_t Width>
    unsigned Bits() const {
        static_assert(Width >= 1 && Width <= 16 && First + Width <= kSetReach);
        constexpr std::size_t word = First / 64;
        constexpr std::size_t offset = First % 64;
        std::uint64_t value = Word(word) >> offset;
        if constexpr (offset + Width > 64) {
            value |= Word(word + 1) << (64 - offset);
        }
        return static_cast<unsigned>(value) & ((1u << Width) - 1);
    }

    friend constexpr ColumnSet operator&(ColumnSet left, const ColumnSet& right) {
        left.low &= right.low;
        left.high &= right.high;
        return left;
    }
    friend constexpr ColumnSet operator|(ColumnSet left, const ColumnSet& right) {
        left.low |= right.low;
        left.high |= right.high;
        return left;
    }
    friend constexpr ColumnSet operator~(ColumnSet set) {
        set.low = ~set.low;
        set.high = ~set.high;
        return set;
    }
};

// No column of set outside of within.
constexpr bool Inside(const ColumnSet& set, const ColumnSet& within) {
    return (set & ~within).Empty();
}

// The 0-based column of a value field's point.
constexpr std::size_t PointColumn(const ValueField& field) {
    return field.first - 1 + PointIndex(field);
}

// The line's bytes sorted into the classes a data line's rules name:
// columns past the line's end count as blanks, so that a line cut short
// after its last value reads as one written in full with blanks. ("*" is
// rare and looked for only where something else than these stands.)
struct LineBytes {
    ColumnSet digits;
    ColumnSet blanks;
    ColumnSet minus;
    ColumnSet dots;
    ColumnSet hashes;
};

#if defined(__SSE2__)
// The classes of the 16 bytes from column 16 * Chunk, as bits of the words
// of out. Only the blocks that reach past the shortest line compare
// columns with the line's length.
template <std::size_t Chunk, bool MayEnd>
inline void SortBlock(const char* at, std::size_t length, LineBytes& out) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * Chunk));
    __m128i inLine = _mm_set1_epi8(-1);
    if constexpr (MayEnd) {
        // Unsigned byte comparison, both sides offset by 128 for the signed
        // one SSE2 has.
        const __m128i bias = _mm_set1_epi8(static_cast<char>(0x80));
        const __m128i columns = _mm_xor_si128(
            _mm_add_epi8(_mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                         _mm_set1_epi8(static_cast<char>(16 * Chunk))),
            bias);
        inLine =
            _mm_cmpgt_epi8(_mm_xor_si128(_mm_set1_epi8(static_cast<char>(length)), bias), columns);
    }
    const __m128i value = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    auto put = [&](ColumnSet& set, __m128i members) {
        set.OrWord(Chunk / 4, std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(members))}
                                  << (16 * (Chunk % 4)));
    };
    put(out.digits,
        _mm_and_si128(inLine, _mm_cmpeq_epi8(_mm_min_epu8(value, _mm_set1_epi8(9)), value)));
    put(out.blanks, _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')),
                                 _mm_xor_si128(inLine, _mm_set1_epi8(-1))));
    put(out.minus, _mm_and_si128(inLine, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('-'))));
    put(out.dots, _mm_and_si128(inLine, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'))));
    put(out.hashes, _mm_and_si128(inLine, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('#'))));
}
#endif

#if NUK_AVX512_READERS
// SortBytes with 64-byte comparisons, whose results are the sets' words
// themselves. Loads kSetReach bytes whatever the width: the columns past
// the line's end are masked by their number, as SortBlock masks them.
template <std::size_t Width>
[[gnu::target(NUK_AVX512_TARGET)]] inline void SortBytesAvx512(const char* at, std::size_t length,
                                                               LineBytes& out) {
    static_assert(Width <= kSetReach && kSetReach == 2 * 64 + 16);
    std::uint64_t digits[kWords];
    std::uint64_t blanks[kWords];
    std::uint64_t minus[kWords];
    std::uint64_t dots[kWords];
    std::uint64_t hashes[kWords];
    for (std::size_t word = 0; word < kWords; ++word) {
        const char* from = at + 64 * word;
        const __m512i bytes =
            word < 2
                ? _mm512_loadu_si512(from)
                : _mm512_zextsi128_si512(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
        // BZHI keeps every bit for a count of 64 or more.
        const std::uint64_t inLine = _bzhi_u64(
            ~std::uint64_t{0}, static_cast<unsigned>(length > 64 * word ? length - 64 * word : 0));
        digits[word] =
            inLine & _mm512_cmplt_epu8_mask(_mm512_sub_epi8(bytes, _mm512_set1_epi8('0')),
                                            _mm512_set1_epi8(10));
        blanks[word] = ~inLine | _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(' '));
        minus[word] = inLine & _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('-'));
        dots[word] = inLine & _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('.'));
        hashes[word] = inLine & _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('#'));
    }
    auto put = [](ColumnSet& set, const std::uint64_t(&words)[kWords]) {
        set.low = (static_cast<Low128>(words[1]) << 64) | words[0];
        set.high = words[2];
    };
    put(out.digits, digits);
    put(out.blanks, blanks);
    put(out.minus, minus);
    put(out.dots, dots);
    put(out.hashes, hashes);
}
#endif

template <std::size_t Width, std::size_t Shortest>
inline void SortBytesBaseline(const char* at, std::size_t length, LineBytes& out) {
#if defined(__SSE2__)
    [&]<std::size_t... Chunk>(std::index_sequence<Chunk...>) {
        (SortBlock<Chunk, (16 * Chunk + 16 > Shortest)>(at, length, out), ...);
    }
    (std::make_index_sequence<(Width + 15) / 16>{});
    // Columns past the layout's width: blanks.
    for (std::size_t column = (Width + 15) / 16 * 16; column < kWords * 64; column += 16) {
        out.blanks.OrWord(column / 64, std::uint64_t{0xFFFF} << (column % 64));
    }
#else
    for (std::size_t column = 0; column < kSetReach; ++column) {
        const char c = column < length ? at[column] : ' ';
        const std::uint64_t bit = std::uint64_t{1} << (column % 64);
        out.digits.OrWord(column / 64, c >= '0' && c <= '9' ? bit : 0);
        out.blanks.OrWord(column / 64, c == ' ' ? bit : 0);
        out.minus.OrWord(column / 64, c == '-' ? bit : 0);
        out.dots.OrWord(column / 64, c == '.' ? bit : 0);
        out.hashes.OrWord(column / 64, c == '#' ? bit : 0);
    }
#endif
}

// Sorts the line's bytes up to the layout's width; every line read here
// reaches Shortest columns. Set: InstructionSet::Avx512 only inside a
// function compiled for NUK_AVX512_TARGET.
template <std::size_t Width, std::size_t Shortest, InstructionSet Set = InstructionSet::Baseline>
inline void SortBytes(const char* at, std::size_t length, LineBytes& out) {
    static_assert(Width <= kSetReach && Shortest <= Width);
    if constexpr (Set == InstructionSet::Avx512) {
#if NUK_AVX512_READERS
        SortBytesAvx512<Width>(at, length, out);
#else
        static_assert(Set != InstructionSet::Avx512, "this build has no AVX-512 readers");
#endif
    } else {
        SortBytesBaseline<Width, Shortest>(at, length, out);
    }
}

#if defined(__SSE2__)
// 0xFF in bytes From .. To - 1, 0 in the others.
template <int From, int To>
inline __m128i ByteRange() {
    alignas(16) static constexpr auto kBytes = [] {
        std::array<std::uint8_t, 16> bytes{};
        for (int i = From; i < To; ++i) {
            bytes[static_cast<std::size_t>(i)] = 0xFF;
        }
        return bytes;
    }();
    return _mm_load_si128(reinterpret_cast<const __m128i*>(kBytes.data()));
}
#endif

#if defined(__SSE2__)
// A value field's digits as two numbers of eight digits (in the two lowest
// 32-bit lanes): together the value times 10^decimals, blanks after the
// decimals standing for zeros; once the field is known to hold blanks, a
// minus sign, digits and a point or "#" (all but the digits below "0") as
// the layout places them.
template <ValueField Field>
inline __m128i EightsAt(const char* line, std::size_t length) {
    constexpr std::size_t decimals = Field.decimals;
    constexpr std::size_t end = Field.first - 1 + Field.width;
    static_assert(Field.width <= 15 && decimals < 8 && PointIndex(Field) <= 8 && end >= 16);
    // The 16 bytes that end with the field as digit values; the point's
    // byte, 15 - decimals, moved out by shifting the bytes before it up by
    // one; those before the field and past the line's end dropped.
    constexpr int pointByte = 15 - static_cast<int>(decimals);
    constexpr int fieldByte = 16 - static_cast<int>(Field.width);
    const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    // (A line may end before the field, or inside it.)
    const std::size_t bytesInLine =
        length > end - 16 ? std::min<std::size_t>(length - (end - 16), 16) : 0;
    const __m128i inLine = _mm_cmplt_epi8(index, _mm_set1_epi8(static_cast<char>(bytesInLine)));
    const __m128i values = _mm_and_si128(
        inLine, _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + end - 16)),
                              _mm_set1_epi8('0')));
    const __m128i digits = _mm_or_si128(
        _mm_and_si128(values, ByteRange<pointByte + 1, 16>()),
        _mm_and_si128(_mm_slli_si128(values, 1), ByteRange<fieldByte + 1, pointByte + 1>()));
    return EightDigitHalves(digits);
}
#else
template <ValueField Field>
inline std::uint64_t MantissaAt(const char* line, std::size_t length) {
    constexpr std::size_t end = Field.first - 1 + Field.width;
    std::uint64_t mantissa = 0;
    for (std::size_t column = Field.first - 1; column < end; ++column) {
        const char c = column < length ? line[column] : ' ';
        if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        } else if (column > Field.first - 1 + PointIndex(Field)) {
            mantissa *= 10;  // a blank after the decimals
        }
    }
    return mantissa;
}
#endif

// The magnitudes of a value and of its uncertainty, the value's digits
// after leading (a whole number of units of its last place). Every
// mantissa, leading included, lies below 2^53, so is a double exactly, and
// one division rounds correctly: two of them in one instruction.
template <ValueField Value, ValueField Sigma>
inline std::array<double, 2> PairAt(const char* line, std::size_t length, double leading) {
    constexpr auto value = static_cast<double>(kTenToThe[Value.decimals]);
    constexpr auto sigma = static_cast<double>(kTenToThe[Sigma.decimals]);
    std::array<double, 2> pair;
#if defined(__SSE2__)
    // [value high, value low, sigma high, sigma low] as [highs, lows].
    const __m128i order = _mm_shuffle_epi32(
        _mm_unpacklo_epi64(EightsAt<Value>(line, length), EightsAt<Sigma>(line, length)),
        _MM_SHUFFLE(3, 1, 2, 0));
    const __m128d highs = _mm_cvtepi32_pd(order);
    const __m128d lows = _mm_cvtepi32_pd(_mm_srli_si128(order, 8));
    const __m128d mantissas =
        _mm_add_pd(_mm_add_pd(_mm_mul_pd(highs, _mm_set1_pd(1e8)), lows), _mm_set_pd(0.0, leading));
    _mm_storeu_pd(pair.data(), _mm_div_pd(mantissas, _mm_set_pd(sigma, value)));
#else
    pair[0] = (leading + static_cast<double>(MantissaAt<Value>(line, length))) / value;
    pair[1] = static_cast<double>(MantissaAt<Sigma>(line, length)) / sigma;
#endif
    return pair;
}

// A text field without the blanks around it.
template <TextField Field>
inline std::string_view TrimmedAt(const char* line, const ColumnSet& blankColumns) {
    constexpr unsigned width = Field.width;
    const unsigned blanks = blankColumns.Bits<Field.first - 1, width>();
    const auto lead = static_cast<unsigned>(std::countr_one(blanks));
    if (lead >= width) {
        return {};
    }
    const auto trail = static_cast<unsigned>(std::countl_one(blanks << (32 - width)));
    return {line + Field.first - 1 + lead, width - lead - trail};
}

// The columns of a line's fields, as sets.
struct FieldSets {
    // Between fields, and blanks within the identity.
    ColumnSet gaps;
    // Integer fields and every value field's columns before its point: each
    // holds blanks, then maybe a minus sign and a run of digits to its last
    // column, which ends the run ("*" may stand there instead in a value
    // field).
    ColumnSet runs;
    ColumnSet runEnds;
    ColumnSet integerFieldEnds;
    ColumnSet beforePoints;
    // The columns after the points: digits, then blanks.
    ColumnSet decimals;
    ColumnSet decimalEnds;
    ColumnSet firstDecimals;
    ColumnSet points;
    ColumnSet fields;  // integer and value fields
    // Where a minus sign leaves the line to the careful reader or makes it
    // no data line (every uncertainty among them).
    ColumnSet unsignedFields;

    // A value field (1-based columns); an uncertainty takes no sign.
    constexpr void AddValue(const ValueField& value, bool isUncertainty) {
        const std::size_t first = value.first - 1;
        const std::size_t point = PointColumn(value);
        runs = runs | ColumnSet::Range(first, point - first);
        runEnds = runEnds | ColumnSet::Range(point - 1, 1);
        beforePoints = beforePoints | ColumnSet::Range(point - 1, 1);
        decimals = decimals | ColumnSet::Range(point + 1, value.decimals);
        decimalEnds = decimalEnds | ColumnSet::Range(point + value.decimals, 1);
        firstDecimals = firstDecimals | ColumnSet::Range(point + 1, 1);
        points = points | ColumnSet::Range(point, 1);
        fields = fields | runs | points | decimals;
        if (isUncertainty) {
            AddUnsigned(value.first, value.width);
        }
    }
    // An integer field: blanks, then maybe a minus sign and digits to its end.
    constexpr void AddInteger(const TextField& integer) {
        const ColumnSet end = ColumnSet::Range(integer.first - 2 + integer.width, 1);
        runs = runs | ColumnSet::Range(integer.first - 1, integer.width);
        runEnds = runEnds | end;
        integerFieldEnds = integerFieldEnds | end;
        fields = fields | runs;
    }
    constexpr void AddUnsigned(std::size_t first, std::size_t width) {
        unsignedFields = unsignedFields | ColumnSet::Range(first - 1, width);
    }
    constexpr void AddGap(std::size_t column) {  // 1-based
        gaps = gaps | ColumnSet::Range(column - 1, 1);
    }
};

// The identity of a mass line (N - Z, N, Z, A, two blanks) and the atomic
// mass's integer, which every mass layout writes as integers, and the
// blanks between a layout's fields. A minus sign in N, Z, A or the atomic
// mass's integer leaves the line to the careful reader.
constexpr FieldSets IdentitySetsOf(const LayoutColumns& layout) {
    FieldSets sets;
    for (const TextField& integer : {kNMinusZ, kN, kZ, kA, layout.massInteger}) {
        sets.AddInteger(integer);
    }
    for (const TextField& integer : {kN, kZ, kA, layout.massInteger}) {
        sets.AddUnsigned(integer.first, integer.width);
    }
    sets.AddGap(20);
    sets.AddGap(28);
    const GapColumns gaps = GapColumnsOf(layout);
    for (std::size_t i = 0; i < gaps.count; ++i) {
        sets.AddGap(gaps.columns[i]);
    }
    return sets;
}

// The number the digits of an integer field spell (its sign apart), once
// the field is known to hold only blanks, a minus sign and digits: of
// those, only digits have bit 4 set.
template <TextField Field>
inline int IntegerAt(const char* line) {
    static_assert(Field.width <= 8 && Field.first >= 1);
    constexpr std::size_t end = Field.first - 1 + Field.width;
    // The word that ends with the field, or the line's first eight bytes.
    constexpr std::size_t from = end >= 8 ? end - 8 : 0;
    constexpr std::uint64_t keep =
        (~std::uint64_t{0} << (8 * (8 - Field.width))) >> (8 * (8 - (end - from)));
    const std::uint64_t word = Load8(line + from) & keep;
    const std::uint64_t digitBytes = ((word >> 4) & kEachByte) * 0x0F;
    return static_cast<int>(EightDigits((word & digitBytes) << (8 * (8 - (end - from)))));
}

// Z and A of a mass line that keeps the rules of IdentitySetsOf, into
// entry: false unless N + Z = A, N - Z is as written, both lie within a
// table's bounds and an element is named.
inline bool IdentityAt(const char* line, const LineBytes& bytes, MassEntry& entry) {
    const int n = IntegerAt<kN>(line);
    entry.Z = IntegerAt<kZ>(line);
    entry.A = IntegerAt<kA>(line);
    const int nMinusZ = bytes.minus.Bits<kNMinusZ.first - 1, kNMinusZ.width>() == 0
                            ? IntegerAt<kNMinusZ>(line)
                            : -IntegerAt<kNMinusZ>(line);
    return entry.Z <= kMaxTableZ && entry.A >= 1 && entry.A <= kMaxTableA &&
           n + entry.Z == entry.A && n - entry.Z == nMinusZ &&
           bytes.blanks.Bits<kElement.first - 1, kElement.width>() != (1u << kElement.width) - 1;
}

// The points of the value fields that hold a number, when the line keeps
// every rule of its fields: runs of digits up to their region's end, a
// minus sign only just before one; decimals only after the "." of a number,
// as a run from its first column; nothing else but blanks, besides the
// numbers' "." or "#" and the "*" of a value that cannot be calculated
// (others, at a column before a point); blank gaps between the fields; no
// minus sign where no negative value may stand. A value field holds a
// number exactly when a digit stands just before its point.
inline bool KeepsRules(const LineBytes& bytes, const FieldSets& sets, ColumnSet& numberPoints,
                       ColumnSet& stars) {
    const ColumnSet& digits = bytes.digits;
    const ColumnSet signs = bytes.minus & sets.runs;
    numberPoints = (digits & sets.beforePoints).Next();
    const ColumnSet others = ~(digits | bytes.blanks | signs);
    stars = others & sets.beforePoints;
    return Inside(sets.gaps, bytes.blanks) && Inside(sets.integerFieldEnds, digits) &&
           Inside((digits & sets.runs & ~sets.runEnds).Next(), digits) &&
           Inside(signs.Next(), digits) &&
           Inside(digits & sets.fields, sets.runs | sets.decimals) &&
           ((~digits & sets.decimals & ~sets.decimalEnds).Next() & digits).Empty() &&
           Inside(digits & sets.firstDecimals, (bytes.dots & numberPoints).Next()) &&
           Inside(others & sets.fields, numberPoints | sets.beforePoints) &&
           Inside(numberPoints, bytes.dots | bytes.hashes) &&
           (bytes.minus & sets.unsignedFields).Empty();
}

// Bit k of numbers: value field k of Values holds a number; of stars: a
// "*" stands before its point (once KeepsRules holds: only a "*" may). False
// when something else than "*" stands there.
template <auto Values>
inline bool KindsOf(const char* line, const ColumnSet& numberPoints, const ColumnSet& starColumns,
                    unsigned& numbers, unsigned& stars) {
    numbers = 0;
    stars = 0;
    bool starsOnly = true;
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        constexpr std::size_t points[] = {PointColumn(Values[K])...};
        ((numbers |= unsigned{numberPoints.Has(points[K])} << K), ...);
        if (!starColumns.Empty()) {
            ((stars |= unsigned{starColumns.Has(points[K] - 1)} << K), ...);
            ((starsOnly &= !starColumns.Has(points[K] - 1) || line[points[K] - 1] == '*'), ...);
        }
    }
    (std::make_index_sequence<Values.size()>{});
    return starsOnly;
}

// Each value with its uncertainty after it: a number, then a number; or
// "*", then no number.
template <std::size_t Count>
constexpr bool Paired(unsigned numbers, unsigned stars) {
    static_assert(Count % 2 == 0 && Count <= 16);
    constexpr unsigned values = [] {
        unsigned bits = 0;
        for (std::size_t k = 0; k < Count; k += 2) {
            bits |= 1u << k;
        }
        return bits;
    }();
    const unsigned valueNumbers = numbers & values;
    const unsigned sigmaNumbers = (numbers >> 1) & values;
    return ((valueNumbers & sigmaNumbers) | (stars & values & ~valueNumbers & ~sigmaNumbers)) ==
           values;
}

// A value and its uncertainty (fields Value and Sigma) from their
// magnitudes, once the line keeps its rules, a number or not alike, without
// a branch: a field with no number has no digits, and reads as 0.
template <ValueField Value, ValueField Sigma>
inline void MeasuredOf(double value, double sigma, const LineBytes& bytes, bool number,
                       Measured& out) {
    // Signs, places and flags by arithmetic: which values are negative or
    // estimated changes from line to line, and a branch on it would be
    // mispredicted often.
    const bool negative = bytes.minus.Bits<Value.first - 1, Value.width>() != 0;
    out.value = std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) ^
                                      (std::uint64_t{negative} << 63));
    out.sigma = sigma;
    // A field with no number has no digits and no "#": no places, and a
    // flag of 0 + 2.
    constexpr std::size_t firstDecimal = Sigma.first + PointIndex(Sigma);
    out.sigmaPlaces = static_cast<std::int8_t>(
        std::countr_one(bytes.digits.Bits<firstDecimal, Sigma.decimals>()) - !number);
    static_assert(static_cast<int>(Flag::Experimental) == 0 &&
                  static_cast<int>(Flag::Estimated) == 1 &&
                  static_cast<int>(Flag::NotCalculable) == 2);
    out.flag = static_cast<Flag>(int{bytes.hashes.Has(PointColumn(Value))} + 2 * !number);
}

// A value and its uncertainty read, one pair at a time. leading: whole
// units of the value's last place before its field (0 but for the atomic
// mass).
template <ValueField Value, ValueField Sigma>
inline void ReadMeasured(const char* line, std::size_t length, const LineBytes& bytes, bool number,
                         double leading, Measured& out) {
    const std::array<double, 2> magnitudes = PairAt<Value, Sigma>(line, length, leading);
    MeasuredOf<Value, Sigma>(magnitudes[0], magnitudes[1], bytes, number, out);
}

}  // namespace nuk::ame::fast

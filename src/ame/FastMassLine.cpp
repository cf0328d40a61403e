#include "ame/FastMassLine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ame/DigitWords.h"
#include "ame/ValueText.h"

namespace nuk::ame {
namespace {

// A set of columns (0-based) as far as the reader loads. Every rule a data
// line keeps is a handful of operations on a few such sets for the whole
// line, instead of a walk over each field. Held as a 128-bit integer and a
// word rather than an array of words: the compiler would move pairs of
// array words through vector registers, and a 16-byte load of two words
// just stored one by one waits for both stores.
constexpr std::size_t kWords = (kFastLineReach + 63) / 64;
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
        static_assert(Width >= 1 && Width <= 16 && First + Width <= kFastLineReach);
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

// The columns of a layout, as sets: worked out once, at compile time.
struct LayoutSets {
    // Between fields, and the two blanks of the identity.
    ColumnSet gaps;
    // The integer fields (N-Z, N, Z, A, the atomic mass's integer) and every
    // value field's columns before its point: each holds blanks, then
    // maybe a minus sign and a run of digits to its last column, which
    // ends the run ("*" may stand there instead in a value field).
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
    // Where a minus sign leaves the line to the careful reader (N, Z, A,
    // the atomic mass's integer) or makes it no data line (uncertainties,
    // micro-u).
    ColumnSet unsignedFields;
};

// The 0-based column of a value field's point.
constexpr std::size_t PointColumn(const ValueField& field) {
    return field.first - 1 + PointIndex(field);
}

constexpr LayoutSets SetsOf(const LayoutColumns& layout) {
    LayoutSets sets;
    std::array<bool, kFastLineReach> inField{};
    auto mark = [&inField](std::size_t first, std::size_t width) {
        for (std::size_t column = first - 1; column < first - 1 + width; ++column) {
            inField[column] = true;
        }
    };
    mark(1, kIdentityWidth);
    for (const TextField& integer : {kNMinusZ, kN, kZ, kA, layout.massInteger}) {
        const ColumnSet end = ColumnSet::Range(integer.first - 2 + integer.width, 1);
        sets.runs = sets.runs | ColumnSet::Range(integer.first - 1, integer.width);
        sets.runEnds = sets.runEnds | end;
        sets.integerFieldEnds = sets.integerFieldEnds | end;
        mark(integer.first, integer.width);
    }
    for (const ValueField& value : layout.values) {
        const std::size_t first = value.first - 1;
        const std::size_t point = PointColumn(value);
        sets.runs = sets.runs | ColumnSet::Range(first, point - first);
        sets.runEnds = sets.runEnds | ColumnSet::Range(point - 1, 1);
        sets.beforePoints = sets.beforePoints | ColumnSet::Range(point - 1, 1);
        sets.decimals = sets.decimals | ColumnSet::Range(point + 1, value.decimals);
        sets.decimalEnds = sets.decimalEnds | ColumnSet::Range(point + value.decimals, 1);
        sets.firstDecimals = sets.firstDecimals | ColumnSet::Range(point + 1, 1);
        sets.points = sets.points | ColumnSet::Range(point, 1);
        mark(value.first, value.width);
    }
    sets.fields = sets.runs | sets.points | sets.decimals;
    for (const TextField& integer : {kN, kZ, kA, layout.massInteger}) {
        sets.unsignedFields =
            sets.unsignedFields | ColumnSet::Range(integer.first - 1, integer.width);
    }
    // Each uncertainty follows its value; and the micro-u.
    for (std::size_t k = 1; k < kValueCount; k += 2) {
        const ValueField& sigma = layout.values[k];
        sets.unsignedFields = sets.unsignedFields | ColumnSet::Range(sigma.first - 1, sigma.width);
    }
    const ValueField& micro = layout.values[kMicroUValue];
    sets.unsignedFields = sets.unsignedFields | ColumnSet::Range(micro.first - 1, micro.width);
    mark(layout.decayCode.first, layout.decayCode.width);
    for (std::size_t column = 0; column < layout.lineWidth; ++column) {
        if (!inField[column] || column == 19 || column == 27) {
            sets.gaps = sets.gaps | ColumnSet::Range(column, 1);
        }
    }
    return sets;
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

// Sorts the line's bytes up to the layout's width; every line read here
// reaches Shortest columns.
template <std::size_t Width, std::size_t Shortest>
inline void SortBytes(const char* at, std::size_t length, LineBytes& out) {
    static_assert(Width <= kFastLineReach && Shortest <= Width);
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
    for (std::size_t column = 0; column < kFastLineReach; ++column) {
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

constexpr std::uint64_t kPowersOfTen[] = {
    1ULL,           10ULL,           100ULL,          1000ULL,      10000ULL,
    100000ULL,      1000000ULL,      10000000ULL,     100000000ULL, 1000000000ULL,
    10000000000ULL, 100000000000ULL, 1000000000000ULL};

// The number the digits of an integer field spell (its sign apart), once
// the field is known to hold only blanks, a minus sign and digits: of
// those, only digits have bit 4 set.
template <TextField Field>
int IntegerAt(const char* line) {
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

#if defined(__SSE2__)
// 0xFF in bytes From .. To - 1, 0 in the others.
template <int From, int To>
__m128i ByteRange() {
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
__m128i EightsAt(const char* line, std::size_t length) {
    constexpr std::size_t decimals = Field.decimals;
    constexpr std::size_t end = Field.first - 1 + Field.width;
    static_assert(Field.width <= 15 && decimals < 8 && PointIndex(Field) <= 8 && end >= 16);
    // The 16 bytes that end with the field as digit values; the point's
    // byte, 15 - decimals, moved out by shifting the bytes before it up by
    // one; those before the field and past the line's end dropped.
    constexpr int pointByte = 15 - static_cast<int>(decimals);
    constexpr int fieldByte = 16 - static_cast<int>(Field.width);
    const __m128i values = _mm_subs_epu8(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + end - 16)), _mm_set1_epi8('0'));
    const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i inLine = _mm_cmplt_epi8(
        index, _mm_set1_epi8(static_cast<char>(std::min<std::size_t>(length - (end - 16), 16))));
    const __m128i afterPoint = _mm_and_si128(inLine, ByteRange<pointByte + 1, 16>());
    const __m128i digits = _mm_or_si128(
        _mm_and_si128(values, afterPoint),
        _mm_and_si128(_mm_slli_si128(values, 1), ByteRange<fieldByte + 1, pointByte + 1>()));
    // Pairs, fours, eights of digits: multiply-adds on ever wider lanes.
    const __m128i pairs = _mm_add_epi16(
        _mm_mullo_epi16(_mm_and_si128(digits, _mm_set1_epi16(0xFF)), _mm_set1_epi16(10)),
        _mm_srli_epi16(digits, 8));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));  // 100, 1
    const __m128i packed = _mm_packs_epi32(fours, fours);
    return _mm_madd_epi16(packed, _mm_set1_epi32(0x00012710));  // 10000, 1
}
#else
template <ValueField Field>
std::uint64_t MantissaAt(const char* line, std::size_t length) {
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
std::array<double, 2> PairAt(const char* line, std::size_t length, double leading) {
    constexpr auto value = static_cast<double>(kPowersOfTen[Value.decimals]);
    constexpr auto sigma = static_cast<double>(kPowersOfTen[Sigma.decimals]);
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
std::string_view TrimmedAt(const char* line, const ColumnSet& blankColumns) {
    constexpr unsigned width = Field.width;
    const unsigned blanks = blankColumns.Bits<Field.first - 1, width>();
    const auto lead = static_cast<unsigned>(std::countr_one(blanks));
    if (lead >= width) {
        return {};
    }
    const auto trail = static_cast<unsigned>(std::countl_one(blanks << (32 - width)));
    return {line + Field.first - 1 + lead, width - lead - trail};
}

// The shortest line read here: one that reaches the column of every
// value's point.
constexpr std::size_t MinimumLength(const LayoutColumns& layout) {
    std::size_t length = 0;
    for (const ValueField& field : layout.values) {
        length = std::max(length, field.first + PointIndex(field));
    }
    return length;
}

template <Layout L>
bool ReadLine(const char* line, std::size_t length, MassEntry& entry) {
    constexpr const LayoutColumns& columns = ColumnsOf(L);
    static constexpr LayoutSets sets = SetsOf(columns);
    static_assert(columns.lineWidth <= kFastLineReach);
    // The rules on decimals need a column of them after each point.
    static_assert(std::ranges::all_of(columns.values,
                                      [](const ValueField& field) { return field.decimals >= 1; }));
    if (length < MinimumLength(columns) || length > columns.lineWidth) {
        return false;
    }
    LineBytes bytes;
    SortBytes<columns.lineWidth, MinimumLength(columns)>(line, length, bytes);
    const ColumnSet& digits = bytes.digits;
    const ColumnSet signs = bytes.minus & sets.runs;

    // A value field holds a number exactly when a digit stands just before
    // its point; the points of the numbers:
    const ColumnSet numberPoints = (digits & sets.beforePoints).Next();
    // Runs of digits up to their region's end, a minus sign only just
    // before one; decimals only after the "." of a number, as a run from
    // its first column; nothing else but blanks, besides the numbers' "."
    // or "#" and the "*" of a value that cannot be calculated; blank gaps
    // between the fields. No minus sign where no negative value may stand.
    const ColumnSet others = ~(digits | bytes.blanks | signs);
    if (!Inside(sets.gaps, bytes.blanks) || !Inside(sets.integerFieldEnds, digits) ||
        !Inside((digits & sets.runs & ~sets.runEnds).Next(), digits) ||
        !Inside(signs.Next(), digits) || !Inside(digits & sets.fields, sets.runs | sets.decimals) ||
        !((~digits & sets.decimals & ~sets.decimalEnds).Next() & digits).Empty() ||
        !Inside(digits & sets.firstDecimals, (bytes.dots & numberPoints).Next()) ||
        !Inside(others & sets.fields, numberPoints | sets.beforePoints) ||
        !Inside(numberPoints, bytes.dots | bytes.hashes) ||
        !(bytes.minus & sets.unsignedFields).Empty()) {
        return false;
    }

    // Bit k: value field k holds a number; a "*" (what else may stand
    // before a point).
    const ColumnSet starColumns = others & sets.beforePoints;
    unsigned numbers = 0;
    unsigned stars = 0;
    bool starsOnly = true;
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        constexpr std::size_t points[] = {PointColumn(columns.values[K])...};
        ((numbers |= unsigned{numberPoints.Has(points[K])} << K), ...);
        if (!starColumns.Empty()) {
            ((stars |= unsigned{starColumns.Has(points[K] - 1)} << K), ...);
            ((starsOnly &= !starColumns.Has(points[K] - 1) || line[points[K] - 1] == '*'), ...);
        }
    }
    (std::make_index_sequence<kValueCount>{});
    // A value with its uncertainty: a number, then a number (not negative);
    // or "*", then no number. Mass excess and atomic mass are numbers.
    constexpr unsigned kValues = 0b01010101;
    const unsigned valueNumbers = numbers & kValues;
    const unsigned sigmaNumbers = (numbers >> 1) & kValues;
    const unsigned mustBeNumbers = (1u << kMassExcessValue) | (1u << kMicroUValue);
    const bool paired = starsOnly &&
                        ((valueNumbers & sigmaNumbers) |
                         (stars & kValues & ~valueNumbers & ~sigmaNumbers)) == kValues &&
                        (numbers & mustBeNumbers) == mustBeNumbers;

    const int n = IntegerAt<kN>(line);
    entry.Z = IntegerAt<kZ>(line);
    entry.A = IntegerAt<kA>(line);
    const int nMinusZ = bytes.minus.Bits<kNMinusZ.first - 1, kNMinusZ.width>() == 0
                            ? IntegerAt<kNMinusZ>(line)
                            : -IntegerAt<kNMinusZ>(line);
    if (!paired || entry.Z > kMaxTableZ || entry.A < 1 || entry.A > kMaxTableA ||
        n + entry.Z != entry.A || n - entry.Z != nMinusZ ||
        bytes.blanks.Bits<kElement.first - 1, kElement.width>() == (1u << kElement.width) - 1) {
        return false;
    }

    // Every value read alike, a number or not, without a branch: a field
    // with no number has no digits, and reads as 0.
    auto read = [&]<std::size_t Value>(Measured& out, double leading) {
        constexpr ValueField value = columns.values[Value];
        constexpr ValueField sigma = columns.values[Value + 1];
        const bool number = ((numbers >> Value) & 1) != 0;
        const std::array<double, 2> magnitudes = PairAt<value, sigma>(line, length, leading);
        // Signs, places and flags by arithmetic: which values are negative
        // or estimated changes from line to line, and a branch on it would
        // be mispredicted often.
        const bool negative = bytes.minus.Bits<value.first - 1, value.width>() != 0;
        out.value = std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitudes[0]) ^
                                          (std::uint64_t{negative} << 63));
        out.sigma = magnitudes[1];
        // A field with no number has no digits and no "#": no places, and
        // a flag of 0 + 2.
        constexpr std::size_t firstDecimal = sigma.first + PointIndex(sigma);
        out.sigmaPlaces = static_cast<std::int8_t>(
            std::countr_one(digits.Bits<firstDecimal, sigma.decimals>()) - !number);
        static_assert(static_cast<int>(Flag::Experimental) == 0 &&
                      static_cast<int>(Flag::Estimated) == 1 &&
                      static_cast<int>(Flag::NotCalculable) == 2);
        out.flag = static_cast<Flag>(int{bytes.hashes.Has(PointColumn(value))} + 2 * !number);
    };
    read.template operator()<kMassExcessValue>(entry.massExcess, 0.0);
    read.template operator()<kBindingValue>(entry.bindingPerNucleon, 0.0);
    read.template operator()<kBetaDecayValue>(entry.betaDecay, 0.0);
    // Whole micro-u: the integer field's digits before the micro-u field's
    // (at most six before its point); below 10^15.
    constexpr ValueField micro = columns.values[kMicroUValue];
    static_assert(PointIndex(micro) <= 6 && micro.decimals <= 6);
    read.template operator()<kMicroUValue>(
        entry.atomicMass, static_cast<double>(IntegerAt<columns.massInteger>(line)) *
                              static_cast<double>(kPowersOfTen[6 + micro.decimals]));
    entry.element.Assign(TrimmedAt<kElement>(line, bytes.blanks));
    entry.betaDecayCode.Assign(TrimmedAt<columns.decayCode>(line, bytes.blanks));
    return true;
}

}  // namespace

bool ReadMassLineFast(std::string_view line, std::size_t readable, Layout layout,
                      MassEntry& entry) {
    const char* at = line.data();
    // The file's last lines: their bytes copied, blanks after them.
    std::array<char, kFastLineReach> copy;
    if (readable < kFastLineReach) {
        if (line.size() > kFastLineReach) {
            return false;
        }
        copy.fill(' ');
        std::memcpy(copy.data(), line.data(), line.size());
        at = copy.data();
    }
    return layout == Layout::Ame2003 ? ReadLine<Layout::Ame2003>(at, line.size(), entry)
                                     : ReadLine<Layout::Ame2020>(at, line.size(), entry);
}

}  // namespace nuk::ame

#include "ame/FastMassLine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ame/DigitWords.h"
#include "ame/ValueText.h"

namespace nuk::ame {
namespace {

// One bit per column (0-based), 64 columns a word, as far as the reader
// loads.
constexpr std::size_t kWords = (kFastLineReach + 63) / 64;
using ColumnBits = std::array<std::uint64_t, kWords>;

// Which columns hold a digit, a blank, a minus sign; columns past the
// line's end count as blanks, so that a line cut short after its last value
// reads as one written in full with blanks.
struct LineClasses {
    ColumnBits digits{};
    ColumnBits blanks{};
    ColumnBits minus{};
};

inline LineClasses ClassifyLine(const char* at, std::size_t length) {
    LineClasses classes;
#if defined(__SSE2__)
    static_assert(kFastLineReach % 16 == 0);
    for (std::size_t chunk = 0; chunk < kFastLineReach / 16; ++chunk) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * chunk));
        const __m128i digits = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('0' - 1)),
                                             _mm_cmplt_epi8(bytes, _mm_set1_epi8('9' + 1)));
        const __m128i blanks = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
        const __m128i minus = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('-'));
        const unsigned shift = 16 * (chunk % 4);
        classes.digits[chunk / 4] |=
            std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(digits))} << shift;
        classes.blanks[chunk / 4] |=
            std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(blanks))} << shift;
        classes.minus[chunk / 4] |=
            std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(minus))} << shift;
    }
#else
    for (std::size_t column = 0; column < kFastLineReach; ++column) {
        const char c = at[column];
        classes.digits[column / 64] |= std::uint64_t{c >= '0' && c <= '9'} << (column % 64);
        classes.blanks[column / 64] |= std::uint64_t{c == ' '} << (column % 64);
        classes.minus[column / 64] |= std::uint64_t{c == '-'} << (column % 64);
    }
#endif
    for (std::size_t word = 0; word < kWords; ++word) {
        const std::size_t begin = 64 * word;
        const std::uint64_t inLine = length >= begin + 64 ? ~std::uint64_t{0}
                                     : length <= begin    ? 0
                                                       : (std::uint64_t{1} << (length - begin)) - 1;
        classes.digits[word] &= inLine;
        classes.blanks[word] |= ~inLine;
        classes.minus[word] &= inLine;
    }
    return classes;
}

// Bits First .. First + Width - 1 of a line's column bits, as bits 0 ...
template <std::size_t First, std::size_t Width>
unsigned Bits(const ColumnBits& bits) {
    static_assert(Width >= 1 && Width <= 16 && First + Width <= kFastLineReach);
    constexpr std::size_t word = First / 64;
    constexpr std::size_t offset = First % 64;
    std::uint64_t value = bits[word] >> offset;
    if constexpr (offset + Width > 64) {
        value |= bits[word + 1] << (64 - offset);
    }
    return static_cast<unsigned>(value) & ((1u << Width) - 1);
}

constexpr std::uint64_t kPowersOfTen[] = {
    1ULL,           10ULL,           100ULL,          1000ULL,      10000ULL,
    100000ULL,      1000000ULL,      10000000ULL,     100000000ULL, 1000000000ULL,
    10000000000ULL, 100000000000ULL, 1000000000000ULL};

// A Fortran I field: blanks, an optional minus and at least one digit, up
// to the field's end (ReadInteger of MassLine.cpp).
template <TextField Field>
bool ReadIntegerAt(const char* line, const LineClasses& classes, int& value) {
    constexpr std::size_t first = Field.first - 1;
    constexpr std::size_t width = Field.width;
    static_assert(width <= 8);
    constexpr unsigned full = (1u << width) - 1;
    const unsigned digits = Bits<first, width>(classes.digits);
    const unsigned lowest = digits & (0u - digits);
    if (digits + lowest != full + 1) {
        return false;  // no run of digits up to the field's end
    }
    const auto from = static_cast<unsigned>(std::countr_zero(lowest));
    // A minus sign just before the digits.
    const unsigned sign = (lowest >> 1) & Bits<first, width>(classes.minus);
    const bool negative = sign != 0;
    if ((Bits<first, width>(classes.blanks) | digits | sign) != full) {
        return false;
    }
    // The field's digits brought to the word's last bytes.
    constexpr std::size_t end = first + width;
    constexpr std::size_t base = end >= 8 ? end - 8 : 0;
    const std::uint64_t word = Load8(line + base) << (8 * (base + 8 - end));
    const auto number = static_cast<int>(
        EightDigits(DigitValues(word, ~std::uint64_t{0} << (8 * (8 - (width - from))))));
    value = negative ? -number : number;
    return true;
}

// A value field placed as the AME files place it (Placement::Standard).
// Only kind is set for a blank or "*" field; nothing is set up front, as
// every line fills eight of these.
struct FieldRead {
    ValueText::Kind kind;
    bool negative;
    bool estimated;
    unsigned decimalCount;   // decimals written
    std::uint64_t mantissa;  // the value times 10^field.decimals
    double value;
};

// The digits of a value field checked by ReadValueAt (integerCount before
// the point, decimalCount after it) as one integer: the value times
// 10^field.decimals, blanks after the decimals standing for zeros.
template <ValueField Field>
std::uint64_t MantissaAt(const char* line, [[maybe_unused]] std::size_t length,
                         [[maybe_unused]] unsigned integerCount,
                         [[maybe_unused]] unsigned decimalCount) {
    constexpr std::size_t decimals = Field.decimals;
#if defined(__SSE2__)
    // The 16 bytes that end with the field; the point's byte, 15 - decimals,
    // then moved out by shifting the bytes before it up by one, leaves 16
    // digit values in order, zeros for anything but a digit (ReadValueAt
    // has checked that the field's digits are exactly the value's).
    constexpr std::size_t pointByte = 15 - decimals;
    constexpr std::size_t windowStart = Field.first - 1 + Field.width - 16;
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + windowStart));
    const __m128i isDigit = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('0' - 1)),
                                          _mm_cmplt_epi8(bytes, _mm_set1_epi8('9' + 1)));
    // The field's own bytes: the first 16 - width belong to what comes
    // before, and those past the line's end to no field.
    const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i inField =
        _mm_and_si128(_mm_cmpgt_epi8(index, _mm_set1_epi8(static_cast<char>(15 - Field.width))),
                      _mm_cmplt_epi8(index, _mm_set1_epi8(static_cast<char>(
                                                std::min<std::size_t>(length - windowStart, 16)))));
    const __m128i values =
        _mm_and_si128(_mm_sub_epi8(bytes, _mm_set1_epi8('0')), _mm_and_si128(isDigit, inField));
    const __m128i afterPoint = _mm_cmpgt_epi8(index, _mm_set1_epi8(static_cast<char>(pointByte)));
    const __m128i digits = _mm_or_si128(_mm_and_si128(values, afterPoint),
                                        _mm_andnot_si128(afterPoint, _mm_slli_si128(values, 1)));
    // Pairs, fours, eights of digits: multiply-adds on ever wider lanes.
    const __m128i pairs = _mm_add_epi16(
        _mm_mullo_epi16(_mm_and_si128(digits, _mm_set1_epi16(0xFF)), _mm_set1_epi16(10)),
        _mm_srli_epi16(digits, 8));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));  // 100, 1
    const __m128i packed = _mm_packs_epi32(fours, fours);
    const __m128i eights = _mm_madd_epi16(packed, _mm_set1_epi32(0x00012710));  // 10000, 1
    const auto high = static_cast<std::uint32_t>(_mm_cvtsi128_si32(eights));
    const auto low = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(eights, 4)));
    return std::uint64_t{high} * 100000000 + low;
#else
    constexpr std::size_t point = PointIndex(Field);
    const std::uint64_t integer = EightDigits(DigitValues(
        Load8(line + Field.first - 1 + point - 8), ~std::uint64_t{0} << (8 * (8 - integerCount))));
    // The decimals written, then zeros up to the field's end.
    const std::uint64_t fraction = EightDigits(
        DigitValues(Load8(line + Field.first - 1 + Field.width - 8),
                    ((std::uint64_t{1} << (8 * decimalCount)) - 1) << (8 * (8 - decimals))));
    return integer * kPowersOfTen[decimals] + fraction;
#endif
}

template <ValueField Field>
bool ReadValueAt(const char* line, std::size_t length, const LineClasses& classes, FieldRead& out) {
    constexpr std::size_t first = Field.first - 1;
    constexpr std::size_t width = Field.width;
    constexpr std::size_t point = PointIndex(Field);
    constexpr std::size_t decimals = Field.decimals;
    // The bytes MantissaAt reads (the 16 that end with the field, or two
    // words) lie inside the line's reach; every mantissa (at most 14
    // digits) lies below 2^53.
    static_assert(first >= 8 && first + width >= 16 && point >= 1 && point <= 8 && decimals < 8 &&
                  width <= 15);
    constexpr unsigned full = (1u << width) - 1;
    const unsigned digits = Bits<first, width>(classes.digits);
    const unsigned blanks = Bits<first, width>(classes.blanks);
    const char marker = line[first + point];
    if (marker != '.' && marker != '#') {
        // Blank, or "*" alone just before the point's column.
        if (blanks == full) {
            out.kind = ValueText::Kind::Blank;
            return true;
        }
        out.kind = ValueText::Kind::NotCalculable;
        return line[first + point - 1] == '*' && blanks == (full & ~(1u << (point - 1)));
    }
    constexpr unsigned integerPart = (1u << point) - 1;
    const unsigned integerDigits = digits & integerPart;
    const unsigned lowest = integerDigits & (0u - integerDigits);
    if (integerDigits + lowest != integerPart + 1) {
        return false;  // no run of digits up to the point
    }
    const auto from = static_cast<unsigned>(std::countr_zero(lowest));
    // A minus sign just before the digits.
    const unsigned sign = (lowest >> 1) & Bits<first, width>(classes.minus);
    out.negative = sign != 0;
    out.estimated = marker == '#';
    const auto decimalCount = static_cast<unsigned>(std::countr_one(digits >> (point + 1)));
    const unsigned decimalDigits = ((1u << decimalCount) - 1) << (point + 1);
    // Blanks around [-]digits, the point, digits: nothing else.
    if ((blanks | sign | integerDigits | (1u << point) | decimalDigits) != full ||
        (out.estimated && decimalCount != 0)) {
        return false;
    }
    out.kind = ValueText::Kind::Number;
    out.decimalCount = decimalCount;
    out.mantissa = MantissaAt<Field>(line, length, point - from, decimalCount);
    // Both below 2^53, so doubles exactly: one division rounds correctly.
    const double value =
        static_cast<double>(out.mantissa) / static_cast<double>(kPowersOfTen[decimals]);
    out.value = out.negative ? -value : value;
    return true;
}

// MeasuredOf, for a value and uncertainty it accepts.
inline bool MeasuredFrom(const FieldRead& value, const FieldRead& sigma, Measured& out) {
    if (value.kind != ValueText::Kind::Number) {
        out = Measured{};
        return value.kind == ValueText::Kind::NotCalculable &&
               sigma.kind != ValueText::Kind::Number;
    }
    if (sigma.kind != ValueText::Kind::Number || sigma.negative) {
        return false;
    }
    out.value = value.value;
    out.sigma = sigma.value;
    out.sigmaPlaces = static_cast<std::int8_t>(sigma.decimalCount);
    out.flag = value.estimated ? Flag::Estimated : Flag::Experimental;
    return true;
}

// A text field without the blanks around it.
template <TextField Field>
std::string_view TrimmedAt(const char* line, const LineClasses& classes) {
    constexpr unsigned width = Field.width;
    const unsigned blanks = Bits<Field.first - 1, width>(classes.blanks);
    const auto lead = static_cast<unsigned>(std::countr_one(blanks));
    if (lead >= width) {
        return {};
    }
    const auto trail = static_cast<unsigned>(std::countl_one(blanks << (32 - width)));
    return {line + Field.first - 1 + lead, width - lead - trail};
}

// The columns of a layout that must be blank: the gaps between its fields
// and the two blanks of the identity.
constexpr ColumnBits GapBits(const LayoutColumns& layout) {
    std::array<bool, kFastLineReach> inField{};
    auto mark = [&inField](std::size_t first, std::size_t width) {
        for (std::size_t column = first - 1; column < first - 1 + width; ++column) {
            inField[column] = true;
        }
    };
    mark(1, kIdentityWidth);
    for (const ValueField& field : layout.values) {
        mark(field.first, field.width);
    }
    mark(layout.decayCode.first, layout.decayCode.width);
    mark(layout.massInteger.first, layout.massInteger.width);
    ColumnBits gaps{};
    for (std::size_t column = 0; column < layout.lineWidth; ++column) {
        if (!inField[column] || column == 19 || column == 27) {
            gaps[column / 64] |= std::uint64_t{1} << (column % 64);
        }
    }
    return gaps;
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
    static_assert(columns.lineWidth <= kFastLineReach);
    if (length < MinimumLength(columns) || length > columns.lineWidth) {
        return false;
    }
    const LineClasses classes = ClassifyLine(line, length);
    constexpr ColumnBits gaps = GapBits(columns);
    for (std::size_t word = 0; word < kWords; ++word) {
        if ((classes.blanks[word] & gaps[word]) != gaps[word]) {
            return false;
        }
    }
    int nMinusZ = 0;
    int n = 0;
    int massInteger = 0;
    if (!ReadIntegerAt<kNMinusZ>(line, classes, nMinusZ) || !ReadIntegerAt<kN>(line, classes, n) ||
        !ReadIntegerAt<kZ>(line, classes, entry.Z) || !ReadIntegerAt<kA>(line, classes, entry.A) ||
        !ReadIntegerAt<columns.massInteger>(line, classes, massInteger)) {
        return false;
    }
    if (entry.Z < 0 || entry.Z > kMaxTableZ || entry.A < 1 || entry.A > kMaxTableA || n < 0 ||
        n + entry.Z != entry.A || n - entry.Z != nMinusZ || massInteger < 0) {
        return false;
    }
    const std::string_view element = TrimmedAt<kElement>(line, classes);
    if (element.empty()) {
        return false;
    }
    std::array<FieldRead, kValueCount> fields;
    const bool read = ReadValueAt<columns.values[0]>(line, length, classes, fields[0]) &&
                      ReadValueAt<columns.values[1]>(line, length, classes, fields[1]) &&
                      ReadValueAt<columns.values[2]>(line, length, classes, fields[2]) &&
                      ReadValueAt<columns.values[3]>(line, length, classes, fields[3]) &&
                      ReadValueAt<columns.values[4]>(line, length, classes, fields[4]) &&
                      ReadValueAt<columns.values[5]>(line, length, classes, fields[5]) &&
                      ReadValueAt<columns.values[6]>(line, length, classes, fields[6]) &&
                      ReadValueAt<columns.values[7]>(line, length, classes, fields[7]);
    if (!read || !MeasuredFrom(fields[0], fields[1], entry.massExcess) ||
        !MeasuredFrom(fields[2], fields[3], entry.bindingPerNucleon) ||
        !MeasuredFrom(fields[4], fields[5], entry.betaDecay) ||
        !MeasuredFrom(fields[6], fields[7], entry.atomicMass) || !entry.massExcess.known() ||
        !entry.atomicMass.known() || fields[kMicroUValue].negative) {
        return false;
    }
    // Whole micro-u: the integer field's digits before the micro-u field's
    // (at most six before its point); below 10^15, so one division rounds
    // correctly.
    constexpr std::size_t microDecimals = columns.values[kMicroUValue].decimals;
    static_assert(PointIndex(columns.values[kMicroUValue]) <= 6 && microDecimals <= 6);
    const std::uint64_t microU =
        static_cast<std::uint64_t>(massInteger) * kPowersOfTen[6 + microDecimals] +
        fields[kMicroUValue].mantissa;
    entry.atomicMass.value =
        static_cast<double>(microU) / static_cast<double>(kPowersOfTen[microDecimals]);
    entry.element.Assign(element);
    entry.betaDecayCode.Assign(TrimmedAt<columns.decayCode>(line, classes));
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

#pragma once
// A value field whose columns are known at compile time, read in one pass
// as ReadFieldOfLine reads a right-justified field (Placement::
// RightJustified): blanks, an optional minus sign, digits, "." or "#",
// decimals, blanks; or "*" alone. The one-pass readers of reaction-energy
// lines and of MassTable.dat lines share it. Each gives up (false) where
// the careful reader would take its long way, and leaves the line to it.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ame/AmeLayout.h"
#include "ame/ByteClasses.h"
#include "ame/DigitWords.h"
#include "ame/Table.h"

namespace nuk::ame::fast {

// A field is seen through the 16 bytes from its first column: the line is
// read from a copy with blanks after its end as far as that reaches, so
// that a field cut short by the line's end reads as one ending in blanks,
// as the careful reader sees it.
inline constexpr std::size_t kFieldLoad = 16;

// A value field as MeasuredOf judges it. Without default values, so that a
// line's array of them is not zeroed as a block before each line (which
// costs more than reading the line's fields); ReadFieldAt sets each member.
struct FieldRead {
    enum class Kind : std::uint8_t { Blank, NotCalculable, Number };
    Kind kind;
    bool negative;
    bool estimated;
    std::uint8_t integerCount;  // digits before the point, leading zeros included
    std::uint8_t decimals;
    std::uint8_t point;      // the place of its "." or "#" in the field's text (a number's)
    std::uint64_t mantissa;  // the magnitude times 10^8, below 2^53
};

inline constexpr std::uint64_t kExactMantissaLimit = std::uint64_t{1} << 53;

// The field at its columns of line (which reaches 8 bytes before the field
// and kFieldLoad bytes from its start), given which of its columns hold
// digits and which blanks (bit i: the field's column i; bits past the
// field's width may be set), and how many of its columns the line holds
// (those after them count as blanks and are not looked at, whatever the
// bytes there): the same rules on them as ReadFieldOfLine, and the same
// mantissa, which ValuesOf divides as that reader does, so to the same
// double. False where that reader refuses the text, and also where it would
// take the long way (more than eight digits on a side of the point, a
// mantissa of 2^53 or more).
template <ValueField Field>
inline bool ReadFieldOf(const char* line, unsigned digitColumns, unsigned blankColumns,
                        std::size_t columnsInLine, FieldRead& out) {
    static_assert(Field.width <= kFieldLoad && Field.first > 8);
    constexpr unsigned inField = (1u << Field.width) - 1;
    const char* const at = line + Field.first - 1;
    const unsigned digits = digitColumns & inField;
    const unsigned blanks = blankColumns & inField;
    if (blanks == inField) {
        out = {FieldRead::Kind::Blank, false, false, 0, 0, 0, 0};
        return true;
    }
    const auto lead = static_cast<unsigned>(std::countr_one(blanks));
    if (at[lead] == '*') {
        out = {FieldRead::Kind::NotCalculable, false, false, 0, 0, 0, 0};
        return (blanks | 1u << lead) == inField;
    }
    out.kind = FieldRead::Kind::Number;
    out.negative = at[lead] == '-';
    const unsigned digitsFrom = lead + (out.negative ? 1 : 0);
    const unsigned marker =
        digitsFrom + static_cast<unsigned>(std::countr_one(digits >> digitsFrom));
    const unsigned integerCount = marker - digitsFrom;
    if (integerCount == 0 || integerCount > 8 || marker >= Field.width || marker >= columnsInLine ||
        (at[marker] != '.' && at[marker] != '#')) {
        return false;
    }
    out.estimated = at[marker] == '#';
    out.point = static_cast<std::uint8_t>(marker);
    out.integerCount = 0;
    out.decimals = 0;
    out.mantissa = 0;
    const auto decimalCount = static_cast<unsigned>(std::countr_one(digits >> (marker + 1)));
    const unsigned afterDecimals = marker + 1 + decimalCount;
    if ((blanks | ((1u << afterDecimals) - 1)) != inField || (out.estimated && decimalCount != 0) ||
        decimalCount > 8) {
        return false;
    }
    out.integerCount = static_cast<std::uint8_t>(integerCount);
    out.decimals = static_cast<std::uint8_t>(decimalCount);
    // Up to eight digits on each side of the point, read as two words.
    out.mantissa = MantissaAroundPointAtOnce(at, marker, integerCount, decimalCount);
    return out.mantissa < kExactMantissaLimit;
}

// ReadFieldOf with the field's digits and blanks sorted here, from a copy
// of the line with blanks after it.
template <ValueField Field>
inline bool ReadFieldAt(const char* line, FieldRead& out) {
    const ByteClasses classes = Classify16(line + Field.first - 1);
    return ReadFieldOf<Field>(line, classes.digits, classes.blanks, Field.width, out);
}

// The values of a value field and its uncertainty, both numbers: each
// mantissa (below 2^53, so a double exactly) divided once by 10^8, which
// rounds correctly, as ReadFieldOfLine does; the two divisions in one
// instruction.
inline std::array<double, 2> ValuesOf(const FieldRead& value, const FieldRead& sigma) {
    std::array<double, 2> values;
#if defined(__SSE2__)
    const __m128d mantissas =
        _mm_set_pd(static_cast<double>(sigma.mantissa), static_cast<double>(value.mantissa));
    _mm_storeu_pd(values.data(), _mm_div_pd(mantissas, _mm_set1_pd(1e8)));
#else
    values = {static_cast<double>(value.mantissa) / 1e8, static_cast<double>(sigma.mantissa) / 1e8};
#endif
    // The signs set without a branch: values and uncertainties alternate
    // between signs too often for a branch to guess.
    values[0] = std::bit_cast<double>(std::bit_cast<std::uint64_t>(values[0]) |
                                      static_cast<std::uint64_t>(value.negative) << 63);
    return values;
}

// MeasuredOf without its messages: false where it words a fault.
inline bool PairOf(const FieldRead& value, const FieldRead& sigma, Measured& out) {
    out = Measured{};
    switch (value.kind) {
        case FieldRead::Kind::Blank:
            return false;
        case FieldRead::Kind::NotCalculable:
            return sigma.kind != FieldRead::Kind::Number;
        case FieldRead::Kind::Number:
            break;
    }
    if (sigma.kind != FieldRead::Kind::Number || sigma.negative) {
        return false;
    }
    const std::array<double, 2> values = ValuesOf(value, sigma);
    out.value = values[0];
    out.sigma = values[1];
    out.sigmaPlaces = static_cast<std::int8_t>(sigma.decimals);
    out.flag = value.estimated ? Flag::Estimated : Flag::Experimental;
    return true;
}

// A right-justified integer without a sign (IntegerColumns takes one, and
// leaves such a line to the careful reader): blanks, then digits to the
// field's end.
template <TextField Field>
inline bool UnsignedAt(const char* line, int& value) {
    value = 0;
    bool digits = false;
    for (std::size_t i = Field.first - 1; i < Field.first - 1 + Field.width; ++i) {
        const char c = line[i];
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            digits = true;
        } else if (c != ' ' || digits) {
            return false;
        }
    }
    return digits;
}

}  // namespace nuk::ame::fast

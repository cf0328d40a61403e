#include "ame/FastReactionLine.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "ame/ByteClasses.h"
#include "ame/DigitWords.h"

namespace nuk::ame {
namespace {

// A line is read from a copy with blanks after its end, as far as a field's
// 16-byte load from its first column reaches: the careful reader sees a
// field cut short by the line's end as one ending in blanks, and so does
// this one, without a test of the length in each field.
constexpr std::size_t kFieldLoad = 16;
constexpr std::size_t kPaddedLine = 160;
static_assert(kReaction2020Columns.lineWidth + kFieldLoad <= kPaddedLine);

// A value field as MeasuredOf judges it.
struct FieldRead {
    enum class Kind : std::uint8_t { Blank, NotCalculable, Number };
    Kind kind = Kind::Blank;
    bool negative = false;
    bool estimated = false;
    std::uint8_t decimals = 0;
    double value = 0.0;  // signed
};

constexpr std::uint64_t kExactMantissaLimit = std::uint64_t{1} << 53;

// ReadFieldOfLine (RightJustified) of one field whose columns are known at
// compile time: the same rules on the masks of digits and blanks, and the
// same one division, so the same double. False also where that reader would
// take the long way (more than eight digits on a side of the point, a
// mantissa of 2^53 or more): the careful reader then reads the line.
template <ValueField Field>
inline bool ReadFieldAt(const char* line, FieldRead& out) {
    static_assert(Field.width <= kFieldLoad && Field.first > 8);
    constexpr unsigned inField = (1u << Field.width) - 1;
    const char* const at = line + Field.first - 1;
    const ByteClasses classes = Classify16(at);
    const unsigned digits = classes.digits & inField;
    const unsigned blanks = classes.blanks & inField;
    if (blanks == inField) {
        out.kind = FieldRead::Kind::Blank;
        return true;
    }
    const auto lead = static_cast<unsigned>(std::countr_one(blanks));
    if (at[lead] == '*') {
        out.kind = FieldRead::Kind::NotCalculable;
        return (blanks | 1u << lead) == inField;
    }
    out.kind = FieldRead::Kind::Number;
    out.negative = at[lead] == '-';
    const unsigned digitsFrom = lead + (out.negative ? 1 : 0);
    const unsigned marker =
        digitsFrom + static_cast<unsigned>(std::countr_one(digits >> digitsFrom));
    const unsigned integerCount = marker - digitsFrom;
    if (integerCount == 0 || integerCount > 8 || marker >= Field.width ||
        (at[marker] != '.' && at[marker] != '#')) {
        return false;
    }
    out.estimated = at[marker] == '#';
    const auto decimalCount = static_cast<unsigned>(std::countr_one(digits >> (marker + 1)));
    const unsigned afterDecimals = marker + 1 + decimalCount;
    if ((blanks | ((1u << afterDecimals) - 1)) != inField || (out.estimated && decimalCount != 0) ||
        decimalCount > 8) {
        return false;
    }
    out.decimals = static_cast<std::uint8_t>(decimalCount);
    // Up to eight digits on each side of the point, read as two words (all
    // inside the copy, which reaches 8 bytes before the field).
    const std::uint64_t mantissa = MantissaAroundPoint(at, marker, integerCount, decimalCount);
    if (mantissa >= kExactMantissaLimit) {
        return false;
    }
    out.value =
        std::bit_cast<double>(std::bit_cast<std::uint64_t>(static_cast<double>(mantissa) / 1e8) |
                              static_cast<std::uint64_t>(out.negative) << 63);
    return true;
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
    out.value = value.value;
    out.sigma = sigma.value;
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

template <ReactionLayout L>
bool ReadLine(const char* line, ReactionLine& out) {
    constexpr const ReactionColumns& columns = ColumnsOf(L);
    // Columns 5 and 12 blank, an element name in 6-8, A and Z of a nuclide.
    if (line[4] != ' ' || line[11] != ' ' || (line[5] == ' ' && line[6] == ' ' && line[7] == ' ') ||
        !UnsignedAt<kReactionA>(line, out.A) || !UnsignedAt<kReactionZ>(line, out.Z) ||
        out.Z > kMaxTableZ || out.A < 1 || out.A > kMaxTableA || out.Z > out.A) {
        return false;
    }
    bool read = true;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        std::array<FieldRead, 2> pair;
        ((read = read && ReadFieldAt<columns.values[2 * I]>(line, pair[0]) &&
                 ReadFieldAt<columns.values[2 * I + 1]>(line, pair[1]) &&
                 PairOf(pair[0], pair[1], out.energies[I])),
         ...);
    }
    (std::make_index_sequence<kReactionValuesPerFile>{});
    return read;
}

}  // namespace

bool ReadReactionLineFast(std::string_view line, ReactionLayout layout, ReactionLine& out) {
    if (line.size() < kReactionIdentityWidth || line.size() > ColumnsOf(layout).lineWidth) {
        return false;
    }
    std::array<char, kPaddedLine> copy;
    copy.fill(' ');
    std::memcpy(copy.data(), line.data(), line.size());
    return layout == ReactionLayout::Ame2003 ? ReadLine<ReactionLayout::Ame2003>(copy.data(), out)
                                             : ReadLine<ReactionLayout::Ame2020>(copy.data(), out);
}

}  // namespace nuk::ame

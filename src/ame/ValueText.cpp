#include "ame/ValueText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "ame/ByteClasses.h"
#include "ame/DigitWords.h"
#include "format/TextHelpers.h"

namespace nuk::ame {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Every power of ten up to 10^22 is a double exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kExactMantissaLimit = std::uint64_t{1} << 53;

// A correct reading of [-]integerDigits.decimals however many digits it has.
double LongDecimalValue(bool negative, std::string_view integerDigits, std::string_view decimals) {
    std::string text;
    text.reserve(integerDigits.size() + decimals.size() + 3);
    if (negative) {
        text += '-';
    }
    text += integerDigits.empty() ? std::string_view("0") : integerDigits;
    text += '.';
    text += decimals;
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The double nearest to [-]mantissa / 10^decimals when a single division
// gives it: both are doubles exactly, and one IEEE division then rounds
// correctly, the same double as any correct reading of the decimal text.
std::optional<double> ExactDecimal(bool negative, std::uint64_t mantissa, std::size_t decimals) {
    if (mantissa >= kExactMantissaLimit || decimals >= std::size(kPowersOfTen)) {
        return std::nullopt;
    }
    const double value = static_cast<double>(mantissa) / kPowersOfTen[decimals];
    return negative ? -value : value;
}

}  // namespace

double DecimalValue(bool negative, std::string_view integerDigits, std::string_view decimals) {
    while (!integerDigits.empty() && integerDigits.front() == '0') {
        integerDigits.remove_prefix(1);
    }
    // Up to 15 significant digits cannot overflow the mantissa.
    if (integerDigits.size() + decimals.size() <= 15) {
        std::uint64_t mantissa = 0;
        for (const char c : integerDigits) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        }
        for (const char c : decimals) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return *ExactDecimal(negative, mantissa, decimals.size());
    }
    return LongDecimalValue(negative, integerDigits, decimals);
}

std::optional<ValueText> ParseValueText(std::string_view fieldText) {
    const std::string_view text = TrimBlanks(fieldText);
    ValueText value;
    if (text.empty()) {
        return value;
    }
    if (text == "*") {
        value.kind = ValueText::Kind::NotCalculable;
        return value;
    }
    value.kind = ValueText::Kind::Number;
    std::size_t i = 0;
    if (text[i] == '-') {
        value.negative = true;
        ++i;
    }
    while (i < text.size() && IsDigit(text[i])) {
        value.integerDigits += text[i++];
    }
    if (value.integerDigits.empty() || i == text.size() || (text[i] != '.' && text[i] != '#')) {
        return std::nullopt;
    }
    value.marker = text[i++];
    while (i < text.size() && IsDigit(text[i])) {
        value.decimals += text[i++];
    }
    if (i != text.size() || (value.marker == '#' && !value.decimals.empty())) {
        return std::nullopt;
    }
    return value;
}

bool HasStandardPlacement(std::string_view fieldText, const ValueField& field) {
    return ReadField(fieldText, field, Placement::Standard).has_value();
}

namespace {

// Any field, one character at a time.
std::optional<FieldValue> ReadAnyField(std::string_view text, const ValueField& field,
                                       Placement placement) {
    // One pass over the characters: blanks, an optional sign, digits up to
    // the point or "#" (in its fixed column for Standard), digits, blanks.
    // The digits go straight into an integer mantissa.
    FieldValue out;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin;
    while (at < end && *at == ' ') {
        ++at;
    }
    if (at == end) {
        return out;
    }
    const bool standard = placement == Placement::Standard;
    const std::size_t marker = PointIndex(field);
    auto restIsBlank = [end](const char* from) {
        while (from < end && *from == ' ') {
            ++from;
        }
        return from == end;
    };
    if (*at == '*') {
        if (!restIsBlank(at + 1) ||
            (standard && static_cast<std::size_t>(at - begin) + 1 != marker)) {
            return std::nullopt;
        }
        out.kind = ValueText::Kind::NotCalculable;
        return out;
    }
    out.negative = *at == '-';
    at += out.negative;
    const char* const digits = at;
    std::uint64_t mantissa = 0;
    while (at < end && IsDigit(*at)) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at - '0');
        ++at;
    }
    if (at == digits || at == end || (*at != '.' && *at != '#') ||
        (standard && static_cast<std::size_t>(at - begin) != marker)) {
        return std::nullopt;
    }
    out.integerDigits = std::string_view(digits, static_cast<std::size_t>(at - digits));
    out.estimated = *at == '#';
    const char* const decimals = ++at;
    while (at < end && IsDigit(*at)) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at - '0');
        ++at;
    }
    const auto decimalCount = static_cast<std::size_t>(at - decimals);
    if (!restIsBlank(at) || (out.estimated && decimalCount != 0) ||
        (standard && decimalCount > field.decimals)) {
        return std::nullopt;
    }
    out.decimals = std::string_view(decimals, decimalCount);
    out.kind = ValueText::Kind::Number;
    // More than 19 digits may have wrapped the mantissa: read them the long
    // way, as a mantissa of 2^53 or more must be.
    const auto quotient = out.integerDigits.size() + decimalCount <= 19
                              ? ExactDecimal(out.negative, mantissa, decimalCount)
                              : std::nullopt;
    out.value = quotient ? *quotient : DecimalValue(out.negative, out.integerDigits, out.decimals);
    return out;
}

}  // namespace

namespace {

constexpr std::size_t kFastWidth = 16;

std::string_view Columns(std::string_view line, const ValueField& field) {
    const std::size_t start = field.first - 1;
    return line.size() <= start ? std::string_view{} : line.substr(start, field.width);
}

}  // namespace

bool ReadFieldOfLine(std::string_view line, const ValueField& field, Placement placement,
                     FieldValue& out) {
    // No loop over the characters: the masks of digits and blanks of 16
    // bytes say whether the text is placed as it must be, and two words of
    // eight digits give the mantissa. The bytes are read in place; a field
    // near the line's end is seen through the line's last 16 bytes.
    auto readAny = [&] {
        auto read = ReadAnyField(Columns(line, field), field, placement);
        if (read) {
            out = *read;
        }
        return read.has_value();
    };
    const std::size_t start = field.first - 1;
    if (line.size() < kFastWidth || !FitsFastReading(field)) {
        return readAny();
    }
    out = FieldValue{};
    if (line.size() <= start) {
        return true;  // blank: the line ends before the field
    }
    const std::size_t inLine = line.size() - start;  // characters of the field in the line
    const std::size_t window = std::min(start, line.size() - kFastWidth);
    const auto shift = static_cast<unsigned>(start - window);
    const ByteClasses classes = Classify16(line.data() + window);
    const unsigned inField = (1u << field.width) - 1;
    const unsigned digits = (classes.digits >> shift) & inField;
    const unsigned blanks = ((classes.blanks >> shift) | (0xFFFFu << (16 - shift))) & inField;
    if (blanks == inField) {
        return true;
    }
    const char* const at = line.data() + start;
    const bool standard = placement == Placement::Standard;
    const auto lead = static_cast<unsigned>(std::countr_one(blanks));
    const char first = at[lead];
    if (first == '*') {
        if ((standard && lead + 1 != PointIndex(field)) || (blanks | 1u << lead) != inField) {
            return false;
        }
        out.kind = ValueText::Kind::NotCalculable;
        return true;
    }
    out.negative = first == '-';
    const unsigned digitsFrom = lead + (out.negative ? 1 : 0);
    // The point stands in its column (Standard) or where the digits end.
    const auto marker =
        standard ? static_cast<unsigned>(PointIndex(field))
                 : digitsFrom + static_cast<unsigned>(std::countr_one(digits >> digitsFrom));
    const char point = marker < inLine && marker < field.width ? at[marker] : ' ';
    // Digits fill [digitsFrom, marker), at least one of them.
    const unsigned integerCount = marker > digitsFrom ? marker - digitsFrom : 0;
    const unsigned integerBits = ((1u << integerCount) - 1) << digitsFrom;
    if (integerCount == 0 || (digits & integerBits) != integerBits ||
        (point != '.' && point != '#')) {
        return false;
    }
    if (integerCount > 8) {
        return readAny();  // more digits than a word holds
    }
    out.estimated = point == '#';
    // Decimals, then blanks to the field's end.
    const auto decimalCount = static_cast<unsigned>(std::countr_one(digits >> (marker + 1)));
    const unsigned afterDecimals = marker + 1 + decimalCount;
    if ((blanks | ((1u << afterDecimals) - 1)) != inField || (out.estimated && decimalCount != 0) ||
        (standard && decimalCount > field.decimals)) {
        return false;
    }
    if (decimalCount > 8) {
        return readAny();
    }
    out.integerDigits = std::string_view(at + digitsFrom, integerCount);
    out.decimals = std::string_view(at + marker + 1, decimalCount);
    out.kind = ValueText::Kind::Number;
    // integer * 10^8 + the decimals padded to eight is the text's value
    // times 10^8; below 2^53 one division rounds it exactly. The integer
    // digits are the last of the eight bytes before the point, the decimals
    // the last of the eight bytes ending with the last decimal (all inside
    // the line, which reaches 8 bytes before the field).
    const std::uint64_t mantissa = MantissaAroundPoint(at, marker, integerCount, decimalCount);
    if (mantissa < kExactMantissaLimit) {
        const double value = static_cast<double>(mantissa) / 1e8;
        // The sign set without a branch: a value and its uncertainty
        // alternate between signs too often for a branch to guess.
        out.value = std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) |
                                          static_cast<std::uint64_t>(out.negative) << 63);
    } else {
        out.value = DecimalValue(out.negative, out.integerDigits, out.decimals);
    }
    return true;
}

std::optional<FieldValue> ReadField(std::string_view text, const ValueField& field,
                                    Placement placement) {
    return ReadAnyField(text, field, placement);
}

Result<Measured, std::string> MeasuredOf(const FieldValue& value, const FieldValue& sigma,
                                         std::string_view name) {
    Measured measured;
    switch (value.kind) {
        case ValueText::Kind::Blank:
            return "The " + std::string(name) + " is blank: the line is cut short.";
        case ValueText::Kind::NotCalculable:
            if (sigma.kind == ValueText::Kind::Number) {
                return "The " + std::string(name) +
                       " is not calculable (\"*\") but has an uncertainty.";
            }
            return measured;
        case ValueText::Kind::Number:
            break;
    }
    if (sigma.kind != ValueText::Kind::Number) {
        return "The uncertainty of the " + std::string(name) + " is missing.";
    }
    if (sigma.negative) {
        return "The uncertainty of the " + std::string(name) + " is negative.";
    }
    measured.value = value.value;
    measured.sigma = sigma.value;
    measured.sigmaPlaces =
        static_cast<std::int8_t>(std::min<std::size_t>(sigma.decimals.size(), 18));
    measured.flag = value.estimated ? Flag::Estimated : Flag::Experimental;
    return measured;
}

}  // namespace nuk::ame

/*
 * Turns the text of a table's value fields into numbers: ReadValue reads a sign, digits, an
 * optional point and decimals, and a closing "#" from trimmed text; ReadField trims a field, calls
 * ReadValue and checks where its point or "#" stands against the field's layout; ParseValueText
 * uses ReadField without the layout check. ReadInteger reads whole numbers. MeasuredOf joins a
 * value and its uncertainty into a Measured, or returns a sentence for the user when the two do
 * not fit together.
 */
#include "ame/ValueText.h"
#include "format/ExactDecimal.h"
#include "format/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace nuk::ame {
namespace {

// How many digits stand at the start of text.
std::size_t DigitsAtStart(std::string_view text) {
    std::size_t count = 0;
    while (count < text.size() && IsAsciiDigit(text[count])) {
        ++count;
    }
    return count;
}

}  // namespace

// Empty text returns the default FieldValue, as ReadField does for an all-blank field; a lone "*"
// is a value the file marks as not calculable.
std::optional<FieldValue> ReadValue(std::string_view text) {
    FieldValue out;
    if (text.empty()) {
        return out;
    }
    if (text == "*") {
        out.kind = FieldValue::Kind::NotCalculable;
        return out;
    }
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    // For example, "-12.5#" gives negative, integer digits "12", decimals "5" and estimated.
    out.negative = *at == '-';
    at += out.negative ? 1 : 0;
    // The digits on both sides of the point, as one integer while it fits.
    std::uint64_t digits = 0;
    const auto readDigits = [&]() -> std::string_view {
        const char* const first = at;
        while (at != end && IsAsciiDigit(*at)) {
            digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
            ++at;
        }
        return {first, static_cast<std::size_t>(at - first)};
    };
    out.integerDigits = readDigits();
    // Refuses text with no digit before the point, such as ".5" or a lone "-".
    if (out.integerDigits.empty()) {
        return std::nullopt;
    }
    out.point = at != end && *at == '.';
    if (out.point) {
        ++at;
        out.decimals = readDigits();
    }
    // A "#" counts only as the very last character, and anything else left after the digits
    // refuses the text.
    out.estimated = end - at == 1 && *at == '#';
    if (at != end && !out.estimated) {
        return std::nullopt;
    }
    out.kind = FieldValue::Kind::Number;
    // Up to kMostExactDigits (past them the integer may have wrapped), the
    // digits divided by 10^decimals are the double exactly (ExactDecimal.h;
    // written out here, where every number of the tables passes, without
    // the range checks the count makes needless).
    if (out.integerDigits.size() + out.decimals.size() <= kMostExactDigits) {
        // For example, "-12.5": digits 125 and one decimal give 125 / 10 = 12.5, then negated.
        const double magnitude =
            static_cast<double>(digits) / kExactPowersOfTen[out.decimals.size()];
        out.value = out.negative ? -magnitude : magnitude;
        return out;
    }
    // Longer numbers, which no table writes: the sign, the digits and the
    // point stand together in the text.
    const char* const numberEnd = out.decimals.empty()
                                      ? out.integerDigits.data() + out.integerDigits.size()
                                      : out.decimals.data() + out.decimals.size();
    // Parses from the start of text, so a leading "-" is included, and stops before any "#".
    std::from_chars(text.data(), numberEnd, out.value, std::chars_format::fixed);
    return out;
}

std::optional<int> ReadInteger(std::string_view text) {
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    // Only an optional "-" followed by digits passes: "+5", " 5" and a lone "-" are refused here,
    // and from_chars then refuses values outside int.
    if (text.size() == sign || DigitsAtStart(text.substr(sign)) != text.size() - sign) {
        return std::nullopt;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::optional<FieldValue> ReadField(std::string_view fieldText, const ValueField& field,
                                    Placement placement) {
    const std::size_t first = fieldText.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return FieldValue{};
    }
    const std::size_t end = fieldText.find_last_not_of(' ') + 1;
    auto value = ReadValue(fieldText.substr(first, end - first));
    // A number needs exactly one of a point or a "#": "12.5" and "918#" pass, while "12" and
    // "12.5#" are refused.
    if (!value || (value->kind == FieldValue::Kind::Number && value->point == value->estimated)) {
        return std::nullopt;
    }
    if (placement == Placement::Anywhere) {
        return value;
    }
    // The column of the point, or of the "#" in its place; "*" stands just
    // before it.
    const std::size_t marker =
        value->kind == FieldValue::Kind::NotCalculable
            ? first + 1
            : first + (value->negative ? 1 : 0) + value->integerDigits.size();
    // Standard placement: the marker stands at the column PointIndex gives for the field, with no
    // more decimals than the field allows.
    const bool standard = marker == PointIndex(field) && value->decimals.size() <= field.decimals;
    // A right-justified number may put its point anywhere, as long as the field has its full width
    // and the number ends in its last column.
    const bool reachesTheEnd = value->kind == FieldValue::Kind::Number &&
                               fieldText.size() == field.width && end == field.width;
    if (standard || (placement == Placement::RightJustified && reachesTheEnd)) {
        return value;
    }
    return std::nullopt;
}

std::optional<ValueText> ParseValueText(std::string_view fieldText) {
    // Anywhere returns before the field is looked at, so a default ValueField is enough.
    const auto read = ReadField(fieldText, ValueField{}, Placement::Anywhere);
    if (!read) {
        return std::nullopt;
    }
    ValueText text;
    text.kind = read->kind;
    text.negative = read->negative;
    text.integerDigits = read->integerDigits;
    text.marker = read->estimated ? '#' : '.';
    text.decimals = read->decimals;
    return text;
}

Result<Measured, std::string> MeasuredOf(const FieldValue& value, const FieldValue& sigma,
                                         std::string_view name) {
    Measured measured;
    // A blank value means the line is cut short; "*" must have no numeric uncertainty and yields
    // the default Measured, which is NotCalculable with sigmaPlaces -1.
    switch (value.kind) {
        case FieldValue::Kind::Blank:
            return "The " + std::string(name) + " is blank: the line is cut short.";
        case FieldValue::Kind::NotCalculable:
            if (sigma.kind == FieldValue::Kind::Number) {
                return "The " + std::string(name) +
                       " is not calculable (\"*\") but has an uncertainty.";
            }
            return measured;
        case FieldValue::Kind::Number:
            break;
    }
    if (sigma.kind != FieldValue::Kind::Number) {
        return "The uncertainty of the " + std::string(name) + " is missing.";
    }
    if (sigma.negative) {
        return "The uncertainty of the " + std::string(name) + " is negative.";
    }
    measured.value = value.value;
    measured.sigma = sigma.value;
    // The uncertainty's printed decimals, capped at 18: "0.00" gives 2 and "918#" gives 0.
    measured.sigmaPlaces =
        static_cast<std::int8_t>(std::min<std::size_t>(sigma.decimals.size(), 18));
    measured.flag = value.estimated ? Flag::Estimated : Flag::Experimental;
    return measured;
}

}  // namespace nuk::ame

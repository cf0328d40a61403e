#include "ame/ValueText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace nuk::ame {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The 0-based index within the field of the decimal point.
std::size_t MarkerIndex(const ValueField& field) {
    return field.width - field.decimals - 1;
}

}  // namespace

double DecimalValue(bool negative, std::string_view integerDigits, std::string_view decimals) {
    // Up to 15 significant digits fit a double's 53-bit mantissa exactly, and
    // so does 10^k up to k = 22: one division then rounds correctly, the
    // same double as any correct reading of the decimal text.
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    while (!integerDigits.empty() && integerDigits.front() == '0') {
        integerDigits.remove_prefix(1);
    }
    if (integerDigits.size() + decimals.size() <= 15) {
        std::uint64_t mantissa = 0;
        for (const char c : integerDigits) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        }
        for (const char c : decimals) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        }
        const double value = static_cast<double>(mantissa) / kPowersOfTen[decimals.size()];
        return negative ? -value : value;
    }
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

std::optional<ValueText> ParseValueText(std::string_view fieldText) {
    const std::string_view text = Trimmed(fieldText);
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

std::optional<FieldValue> ReadField(std::string_view text, const ValueField& field,
                                    Placement placement) {
    FieldValue out;
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ') {
        ++first;
    }
    if (first == text.size()) {
        return out;
    }
    std::size_t end = text.size();
    while (text[end - 1] == ' ') {
        --end;
    }
    const bool standard = placement == Placement::Standard;
    const std::size_t marker = MarkerIndex(field);
    if (end - first == 1 && text[first] == '*') {
        if (standard && first + 1 != marker) {
            return std::nullopt;
        }
        out.kind = ValueText::Kind::NotCalculable;
        return out;
    }
    std::size_t i = first;
    if (text[i] == '-') {
        out.negative = true;
        ++i;
    }
    const std::size_t digits = i;
    while (i < end && IsDigit(text[i])) {
        ++i;
    }
    if (i == digits || i == end || (text[i] != '.' && text[i] != '#') ||
        (standard && i != marker)) {
        return std::nullopt;
    }
    out.integerDigits = text.substr(digits, i - digits);
    out.estimated = text[i] == '#';
    const std::size_t decimals = i + 1;
    for (std::size_t k = decimals; k < end; ++k) {
        if (!IsDigit(text[k])) {
            return std::nullopt;
        }
    }
    if ((out.estimated && decimals != end) || (standard && end - decimals > field.decimals)) {
        return std::nullopt;
    }
    out.decimals = text.substr(decimals, end - decimals);
    out.kind = ValueText::Kind::Number;
    out.value = DecimalValue(out.negative, out.integerDigits, out.decimals);
    return out;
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

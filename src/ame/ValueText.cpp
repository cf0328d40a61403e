#include "ame/ValueText.h"

#include <charconv>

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
    const auto value = ParseValueText(fieldText);
    if (!value) {
        return false;
    }
    const std::size_t marker = MarkerIndex(field);
    switch (value->kind) {
        case ValueText::Kind::Blank:
            return true;
        case ValueText::Kind::NotCalculable:
            return fieldText.size() >= marker && fieldText[marker - 1] == '*';
        case ValueText::Kind::Number:
            return fieldText.size() > marker && fieldText[marker] == value->marker &&
                   value->decimals.size() <= field.decimals;
    }
    return false;
}

double NumberOf(const ValueText& value) {
    if (value.kind != ValueText::Kind::Number) {
        return 0.0;
    }
    std::string text;
    text.reserve(value.integerDigits.size() + value.decimals.size() + 2);
    if (value.negative) {
        text += '-';
    }
    text += value.integerDigits;
    if (!value.decimals.empty()) {
        text += '.';
        text += value.decimals;
    }
    double number = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

Result<Measured, std::string> MeasuredOf(const ValueText& value, const ValueText& sigma,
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
    measured.value = NumberOf(value);
    measured.sigma = NumberOf(sigma);
    measured.flag = value.marker == '#' ? Flag::Estimated : Flag::Experimental;
    return measured;
}

}  // namespace nuk::ame

#include "format/TypedNumber.h"
#include "format/TextHelpers.h"

#include <charconv>
#include <cmath>

namespace nuk {

namespace {

// The digits from `at` on; returns where they stop.
std::size_t DigitsFrom(std::string_view text, std::size_t at) {
    while (at < text.size() && IsAsciiDigit(text[at])) {
        ++at;
    }
    return at;
}

std::string_view WithoutPlus(std::string_view text) {
    // from_chars takes a minus but no plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

// The whole text is [-]digits[.digits][(e|E)[+|-]digits] with a digit in
// the mantissa: the only form read, so that from_chars never meets its
// other forms ("inf", "nan", hexadecimal in some modes).
bool IsDecimalForm(std::string_view text) {
    std::size_t at = text.empty() || text.front() != '-' ? 0 : 1;
    const std::size_t whole = DigitsFrom(text, at);
    std::size_t end = whole;
    bool anyDigit = whole > at;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = DigitsFrom(text, end + 1);
        anyDigit = anyDigit || fraction > end + 1;
        end = fraction;
    }
    if (!anyDigit) {
        return false;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        end = DigitsFrom(text, exponent);
        if (end == exponent) {
            return false;
        }
    }
    return end == text.size();
}

}  // namespace

std::optional<double> ReadTypedNumber(std::string_view text) {
    text = WithoutPlus(text);
    if (!IsDecimalForm(text)) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> ReadTypedInteger(std::string_view text) {
    text = WithoutPlus(text);
    const std::size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
    if (first == text.size() || DigitsFrom(text, first) != text.size()) {
        return std::nullopt;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace nuk

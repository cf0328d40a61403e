#include "format/DecimalText.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "format/DecimalSum.h"
#include "format/ExactDecimal.h"

namespace nuk {

namespace {

constexpr int kMostDigitsShown = kMostExactDigits;  // DBL_DIG

// Beyond these powers of ten a positional text is mostly zeros (1e-308 would
// be three hundred of them): the shortest text then carries an exponent.
constexpr int kSmallestPositionalPower = -9;
constexpr int kLargestPositionalPower = 15;

// "2.53e-10", "1e+20": the digits with one before the point.
std::string ExponentText(const Decimal& number) {
    std::string text = number.negative ? "-" : "";
    text += number.digits.front();
    if (number.digits.size() > 1) {
        text += '.';
        text.append(number.digits, 1);
    }
    const int power = number.leadingPower();
    text += power < 0 ? "e-" : "e+";
    text += std::to_string(std::abs(power));
    return text;
}

void StripLeadingZeros(std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() - 1 : first);
}

}  // namespace

Decimal ToDecimal(double value) {
    assert(std::isfinite(value));
    char buffer[40];
    // Shortest round-trip form "d.ddde+XX" (or "de+XX").
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    assert(ec == std::errc());
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));

    Decimal number;
    if (text.front() == '-') {
        number.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int power = 0;
    const auto exponentText = text.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), power);
    // Trailing zeros carry no information: drop them into the exponent.
    int exponent = power - static_cast<int>(digits.size()) + 1;
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    number.digits = digits;
    number.exponent = exponent;
    if (number.isZero()) {
        number = Decimal{};
    }
    return number;
}

Decimal Scaled(Decimal number, int power) {
    if (!number.isZero()) {
        number.exponent += power;
    }
    return number;
}

Decimal RoundedAt(const Decimal& number, int power) {
    if (number.exponent >= power) {
        return number;
    }
    const auto dropped = static_cast<std::size_t>(power - number.exponent);
    std::string digits = number.digits;
    if (digits.size() <= dropped) {
        digits.insert(0, dropped - digits.size() + 1, '0');
    }
    const bool roundUp = digits[digits.size() - dropped] >= '5';
    digits.resize(digits.size() - dropped);
    if (roundUp) {
        auto i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    StripLeadingZeros(digits);
    Decimal rounded;
    if (digits != "0") {
        rounded.negative = number.negative;
        rounded.digits = digits;
        rounded.exponent = power;
    }
    return rounded;
}

std::string FixedText(const Decimal& number, int decimals) {
    const Decimal rounded = RoundedAt(number, -decimals);
    std::string digits = rounded.digits;
    // Bring the digits to the exponent -max(decimals, 0).
    const int target = -std::max(decimals, 0);
    if (!rounded.isZero()) {
        digits.append(static_cast<std::size_t>(rounded.exponent - target), '0');
    } else {
        digits.assign(1, '0');
        digits.append(static_cast<std::size_t>(-target), '0');
    }
    std::string text;
    if (rounded.negative) {
        text += '-';
    }
    const auto fraction = static_cast<std::size_t>(-target);
    if (fraction == 0) {
        return text + digits;
    }
    if (digits.size() <= fraction) {
        digits.insert(0, fraction - digits.size() + 1, '0');
    }
    text.append(digits, 0, digits.size() - fraction);
    text += '.';
    text.append(digits, digits.size() - fraction, fraction);
    return text;
}

std::string PlainText(const Decimal& number) {
    return FixedText(number, std::max(0, -number.exponent));
}

namespace {

// The shortest digits of value with the power of ten moved, read back: the
// double nearest to the shifted decimal, as reading its positional text
// would give, without writing that text: exactly from the digits
// (ExactDecimal) where the power of ten is within its reach, else read back.
std::optional<double> ShiftedAndReadBack(double value, int power) {
    char buffer[48];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (written.ec != std::errc()) {
        return std::nullopt;
    }
    std::uint64_t digits = 0;
    int count = 0;
    char* at = buffer + (buffer[0] == '-' ? 1 : 0);
    for (; at != written.ptr && *at != 'e'; ++at) {
        if (*at != '.') {
            digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
            ++count;
        }
    }
    int exponent = 0;
    if (at == written.ptr ||
        std::from_chars(at + (at[1] == '+' ? 2 : 1), written.ptr, exponent).ec != std::errc()) {
        return std::nullopt;
    }
    if (digits == 0) {
        return 0.0;
    }
    // The shortest digits are 17 at most, but past kMostDigitsInAWord they
    // would have wrapped around 2^64.
    const int shift = exponent - (count - 1) + power;  // of the digits as an integer
    if (const auto exact =
            count <= kMostDigitsInAWord ? ExactDecimal(digits, shift) : std::nullopt) {
        return buffer[0] == '-' ? -*exact : *exact;
    }
    const auto shifted = std::to_chars(at + 1, buffer + sizeof buffer, exponent + power);
    if (shifted.ec != std::errc()) {
        return std::nullopt;
    }
    double scaled = 0.0;
    if (std::from_chars(buffer, shifted.ptr, scaled, std::chars_format::scientific).ec !=
        std::errc()) {
        return std::nullopt;  // out of range: the positional text says what is left
    }
    return scaled;
}

// A value read from a decimal of at most six places, as most of a table's
// are, is that decimal's count of 10^-6, and no text is needed: where the
// grid applies it is coarser than the doubles' spacing, so only one of its
// decimals reads as the value, and it is the shortest text's.
std::optional<double> ScaledOnTheGrid(double value, int power) {
    std::int64_t counts = 0;
    if (!DecimalSum::OnGrid(value, counts)) {
        return std::nullopt;
    }
    const auto magnitude = static_cast<std::uint64_t>(counts < 0 ? -counts : counts);
    const auto exact = ExactDecimal(magnitude, power - DecimalSum::kPlaces);
    if (!exact) {
        return std::nullopt;
    }
    return counts < 0 ? -*exact : *exact;
}

}  // namespace

double ScaledValue(double value, int power) {
    if (power == 0 || !std::isfinite(value)) {
        return value;
    }
    if (const std::optional<double> scaled = ScaledOnTheGrid(value, power)) {
        return *scaled;
    }
    if (const std::optional<double> shifted = ShiftedAndReadBack(value, power)) {
        return *shifted;
    }
    const std::string text = PlainText(Scaled(ToDecimal(value), power));
    double scaled = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), scaled);
    return scaled;
}

RoundedValue RoundToUncertainty(const Decimal& value, const Decimal& sigma) {
    if (sigma.isZero()) {
        // Nothing bounds the digits: show the fifteen a double holds
        // faithfully, not the noise of binary arithmetic beyond them.
        Decimal shown = RoundedAt(value, value.leadingPower() - (kMostDigitsShown - 1));
        while (shown.digits.size() > 1 && shown.digits.back() == '0') {
            shown.digits.pop_back();
            ++shown.exponent;
        }
        const int power = shown.leadingPower();
        const bool positional = shown.isZero() || (power >= kSmallestPositionalPower &&
                                                   power <= kLargestPositionalPower);
        return {positional ? PlainText(shown) : ExponentText(shown), "0"};
    }
    // Two significant digits: the last kept one is one place below the
    // leading digit, unless rounding carries into a new leading digit
    // (99.6 -> 100, whose two digits are "10" in the hundreds).
    int last = sigma.leadingPower() - 1;
    if (RoundedAt(sigma, last).leadingPower() > sigma.leadingPower()) {
        ++last;
    }
    return {FixedText(value, -last), FixedText(sigma, -last)};
}

}  // namespace nuk

#include "format/TextConversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "format/TextHelpers.h"

namespace nuk {

namespace {

bool IsIgnoredInNumber(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsExponentMark(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// More significant digits than any double needs to be rounded correctly;
// the rest only matters as to whether any of it is non-zero.
constexpr std::size_t kMaxDigits = 800;
// Exponent texts are clamped here so that no digit string can overflow.
// The limit lies far beyond the length of any text, so leading or trailing
// zeros of the mantissa can never bring a clamped exponent back into range.
constexpr long long kExponentLimit = 1'000'000'000'000'000;

// Walks a number from the start of a text with the ignored characters
// removed: [sign] digits [. digits] [exponent [sign] digits].
struct NumberParts {
    bool negative = false;
    std::string digits;      // mantissa digits, the point left out
    long long pointPos = 0;  // digits before the point
    long long exponent = 0;  // clamped to +-kExponentLimit
    std::size_t length = 0;  // characters that belong to the number
    bool hasMantissaDigit = false;
};

NumberParts ScanNumber(std::string_view s) {
    NumberParts n;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        n.negative = s[i] == '-';
        ++i;
    }
    for (; i < s.size() && IsAsciiDigit(s[i]); ++i) {
        n.digits += s[i];
        ++n.pointPos;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        for (; i < s.size() && IsAsciiDigit(s[i]); ++i) {
            n.digits += s[i];
        }
    }
    n.hasMantissaDigit = !n.digits.empty();
    n.length = i;
    // An exponent mark counts only when digits follow it ("1E" reads as 1).
    if (n.hasMantissaDigit && i < s.size() && IsExponentMark(s[i])) {
        std::size_t j = i + 1;
        bool negExp = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            negExp = s[j] == '-';
            ++j;
        }
        if (j < s.size() && IsAsciiDigit(s[j])) {
            long long e = 0;
            for (; j < s.size() && IsAsciiDigit(s[j]); ++j) {
                e = std::min(e * 10 + (s[j] - '0'), kExponentLimit);
            }
            n.exponent = negExp ? -e : e;
            n.length = j;
        }
    }
    return n;
}

double ToDouble(const NumberParts& n) {
    const double zero = n.negative ? -0.0 : 0.0;
    const std::size_t first = n.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return zero;
    }
    const std::size_t last = n.digits.find_last_not_of('0');
    // Decimal exponent of the first significant digit.
    const long long leadExponent = n.pointPos - 1 - static_cast<long long>(first) + n.exponent;
    if (leadExponent > 400) {
        return n.negative ? -std::numeric_limits<double>::infinity()
                          : std::numeric_limits<double>::infinity();
    }
    if (leadExponent < -400) {
        return zero;
    }
    std::string text = n.negative ? "-" : "";
    std::size_t count = last - first + 1;
    if (count > kMaxDigits) {
        count = kMaxDigits;
        text.append(n.digits, first, count);
        text += '1';  // sticky: some non-zero digit was cut off
        ++count;
    } else {
        text.append(n.digits, first, count);
    }
    text += 'e';
    text += std::to_string(leadExponent - static_cast<long long>(count) + 1);
    double value = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        if (leadExponent > 0) {
            return n.negative ? -std::numeric_limits<double>::infinity()
                              : std::numeric_limits<double>::infinity();
        }
        return zero;
    }
    return value;
}

}  // namespace

double ReadNumber(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        if (!IsIgnoredInNumber(c)) {
            cleaned += c;
        }
    }
    const NumberParts n = ScanNumber(cleaned);
    return n.hasMantissaDigit ? ToDouble(n) : 0.0;
}

std::optional<std::int16_t> RoundToInt16(double value) {
    // Also rejects NaN and infinities.
    if (!(value >= -32768.5 && value <= 32767.5)) {
        return std::nullopt;
    }
    const double below = std::floor(value);
    const double fraction = value - below;  // exact in this range
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        rounded = below + 1.0;
    }
    return ToInt16(static_cast<long long>(rounded));
}

bool IsNumeric(std::string_view text) {
    const std::string_view s = TrimBlanks(text);
    const NumberParts n = ScanNumber(s);
    return n.hasMantissaDigit && n.length == s.size();
}

std::string SignedText(int value) {
    return value >= 0 ? " " + std::to_string(value) : std::to_string(value);
}

std::string PlainIntText(int value) {
    return std::to_string(value);
}

}  // namespace nuk

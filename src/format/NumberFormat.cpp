#include "format/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "format/ShortDecimal.h"

namespace nuk {

namespace {

// Plain notation below this magnitude of the decimal exponent would need
// many leading zeros, and from 1E+15 it would show more digits than there
// are significant ones; both switch to exponent form.
constexpr int kMinPlainExponent = -4;
constexpr int kMaxPlainExponent = 14;

// "-" for negative values, nothing otherwise; ".5" rather than "0.5".
std::string PlainDecimal(const ShortDecimal& d) {
    if (d.digits.empty()) {
        return "0";
    }
    std::string t = d.negative ? "-" : "";
    const int size = static_cast<int>(d.digits.size());
    const int exponent = d.pointPos - 1;
    if (exponent < kMinPlainExponent || exponent > kMaxPlainExponent) {
        t += d.digits[0];
        if (size > 1) {
            t += '.';
            t.append(d.digits, 1);
        }
        t += exponent < 0 ? "E-" : "E+";
        const std::string expDigits = std::to_string(std::abs(exponent));
        if (expDigits.size() < 2) {
            t += '0';
        }
        t += expDigits;
    } else if (d.pointPos <= 0) {
        t += '.';
        t.append(static_cast<std::size_t>(-d.pointPos), '0');
        t += d.digits;
    } else if (size <= d.pointPos) {
        t += d.digits;
        t.append(static_cast<std::size_t>(d.pointPos - size), '0');
    } else {
        t.append(d.digits, 0, static_cast<std::size_t>(d.pointPos));
        t += '.';
        t.append(d.digits, static_cast<std::size_t>(d.pointPos));
    }
    return t;
}

// Rounds the decimal to ndec places, halves away from zero.
void RoundToPlaces(ShortDecimal& d, int ndec) {
    const long keep = static_cast<long>(d.pointPos) + ndec;
    if (keep >= static_cast<long>(d.digits.size())) {
        return;
    }
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // The digits are exact, so a first dropped digit of 5 or more means at
    // least half a unit of the last kept place.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9') {
            d.digits.pop_back();
        }
        if (d.digits.empty()) {
            d.digits = "1";
            ++d.pointPos;
        } else {
            ++d.digits.back();
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
}

// x written with ndec decimals: all integer digits (at least one), the
// point, then exactly ndec digits. A value that rounds to zero has no "-".
std::string FixedPoint(double x, int ndec) {
    ShortDecimal d = ToShortDecimal(x);
    RoundToPlaces(d, ndec);
    const long size = static_cast<long>(d.digits.size());
    auto digitAt = [&](long index) {
        return index >= 0 && index < size ? d.digits[static_cast<std::size_t>(index)] : '0';
    };
    std::string t;
    t.reserve(static_cast<std::size_t>(std::max(d.pointPos, 1) + ndec + 2));
    if (d.negative && !d.digits.empty()) {
        t += '-';
    }
    if (d.pointPos <= 0) {
        t += '0';
    }
    for (long i = 0; i < d.pointPos; ++i) {
        t += digitAt(i);
    }
    t += '.';
    for (long i = 0; i < ndec; ++i) {
        t += digitAt(d.pointPos + i);
    }
    return t;
}

// The counts of the field are 16-bit; a sum that leaves that range is an
// error, never wrapped.
std::int16_t Checked16(int value) {
    if (value < INT16_MIN || value > INT16_MAX) {
        throw std::overflow_error("Num2Field: count out of the 16-bit range");
    }
    return static_cast<std::int16_t>(value);
}

void RequireNotNegative(int count) {
    if (count < 0) {
        throw std::invalid_argument("Num2Field: negative count");
    }
}

}  // namespace

std::string Num2Text(double x) {
    if (std::isnan(x)) {
        return "nan";
    }
    if (std::isinf(x)) {
        return x < 0 ? "-inf" : "inf";
    }
    std::string t = PlainDecimal(ToShortDecimal(x));
    const auto point = t.find('.');
    if (point == std::string::npos) {
        t += ".00";
    } else if (t[0] == '.') {
        t.insert(0, "0");
    } else if (t.compare(0, 2, "-.") == 0) {
        t.replace(0, 2, "-0.");
    }
    if (t.find('.') == t.size() - 2) {
        t += '0';
    }
    return t;
}

std::string Num2Field(double x, std::int16_t nint, std::int16_t ndec, std::int16_t nsp,
                      std::int16_t nplus) {
    const std::int16_t hashCount = Checked16(nint - 1);
    RequireNotNegative(hashCount);
    RequireNotNegative(ndec);
    const std::int16_t intAndDec = Checked16(nint + ndec);
    const std::int16_t numberWidth = Checked16(intAndDec + 1);
    const std::int16_t padCount = Checked16(nint + nsp);
    RequireNotNegative(padCount);
    const std::int16_t fieldWidth = Checked16(Checked16(intAndDec + nsp) + 1);
    RequireNotNegative(fieldWidth);

    std::string t;
    if (std::isfinite(x)) {
        t = FixedPoint(x, ndec);
        if (x >= 0.0 && nplus == 1) {
            t.insert(0, "+");
        }
    }
    if (!std::isfinite(x) || t.size() > static_cast<std::size_t>(numberWidth)) {
        t.assign(static_cast<std::size_t>(numberWidth), '*');
    }
    t.insert(0, static_cast<std::size_t>(padCount), ' ');
    return t.substr(t.size() - static_cast<std::size_t>(fieldWidth));
}

}  // namespace nuk

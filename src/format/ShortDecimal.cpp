/*
 * Turns a finite double into a decimal of at most 15 significant digits. The standard library
 * writes it in scientific form with 14 decimals, and the digits and the exponent are then picked
 * out of that text.
 */
#include "format/ShortDecimal.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace nuk {

ShortDecimal ToShortDecimal(double x) {
    ShortDecimal d;
    // Zero, -0.0 included, returns empty digits, pointPos 0 and no sign.
    if (x == 0.0) {
        return d;
    }
    d.negative = x < 0.0;
    // Scientific form with 14 digits after the point: "d.ddddddddddddddde+XX".
    char buf[40];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    const char* p = buf;
    d.digits.push_back(*p++);
    if (p < res.ptr && *p == '.') {
        ++p;
    }
    while (p < res.ptr && *p != 'e') {
        d.digits.push_back(*p++);
    }
    int exponent = 0;
    if (p < res.ptr) {
        ++p;  // 'e'
        bool negExp = false;
        if (p < res.ptr && (*p == '+' || *p == '-')) {
            negExp = *p == '-';
            ++p;
        }
        std::from_chars(p, res.ptr, exponent);
        if (negExp) {
            exponent = -exponent;
        }
    }
    // Trailing zeros go: "1.50000000000000e+00" leaves "15". The leading digit of a nonzero value
    // is never 0.
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    // For 4.94665e+00, pointPos is 1, so the value is 0.494665 * 10^1.
    d.pointPos = exponent + 1;
    return d;
}

}  // namespace nuk

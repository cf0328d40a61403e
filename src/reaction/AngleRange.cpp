/*
 * Parses angle text into an AngleRange, rejecting out-of-bounds input, and expands a range into
 * its list of angles. Each angle is rounded to fifteen significant digits so that the binary error
 * of repeated steps disappears.
 */
#include "reaction/AngleRange.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "format/DecimalText.h"
#include "format/TypedNumber.h"

namespace nuk::reaction {

namespace {

// More rows than anyone reads; a step of 0.001 degrees over 0..180 fits.
constexpr double kMostAngles = 200000.0;

// Fifteen significant digits: what the angle was meant to be, the binary
// noise of the steps' sum dropped.
constexpr int kMeantDigits = 15;

// Rounds at the power fourteen below the leading digit, then reads the decimal back. Example:
// 0.30000000000000004 becomes 0.300000000000000, which reads as 0.3. If that text cannot be read,
// the unrounded angle is kept.
double Meant(double angle) {
    const Decimal exact = ToDecimal(angle);
    const std::string text = PlainText(RoundedAt(exact, exact.leadingPower() - (kMeantDigits - 1)));
    return ReadTypedNumber(text).value_or(angle);
}

}  // namespace

std::optional<AngleRange> ReadAngles(const std::string& text) {
    std::vector<double> parts;
    std::size_t start = 0;
    // Splits at every colon. An empty or unreadable piece fails the whole text, and so does a
    // count of pieces other than one or three.
    while (true) {
        const std::size_t colon = text.find(':', start);
        const auto number = ReadTypedNumber(std::string_view(text).substr(
            start, colon == std::string::npos ? std::string::npos : colon - start));
        if (!number) {
            return std::nullopt;
        }
        parts.push_back(*number);
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    AngleRange range;
    if (parts.size() == 1) {
        // A single angle gets a step of 1, which passes the step check and yields exactly one
        // angle.
        range = {parts[0], parts[0], 1.0};
    } else if (parts.size() == 3) {
        range = {parts[0], parts[1], parts[2]};
    } else {
        return std::nullopt;
    }
    // Writing the check as !(step > 0) also rejects a NaN step. The last test refuses any range
    // with more than kMostAngles steps.
    if (range.from < 0.0 || range.to > 180.0 || range.from > range.to || !(range.step > 0.0) ||
        (range.to - range.from) / range.step > kMostAngles) {
        return std::nullopt;
    }
    return range;
}

std::vector<double> AnglesOf(const AngleRange& range) {
    std::vector<double> angles;
    // The 1e-9 tolerance keeps a quotient just below an integer from losing its last step.
    // Example: 0.3 / 0.1 gives 2.9999999999999996, which floors to 3 only with the tolerance
    // added.
    const auto steps =
        static_cast<long long>(std::floor((range.to - range.from) / range.step + 1e-9));
    for (long long i = 0; i <= steps; ++i) {
        // The min keeps a rounded angle from passing `to`.
        angles.push_back(
            std::min(Meant(range.from + static_cast<double>(i) * range.step), range.to));
    }
    // Appends `to` when the last angle falls short of it by more than a billionth of a step.
    // Example: 0:10:3 yields 0, 3, 6, 9 and then 10.
    if (angles.empty() || range.to - angles.back() > 1e-9 * range.step) {
        angles.push_back(range.to);
    }
    return angles;
}

}  // namespace nuk::reaction

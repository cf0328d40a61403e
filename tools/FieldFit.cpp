#include "FieldFit.h"

#include <algorithm>

namespace nuk::ame {
namespace {

std::string WithoutLeadingZeros(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

// Rounds integer.decimals to `keep` decimals, half away from zero (the sign
// is kept apart, so this is rounding of the magnitude). May add a digit in
// front of the integer part (999.96 -> 1000.0).
void RoundDecimals(std::string& integer, std::string& decimals, std::size_t keep) {
    if (decimals.size() <= keep) {
        return;
    }
    const bool roundUp = decimals[keep] >= '5';
    decimals.resize(keep);
    if (!roundUp) {
        return;
    }
    for (auto digits : {&decimals, &integer}) {
        for (auto it = digits->rbegin(); it != digits->rend(); ++it) {
            if (*it != '9') {
                ++*it;
                return;
            }
            *it = '0';
        }
    }
    integer.insert(integer.begin(), '1');
}

// The 0-based index within the field of the decimal point.
std::size_t MarkerIndex(const ValueField& field) {
    return field.width - field.decimals - 1;
}

// The number of columns at the field's end that a value may fill.
std::size_t Room(const ValueField& field) {
    return field.followsField ? field.width - 1 : field.width;
}

}  // namespace

std::optional<std::string> FitValue(const ValueText& value, const ValueField& field) {
    std::string out(field.width, ' ');
    const std::size_t marker = MarkerIndex(field);
    const std::size_t firstUsable = field.width - Room(field);
    const std::string sign = value.negative ? "-" : "";

    switch (value.kind) {
        case ValueText::Kind::Blank:
            return out;
        case ValueText::Kind::NotCalculable:
            out[marker - 1] = '*';
            return out;
        case ValueText::Kind::Number:
            break;
    }

    // Where the AME files put it: the point in its column.
    if (value.decimals.size() <= field.decimals) {
        for (const std::string& digits :
             {value.integerDigits, WithoutLeadingZeros(value.integerDigits)}) {
            const std::string integer = sign + digits;
            if (integer.size() <= marker - firstUsable) {
                const std::string text = integer + value.marker + value.decimals;
                out.replace(marker - integer.size(), text.size(), text);
                return out;
            }
        }
    }

    // Right-justified, with as many decimals as fit.
    for (std::size_t keep = value.decimals.size() + 1; keep-- > 0;) {
        std::string integer = WithoutLeadingZeros(value.integerDigits);
        std::string decimals = value.decimals;
        RoundDecimals(integer, decimals, keep);
        const std::string text = sign + integer + value.marker + decimals;
        if (text.size() <= Room(field)) {
            out.replace(field.width - text.size(), text.size(), text);
            return out;
        }
    }
    return std::nullopt;
}

}  // namespace nuk::ame

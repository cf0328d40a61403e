#include "ui/TipNumbers.h"

#include <algorithm>
#include <cstdint>

#include "format/NumberFormat.h"
#include "format/ShortDecimal.h"
#include "format/TextHelpers.h"

namespace nuk {

namespace {

// Integer positions enough for any energy in MeV or mass in u.
constexpr std::int16_t kIntegerRoom = 24;
// Num2Field's decimals stay in 16 bits with room for the integer part.
constexpr int kMostDecimals = 60;

// Decimals that keep two significant digits of sigma (0 from 10 up).
int SigmaDecimals(double sigma) {
    const ShortDecimal digits = ToShortDecimal(sigma);
    // sigma = 0.<digits> * 10^pointPos: its first digit stands at
    // 10^(pointPos - 1), the second one place further right.
    return std::clamp(2 - digits.pointPos, 0, kMostDecimals);
}

}  // namespace

std::string FixedText(double value, int decimals) {
    const auto places = static_cast<std::int16_t>(std::clamp(decimals, 0, kMostDecimals));
    return std::string(TrimBlanks(Num2Field(value, kIntegerRoom, places, 0, 0)));
}

std::string SigmaText(double sigma) {
    if (sigma <= 0.0) {
        return "0";
    }
    return FixedText(sigma, SigmaDecimals(sigma));
}

std::string ValueWithSigma(double value, double sigma, int decimalsIfExact) {
    if (sigma <= 0.0) {
        return FixedText(value, decimalsIfExact) + " ± 0";
    }
    const int decimals = SigmaDecimals(sigma);
    return FixedText(value, decimals) + " ± " + FixedText(sigma, decimals);
}

std::string DataLine(const ame::Provenance& provenance) {
    std::string line = "Data:";
    for (std::size_t i = 0; i < provenance.files.size(); ++i) {
        line += i == 0 ? " " : ", ";
        line += provenance.files[i].path.filename().string();
        if (i == 0 && !provenance.edition.empty()) {
            line += " (" + provenance.edition + ")";
        }
    }
    return line;
}

}  // namespace nuk

/*
 * Converts the engine's keV and micro-u into MeV and u by moving the decimal point with
 * ScaledValue. It also writes a value with its sigma as text.
 */
#include "python/Energies.h"

#include <cmath>

#include "format/DecimalText.h"

namespace nuk::python {

double MeV(double keV) {
    return ScaledValue(keV, -3);
}

double AtomicMassUnits(double microU) {
    return ScaledValue(microU, -6);
}

std::string RoundedText(double value, double sigma, bool estimated, const std::string& unit) {
    // Non-finite values skip rounding and are written as "nan", "inf" or "-inf".
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    }
    const RoundedValue text = RoundToUncertainty(ToDecimal(value), ToDecimal(sigma));
    return text.value + (estimated ? "#" : "") + " ± " + text.sigma + (unit.empty() ? "" : " ") +
           unit;
}

}  // namespace nuk::python

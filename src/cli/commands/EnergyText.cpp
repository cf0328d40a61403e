/*
 * Turns energies held in keV into the text of notes in the chosen unit. MeasureText rounds through
 * HumanText and adds " ± sigma" only when a sigma text comes back; the exact and rounded forms
 * scale a decimal to the unit's power and then fix the number of places.
 */
#include "cli/commands/EnergyText.h"

#include <cmath>

#include "cli/output/ValueText.h"
#include "format/DecimalText.h"

namespace nuk::cli {

std::string MeasureText(const Measure& measure, EnergyUnit unit, std::optional<int> shownPlace) {
    const RoundedValue text = HumanText(measure, ShownPower(ColumnKind::Energy, unit), shownPlace);
    return text.sigma.empty() ? text.value : text.value + " ± " + text.sigma;
}

std::string ExactEnergyText(double keV, EnergyUnit unit) {
    const int power = ShownPower(ColumnKind::Energy, unit);
    return FixedText(Scaled(ToDecimal(keV), power), 3 - power);
}

Measure ComputedEnergy(double keV, double sigmaKeV, bool estimated) {
    return KnownMeasure(keV, sigmaKeV, estimated);
}

std::string RoundedEnergyText(double keV, EnergyUnit unit) {
    const int power = ShownPower(ColumnKind::Energy, unit);
    // Power 0 gives whole numbers, and any other power gives one decimal.
    return FixedText(Scaled(ToDecimal(keV), power), power == 0 ? 0 : 1);
}

}  // namespace nuk::cli

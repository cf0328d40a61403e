/*
 * Turns base-unit numbers into shown text. ShownPower and ShownUnit give a column's power of ten
 * and unit name. HumanText scales a measure and rounds it to its sigma through the Decimal
 * functions, and the Real texts give positional, shortest or place-rounded forms of plain values.
 */
#include "cli/output/ValueText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace nuk::cli {

int ShownPower(ColumnKind kind, EnergyUnit unit) {
    switch (kind) {
        case ColumnKind::Energy:
            // Energy stays as is in keV; MeV is 10^3 keV, so -3.
            return unit == EnergyUnit::MeV ? -3 : 0;
        case ColumnKind::AtomicMass:
            return -6;
        default:
            return 0;
    }
}

std::string ShownUnit(const Column& column, EnergyUnit unit) {
    switch (column.kind) {
        case ColumnKind::Energy:
            return UnitName(unit);
        case ColumnKind::AtomicMass:
            return "u";
        default:
            return column.unit;
    }
}

std::string FullText(double base, int power) {
    return PlainText(Scaled(ToDecimal(base), power));
}

double FullValue(double base, int power) {
    return ScaledValue(base, power);
}

RoundedValue HumanText(const Measure& measure, int power, std::optional<int> shownPlace) {
    if (!measure.known || !std::isfinite(measure.value)) {
        return {"*", ""};
    }
    Decimal value = Scaled(ToDecimal(measure.value), power);
    // Only with a zero sigma is the value rounded at the given place, moved into the shown unit by
    // adding the power: place 0 in keV, shown in MeV, rounds at 10^-3.
    if (measure.sigma == 0.0 && shownPlace) {
        value = RoundedAt(value, *shownPlace + power);
    }
    RoundedValue text = RoundToUncertainty(value, Scaled(ToDecimal(measure.sigma), power));
    if (measure.estimated) {
        text.value += '#';
    }
    return text;
}

std::string ShortRealText(double value) {
    if (!std::isfinite(value)) {
        return RealText(value);
    }
    char buffer[40];
    // std::to_chars with no format gives the shortest text that reads back as the same double.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string ShownRealText(double value, std::optional<int> place) {
    if (!place || !std::isfinite(value)) {
        return ShortRealText(value);
    }
    // The sigma-free rounding drops the zeros the place leaves at the end.
    return RoundToUncertainty(RoundedAt(ToDecimal(value), *place), Decimal{}).value;
}

std::string RealText(double value) {
    if (!std::isfinite(value)) {
        // NaN gives an empty text.
        return std::isnan(value) ? "" : (value > 0 ? "inf" : "-inf");
    }
    return PlainText(ToDecimal(value));
}

}  // namespace nuk::cli

#pragma once

#include <optional>
#include <string>

#include "cli/output/Record.h"
#include "cli/output/Writer.h"
#include "format/DecimalText.h"

namespace nuk::cli {

// The power of ten from a column's base unit to the unit shown: keV -> MeV
// is -3, micro-u -> u is -6; 0 for columns without a unit.
int ShownPower(ColumnKind kind, EnergyUnit unit);

// The unit a column's numbers are shown in ("MeV", "u", "%"), or "".
std::string ShownUnit(const Column& column, EnergyUnit unit);

// Every digit of a base-unit value in the shown unit, scaled exactly.
std::string FullText(double base, int power);
// The double nearest to that text (what JSON carries).
double FullValue(double base, int power);

// A measure for a person: sigma to two significant digits, the value to the
// same place, "#" after an estimated value, "*" for an unknown one. Where
// sigma is 0, rounded at 10^shownPlace of the base unit when given.
RoundedValue HumanText(const Measure& measure, int power,
                       std::optional<int> shownPlace = std::nullopt);

// Every digit of a plain number, positional: "100", "0.3", "0.00000000022".
std::string RealText(double value);
// The shortest text of a number for a person: "100", "0.3", "2.2e-10".
std::string ShortRealText(double value);
// A plain number for a person, rounded at 10^place where given: 30.0004 to
// place -3 is "30".
std::string ShownRealText(double value, std::optional<int> place);

}  // namespace nuk::cli

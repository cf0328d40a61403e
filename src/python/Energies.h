#pragma once
// The engine works in keV and micro-u; Python gets MeV and u, the decimal
// point moved on the shortest digits (format/DecimalText.h), so that every
// number is the very double nuk --json writes.

#include <string>

namespace nuk::python {

double MeV(double keV);
double AtomicMassUnits(double microU);

// A value with its sigma for a person, as nuk's tables round them: sigma to
// two significant digits, the value to the same place, "#" after an
// estimated value: "-4.9654933 ± 0.0000006 MeV".
std::string RoundedText(double value, double sigma, bool estimated, const std::string& unit);

}  // namespace nuk::python

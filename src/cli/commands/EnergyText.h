#pragma once
// Energies in the lines a person reads under a table (notes), rounded as the
// table rounds its cells.

#include <string>

#include "cli/output/Record.h"
#include "cli/output/Writer.h"

namespace nuk::cli {

// "3.41855 ± 0.00039": sigma to two significant digits, "#" after an estimate.
std::string MeasureText(const Measure& measure, EnergyUnit unit);

// A computed energy without uncertainty of its own (a beam energy, E_cm),
// to the electronvolt: "14.748123" MeV, "14748.123" keV.
std::string ExactEnergyText(double keV, EnergyUnit unit);

// An energy worked out from others: with the sigma it carries, or, where
// that is 0, rounded to the electronvolt (a table shows every digit of a
// value with sigma 0).
Measure ComputedEnergy(double keV, double sigmaKeV, bool estimated = false);

// An estimate (a Coulomb barrier): to a tenth of an MeV, or to the keV.
std::string RoundedEnergyText(double keV, EnergyUnit unit);

}  // namespace nuk::cli

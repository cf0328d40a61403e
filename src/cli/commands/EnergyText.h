#pragma once
// Energies in the lines a person reads under a table (notes), rounded as the
// table rounds its cells.

#include <optional>
#include <string>

#include "cli/output/Record.h"
#include "cli/output/Writer.h"

namespace nuk::cli {

// "3.41855 ± 0.00039": sigma to two significant digits, "#" after an estimate;
// a value with sigma 0 rounded at 10^shownPlace keV where given.
std::string MeasureText(const Measure& measure, EnergyUnit unit,
                        std::optional<int> shownPlace = std::nullopt);

// A computed energy without uncertainty of its own (a beam energy, E_cm),
// to the electronvolt: "14.748123" MeV, "14748.123" keV.
std::string ExactEnergyText(double keV, EnergyUnit unit);

// An energy worked out from others, with the sigma it carries. Where that is
// 0 nothing bounds its digits: a person sees it to the electronvolt (its
// column ShownTo(kElectronvoltPlace)), programs get every digit.
Measure ComputedEnergy(double keV, double sigmaKeV, bool estimated = false);
inline constexpr int kElectronvoltPlace = -3;  // in keV

// An estimate (a Coulomb barrier): to a tenth of an MeV, or to the keV.
std::string RoundedEnergyText(double keV, EnergyUnit unit);

}  // namespace nuk::cli

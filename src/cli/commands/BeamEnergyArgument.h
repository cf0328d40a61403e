#pragma once
// The beam energy as a person writes it after --energy: the beam's kinetic
// energy in MeV in the laboratory ("220"), or per nucleon ("4.5/u": MeV per
// nucleon, times the beam's mass number A), as accelerators quote it.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "format/Result.h"
#include "reaction/Species.h"

namespace nuk::cli {

struct BeamEnergyArgument {
    double MeV = 0.0;         // in total, or per nucleon
    bool perNucleon = false;  // written with "/u"
};

// "220", "4.5/u" (blanks around "/u" allowed); nullopt for anything else,
// a negative energy or one that is not finite.
std::optional<BeamEnergyArgument> ReadBeamEnergy(std::string_view text);

// The option's check: "abc is not an energy in MeV (E, or E/u per nucleon)".
CLI::Validator BeamEnergyText();

// The beam's kinetic energy in keV; fails (with the reason, for the caller
// to word) for a photon or an electron, which has no nucleons to count, and
// beyond the largest energy the engine computes.
Result<double, std::string> BeamKeV(const BeamEnergyArgument& energy,
                                    const reaction::Species& beam);

}  // namespace nuk::cli

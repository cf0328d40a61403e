/*
 * Builds the one note line on charge states: the beam's wording depends on whether its charge is
 * absent, zero or set, and a fixed account of electron binding and what it neglects follows.
 */
#include "cli/commands/ChargeStateText.h"

#include <fmt/format.h>

namespace nuk::cli {

std::string ThresholdConventionNote(const reaction::ChargeStates& charges) {
    std::string beam;
    // An absent charge reads as fully stripped and zero as a neutral atom; any other value is
    // printed as that charge, twice, through the {0} placeholders.
    if (!charges.beamCharge) {
        beam = "a fully stripped beam";
    } else if (*charges.beamCharge == 0) {
        beam = "a neutral-atom beam (--charge 0)";
    } else {
        beam = fmt::format("a beam of charge {0}+ (--charge {0}; fully stripped below Z = {0})",
                           *charges.beamCharge);
    }
    return "Threshold: " + beam +
           " on a neutral target atom, electrons conserved: particles out bare, the residual "
           "keeping the electrons; stripped ions lose B_el(Z) = 14.4381 Z^2.39 + 1.55468e-6 "
           "Z^5.35 eV; neglected: the binding of the residual's missing outer electrons (its "
           "first ionisation energies, 24.6 eV for 3He+, keV for tens of electrons) and of a "
           "partly stripped beam's";
}

}  // namespace nuk::cli

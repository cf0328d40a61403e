/*
 * Corrects atomic masses for charge states. The electron masses are taken off, and the electron
 * binding is added back from a table of the binding formula. ChargeStateQShiftKeV uses
 * ResidualIndex to find the product that keeps its electrons. It adds the binding of the electrons
 * the beam lost and subtracts the full binding of each bare product.
 */
#include "reaction/ChargeStates.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "reaction/Constants.h"

namespace nuk::reaction {

int ChargeStates::ChargeOf(const Species& beam) const {
    // Non-nuclides and bodies with Z of 0 or less have charge 0, whatever beamCharge says.
    if (!beam.IsNuclide() || beam.Z <= 0) {
        return 0;
    }
    // With nullopt the charge is Z, a fully stripped beam. Example: a charge of 25 asked for a
    // beam with Z = 20 becomes 20, and a negative charge becomes 0.
    return std::clamp(beamCharge.value_or(beam.Z), 0, beam.Z);
}

namespace {

double ElectronBindingFormulaKeV(int Z) {
    const double z = Z;
    // The formula gives eV. For Z = 1 it gives about 14.438 eV, which is 0.0144 keV.
    const double eV = 14.4381 * std::pow(z, 2.39) + 1.55468e-6 * std::pow(z, 5.35);
    return eV / 1000.0;
}

// Every threshold asks for two to four of these, each two calls of pow:
// the elements are worked out once.
constexpr int kTabulatedElements = 128;

}  // namespace

double TotalElectronBindingKeV(int Z) {
    if (Z <= 0) {
        return 0.0;
    }
    // A function-local static is built once, on first use, by the language's thread-safe
    // initialisation. Index 0 stays 0 because Z of 0 or less returns earlier. Z of 128 or more is
    // computed from the formula on every call.
    static const std::array<double, kTabulatedElements> kBindings = [] {
        std::array<double, kTabulatedElements> bindings{};
        for (int z = 1; z < kTabulatedElements; ++z) {
            bindings[static_cast<std::size_t>(z)] = ElectronBindingFormulaKeV(z);
        }
        return bindings;
    }();
    return Z < kTabulatedElements ? kBindings[static_cast<std::size_t>(Z)]
                                  : ElectronBindingFormulaKeV(Z);
}

namespace {

// The binding of the electrons a beam of this charge has lost: all of them
// when fully stripped; a partly stripped beam's few outer ones are neglected.
double RemovedBindingKeV(const Species& beam, int charge) {
    return beam.IsNuclide() && charge == beam.Z ? TotalElectronBindingKeV(beam.Z) : 0.0;
}

}  // namespace

double BeamMassKeV(double atomicKeV, const Species& beam, const ChargeStates& charges) {
    const int charge = charges.ChargeOf(beam);
    // Example: a fully stripped beam weighs atomic - Z m_e + B_el(Z), and a charge of 0 leaves the
    // atomic mass unchanged. A partly stripped beam loses only its electrons' masses.
    return atomicKeV - charge * kElectronMassKeV + RemovedBindingKeV(beam, charge);
}

double BareMassKeV(double atomicKeV, const Species& species) {
    if (!species.IsNuclide() || species.Z <= 0) {
        return atomicKeV;
    }
    return atomicKeV - species.Z * kElectronMassKeV + TotalElectronBindingKeV(species.Z);
}

std::optional<std::size_t> ResidualIndex(const Reaction& reaction) {
    // In the compact form the last term is the residual if it is a nuclide. Otherwise the heaviest
    // nuclide is chosen, and of equal (A, Z) the first term is kept, since the comparison is
    // strict.
    if (reaction.form == ReactionForm::Compact && !reaction.final.empty() &&
        reaction.final.back().species.IsNuclide()) {
        return reaction.final.size() - 1;
    }
    std::optional<std::size_t> heaviest;
    for (std::size_t i = 0; i < reaction.final.size(); ++i) {
        const Species& s = reaction.final[i].species;
        if (!s.IsNuclide()) {
            continue;
        }
        if (!heaviest) {
            heaviest = i;
            continue;
        }
        const Species& h = reaction.final[*heaviest].species;
        if (s.A > h.A || (s.A == h.A && s.Z > h.Z)) {
            heaviest = i;
        }
    }
    return heaviest;
}

double ChargeStateQShiftKeV(const Reaction& reaction, const ChargeStates& charges) {
    // Only a reaction with both a projectile and a target gets a shift.
    if (!reaction.projectile || !reaction.target) {
        return 0.0;
    }
    const Species& beam = reaction.initial[*reaction.projectile].species;
    double shift = RemovedBindingKeV(beam, charges.ChargeOf(beam));
    const std::optional<std::size_t> residual = ResidualIndex(reaction);
    for (std::size_t i = 0; i < reaction.final.size(); ++i) {
        const Term& term = reaction.final[i];
        // The residual keeps one of its kind; every other copy is bare.
        const int bare = (residual && i == *residual) ? term.count - 1 : term.count;
        // Neutrons, photons and other non-nuclides add no binding.
        if (term.species.IsNuclide() && bare > 0) {
            shift -= bare * TotalElectronBindingKeV(term.species.Z);
        }
    }
    return shift;
}

}  // namespace nuk::reaction

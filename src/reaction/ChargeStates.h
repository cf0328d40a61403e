#pragma once
// The charge states a threshold (and the kinematics) are worked out for: the
// usual case at an accelerator, a stripped beam on a neutral target atom with
// the electrons conserved. The beam carries `beamCharge` fewer electrons than
// its atom (fully stripped unless told otherwise), the target is a neutral
// atom, every particle out is bare but the residual (ResidualIndex), which
// keeps all the electrons that came in.
//
// A body's mass is its atomic mass less the electrons it lacks plus their
// binding. The total binding of all Z electrons of an atom comes from the
// formula the mass evaluations use,
//   B_el(Z) = 14.4381 Z^2.39 + 1.55468e-6 Z^5.35 eV
// (Lunney, Pearson and Thibault, Rev. Mod. Phys. 75 (2003) 1021). Two
// bindings are neglected: that of the electrons taken from a partly
// stripped beam, and that of the residual's k = (beam charge - charges out)
// missing outer electrons, the sum of its first k ionisation energies
// (24.6 eV for 3He+ after 3H(p,n)3He; several keV when k reaches tens of
// electrons in heavy-ion fusion).
//
// The electrons' masses cancel from Q (as many leave as come), so only the
// bindings move it: Q = Q(atoms) + B(beam's removed electrons) - sum of
// B_el(Z) over the bare particles out.

#include <optional>

#include "reaction/Reaction.h"

namespace nuk::reaction {

struct ChargeStates {
    // The beam's charge state; nullopt (or more than the beam's Z): fully stripped.
    std::optional<int> beamCharge;

    // The charge of this beam: beamCharge, at most Z and at least 0.
    int ChargeOf(const Species& beam) const;
};

// B_el(Z) in keV: the binding of all electrons of a neutral atom.
double TotalElectronBindingKeV(int Z);

// The beam's mass in its charge state from the atom's (keV).
double BeamMassKeV(double atomicKeV, const Species& beam, const ChargeStates& charges);
// A bare particle's mass from its atom's (keV); non-nuclides unchanged.
double BareMassKeV(double atomicKeV, const Species& species);

// Q of these charge states minus Q of neutral atoms, in keV; 0 for a
// reaction without one beam and one target.
double ChargeStateQShiftKeV(const Reaction& reaction, const ChargeStates& charges);

// The index into reaction.final of the particle that keeps the electrons:
// the residual of the compact form (after the parentheses), else the
// heaviest nuclide (largest A, then Z); nullopt when none is a nuclide.
std::optional<std::size_t> ResidualIndex(const Reaction& reaction);

}  // namespace nuk::reaction

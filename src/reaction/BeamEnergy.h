#pragma once
// What a beam of a known laboratory energy brings to a target at rest: the
// kinetic energy in the centre of mass (from the invariant mass, beam and
// target in the engine's charge states as the thresholds take them), the energy the products then
// share, and the excitation of the one nucleus a fusion ends in. The exit-channel survey and a
// single reaction asked at a beam energy both take their numbers from here.

#include <optional>

#include "format/Result.h"
#include "reaction/Engine.h"

namespace nuk::reaction {

struct Collision {
    double beamKeV = 0.0;          // the beam's kinetic energy in the laboratory
    double centreOfMassKeV = 0.0;  // E_cm = sqrt(s) - m1 - m2
};

// The largest beam energy computed: 10^9 MeV (1 PeV), above every beam of
// nuclei an accelerator makes (lead ions in the largest collider carry about
// 5.6e8 MeV); far beyond it, s = (m1 + m2)^2 + 2 m2 T leaves the range of
// a double and every result would be infinite or not a number.
inline constexpr double kMostBeamKeV = 1e12;

// Why a laboratory beam energy cannot be computed: negative, not finite, or
// above kMostBeamKeV; nullopt for one that can.
std::optional<Error> BeamEnergyError(double beamKeV);

// A beam energy as a user gives it, in MeV or, perNucleon, in MeV per
// nucleon (E/u: times the beam's A), in keV, the decimal point moved (1.8806
// MeV is 1880.6 keV exactly). Fails for an energy BeamEnergyError refuses
// and for a per-nucleon energy of a beam that is not a nuclide.
Result<double, Error> BeamKeVOf(double MeV, bool perNucleon, const Species& beam);

// Fails for an energy that BeamEnergyError refuses, and for a body the table
// has no mass for.
Result<Collision, Error> CollisionOf(const Engine& engine, const Species& beam,
                                     const Species& target, double beamKeV);

// E_cm + Q: the kinetic energy the products share in the centre of mass;
// negative below the threshold.
double AvailableKeV(const Collision& collision, const QValue& q);

// The one nucleus a reaction ends in, photons aside (the compound nucleus of
// 48Ca + 208Pb -> 256No or 208Pb(48Ca,g)); nullopt for more bodies out.
std::optional<Species> SingleFinalNucleus(const Reaction& reaction);

// The excitation of that nucleus above its ground state, E* = E_cm + Q (plus
// the excitation the reaction names for it); nullopt for more bodies out.
std::optional<double> CompoundExcitationKeV(const Reaction& reaction, const Collision& collision,
                                            const QValue& q);

// The beam of a reaction on a target at rest; fails for decays and for
// anything but one beam on one target.
Result<Species, Error> BeamOf(const Reaction& reaction);

struct ReactionAtEnergy {
    Collision collision;
    double availableKeV = 0.0;
    std::optional<double> compoundExcitationKeV;
};

// A reaction with its engine's Q at a beam energy; fails as BeamOf does.
Result<ReactionAtEnergy, Error> AtBeamEnergy(const Engine& engine, const Reaction& reaction,
                                             const QValue& q, double beamKeV);

}  // namespace nuk::reaction

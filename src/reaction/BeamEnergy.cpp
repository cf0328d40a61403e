/*
 * Turns a laboratory beam energy into collision energies. Energies are first validated, and user
 * input in MeV or MeV per nucleon is converted to keV. The engine's beam and target masses are
 * combined into the centre-of-mass energy. Adding Q gives the energy available to the products and
 * the excitation of a single final nucleus. AtBeamEnergy chains BeamOf, CollisionOf and those
 * sums, passing back the first Error unchanged.
 */
#include "reaction/BeamEnergy.h"

#include <cmath>

#include <fmt/format.h>

#include "format/DecimalText.h"
#include "reaction/Kinematics.h"
#include "reaction/ReactionKinematics.h"

namespace nuk::reaction {

std::optional<Error> BeamEnergyError(double beamKeV) {
    // NaN is tested on its own because NaN < 0 is false. Positive infinity fails the next test.
    if (std::isnan(beamKeV) || beamKeV < 0.0) {
        return Error{ErrorKind::Syntax, 0, "the beam energy must be 0 or more"};
    }
    if (beamKeV > kMostBeamKeV) {
        return Error{
            ErrorKind::Syntax, 0,
            fmt::format("the beam energy must be at most {:g} MeV (1 PeV)", kMostBeamKeV / 1000.0)};
    }
    return std::nullopt;
}

Result<double, Error> BeamKeVOf(double MeV, bool perNucleon, const Species& beam) {
    // Checked before the energy is multiplied by A, since only a nuclide has nucleons.
    if (perNucleon && !beam.IsNuclide()) {
        return Error{ErrorKind::Syntax, 0,
                     "an energy per nucleon (/u) needs a beam of nucleons, not " + Name(beam)};
    }
    // Example: 5 MeV/u on a beam with A = 48 gives 240 MeV, moved three decimal places to 240000
    // keV.
    const double keV = ScaledValue(perNucleon ? MeV * beam.A : MeV, 3);
    // The limit is checked after scaling, so it applies to the beam's total energy in keV.
    if (auto error = BeamEnergyError(keV)) {
        return *error;
    }
    return keV;
}

Result<Collision, Error> CollisionOf(const Engine& engine, const Species& beam,
                                     const Species& target, double beamKeV) {
    if (auto error = BeamEnergyError(beamKeV)) {
        return *error;
    }
    const std::optional<double> beamMass = BeamMassKeV(engine, beam);
    const std::optional<double> targetMass = TargetMassKeV(engine, target);
    // Both masses are looked up before either is checked. The message names the target only when
    // the beam's mass was found, so when both are missing it names the beam.
    if (!beamMass || !targetMass) {
        return Error{ErrorKind::NotInTable, 0,
                     fmt::format("{} has no mass in the table", Name(beamMass ? target : beam))};
    }
    return Collision{beamKeV, CentreOfMassEnergy(*beamMass, *targetMass, beamKeV)};
}

double AvailableKeV(const Collision& collision, const QValue& q) {
    return collision.centreOfMassKeV + q.keV;
}

std::optional<Species> SingleFinalNucleus(const Reaction& reaction) {
    std::optional<Species> nucleus;
    // Photons are skipped. A second non-photon term, a count other than 1, or a body that is not a
    // nuclide gives nullopt. A final list holding only photons, or nothing, also gives nullopt,
    // since no nucleus is set.
    for (const Term& term : reaction.final) {
        if (term.species.kind == Particle::Gamma) {
            continue;
        }
        if (nucleus || term.count != 1 || !term.species.IsNuclide()) {
            return std::nullopt;
        }
        nucleus = term.species;
    }
    return nucleus;
}

std::optional<double> CompoundExcitationKeV(const Reaction& reaction, const Collision& collision,
                                            const QValue& q) {
    const std::optional<Species> nucleus = SingleFinalNucleus(reaction);
    if (!nucleus) {
        return std::nullopt;
    }
    // Q was taken to the named state; its own excitation lies below E_cm + Q.
    return AvailableKeV(collision, q) + nucleus->excitationKeV;
}

Result<Species, Error> BeamOf(const Reaction& reaction) {
    // The projectile and target indices are checked here, before initial is indexed with them.
    if (reaction.IsDecay() || !reaction.projectile || !reaction.target) {
        return Error{ErrorKind::Syntax, 0,
                     "a beam energy needs a beam on a target, as in 48Ca + 208Pb -> 256No"};
    }
    return reaction.initial[*reaction.projectile].species;
}

Result<ReactionAtEnergy, Error> AtBeamEnergy(const Engine& engine, const Reaction& reaction,
                                             const QValue& q, double beamKeV) {
    const Result<Species, Error> beam = BeamOf(reaction);
    if (!beam) {
        return beam.error();
    }
    // Indexing the target without a check relies on BeamOf having confirmed it.
    Result<Collision, Error> collision =
        CollisionOf(engine, *beam, reaction.initial[*reaction.target].species, beamKeV);
    if (!collision) {
        return collision.error();
    }
    // The compound excitation stays nullopt when the reaction ends in more than one body.
    return ReactionAtEnergy{*collision, AvailableKeV(*collision, q),
                            CompoundExcitationKeV(reaction, *collision, q)};
}

}  // namespace nuk::reaction

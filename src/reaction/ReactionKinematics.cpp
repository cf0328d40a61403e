#include "reaction/ReactionKinematics.h"

#include <fmt/format.h>

namespace nuk::reaction {

std::optional<double> NuclearMassKeV(const Engine& engine, const Species& species) {
    const std::optional<double> mass = engine.MassKeV(species);
    if (!mass || !species.IsNuclide()) {
        return mass;
    }
    return *mass - species.Z * kElectronMassKeV;
}

Result<TwoBodyReaction, Error> TwoBodyOf(const Engine& engine, const Reaction& reaction,
                                         const QValue& q) {
    if (reaction.IsDecay() || !reaction.projectile || !reaction.target) {
        return Error{ErrorKind::Syntax, 0,
                     "two-body kinematics need a beam on a target, as in 7Li(p,n)7Be"};
    }
    std::vector<Species> bodies;
    for (const Term& term : reaction.final) {
        for (int i = 0; i < term.count && bodies.size() <= 2; ++i) {
            bodies.push_back(term.species);
        }
    }
    if (bodies.size() != 2) {
        return Error{ErrorKind::Syntax, 0,
                     fmt::format("two-body kinematics need two particles out, not {}",
                                 bodies.size() < 2 ? "one" : "more")};
    }
    TwoBodyReaction result;
    result.beam = reaction.initial[*reaction.projectile].species;
    result.target = reaction.initial[*reaction.target].species;
    result.ejectile = bodies[0];
    result.residual = bodies[1];
    const Species* species[] = {&result.beam, &result.target, &result.ejectile, &result.residual};
    double* masses[] = {&result.masses.beamKeV, &result.masses.targetKeV,
                        &result.masses.ejectileKeV, &result.masses.residualKeV};
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> mass = NuclearMassKeV(engine, *species[i]);
        if (!mass) {
            return Error{ErrorKind::NotInTable, 0,
                         fmt::format("{} has no mass in the table", Name(*species[i]))};
        }
        *masses[i] = *mass;
    }
    // Q may come from a tabulated energy that differs from the difference of
    // the masses within its sigma; the residual takes up that difference, so
    // that energy, momentum, Q and the engine's threshold agree exactly.
    result.masses.qKeV = q.keV;
    result.masses.residualKeV =
        result.masses.beamKeV + result.masses.targetKeV - result.masses.ejectileKeV - q.keV;
    return result;
}

}  // namespace nuk::reaction

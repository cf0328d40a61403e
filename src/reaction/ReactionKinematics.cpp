/*
 * Turns a parsed reaction and its Q into the four rest masses that two-body kinematics need.
 * TwoBodyOf checks that there is one beam on one target, expands the final terms into exactly two
 * bodies, and takes the beam and target masses from the two helpers above. One outgoing body gets
 * its bare mass and the other takes the rest, so beam + target = ejectile + residual + Q holds
 * exactly.
 */
#include "reaction/ReactionKinematics.h"

#include <fmt/format.h>

namespace nuk::reaction {

std::optional<double> BeamMassKeV(const Engine& engine, const Species& beam) {
    // The table's atomic mass, turned into the beam's charge state by the overload that takes that
    // mass and the engine's charges; nullopt passes straight through.
    const std::optional<double> atom = engine.MassKeV(beam);
    if (!atom) {
        return atom;
    }
    return BeamMassKeV(*atom, beam, engine.charges());
}

std::optional<double> TargetMassKeV(const Engine& engine, const Species& target) {
    // The target sits at rest as a neutral atom, so its atomic mass is used unchanged.
    return engine.MassKeV(target);
}

Result<TwoBodyReaction, Error> TwoBodyOf(const Engine& engine, const Reaction& reaction,
                                         const QValue& q) {
    if (reaction.IsDecay() || !reaction.projectile || !reaction.target) {
        return Error{ErrorKind::Syntax, 0,
                     "two-body kinematics need a beam on a target, as in 7Li(p,n)7Be"};
    }
    std::vector<Species> bodies;
    std::vector<std::size_t> termOf;  // the final term each body comes from
    for (std::size_t t = 0; t < reaction.final.size(); ++t) {
        const Term& term = reaction.final[t];
        // The bound lets in a third body and no more, so (p,2n) on 58Ni expands to n, n, 59Cu and
        // is reported as "more" rather than cut to two.
        for (int i = 0; i < term.count && bodies.size() <= 2; ++i) {
            bodies.push_back(term.species);
            termOf.push_back(t);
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
    // All four masses are checked here because the lines below dereference the optionals without a
    // further test.
    for (const Species* species :
         {&result.beam, &result.target, &result.ejectile, &result.residual}) {
        if (!engine.MassKeV(*species)) {
            return Error{ErrorKind::NotInTable, 0,
                         fmt::format("{} has no mass in the table", Name(*species))};
        }
    }
    result.masses.beamKeV = *BeamMassKeV(engine, result.beam);
    result.masses.targetKeV = *TargetMassKeV(engine, result.target);
    // Q may come from a tabulated energy that differs from the difference of
    // the masses within its sigma; the body that keeps the electrons takes up
    // that difference, so that energy, momentum, Q and the engine's threshold
    // agree exactly.
    result.masses.qKeV = q.keV + ChargeStateQShiftKeV(reaction, engine.charges());
    const double total = result.masses.beamKeV + result.masses.targetKeV - result.masses.qKeV;
    const std::optional<std::size_t> keeper = ResidualIndex(reaction);
    // The ejectile keeps the electrons only when it alone comes from the keeper's term; when both
    // bodies come from one term of count 2, the residual keeps them.
    const bool ejectileKeeps = keeper && termOf[0] == *keeper && termOf[1] != *keeper;
    Species& bare = ejectileKeeps ? result.residual : result.ejectile;
    double& bareMass = ejectileKeeps ? result.masses.residualKeV : result.masses.ejectileKeV;
    double& keeperMass = ejectileKeeps ? result.masses.ejectileKeV : result.masses.residualKeV;
    bareMass = BareMassKeV(*engine.MassKeV(bare), bare);
    // Example: beam 1000 keV, target 5000 keV and Q 100 keV give a total of 5900; a bare body of
    // 200 keV leaves 5700 keV for the keeper.
    keeperMass = total - bareMass;
    return result;
}

}  // namespace nuk::reaction

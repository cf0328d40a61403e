/*
 * Solves the reaction once at its Q and twice more with Q moved by plus and minus its sigma, all
 * at the same beam energy. At each requested lab angle, every solution of the central kinematics
 * becomes one row. The ejectile's and residual's spreads in a row come from the same branch at the
 * two shifted Q values. Angles where a central solution leaves the residual at rest, with no
 * direction, are gathered in a separate list.
 */
#include "reaction/KinematicsTable.h"

#include <cmath>

namespace nuk::reaction {

namespace {

// The same branch with Q moved by +-sigma: half the spread of the energy;
// where only one side has the branch, the distance to it.
double SpreadOf(const std::optional<KinematicSolution>& up,
                const std::optional<KinematicSolution>& down, const KinematicSolution& at,
                double KinematicSolution::*energy) {
    // Both shifted Q values keep the branch, so the spread is half their difference: with ejectile
    // energies of 5010 keV at +sigma and 4990 keV at -sigma, the spread is 10 keV.
    if (up && down) {
        return std::abs((*up).*energy - (*down).*energy) / 2.0;
    }
    // Near the edge of the double-valued range one shift can lose the branch; the distance from
    // the surviving side to the central value then stands in for the spread.
    if (up || down) {
        return std::abs((up ? *up : *down).*energy - at.*energy);
    }
    // Neither shifted Q has this branch, so no spread can be measured and 0 is reported.
    return 0.0;
}

KinematicsRow RowOf(double angle, Branch branch, const KinematicSolution& at,
                    const std::optional<KinematicSolution>& up,
                    const std::optional<KinematicSolution>& down) {
    return KinematicsRow{angle, branch, at, SpreadOf(up, down, at, &KinematicSolution::ejectileKeV),
                         SpreadOf(up, down, at, &KinematicSolution::residualKeV)};
}

}  // namespace

KinematicsTable KinematicsTableOf(const TwoBodyReaction& reaction, const QValue& q,
                                  const std::optional<ThresholdEnergy>& threshold, double beamKeV,
                                  const std::vector<double>& anglesDeg) {
    const TwoBodyMasses& masses = reaction.masses;
    KinematicsTable table{
        reaction, q, threshold, TwoBodyKinematics(masses, beamKeV), DoubleValuedWindow(masses),
        {},       {}};
    // WithQShifted moves the residual's mass with Q, so these two kinematics differ from
    // `table.at` only by the shift of Q.
    const TwoBodyKinematics above(WithQShifted(masses, q.sigmaKeV), beamKeV);
    const TwoBodyKinematics below(WithQShifted(masses, -q.sigmaKeV), beamKeV);
    for (const double angle : anglesDeg) {
        const AngleSolutions at = table.at.At(angle);
        const AngleSolutions up = above.At(angle);
        const AngleSolutions down = below.At(angle);
        // The higher solution is labelled Single when the angle has no lower one, and Higher
        // otherwise; its row always comes before the lower row at the same angle.
        if (at.higher) {
            table.rows.push_back(
                RowOf(angle, HigherBranch(at), *at.higher, up.higher, down.higher));
        }
        // The lower branch is compared only with the lower branch of the shifted kinematics, never
        // with their higher one.
        if (at.lower) {
            table.rows.push_back(RowOf(angle, Branch::Lower, *at.lower, up.lower, down.lower));
        }
        // Both solutions are checked, so an angle can be listed twice when both leave the residual
        // at rest.
        for (const auto& solution : {at.higher, at.lower}) {
            if (solution && !solution->residualAngleDeg) {
                table.residualAtRest.push_back(angle);
            }
        }
    }
    return table;
}

}  // namespace nuk::reaction

/*
 * Builds the line-plot request for two-body kinematics. It samples the ejectile's lab angle over
 * the range, asks the kinematics for both solutions at each angle, and turns the ejectile's and
 * residual's energies into series. An angle with no solution becomes a NaN point, which leaves a
 * gap in that curve. The lower-branch series are handed to the plot only when the kinematics is
 * double-valued, so a single-valued reaction gives two curves and a double-valued one gives four.
 */
#include "cli/commands/KinematicsPlot.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "reaction/KinematicsBranch.h"

namespace nuk::cli {

using reaction::KinematicSolution;

plot::LinePlotRequest KinematicsPlot(const reaction::TwoBodyReaction& bodies,
                                     const reaction::TwoBodyKinematics& kinematics,
                                     const AngleRange& range, EnergyUnit unit, std::string title) {
    // Energies come in keV; MeV scales them by 1e-3, and any other unit leaves them in keV.
    const double scale = unit == EnergyUnit::MeV ? 1e-3 : 1.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::optional<double> max = kinematics.maxAngleDeg();
    std::vector<double> angles =
        reaction::AnglesOf({range.from, range.to, std::min(range.step, 0.25)});
    // The largest angle is added only when it falls inside the range, then sorted in so the points
    // stay in angle order.
    if (max && *max >= range.from && *max <= range.to) {
        angles.push_back(*max);
        std::sort(angles.begin(), angles.end());
    }
    const std::string ejectile = reaction::Name(bodies.ejectile, true);
    const std::string residual = reaction::Name(bodies.residual);
    const bool twoBranches = kinematics.doubleValued();
    // The legend names a branch only when there are two. A single-valued reaction's curves carry
    // just the body's name.
    auto ejectileName = [&](reaction::Branch branch) {
        return twoBranches ? fmt::format("{}, {} branch", ejectile, reaction::BranchName(branch))
                           : ejectile;
    };
    auto residualName = [&](reaction::Branch branch) {
        return twoBranches ? fmt::format("{}, with {} on the {} branch", residual, ejectile,
                                         reaction::BranchName(branch))
                           : residual;
    };
    // All four series are filled at every angle; the lower ones are dropped below when there is
    // one branch.
    plot::Series higherEjectile{ejectileName(reaction::Branch::Higher), {}};
    plot::Series lowerEjectile{ejectileName(reaction::Branch::Lower), {}};
    plot::Series higherResidual{residualName(reaction::Branch::Higher), {}};
    plot::Series lowerResidual{residualName(reaction::Branch::Lower), {}};
    for (const double angle : angles) {
        // The largest angle itself is taken just inside, where both branches
        // still exist; beyond it there is no ejectile (a gap in the curves).
        const auto at = kinematics.At(max && angle == *max ? *max - 1e-9 : angle);
        // The member pointer picks the ejectile's or the residual's energy from one solution. An
        // absent solution gives NaN at this angle.
        auto add = [&](plot::Series& series, const std::optional<KinematicSolution>& s,
                       double KinematicSolution::*energy) {
            series.points.push_back({angle, s ? (*s).*energy * scale : nan});
        };
        add(higherEjectile, at.higher, &KinematicSolution::ejectileKeV);
        add(higherResidual, at.higher, &KinematicSolution::residualKeV);
        add(lowerEjectile, at.lower, &KinematicSolution::ejectileKeV);
        add(lowerResidual, at.lower, &KinematicSolution::residualKeV);
    }
    plot::LinePlotRequest request;
    request.title = std::move(title);
    request.xLabel = fmt::format("Lab angle of {} (degrees)", ejectile);
    request.yLabel = fmt::format("Kinetic energy in the lab ({})", UnitName(unit));
    // Series order is ejectile higher, ejectile lower, residual higher, residual lower, with the
    // lower ones only for two branches.
    request.series.push_back(std::move(higherEjectile));
    if (twoBranches) {
        request.series.push_back(std::move(lowerEjectile));
    }
    request.series.push_back(std::move(higherResidual));
    if (twoBranches) {
        request.series.push_back(std::move(lowerResidual));
    }
    return request;
}

}  // namespace nuk::cli

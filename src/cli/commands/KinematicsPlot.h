#pragma once
// The picture `nuk kin --plot` draws: the lab energies of the ejectile and the
// residual against the ejectile's lab angle, a curve per body and branch.

#include <string>

#include "cli/output/Writer.h"
#include "plot/LinePlot.h"
#include "reaction/AngleRange.h"
#include "reaction/ReactionKinematics.h"

namespace nuk::cli {

using reaction::AngleRange;

// Finely enough for smooth curves over the range, with the largest angle
// itself where the branches meet; the legend names each branch as the table
// does, the residual by the ejectile's branch it goes with.
plot::LinePlotRequest KinematicsPlot(const reaction::TwoBodyReaction& bodies,
                                     const reaction::TwoBodyKinematics& kinematics,
                                     const AngleRange& range, EnergyUnit unit, std::string title);

}  // namespace nuk::cli

#pragma once
// The kinematics of a two-body reaction at one beam energy over a list of
// the ejectile's lab angles, as one answer: every solution at every angle
// (both branches where they are double-valued), each energy with the spread
// that the uncertainty of Q carries into it (Q moved by +-sigma, the same
// branch compared), and the facts of the reaction at that energy.

#include <optional>
#include <vector>

#include "reaction/Kinematics.h"
#include "reaction/KinematicsBranch.h"
#include "reaction/QValue.h"
#include "reaction/ReactionKinematics.h"
#include "reaction/Threshold.h"

namespace nuk::reaction {

// One solution at one lab angle.
struct KinematicsRow {
    double angleDeg = 0.0;
    Branch branch = Branch::Single;
    KinematicSolution solution;
    double ejectileSigmaKeV = 0.0;
    double residualSigmaKeV = 0.0;
};

struct KinematicsTable {
    TwoBodyReaction reaction;
    QValue q;
    std::optional<ThresholdEnergy> threshold;
    TwoBodyKinematics at;                // at Q itself
    std::optional<EnergyWindow> window;  // the beam energies where double-valued
    std::vector<KinematicsRow> rows;     // by angle, the higher branch first; none when closed
    std::vector<double> residualAtRest;  // the angles where the residual has no direction
};

KinematicsTable KinematicsTableOf(const TwoBodyReaction& reaction, const QValue& q,
                                  const std::optional<ThresholdEnergy>& threshold, double beamKeV,
                                  const std::vector<double>& anglesDeg);

}  // namespace nuk::reaction

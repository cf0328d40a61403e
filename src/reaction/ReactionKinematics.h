#pragma once
// A parsed two-body reaction turned into the masses its kinematics need:
// the beam on the target at rest, the ejectile (the first particle out) and
// the residual, excitations included. Bodies move in the engine's charge
// states, as for its thresholds (ChargeStates.h): the beam stripped, the
// target a neutral atom, the lighter body out bare, the heavier keeping the
// electrons. The heavier's mass is m_beam + m_target - m_other - Q with the
// engine's Q (which may rest on a tabulated energy rather than on the
// masses) moved by the electrons' binding.

#include <optional>

#include "format/Result.h"
#include "reaction/Engine.h"
#include "reaction/Kinematics.h"

namespace nuk::reaction {

// The masses in keV of a beam and a target at rest in the engine's charge
// states (excitation included); nullopt when the table has none.
std::optional<double> BeamMassKeV(const Engine& engine, const Species& beam);
std::optional<double> TargetMassKeV(const Engine& engine, const Species& target);

struct TwoBodyReaction {
    Species beam;
    Species target;
    Species ejectile;
    Species residual;
    TwoBodyMasses masses;
};

// Fails for decays and for anything but one beam, one target and two bodies out.
Result<TwoBodyReaction, Error> TwoBodyOf(const Engine& engine, const Reaction& reaction,
                                         const QValue& q);

}  // namespace nuk::reaction

#pragma once
// A parsed two-body reaction turned into the masses its kinematics need:
// the beam on the target at rest, the ejectile (the first particle out) and
// the residual, excitations included. Bodies move as bare nuclei, as for the
// engine's thresholds: the atomic mass less Z electrons (their binding
// neglected); Q is the same for nuclei since its electron terms balance.
// The residual's mass is m_beam + m_target - m_ejectile - Q with the engine's
// Q, which may rest on a tabulated energy rather than on the masses.

#include <optional>

#include "format/Result.h"
#include "reaction/Engine.h"
#include "reaction/Kinematics.h"

namespace nuk::reaction {

// The mass in keV of a moving body: a nucleus's atomic mass less Z m_e c^2
// (excitation included), 0 for the photon; nullopt when the table has none.
std::optional<double> NuclearMassKeV(const Engine& engine, const Species& species);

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

#pragma once
// The threshold of an endoergic two-body reaction: the projectile's kinetic
// energy in the laboratory with the target at rest.

#include <optional>

#include "reaction/QValue.h"
#include "reaction/Reaction.h"

namespace nuk::reaction {

struct ThresholdEnergy {
    // ((sum m_final)^2 - (m_projectile + m_target)^2) / (2 m_target), masses
    // as energies in the engine's charge states (ChargeStates.h), excitations
    // included; sum m_final = m_p + m_t - Q, Q that of those charge states.
    double relativisticKeV = 0.0;
    // -Q (m_projectile + m_target) / m_target, for comparison.
    double nonRelativisticKeV = 0.0;
    double sigmaKeV = 0.0;  // Q's sigma carried through: dT/dQ * sigma(Q)
};

// Masses in keV of the projectile and target as they move (with excitation),
// and Q between those very bodies: the threshold, or nullopt when Q >= 0.
std::optional<ThresholdEnergy> ThresholdFromMasses(double projectileKeV, double targetKeV,
                                                   const QValue& q);

}  // namespace nuk::reaction

/*
 * Splits a two-body decay's Q into the kinetic energies of the emitted body and the recoil, using
 * the parent mass m1 + m2 + Q.
 */
#include "reaction/DecayKinematics.h"

namespace nuk::reaction {

TwoBodyShares ShareOfQ(double emittedMassKeV, double recoilMassKeV, double qKeV) {
    const double parentKeV = emittedMassKeV + recoilMassKeV + qKeV;
    TwoBodyShares shares;
    shares.emittedKeV = qKeV * (qKeV + 2.0 * recoilMassKeV) / (2.0 * parentKeV);
    shares.recoilKeV = qKeV * (qKeV + 2.0 * emittedMassKeV) / (2.0 * parentKeV);
    return shares;
}

}  // namespace nuk::reaction

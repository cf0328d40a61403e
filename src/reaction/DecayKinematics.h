#pragma once
// How a decay at rest into two bodies shares its Q: exact relativistic
// kinematics. With the parent's mass M = m1 + m2 + Q, the bodies fly apart
// with equal momenta and
//   T1 = Q (Q + 2 m2) / (2 M),  T2 = Q (Q + 2 m1) / (2 M),  T1 + T2 = Q,
// written so that no squared mass is subtracted. Masses and energies in keV.

namespace nuk::reaction {

struct TwoBodyShares {
    double emittedKeV = 0.0;  // body 1
    double recoilKeV = 0.0;   // body 2
};

TwoBodyShares ShareOfQ(double emittedMassKeV, double recoilMassKeV, double qKeV);

}  // namespace nuk::reaction

#pragma once
// The Coulomb barrier between two nuclei in the centre of mass: the top of
// the Coulomb repulsion less the nuclear attraction.
//
// Between two nuclei heavier than A = 4: the Bass potential (R. Bass,
// Phys. Rev. Lett. 39 (1977) 265; Nuclear Reactions with Heavy Ions, 1980)
//   V(r) = Z1 Z2 e^2 / r - R1 R2 / (R1 + R2) g(r - R1 - R2)
//   g(s) = 1 / (0.030 exp(s / 3.3 fm) + 0.0061 exp(s / 0.65 fm)) MeV/fm
//   R_i  = 1.16 A_i^(1/3) - 1.39 A_i^(-1/3) fm
// A light ion (p, d, t, 3He, 4He), where those radii fail, meets the real
// part of a global optical potential of its own kind against the nucleus
// (mass A, charge Z, N - Z over A written as eta):
//   V(r) = V_C(r) - V0 / (1 + exp((r - r0 A^(1/3)) / a))
//   V_C  = Z1 Z2 e^2 / r outside R_C = rC A^(1/3), a uniform sphere inside
//   p    Becchetti-Greenlees 1969: V0 = 54.0 - 0.32 E + 0.4 Z/A^(1/3) + 24.0 eta,
//        r0 1.17, a 0.75, rC 1.3 fm
//   d    Lohr-Haeberli 1974: V0 = 91.13 + 2.2 Z/A^(1/3), r0 1.05, a 0.86, rC 1.3 fm
//   t    Becchetti-Greenlees 1971: V0 = 165.0 - 0.17 E - 6.4 eta, r0 1.20, a 0.72, rC 1.3 fm
//   3He  Becchetti-Greenlees 1971: V0 = 151.9 - 0.17 E + 50.0 eta, r0 1.20, a 0.72, rC 1.3 fm
//   4He  McFadden-Satchler 1966: V0 = 185.0, r0 1.40, a 0.52, rC 1.3 fm
// with E the ion's energy taken at the barrier itself. The barrier is the
// largest V(r) beyond the nuclear interior; e^2 = 1.439964 MeV fm.

#include <string_view>

namespace nuk::reaction {

inline constexpr double kCoulombConstantMeVfm = 1.439964;  // e^2 / (4 pi eps0)

enum class BarrierModel : unsigned char {
    None,          // a neutral partner: no barrier
    Bass,          // two nuclei heavier than A = 4
    OpticalModel,  // a light ion against a nucleus
};

// Which model describes the pair.
BarrierModel BarrierModelOf(int Z1, int A1, int Z2, int A2);

// The c.m. barrier in keV by BarrierModelOf's model; 0 when a partner is neutral.
double CoulombBarrierKeV(int Z1, int A1, int Z2, int A2);

// Each model on its own.
double BassBarrierKeV(int Z1, int A1, int Z2, int A2);
// ionZ, ionA one of p, d, t, 3He, 4He; Z, A the nucleus it meets.
double LightIonBarrierKeV(int ionZ, int ionA, int Z, int A);

// "Bass 1980", "optical model".
std::string_view BarrierModelName(BarrierModel model);

}  // namespace nuk::reaction

#include "reaction/CoulombBarrier.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace nuk::reaction {

namespace {

// The real potential of one light ion's global optical model.
struct OpticalPotential {
    double depthMeV;         // V0 at E = 0, without the terms in Z and eta
    double perEnergy;        // dV0/dE
    double perCoulomb;       // times Z / A^(1/3)
    double perAsymmetry;     // times (N - Z) / A
    double radiusFm;         // r0
    double diffusenessFm;    // a
    double coulombRadiusFm;  // rC
};

std::optional<OpticalPotential> PotentialOf(int ionZ, int ionA) {
    if (ionZ == 1 && ionA == 1) {
        return OpticalPotential{54.0, -0.32, 0.4, 24.0, 1.17, 0.75, 1.3};
    }
    if (ionZ == 1 && ionA == 2) {
        return OpticalPotential{91.13, 0.0, 2.2, 0.0, 1.05, 0.86, 1.3};
    }
    if (ionZ == 1 && ionA == 3) {
        return OpticalPotential{165.0, -0.17, 0.0, -6.4, 1.20, 0.72, 1.3};
    }
    if (ionZ == 2 && ionA == 3) {
        return OpticalPotential{151.9, -0.17, 0.0, 50.0, 1.20, 0.72, 1.3};
    }
    if (ionZ == 2 && ionA == 4) {
        return OpticalPotential{185.0, 0.0, 0.0, 0.0, 1.40, 0.52, 1.3};
    }
    return std::nullopt;
}

// The largest value of V on [from, to]: a scan, then a golden-section search
// around the best point of the scan.
template <class Potential>
double TopOf(Potential V, double from, double to) {
    constexpr double kStep = 0.05;
    double best = from;
    for (double r = from; r <= to; r += kStep) {
        if (V(r) > V(best)) {
            best = r;
        }
    }
    double lo = std::max(from, best - kStep);
    double hi = std::min(to, best + kStep);
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int i = 0; i < 60; ++i) {
        const double a = hi - ratio * (hi - lo);
        const double b = lo + ratio * (hi - lo);
        if (V(a) < V(b)) {
            lo = a;
        } else {
            hi = b;
        }
    }
    return V((lo + hi) / 2.0);
}

double BassRadiusFm(int A) {
    const double cube = std::cbrt(static_cast<double>(A));
    return 1.16 * cube - 1.39 / cube;
}

}  // namespace

BarrierModel BarrierModelOf(int Z1, int A1, int Z2, int A2) {
    if (Z1 <= 0 || Z2 <= 0) {
        return BarrierModel::None;
    }
    if ((A1 <= 4 && PotentialOf(Z1, A1)) || (A2 <= 4 && PotentialOf(Z2, A2))) {
        return BarrierModel::OpticalModel;
    }
    return BarrierModel::Bass;
}

double CoulombBarrierKeV(int Z1, int A1, int Z2, int A2) {
    switch (BarrierModelOf(Z1, A1, Z2, A2)) {
        case BarrierModel::None:
            return 0.0;
        case BarrierModel::Bass:
            return BassBarrierKeV(Z1, A1, Z2, A2);
        case BarrierModel::OpticalModel:
            // The lighter partner with a potential of its own is the ion.
            if (PotentialOf(Z1, A1) && (A1 <= A2 || !PotentialOf(Z2, A2))) {
                return LightIonBarrierKeV(Z1, A1, Z2, A2);
            }
            return LightIonBarrierKeV(Z2, A2, Z1, A1);
    }
    return 0.0;
}

double BassBarrierKeV(int Z1, int A1, int Z2, int A2) {
    const double R1 = BassRadiusFm(A1);
    const double R2 = BassRadiusFm(A2);
    const double coulomb = kCoulombConstantMeVfm * Z1 * Z2;
    const double reduced = R1 * R2 / (R1 + R2);
    auto V = [&](double r) {
        const double s = r - R1 - R2;
        const double g = 1.0 / (0.030 * std::exp(s / 3.3) + 0.0061 * std::exp(s / 0.65));
        return coulomb / r - reduced * g;
    };
    // The top lies outside the touching radius, well within 30 fm of it.
    return 1000.0 * TopOf(V, R1 + R2, R1 + R2 + 30.0);
}

double LightIonBarrierKeV(int ionZ, int ionA, int Z, int A) {
    const std::optional<OpticalPotential> potential = PotentialOf(ionZ, ionA);
    if (!potential || Z <= 0 || ionZ <= 0) {
        return 0.0;
    }
    const double cube = std::cbrt(static_cast<double>(A));
    const double eta = static_cast<double>(A - 2 * Z) / A;
    const double radius = potential->radiusFm * cube;
    const double coulombRadius = potential->coulombRadiusFm * cube;
    const double coulomb = kCoulombConstantMeVfm * ionZ * Z;
    const double fixedDepth =
        potential->depthMeV + potential->perCoulomb * Z / cube + potential->perAsymmetry * eta;
    auto top = [&](double energyMeV) {
        const double depth = fixedDepth + potential->perEnergy * energyMeV;
        auto V = [&](double r) {
            const double repulsion = r >= coulombRadius
                                         ? coulomb / r
                                         : coulomb / (2.0 * coulombRadius) *
                                               (3.0 - r * r / (coulombRadius * coulombRadius));
            return repulsion - depth / (1.0 + std::exp((r - radius) / potential->diffusenessFm));
        };
        // Beyond the nuclear interior, where the attraction is at its full depth.
        return TopOf(V, radius, radius + 30.0);
    };
    // The depth depends on the ion's energy, taken at the barrier: a few
    // rounds settle it, the energy term being small.
    double barrier = top(0.0);
    for (int i = 0; i < 5; ++i) {
        barrier = top(std::max(barrier, 0.0));
    }
    return 1000.0 * barrier;
}

std::string_view BarrierModelName(BarrierModel model) {
    switch (model) {
        case BarrierModel::None:
            return "none";
        case BarrierModel::Bass:
            return "Bass 1980";
        case BarrierModel::OpticalModel:
            return "optical model";
    }
    return "";
}

}  // namespace nuk::reaction

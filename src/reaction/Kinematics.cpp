#include "reaction/Kinematics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace nuk::reaction {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Beam energies are searched up to here (1 TeV in keV): far beyond any
// nuclear reaction, where the window's upper end counts as unbounded.
constexpr double kHighestBeamKeV = 1e12;

// A residual whose momentum is this small a part of the momenta it is the
// difference of is at rest: far above the rounding of the arithmetic, far
// below any recoil at an angle a person asks for.
constexpr double kAtRest = 1e-10;

}  // namespace

double CentreOfMassEnergy(double beamMassKeV, double targetMassKeV, double beamKeV) {
    const double M = beamMassKeV + targetMassKeV;
    const double sqrtS = std::sqrt(M * M + 2.0 * targetMassKeV * beamKeV);
    // sqrt(s) - M = (s - M^2) / (sqrt(s) + M) = 2 m2 T / (sqrt(s) + M).
    return 2.0 * targetMassKeV * beamKeV / (sqrtS + M);
}

TwoBodyKinematics::TwoBodyKinematics(TwoBodyMasses masses, double beamKeV)
    : masses_(masses), beamKeV_(beamKeV) {
    const double m1 = masses_.beamKeV;
    const double m2 = masses_.targetKeV;
    const double m3 = masses_.ejectileKeV;
    const double m4 = masses_.residualKeV;
    beamMomentum_ = std::sqrt(beamKeV_ * (beamKeV_ + 2.0 * m1));
    totalEnergy_ = beamKeV_ + m1 + m2;
    sqrtS_ = std::sqrt((m1 + m2) * (m1 + m2) + 2.0 * m2 * beamKeV_);
    centreOfMassKeV_ = CentreOfMassEnergy(m1, m2, beamKeV_);
    const double available = availableKeV();
    if (available < 0.0) {
        return;
    }
    // p*^2 = (s - (m3 + m4)^2) (s - (m3 - m4)^2) / 4s, the first factor
    // written as (sqrt(s) - m3 - m4)(sqrt(s) + m3 + m4) with
    // sqrt(s) - m3 - m4 = E_cm + Q.
    const double sum = available * (sqrtS_ + m3 + m4);
    const double difference = (sqrtS_ - m3 + m4) * (sqrtS_ + m3 - m4);
    cmMomentum_ = std::sqrt(sum * difference) / (2.0 * sqrtS_);
}

double TwoBodyKinematics::maxAngleSine() const {
    const double denominator = beamMomentum_ * masses_.ejectileKeV;
    if (denominator <= 0.0) {
        return std::numeric_limits<double>::infinity();
    }
    return sqrtS_ * cmMomentum_ / denominator;
}

bool TwoBodyKinematics::doubleValued() const {
    return open() && maxAngleSine() < 1.0;
}

std::optional<double> TwoBodyKinematics::maxAngleDeg() const {
    if (!doubleValued()) {
        return std::nullopt;
    }
    return std::asin(maxAngleSine()) / kDegree;
}

double TwoBodyKinematics::CmPerLabSolidAngle(double p, double E, double cosine) const {
    // From the invariant E_tot E - P p cos(theta) = sqrt(s) E* and the boost
    // p* cos(theta*) = gamma (p cos(theta) - beta E): d cos(theta*) / d cos(theta).
    return p * p * sqrtS_ / (cmMomentum_ * std::abs(totalEnergy_ * p - beamMomentum_ * E * cosine));
}

AngleSolutions TwoBodyKinematics::At(double labAngleDeg) const {
    AngleSolutions solutions;
    solutions.labAngleDeg = labAngleDeg;
    if (!open()) {
        return solutions;
    }
    const double m3 = masses_.ejectileKeV;
    const double P = beamMomentum_;
    const double c = std::cos(labAngleDeg * kDegree);
    const double sn = std::sin(labAngleDeg * kDegree);
    const double s = sqrtS_ * sqrtS_;
    // From E_tot E3 - P p3 cos(theta) = sqrt(s) E3*, squared:
    // p3 = (sqrt(s) E3* P cos +- E_tot sqrt(s p*^2 - m3^2 P^2 sin^2)) / (s + P^2 sin^2).
    const double discriminant = s * cmMomentum_ * cmMomentum_ - (m3 * P * sn) * (m3 * P * sn);
    if (discriminant < 0.0) {
        return solutions;
    }
    const double cmEnergy = std::sqrt(cmMomentum_ * cmMomentum_ + m3 * m3);
    const double denominator = s + P * P * sn * sn;
    const double along = sqrtS_ * cmEnergy * P * c;
    const double root = totalEnergy_ * std::sqrt(discriminant);

    auto solution = [&](double p3) {
        KinematicSolution k;
        const double E3 = std::sqrt(p3 * p3 + m3 * m3);
        k.ejectileKeV = p3 * p3 / (E3 + m3);
        k.residualKeV = beamKeV_ + masses_.qKeV - k.ejectileKeV;
        // The ejectile boosted back into the centre of mass.
        const double alongCm = (totalEnergy_ * p3 * c - P * E3) / sqrtS_;
        k.cmAngleDeg = std::atan2(p3 * sn, alongCm) / kDegree;
        k.ejectileCmPerLabSolidAngle = CmPerLabSolidAngle(p3, E3, c);
        // dE3/dtheta = (p3 / E3) dp3/dtheta, with dp3/dtheta from the
        // invariant above: -P p3^2 sin / (E_tot p3 - P E3 cos) per radian.
        k.ejectileKeVPerDegree = -P * p3 * p3 * sn / (totalEnergy_ * p3 - P * E3 * c) * kDegree;
        // The residual carries the rest of the beam's momentum.
        const double residualAlong = P - p3 * c;
        const double residualAcross = p3 * sn;
        const double p4 = std::hypot(residualAlong, residualAcross);
        if (p4 <= kAtRest * (P + p3)) {
            // Left at rest (within the rounding of the momenta), the residual
            // has no direction and the ejectile took all the energy.
            k.residualKeV = 0.0;
            k.ejectileKeV = beamKeV_ + masses_.qKeV;
            return k;
        }
        k.residualAngleDeg = std::atan2(residualAcross, residualAlong) / kDegree;
        k.residualCmPerLabSolidAngle =
            CmPerLabSolidAngle(p4, totalEnergy_ - E3, residualAlong / p4);
        return k;
    };
    // The two roots, named by the energies they give rather than by their sign.
    std::optional<KinematicSolution> plus;
    std::optional<KinematicSolution> minus;
    if (const double p3 = (along + root) / denominator; p3 > 0.0) {
        plus = solution(p3);
    }
    if (doubleValued()) {
        if (const double p3 = (along - root) / denominator; p3 > 0.0) {
            minus = solution(p3);
        }
    }
    if (plus && minus && minus->ejectileKeV > plus->ejectileKeV) {
        std::swap(plus, minus);
    }
    solutions.higher = plus ? plus : minus;
    solutions.lower = plus ? minus : std::nullopt;
    return solutions;
}

TwoBodyMasses WithQShifted(TwoBodyMasses masses, double deltaKeV) {
    masses.qKeV += deltaKeV;
    masses.residualKeV -= deltaKeV;
    return masses;
}

double TwoBodyThreshold(const TwoBodyMasses& masses) {
    if (masses.qKeV >= 0.0) {
        return 0.0;
    }
    const double M = masses.beamKeV + masses.targetKeV;
    return -masses.qKeV * (2.0 * M - masses.qKeV) / (2.0 * masses.targetKeV);
}

namespace {

// Scans beam energies upwards from `from` for where the kinematics turn from
// single- to double-valued or back: steps from `origin` that double in
// length, then halving. The first energy found beyond the change (within a
// part in 10^12 of it); none up to kHighestBeamKeV.
std::optional<double> NextChange(const TwoBodyMasses& masses, double from, double origin,
                                 double step) {
    auto doubleValuedAt = [&](double beamKeV) {
        return TwoBodyKinematics(masses, beamKeV).doubleValued();
    };
    const bool start = doubleValuedAt(from);
    double below = from;
    double above = origin + step;
    while (above <= below || doubleValuedAt(above) == start) {
        if (above > kHighestBeamKeV) {
            return std::nullopt;
        }
        below = std::max(below, above);
        step *= 2.0;
        above = origin + step;
    }
    for (int i = 0; i < 200 && above - below > 1e-12 * above; ++i) {
        const double middle = 0.5 * (below + above);
        (doubleValuedAt(middle) == start ? below : above) = middle;
    }
    return above;
}

}  // namespace

std::optional<EnergyWindow> DoubleValuedWindow(const TwoBodyMasses& masses) {
    if (masses.ejectileKeV <= 0.0) {
        return std::nullopt;
    }
    const double threshold = TwoBodyThreshold(masses);
    // Just above the threshold p* -> 0 and the window is open; with Q >= 0
    // the kinematics are probed at a low energy.
    const double probe = threshold > 0.0 ? threshold * (1.0 + 1e-9) : 1.0;
    const double step = std::max(std::abs(masses.qKeV), 1.0);
    EnergyWindow window{threshold, std::nullopt};
    if (!TwoBodyKinematics(masses, probe).doubleValued()) {
        const std::optional<double> start = NextChange(masses, probe, threshold, step);
        if (!start) {
            return std::nullopt;
        }
        window.lowerKeV = *start;
    }
    const double from = std::max(window.lowerKeV, probe);
    window.upperKeV = NextChange(masses, from, window.lowerKeV, step);
    return window;
}

}  // namespace nuk::reaction

#include "reaction/Kinematics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace nuk::reaction {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Beam energies are searched up to here (1 TeV in keV): far beyond any
// nuclear reaction, where the window's upper end counts as unbounded.
constexpr double kHighestBeamKeV = 1e12;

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
        k.residualAngleDeg = std::atan2(p3 * sn, P - p3 * c) / kDegree;
        // The ejectile boosted back into the centre of mass.
        const double alongCm = (totalEnergy_ * p3 * c - P * E3) / sqrtS_;
        k.cmAngleDeg = std::atan2(p3 * sn, alongCm) / kDegree;
        return k;
    };
    const double faster = (along + root) / denominator;
    if (faster > 0.0) {
        solutions.first = solution(faster);
    }
    if (doubleValued()) {
        const double slower = (along - root) / denominator;
        if (slower > 0.0) {
            solutions.second = solution(slower);
        }
    }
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

std::optional<EnergyWindow> DoubleValuedWindow(const TwoBodyMasses& masses) {
    if (masses.ejectileKeV <= 0.0) {
        return std::nullopt;
    }
    auto sine = [&](double beamKeV) {
        const TwoBodyKinematics k(masses, beamKeV);
        return k.open() ? k.maxAngleSine() : 0.0;
    };
    const double lower = TwoBodyThreshold(masses);
    // Just above the threshold p* -> 0 and the window is open; with Q = 0
    // the ratio tends to a constant, probed at a low energy.
    const double probe = lower > 0.0 ? lower * (1.0 + 1e-9) : 1.0;
    if (sine(probe) >= 1.0) {
        return std::nullopt;
    }
    EnergyWindow window{lower, std::nullopt};
    double step = std::max(std::abs(masses.qKeV), 1.0);
    double below = probe;
    double above = lower + step;
    while (sine(above) < 1.0) {
        if (above > kHighestBeamKeV) {
            return window;
        }
        below = above;
        step *= 2.0;
        above = lower + step;
    }
    for (int i = 0; i < 200 && above - below > 1e-12 * above; ++i) {
        const double middle = 0.5 * (below + above);
        (sine(middle) < 1.0 ? below : above) = middle;
    }
    window.upperKeV = 0.5 * (below + above);
    return window;
}

}  // namespace nuk::reaction

#pragma once
// Relativistic kinematics of a beam on a target at rest, from the invariant
// mass. Masses and energies are in keV (masses as rest energies). Every
// difference of large numbers (the centre-of-mass energy, the energy above a
// threshold) is written so that nothing of the size of a squared mass is
// subtracted: a 200-u system keeps its last digit of a keV.

#include <optional>
#include <vector>

namespace nuk::reaction {

// The kinetic energy in the centre of mass of a beam of kinetic energy
// beamKeV (lab) on a target at rest: sqrt(s) - m1 - m2, with
// s = (m1 + m2)^2 + 2 m2 T.
double CentreOfMassEnergy(double beamMassKeV, double targetMassKeV, double beamKeV);

// The two bodies of A(a,b)B: beam a on target A at rest, ejectile b, residual
// B (its excitation included in its mass and in q).
struct TwoBodyMasses {
    double beamKeV = 0.0;
    double targetKeV = 0.0;
    double ejectileKeV = 0.0;  // 0 for a photon
    double residualKeV = 0.0;
    // m_beam + m_target - m_ejectile - m_residual, as the engine sums it from
    // mass excesses (exact to the file's digits, unlike the difference of masses).
    double qKeV = 0.0;
};

// The same bodies with Q moved by deltaKeV (the residual's mass takes it up):
// how an uncertainty of Q carries into the energies.
TwoBodyMasses WithQShifted(TwoBodyMasses masses, double deltaKeV);

// One outgoing ejectile direction at one beam energy.
struct KinematicSolution {
    double ejectileKeV = 0.0;  // kinetic energy in the lab
    double residualKeV = 0.0;  // kinetic energy in the lab: T_beam + Q - T_ejectile
    // Lab angle of the residual, on the other side of the beam; none for a
    // residual left at rest, which has no direction.
    std::optional<double> residualAngleDeg;
    double cmAngleDeg = 0.0;  // the ejectile's angle in the centre of mass
    // dOmega_cm / dOmega_lab of each body about its own lab direction, what
    // turns a cross section per c.m. solid angle into one per lab solid
    // angle; none for a residual at rest. Infinite at the largest angle.
    double ejectileCmPerLabSolidAngle = 0.0;
    std::optional<double> residualCmPerLabSolidAngle;
    // dT_ejectile / dtheta_lab: how fast the ejectile's lab energy falls with
    // its lab angle, in keV per degree.
    double ejectileKeVPerDegree = 0.0;
};

// The solutions at one lab angle: `higher` the one whose ejectile has the
// higher energy (the only one where single-valued), `lower` the other where
// the kinematics are double-valued.
struct AngleSolutions {
    double labAngleDeg = 0.0;
    std::optional<KinematicSolution> higher;
    std::optional<KinematicSolution> lower;
};

// A range of beam energies (lab, keV); no upper end means every energy above
// the lower end.
struct EnergyWindow {
    double lowerKeV = 0.0;
    std::optional<double> upperKeV;
};

class TwoBodyKinematics {
public:
    TwoBodyKinematics(TwoBodyMasses masses, double beamKeV);

    double beamKeV() const { return beamKeV_; }
    double centreOfMassKeV() const { return centreOfMassKeV_; }
    // E_cm + Q: the kinetic energy the two products share in the centre of
    // mass; negative below the threshold.
    double availableKeV() const { return centreOfMassKeV_ + masses_.qKeV; }
    bool open() const { return availableKeV() >= 0.0; }
    // The ejectile's momentum in the centre of mass (keV/c); 0 when closed.
    double cmMomentumKeV() const { return cmMomentum_; }

    // Two ejectile energies at one lab angle: the centre of mass moves faster
    // than the ejectile in it.
    bool doubleValued() const;
    // The largest lab angle the ejectile reaches, where it is double-valued.
    std::optional<double> maxAngleDeg() const;

    // sqrt(s) p* / (P m_b): the sine of the largest lab angle where it is
    // below 1 (double-valued); +inf for a photon or a beam at rest.
    double maxAngleSine() const;

    AngleSolutions At(double labAngleDeg) const;

private:
    // dOmega_cm / dOmega_lab of a body of lab momentum p, total energy E at
    // lab angle cos(theta): p^2 sqrt(s) / (p* |E_tot p - P E cos(theta)|).
    double CmPerLabSolidAngle(double p, double E, double cosine) const;

    TwoBodyMasses masses_;
    double beamKeV_ = 0.0;
    double beamMomentum_ = 0.0;  // P, keV/c
    double totalEnergy_ = 0.0;   // E_beam + m_target
    double sqrtS_ = 0.0;
    double centreOfMassKeV_ = 0.0;
    double cmMomentum_ = 0.0;  // p*
};

// The threshold of the two-body channel (0 when Q >= 0).
double TwoBodyThreshold(const TwoBodyMasses& masses);

// The beam energies where the kinematics are double-valued: for Q < 0 from
// the threshold on, for Q >= 0 from 0 or from where the centre of mass comes
// to outrun the ejectile in it; nullopt when they are single-valued at every
// beam energy (up to 1 TeV).
std::optional<EnergyWindow> DoubleValuedWindow(const TwoBodyMasses& masses);

}  // namespace nuk::reaction

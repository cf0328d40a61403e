#include "reaction/Threshold.h"

namespace nuk::reaction {

std::optional<ThresholdEnergy> ThresholdFromMasses(double projectileKeV, double targetKeV,
                                                   const QValue& q) {
    if (q.keV >= 0.0 || targetKeV <= 0.0) {
        return std::nullopt;
    }
    // With M = m_p + m_t and sum m_final = M - Q, the difference of squares
    // is written as a product so that nothing of size M^2 is subtracted.
    const double M = projectileKeV + targetKeV;
    ThresholdEnergy threshold;
    threshold.relativisticKeV = -q.keV * (2.0 * M - q.keV) / (2.0 * targetKeV);
    threshold.nonRelativisticKeV = -q.keV * M / targetKeV;
    threshold.sigmaKeV = q.sigmaKeV * (M - q.keV) / targetKeV;
    return threshold;
}

}  // namespace nuk::reaction

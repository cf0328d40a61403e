// Arbitrary texts as an entrance channel and a set of particles to emit
// ("p + 20Ne\nn,p,a"): either read, or an error that points inside the text
// (or just past its end). What reads is surveyed on a made-up table of the
// light nuclides at a beam energy: every channel conserves Z and A, sigma is
// never negative, numbers are finite, a channel is open exactly when E_cm + Q
// is not negative, and the two-body kinematics of the channels with one
// ejectile conserve energy.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "MadeUpTable.h"
#include "reaction/Engine.h"
#include "reaction/ExitChannels.h"
#include "reaction/ReactionKinematics.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const nuk::ame::Table table = nuk::fuzz::MadeUpTable();
    static const nuk::reaction::Engine engine(table);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view entranceText = input.substr(0, newline);
    const std::string_view particlesText =
        newline == std::string_view::npos ? std::string_view("n,p,a") : input.substr(newline + 1);

    const auto entrance = nuk::reaction::ParseEntrance(engine, entranceText);
    if (!entrance) {
        Check(entrance.error().position <= entranceText.size());
    }
    const auto particles = nuk::reaction::ParseParticleSet(particlesText);
    if (!particles) {
        Check(particles.error().position <= particlesText.size());
    }
    if (!entrance || !particles || particles->size() > 6) {
        return 0;
    }
    nuk::reaction::SurveyOptions options;
    options.particles = particles.value();
    options.maxEjectiles = 2;
    options.beamKeV = 10000.0;
    const auto survey = nuk::reaction::SurveyChannels(engine, entrance.value(), options);
    if (!survey) {
        return 0;
    }
    for (const nuk::reaction::ExitChannel& channel : survey->channels) {
        int Z = channel.residual.Z;
        int A = channel.residual.A;
        for (const nuk::reaction::Term& term : channel.ejectiles) {
            Z += term.count * term.species.Z;
            A += term.count * term.species.A;
        }
        Check(Z == survey->compound.Z && A == survey->compound.A);
        Check(std::isfinite(channel.q.keV) && channel.q.sigmaKeV >= 0.0);
        Check(channel.availableKeV && std::isfinite(*channel.availableKeV));
        Check(channel.open() == (channel.q.keV >= 0.0 || *channel.availableKeV >= 0.0));
        if (channel.ejectileCount() == 1 && channel.ejectiles.front().count == 1) {
            const auto twoBody = nuk::reaction::TwoBodyOf(engine, channel.reaction, channel.q);
            Check(twoBody.ok());
            const nuk::reaction::TwoBodyKinematics kinematics(twoBody->masses, 10000.0);
            // Energies are conserved to the rounding of the largest of them,
            // with the Q of the bodies' charge states that the kinematics use.
            const double q = twoBody->masses.qKeV;
            const double tolerance = 1e-6 + 1e-12 * std::abs(q);
            for (double angle : {0.0, 45.0, 90.0, 180.0}) {
                const auto at = kinematics.At(angle);
                for (const auto& solution : {at.higher, at.lower}) {
                    if (solution) {
                        Check(std::isfinite(solution->ejectileKeV) &&
                              solution->ejectileKeV >= -tolerance);
                        Check(std::abs(solution->ejectileKeV + solution->residualKeV -
                                       (10000.0 + q)) < tolerance);
                    }
                }
            }
        }
    }
    return 0;
}

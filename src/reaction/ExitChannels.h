#pragma once
// The exit channels of one entrance channel (a beam on a target at rest):
// every multiset of up to K light ejectiles drawn from a set, each with the
// residual nucleus that conservation of Z and A leaves, plus the fused system
// itself (the compound nucleus and a photon). Each channel is an ordinary
// Reaction put through the engine, so its Q, sigma source and threshold are
// the ones `Engine::Q` and `Engine::Threshold` give for the same reaction
// written by hand. With a beam energy the survey adds what the energy opens:
// E_cm from the invariant mass, the energy above each threshold and the
// compound nucleus's excitation energy.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/Result.h"
#include "reaction/CoulombBarrier.h"
#include "reaction/Engine.h"

namespace nuk::reaction {

// Beam and target as read from "p + 58Ni" or "58Ni(p,*)".
struct Entrance {
    Species projectile;
    Species target;
};

// Reads "p + 58Ni" (beam first) or "58Ni(p,*)" ("58Ni(p,)" too), every
// nuclide checked against the engine's table; errors point at the character.
Result<Entrance, Error> ParseEntrance(const Engine& engine, std::string_view text);

// The particles to emit: "n,p,a" (commas or blanks); each a nuclide in its
// ground state, named once.
Result<std::vector<Species>, Error> ParseParticleSet(std::string_view text);

// n, p, d, t, 3He, 4He.
std::vector<Species> DefaultParticleSet();

struct SurveyOptions {
    std::vector<Species> particles = DefaultParticleSet();
    int maxEjectiles = 3;           // K
    std::optional<double> beamKeV;  // lab kinetic energy of the beam
};

// One charged ejectile's barrier against the residual (c.m., CoulombBarrier.h).
struct Barrier {
    Species ejectile;
    double keV = 0.0;
};

struct ExitChannel {
    // The emitted particles, each once with its count, in the set's order;
    // one photon for the fused system.
    std::vector<Term> ejectiles;
    Species residual;
    Reaction reaction;  // compact form: the beam on the target
    QValue q;
    std::optional<ThresholdEnergy> threshold;  // endoergic channels only
    std::vector<Barrier> barriers;             // one per charged ejectile species
    // With a beam energy: E_cm + Q, the kinetic energy the products share.
    std::optional<double> availableKeV;

    bool fusion() const;           // the compound nucleus and a photon
    bool open() const;             // needs a beam energy; exoergic is always open
    std::string label() const;     // "2np", "a", "g"
    std::string notation() const;  // "58Ni(p,2np)56Co"
    int ejectileCount() const;     // photon not counted
};

struct ChannelSurvey {
    Entrance entrance;
    Species compound;                // Z and A of beam plus target
    double projectileMassKeV = 0.0;  // in the engine's charge states, as the thresholds use
    double targetMassKeV = 0.0;
    std::vector<ExitChannel> channels;  // sorted by Q, highest first
    // Channels whose residual the table does not hold (or holds no mass for).
    std::size_t skipped = 0;
    std::vector<std::string> skippedResiduals;  // their names, in the order met
    // The entrance channel's own Coulomb barrier (c.m., CoulombBarrier.h).
    double entranceBarrierKeV = 0.0;
    // With a beam energy.
    std::optional<double> beamKeV;
    std::optional<double> centreOfMassKeV;
    // E* = Q(fusion) + E_cm; nullopt without a beam energy or a compound nucleus.
    std::optional<double> compoundExcitationKeV;
    std::optional<QValue> fusionQ;
};

// Every channel; fails when the options are out of range or a mass of the
// entrance channel is missing.
Result<ChannelSurvey, Error> SurveyChannels(const Engine& engine, const Entrance& entrance,
                                            const SurveyOptions& options);

// The number of multisets of 1..K particles from n kinds: C(n + K, K) - 1.
std::size_t EjectileMultisetCount(std::size_t kinds, int maxEjectiles);

// The most exit channels one survey builds: every kind of particle and every
// count of emitted particles multiply them (23 kinds, up to 10 emitted, are
// 92,561,040 channels and gigabytes); a survey that would make more is
// refused before it starts, with their number.
inline constexpr std::size_t kMostChannels = 250000;

enum class ChannelOrder : unsigned char {
    Q,          // highest Q first
    Threshold,  // lowest threshold first (exoergic channels at 0), then highest Q
    Residual,   // residual by Z, then A, then highest Q
};
void SortChannels(std::vector<ExitChannel>& channels, ChannelOrder order);

}  // namespace nuk::reaction

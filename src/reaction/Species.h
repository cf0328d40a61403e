#pragma once
// What takes part in a reaction: nuclides (ground state, an excited state or
// a NUBASE isomer), the photon and the two electrons, each with a count and
// the place where the user wrote it.

#include <cstddef>
#include <string>
#include <vector>

namespace nuk::reaction {

enum class Particle : unsigned char {
    Nuclide,   // any atom: n, 1H (p), 2H (d), 3H (t), 3He (h), 4He (a), 12C, ...
    Gamma,     // massless
    Electron,  // e-: Z = -1, A = 0; with atomic masses it adds nothing to the balance
    Positron,  // e+: Z = +1, A = 0; with atomic masses it weighs 2 m_e c^2
};

struct Species {
    Particle kind = Particle::Nuclide;
    int Z = 0;  // charge number; -1 for e-, +1 for e+
    int A = 0;  // mass number; 0 for gamma and electrons
    // NUBASE's letter of an isomer ('m', 'n', ...), '*' for an excited state
    // given by its energy ("15N*5.2702"), ' ' for the ground state.
    char isomer = ' ';
    double excitationKeV = 0.0;        // added to the mass
    double excitationSigmaKeV = 0.0;   // 0 for a written energy; NUBASE's for an isomer
    bool excitationEstimated = false;  // NUBASE marks the excitation energy with "#"

    bool IsNuclide() const { return kind == Particle::Nuclide; }
    bool operator==(const Species&) const = default;
};

inline constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);

struct Term {
    int count = 1;
    Species species;
    std::size_t position = kNoPosition;  // 0-based start in the text; kNoPosition if derived
    bool derived = false;                // the residual worked out from conservation of Z and A

    bool operator==(const Term&) const = default;
};

// The usual name: "n", "p", "d", "t", "3He", "4He", "g", "e-", "e+", "12C",
// "242mAm", "15N*5.2702". With lightNames the light ions are written as
// projectiles are: "h" for 3He and "a" for 4He.
std::string Name(const Species& species, bool lightNames = false);

}  // namespace nuk::reaction

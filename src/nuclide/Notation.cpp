#include "nuclide/Notation.h"

#include <array>
#include <string>

#include "ame/Elements.h"
#include "format/TextHelpers.h"

namespace nuk {

namespace {

struct Particle {
    std::string_view name;
    std::int16_t Z;
    std::int16_t A;
};
constexpr std::array<Particle, 6> kParticles = {{
    {"n", 0, 1},
    {"p", 1, 1},
    {"d", 1, 2},
    {"t", 1, 3},
    {"alpha", 2, 4},
    {"a", 2, 4},
}};

// The last two characters of " " + s; a character is a whole UTF-8 sequence,
// so typed letters beyond ASCII are never cut in half.
std::string LastTwoCharacters(std::string_view s) {
    const std::string padded = " " + std::string(s);
    std::size_t start = padded.size();
    for (int count = 0; count < 2 && start > 0; ++count) {
        do {
            --start;
        } while (start > 0 && (static_cast<unsigned char>(padded[start]) & 0xC0) == 0x80);
    }
    return padded.substr(start);
}

}  // namespace

Result<NotationZA, UnknownNotation> ReadNotation(std::string_view name) {
    const std::string_view s = TrimBlanks(name);
    if (s.empty()) {
        return UnknownNotation{" "};
    }
    for (const Particle& particle : kParticles) {
        if (s == particle.name) {
            return NotationZA{particle.Z, particle.A};
        }
    }
    std::string key = AsciiLower(LastTwoCharacters(s));
    static const std::string symbols = AsciiLower(ame::kElementSymbolCells);
    // A hit at an even (1-based) position straddles two cells.
    for (std::size_t at = symbols.find(key); at != std::string::npos;
         at = symbols.find(key, at + 1)) {
        if (at % 2 == 0) {
            return NotationZA{static_cast<std::int16_t>(at / 2 + 1), kNotSet};
        }
    }
    return UnknownNotation{std::move(key)};
}

}  // namespace nuk

#pragma once
// Nuclide notation: a particle name ("n", "p", "d", "t", "alpha", "a") or an
// element symbol typed in place of Z.

#include <cstdint>
#include <string_view>

#include "nuclide/UserMessages.h"

namespace nuk {

inline constexpr std::int16_t kNotSet = -999;

struct Ele2ZAResult {
    std::int16_t nz = kNotSet;  // Z
    std::int16_t ma = kNotSet;  // A; stays kNotSet for an element symbol
    bool blFound = false;
};

// Case-sensitive particle names, then the last two characters of the text
// matched against the element symbols without regard to case. A text that is
// neither is reported to the user ("** Not Found **").
Ele2ZAResult Ele2ZA(std::string_view name, UserMessages& messages);

}  // namespace nuk

#pragma once
// Nuclide notation: a particle name ("n", "p", "d", "t", "alpha", "a") or an
// element symbol typed in place of Z.

#include <cstdint>
#include <string>
#include <string_view>

#include "format/Result.h"

namespace nuk {

inline constexpr std::int16_t kNotSet = -999;

struct NotationZA {
    std::int16_t Z = kNotSet;
    std::int16_t A = kNotSet;  // stays kNotSet for an element symbol
};

// A text that is neither a particle name nor ends in an element symbol.
struct UnknownNotation {
    // What the user is shown of it: the lower-cased last two characters of
    // the trimmed text with a blank before it, or one blank for no text.
    std::string key;
};

// Case-sensitive particle names, then the last two characters of the text
// matched against the element symbols without regard to case.
Result<NotationZA, UnknownNotation> ReadNotation(std::string_view name);

}  // namespace nuk

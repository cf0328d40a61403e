#pragma once
// The reaction notation, read without a table: nuclides ("12C", "C12",
// "C-12", "15N*5.2702", "242mAm"), particles (n p d t h a alpha g e- e+),
// compact reactions ("12C(a,p)15N", "58Ni(p,2n)"), arrow reactions
// ("n + 235U -> 141Ba + 92Kr + 3n", "->" or "→") and decays ("238U(a)",
// "60Co(B-)", "X -> Y + Z"). A missing residual is derived from conservation
// of Z and A; Z and A must balance. Isomer letters are kept for the engine,
// which asks NUBASE for their energies (Engine::Parse).

#include <cstddef>
#include <string>
#include <string_view>

#include "format/Result.h"
#include "reaction/Reaction.h"

namespace nuk::reaction {

enum class ErrorKind : unsigned char {
    Syntax,         // the text is not a reaction
    Conservation,   // Z or A does not balance, or the residual cannot exist
    NotInTable,     // a nuclide the mass table does not hold, or holds no mass for
    UnknownIsomer,  // an isomer letter NUBASE does not know (or no NUBASE loaded)
    NoNubase,       // NUBASE, which the answer needs, cannot be read
};

// What went wrong and where: the 0-based position of the offending character
// (in bytes) and a sentence for the user.
struct Error {
    ErrorKind kind = ErrorKind::Syntax;
    std::size_t position = 0;
    std::string message;
};

Result<Reaction, Error> ParseNotation(std::string_view text);

// One nuclide or particle alone ("12C", "242mAm", "alpha"); count must be 1.
Result<Species, Error> ParseSpecies(std::string_view text);

}  // namespace nuk::reaction

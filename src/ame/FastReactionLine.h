#pragma once
// A data line of a reaction-energy file read in one pass over its bytes:
// what the loader tries first on every line. It accepts only lines that
// ReadReactionLine accepts and gives the same nuclide and energies to the
// last bit; anything else it leaves to ReadReactionLine, which also words
// the fault.

#include <string_view>

#include "ame/AmeLayout.h"
#include "ame/ReactionLine.h"

namespace nuk::ame {

// True, with out's Z, A and energies filled in (its element and lineNumber
// left as they were), when line is a data line of the layout as
// ReadReactionLine(line, layout, ...) reads it; false when it is anything
// else or cannot be read this way.
bool ReadReactionLineFast(std::string_view line, ReactionLayout layout, ReactionLine& out);

}  // namespace nuk::ame

#pragma once
// A data line of a reaction-energy file read in one pass over its bytes:
// what the loader tries first on every line. It accepts only lines that
// ReadReactionLine accepts and gives the same nuclide and energies to the
// last bit; anything else it leaves to ReadReactionLine, which also words
// the fault.

#include <cstddef>
#include <string_view>

#include "ame/AmeLayout.h"
#include "ame/InstructionSet.h"
#include "ame/ReactionLine.h"

namespace nuk::ame {

// Bytes that the reader may load from a line's start: lines with fewer
// readable bytes after their start (the file's last ones) are copied first.
inline constexpr std::size_t kFastReactionLineReach = 144;

// True, with out's Z, A and energies filled in (its element and lineNumber
// left as they were), when line is a data line of the layout as
// ReadReactionLine(line, layout, ...) reads it; false when it is anything
// else or cannot be read this way. readable: the bytes that may be loaded
// from line.data() on (at least line.size()). set: one the processor has;
// a loader asks FastestInstructionSet once for all its lines.
bool ReadReactionLineFast(std::string_view line, std::size_t readable, ReactionLayout layout,
                          ReactionLine& out, InstructionSet set = FastestInstructionSet());

}  // namespace nuk::ame

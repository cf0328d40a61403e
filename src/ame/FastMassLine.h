#pragma once
// A data line of an AME mass file read in one pass over its bytes: what the
// table reader tries first on every line. It accepts only lines that
// ReadMassLine accepts (Standard placement) and gives the same entry to the
// last bit; anything else it leaves to ReadMassLine, which also words the
// fault.

#include <cstddef>
#include <string_view>

#include "ame/AmeLayout.h"
#include "ame/InstructionSet.h"
#include "ame/Table.h"

namespace nuk::ame {

// Bytes that the reader may load from a line's start: lines with fewer
// readable bytes after their start (the file's last ones) are copied first.
inline constexpr std::size_t kFastLineReach = 144;

// True, with entry filled in (but its lineNumber), when line is a data line
// of the layout as ReadMassLine(line, layout) reads it; false when it is
// anything else or cannot be read this way. readable: the bytes that may be
// loaded from line.data() on (at least line.size()). set: one the processor
// has; a loader asks FastestInstructionSet once for all its lines.
bool ReadMassLineFast(std::string_view line, std::size_t readable, Layout layout, MassEntry& entry,
                      InstructionSet set = FastestInstructionSet());

}  // namespace nuk::ame

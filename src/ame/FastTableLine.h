#pragma once
// A data line of MassTable.dat read in one pass: what the table reader
// tries first on every line of that file. MassTable.dat writes the 2003
// layout's fields with each value right-justified and as many decimals as
// fit, so its points stand in no fixed column and each field is read on its
// own (RightJustifiedField.h). It accepts only lines that ReadMassLine
// accepts (RightJustified placement) and gives the same entry to the last
// bit; anything else it leaves to ReadMassLine, which also words the fault.

#include <string_view>

#include "ame/InstructionSet.h"
#include "ame/Table.h"

namespace nuk::ame {

// Bytes that the reader may load from a line's start: lines with fewer
// readable bytes after their start (the file's last ones) are copied first.
inline constexpr std::size_t kFastTableLineReach = 144;

// True, with entry filled in (but its lineNumber), when line is a data line
// of MassTable.dat as ReadMassLine(line, Layout::Ame2003,
// Placement::RightJustified) reads it; false when it is anything else or
// cannot be read this way. set: one the processor has; a loader asks
// FastestInstructionSet once for all its lines.
bool ReadTableLineFast(std::string_view line, std::size_t readable, MassEntry& entry,
                       InstructionSet set = FastestInstructionSet());

}  // namespace nuk::ame

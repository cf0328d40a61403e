#pragma once
// A data line of MassTable.dat read in one pass: what the table reader
// tries first on every line of that file. MassTable.dat writes the 2003
// layout's fields with each value right-justified and as many decimals as
// fit, so its points stand in no fixed column and each field is read on its
// own (RightJustifiedField.h). It accepts only lines that ReadMassLine
// accepts (RightJustified placement) and gives the same entry to the last
// bit; anything else it leaves to ReadMassLine, which also words the fault.

#include <string_view>

#include "ame/Table.h"

namespace nuk::ame {

// True, with entry filled in (but its lineNumber), when line is a data line
// of MassTable.dat as ReadMassLine(line, Layout::Ame2003,
// Placement::RightJustified) reads it; false when it is anything else or
// cannot be read this way.
bool ReadTableLineFast(std::string_view line, MassEntry& entry);

}  // namespace nuk::ame

#pragma once
// A data line of MassTable.dat read in one pass: what the table reader
// tries first on every line of that file. MassTable.dat writes the 2003
// layout's fields with each value right-justified and as many decimals as
// fit, so its points stand in no fixed column and each field is read on its
// own (RightJustifiedField.h). It accepts only lines that ReadMassLine
// accepts (RightJustified placement) and gives the same entry to the last
// bit; anything else it leaves to ReadMassLine, which also words the fault.
//
// TableLineReader reads a file's lines so, remembering the shape of each
// line it took (TableLineShapes.h): most lines share a shape with an
// earlier one, and are read by it, all eight values at once.

#include <memory>
#include <string_view>

#include "ame/InstructionSet.h"
#include "ame/Table.h"

namespace nuk::ame {

namespace fast {
class TableLineShapes;
}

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

// ReadTableLineFast for the lines of one file, in any order: takes the same
// lines and reads the same entries. With AVX-512, it keeps the shapes of
// the lines it took.
class TableLineReader {
public:
    explicit TableLineReader(InstructionSet set = FastestInstructionSet());
    TableLineReader(TableLineReader&&) noexcept;
    TableLineReader& operator=(TableLineReader&&) noexcept;
    ~TableLineReader();

    bool Read(std::string_view line, std::size_t readable, MassEntry& entry);
    // How many shapes of line it keeps (none but with AVX-512).
    std::size_t shapesKept() const;

private:
    InstructionSet set_;
    std::unique_ptr<fast::TableLineShapes> shapes_;  // with AVX-512 only
};

}  // namespace nuk::ame

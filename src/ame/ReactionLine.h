#pragma once
// The lines of a reaction-energy file ("rct1", "rct2"): which layout a data
// line is written in and what it says.

#include <array>
#include <string>
#include <string_view>

#include "ame/AmeLayout.h"
#include "ame/Table.h"
#include "format/Result.h"

namespace nuk::ame {

struct ReactionLine {
    int Z = 0;
    int A = 0;
    std::string element;
    std::array<Measured, kReactionValuesPerFile> energies;  // keV, in the file's order
    std::size_t lineNumber = 0;
};

// The column heading that opens each page of a reaction-energy file:
// "1 A  elt  Z        S(2n) ...".
bool IsColumnHeading(std::string_view line);

// The six energies a column heading names, blanks between them made one:
// "S(2n) S(2p) Q(a) Q(2B-) Q(ep) Q(B- n)".
std::string HeadingEnergies(std::string_view heading);

// The six energies the heading of the first file (secondFile false: rct1)
// or of the second (rct2) names, as HeadingEnergies gives them.
std::string EnergiesOfFile(bool secondFile);

// Columns 1-12 hold a nuclide: A and Z as integers, an element name, blanks
// around them.
bool HasReactionIdentity(std::string_view line);

// True when the line fits the layout: a nuclide, no longer than the layout,
// and a value (blank, "*", or a number with "." or "#") in each field.
bool IsReactionLine(std::string_view line, ReactionLayout layout);

// The nuclide and its six energies, or a sentence on what is wrong: first
// whether the line fits the layout at all (IsReactionLine), then its
// nuclide and values.
Result<ReactionLine, std::string> ReadReactionLine(std::string_view line, ReactionLayout layout,
                                                   bool secondFile);

}  // namespace nuk::ame

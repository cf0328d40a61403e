#pragma once
// The lines of an AME mass file and of MassTable.dat: which layout a data
// line is written in, which lines are header text, and what a data line
// says. The converter, the table readers and the window's lookup all read a
// line through here, so each layout's columns (AmeLayout.h) are read in one
// place.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ame/AmeLayout.h"
#include "ame/Table.h"
#include "ame/ValueText.h"
#include "format/Result.h"

namespace nuk::ame {

// The characters of 1-based columns [first, first + width), shorter (or
// empty) where the line ends before.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t width);
std::string_view Columns(std::string_view line, const TextField& field);

// A right-justified integer field of Fortran I format: blanks, then an
// optional minus sign and at least one digit, filling the whole field.
std::optional<int> IntegerColumns(std::string_view line, const TextField& field);

// Columns 1-28 hold a nuclide: N-Z, N, Z and A as integers, blanks around
// them, an element name.
bool HasIdentity(std::string_view line);

// A data line taken apart by its layout's columns: every field read, none
// judged yet. The texts are views into the line.
struct MassLineFields {
    int nMinusZ = 0;
    int N = 0;
    int Z = 0;
    int A = 0;
    std::string_view element;
    std::string_view decayCode;
    int massInteger = 0;  // the atomic mass's whole millions of micro-u
    // Mass excess, binding energy per nucleon, beta-decay energy and the
    // micro-u part of the atomic mass, each followed by its uncertainty
    // (kMassExcessValue ... kMicroUValue).
    std::array<FieldValue, kValueCount> values;
};

// The fields of a line that fits the layout: no longer than it, the
// identity and the atomic mass's integer in their columns, blank gaps, and
// a value placed so in every value field. Nothing for any other line.
std::optional<MassLineFields> ReadMassFields(std::string_view line, Layout layout,
                                             Placement placement);

// The greatest distance, in micro-u, between a line's atomic mass and A u
// plus its mass excess. Every line of the shipped editions keeps within
// 1.1 micro-u (estimates are rounded to whole keV and micro-u, and the
// editions convert with slightly different units); a damaged line is far
// beyond.
inline constexpr double kMassAgreementMicroU = 2.0;

// The entry of a line's fields, or a sentence saying which is wrong: N + Z
// differing from A, Z or A out of range, a negative uncertainty, a value
// left blank, an atomic mass that disagrees with the mass excess.
Result<MassEntry, std::string> MassEntryOf(const MassLineFields& fields);

// ReadMassFields, then MassEntryOf; a line that does not fit the layout is
// refused as such.
Result<MassEntry, std::string> ReadMassLine(std::string_view line, Layout layout,
                                            Placement placement = Placement::Standard);

// True when line (without its line end) is a data line of the layout.
bool IsDataLine(std::string_view line, Layout layout);

// True when line is a data line of MassTable.dat: the 2003 layout's fields
// and blank gaps, but each value written either where the AME files write
// it or right-justified with as many decimals as fit (the converter keeps
// every digit of the newer layout's values: "782.3470" in a field of three
// decimals, "  7825.031898" for the micro-u of "007825.031898").
bool IsTableLine(std::string_view line);

enum class LineKind {
    Header,         // text of neither layout, naming no nuclide
    Ame2003,        // a data line of the 2003 layout
    Ame2020,        // a data line of the 2020 layout
    Ambiguous,      // a data line of both (no real line is)
    BrokenNuclide,  // names a nuclide in columns 1-28 but fits neither layout
};
LineKind Classify(std::string_view line);

// "AME2020" from header lines that name "The Ame2020 atomic mass
// evaluation"; empty when none does.
std::string EditionNamedIn(const std::vector<std::string>& headerLines);

}  // namespace nuk::ame

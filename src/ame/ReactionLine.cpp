/*
 * Recognises and reads the data lines of the two reaction-energy files. Each line is checked first
 * for a nuclide in its identity columns and for a readable value in every field of its layout
 * (ReadReactionFields). Only then are Z and A checked for range and the six value-and-uncertainty
 * pairs turned into Measured values, each named from kEnergyNames for its messages. The heading
 * helpers reduce a page heading to its six energy names so that it can be compared with
 * EnergiesOfFile for rct1 or rct2.
 */
#include "ame/ReactionLine.h"

#include <algorithm>
#include <optional>

#include "ame/Elements.h"
#include "ame/MassLine.h"
#include "ame/ValueText.h"
#include "format/TextHelpers.h"

namespace nuk::ame {
namespace {

// Row 0 holds rct1's six energies and row 1 rct2's, in column order; EnergiesOfFile joins a row,
// and ReadReactionLine names faults by it.
constexpr std::string_view kEnergyNames[2][kReactionValuesPerFile] = {
    {"S(2n)", "S(2p)", "Q(a)", "Q(2B-)", "Q(ep)", "Q(B- n)"},
    {"S(n)", "S(p)", "Q(4B-)", "Q(d,a)", "Q(p,a)", "Q(n,a)"},
};

constexpr std::string_view kHeadingStart = "1 A  elt  Z ";

}  // namespace

bool IsColumnHeading(std::string_view line) {
    return line.starts_with(kHeadingStart);
}

std::string HeadingEnergies(std::string_view heading) {
    std::string energies;
    bool blank = false;
    // Skips the fixed start, trims, and makes each run of blanks one blank: "1 A  elt  Z
    // S(2n)   S(2p)" gives "S(2n) S(2p)". std::min keeps substr in range for a line shorter than
    // the start.
    for (const char c :
         TrimBlanks(heading.substr(std::min(heading.size(), kHeadingStart.size())))) {
        if (c == ' ') {
            blank = true;
            continue;
        }
        if (blank) {
            energies += ' ';
            blank = false;
        }
        energies += c;
    }
    return energies;
}

std::string EnergiesOfFile(bool secondFile) {
    std::string energies;
    for (const std::string_view name : kEnergyNames[secondFile ? 1 : 0]) {
        // No blank goes before the first name, so the result matches HeadingEnergies exactly.
        energies += energies.empty() ? "" : " ";
        energies += name;
    }
    return energies;
}

bool HasReactionIdentity(std::string_view line) {
    // The length is checked first, so indices 4 and 11 are always inside the line; both must be
    // blanks, and the element field must not be empty.
    return line.size() >= kReactionIdentityWidth && line[4] == ' ' && line[11] == ' ' &&
           IntegerColumns(line, kReactionA) && IntegerColumns(line, kReactionZ) &&
           !TrimBlanks(Columns(line, kReactionElement)).empty();
}

namespace {

// Every value field of a line that fits the layout, or nothing.
std::optional<std::array<FieldValue, 2 * kReactionValuesPerFile>> ReadReactionFields(
    std::string_view line, ReactionLayout layout) {
    const ReactionColumns& columns = ColumnsOf(layout);
    // A line longer than this layout's width is refused, so a line written in a wider layout does
    // not pass as this one.
    if (line.size() > columns.lineWidth || !HasReactionIdentity(line)) {
        return std::nullopt;
    }
    std::array<FieldValue, 2 * kReactionValuesPerFile> fields;
    // Fields alternate: 2i is energy i and 2i+1 its uncertainty. One field that cannot be read
    // refuses the whole line.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const ValueField& field = columns.values[i];
        const auto value =
            ReadField(Columns(line, field.first, field.width), field, Placement::Anywhere);
        if (!value) {
            return std::nullopt;
        }
        fields[i] = *value;
    }
    return fields;
}

}  // namespace

bool IsReactionLine(std::string_view line, ReactionLayout layout) {
    return ReadReactionFields(line, layout).has_value();
}

Result<ReactionLine, std::string> ReadReactionLine(std::string_view line, ReactionLayout layout,
                                                   bool secondFile) {
    // Every field is read, and all of them before any value is judged: a
    // line out of place is refused as such first.
    const auto fields = ReadReactionFields(line, layout);
    if (!fields) {
        return "This line is no data line of the " + std::string(NameOf(layout)) +
               " layout of the reaction-energy files.";
    }
    ReactionLine out;
    out.A = *IntegerColumns(line, kReactionA);
    out.Z = *IntegerColumns(line, kReactionZ);
    // Z = 3, A = 2 is refused because Z exceeds A; Z = 0 with A = 1 passes.
    if (out.Z < 0 || out.Z > kElementCount || out.A < 1 || out.A > kMaxTableA || out.Z > out.A) {
        return "Z = " + std::to_string(out.Z) + ", A = " + std::to_string(out.A) +
               " is no nuclide (Z from 0 to " + std::to_string(kElementCount) + ", A from 1 to " +
               std::to_string(kMaxTableA) + ", Z not above A).";
    }
    out.element = std::string(TrimBlanks(Columns(line, kReactionElement)));
    for (std::size_t i = 0; i < kReactionValuesPerFile; ++i) {
        // MeasuredOf judges the pair and words its fault with the energy's name; the first fault
        // is returned and later pairs are not read.
        auto measured =
            MeasuredOf((*fields)[2 * i], (*fields)[2 * i + 1], kEnergyNames[secondFile ? 1 : 0][i]);
        if (!measured) {
            return measured.error();
        }
        out.energies[i] = *measured;
    }
    return out;
}

}  // namespace nuk::ame

#include "ame/ReactionLine.h"

#include "ame/MassLine.h"
#include "ame/ValueText.h"
#include "format/TextHelpers.h"

namespace nuk::ame {
namespace {

constexpr std::string_view kEnergyNames[2][kReactionValuesPerFile] = {
    {"S(2n)", "S(2p)", "Q(a)", "Q(2B-)", "Q(ep)", "Q(B- n)"},
    {"S(n)", "S(p)", "Q(4B-)", "Q(d,a)", "Q(p,a)", "Q(n,a)"},
};

}  // namespace

bool HasReactionIdentity(std::string_view line) {
    return line.size() >= kReactionIdentityWidth && line[4] == ' ' && line[11] == ' ' &&
           IntegerColumns(line, kReactionA) && IntegerColumns(line, kReactionZ) &&
           !TrimBlanks(Columns(line, kReactionElement)).empty();
}

bool IsReactionLine(std::string_view line, ReactionLayout layout) {
    const ReactionColumns& columns = ColumnsOf(layout);
    if (line.size() > columns.lineWidth || !HasReactionIdentity(line)) {
        return false;
    }
    for (const ValueField& field : columns.values) {
        if (!ReadField(Columns(line, field.first, field.width), field, Placement::RightJustified)) {
            return false;
        }
    }
    return true;
}

Result<ReactionLine, std::string> ReadReactionLine(std::string_view line, ReactionLayout layout,
                                                   bool secondFile) {
    const ReactionColumns& columns = ColumnsOf(layout);
    // Every field is read once, and all of them before any value is judged:
    // a line out of place is refused as such first.
    std::array<FieldValue, 2 * kReactionValuesPerFile> fields;
    bool fits = line.size() <= columns.lineWidth && HasReactionIdentity(line);
    for (std::size_t i = 0; fits && i < fields.size(); ++i) {
        const ValueField& field = columns.values[i];
        // Values stand anywhere in their fields: "0.0" of 4He's Q(a) ends
        // a column before the decimals of its neighbours.
        fits = ReadFieldOfLine(line, field, Placement::RightJustified, fields[i]);
    }
    if (!fits) {
        return "This line is no data line of the " + std::string(NameOf(layout)) +
               " layout of the reaction-energy files.";
    }
    ReactionLine out;
    out.A = *IntegerColumns(line, kReactionA);
    out.Z = *IntegerColumns(line, kReactionZ);
    if (out.Z < 0 || out.Z > kMaxTableZ || out.A < 1 || out.A > kMaxTableA || out.Z > out.A) {
        return "Z = " + std::to_string(out.Z) + ", A = " + std::to_string(out.A) +
               " is no nuclide (Z from 0 to " + std::to_string(kMaxTableZ) + ", A from 1 to " +
               std::to_string(kMaxTableA) + ", Z not above A).";
    }
    out.element = std::string(TrimBlanks(Columns(line, kReactionElement)));
    for (std::size_t i = 0; i < kReactionValuesPerFile; ++i) {
        auto measured =
            MeasuredOf(fields[2 * i], fields[2 * i + 1], kEnergyNames[secondFile ? 1 : 0][i]);
        if (!measured) {
            return measured.error();
        }
        out.energies[i] = *measured;
    }
    return out;
}

}  // namespace nuk::ame

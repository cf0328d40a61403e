/*
 * Reads the fixed-column data lines of the AME mass files and of MassTable.dat in two stages.
 * ReadMassFields cuts a line into raw fields by a layout's columns, checking only its width, its
 * blank gap columns, the identity in columns 1-28 and that every value field reads. MassEntryOf
 * then judges those fields together: it checks Z, A, N and N-Z against each other and rebuilds the
 * atomic mass from its two fields to compare it with the mass excess. ReadMassLine runs both
 * stages, while IsDataLine, IsTableLine and Classify run only the first; EditionNamedIn looks at
 * header text instead.
 */
#include "ame/MassLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "ame/AtomicMassUnit.h"
#include "ame/Elements.h"
#include "format/TextHelpers.h"

namespace nuk::ame {
namespace {

// Every gap column the line reaches is blank.
bool GapsAreBlank(std::string_view line, Layout layout) {
    // The gap columns of each layout are worked out once, at compile time, from its column table.
    static constexpr GapColumns kAme2003Gaps = GapColumnsOf(kAme2003Columns);
    static constexpr GapColumns kAme2020Gaps = GapColumnsOf(kAme2020Columns);
    const GapColumns& gaps = layout == Layout::Ame2003 ? kAme2003Gaps : kAme2020Gaps;
    // The loop stops at the first gap column past the line's end, so a short line is judged only
    // on the gaps it reaches.
    for (std::size_t i = 0; i < gaps.count && gaps.columns[i] <= line.size(); ++i) {
        // Gap columns are 1-based, hence the minus one.
        if (line[gaps.columns[i] - 1] != ' ') {
            return false;
        }
    }
    return true;
}

// The four values of a data line, each followed by its uncertainty.
constexpr std::string_view kPairNames[kValueCount / 2] = {
    "mass excess",
    "binding energy per nucleon",
    "beta-decay energy",
    "atomic mass",
};

// Whole micro-u from the atomic mass's integer field and the micro-u field
// (below 1000000): the decimal reading of the joined digits, "12" and
// "000000.0" giving 12000000.0.
double AtomicMassMicroU(int integer, const FieldValue& micro) {
    constexpr std::size_t kMicroDigits = 6;
    std::string joined = std::to_string(integer);
    // Padding the micro-u digits to six keeps them in place: integer 12 with digits "5" and
    // decimals "3" joins to "12000005.3". MassEntryOf refuses more than six digits before calling,
    // since the pad count would otherwise wrap.
    joined.append(kMicroDigits - micro.integerDigits.size(), '0');
    joined += micro.integerDigits;
    joined += '.';
    joined += micro.decimals;
    double value = 0.0;
    // On a parse failure std::from_chars leaves value at 0.0, which then fails the agreement check
    // against the mass excess.
    std::from_chars(joined.data(), joined.data() + joined.size(), value, std::chars_format::fixed);
    return value;
}

// Six decimals, whatever the locale.
std::string Fixed(double value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, end.ptr);
}

}  // namespace

std::string_view Columns(std::string_view line, std::size_t first, std::size_t width) {
    // A line that ends before the first column gives an empty view; substr clips the width at the
    // line's end, so a 10-character line with first 10 and width 5 gives one character.
    if (line.size() < first) {
        return {};
    }
    return line.substr(first - 1, width);
}

std::string_view Columns(std::string_view line, const TextField& field) {
    return Columns(line, field.first, field.width);
}

std::optional<int> IntegerColumns(std::string_view line, const TextField& field) {
    const std::string_view text = Columns(line, field);
    // The field must be present to its full width and end in a non-blank, so a right-justified
    // integer that is cut short or left blank is refused.
    if (text.size() < field.width || text.back() == ' ') {
        return std::nullopt;
    }
    return ReadInteger(TrimBlanks(text));
}

namespace {

// The integers and the element of columns 1-28, each read once; nothing
// when they do not hold a nuclide.
std::optional<MassLineFields> ReadIdentity(std::string_view line) {
    // Columns 20 and 28 (indexes 19 and 27) must be blank before any field is read.
    if (line.size() < kIdentityWidth || line[19] != ' ' || line[27] != ' ') {
        return std::nullopt;
    }
    const auto nMinusZ = IntegerColumns(line, kNMinusZ);
    const auto N = IntegerColumns(line, kN);
    const auto Z = IntegerColumns(line, kZ);
    const auto A = IntegerColumns(line, kA);
    const std::string_view element = TrimBlanks(Columns(line, kElement));
    // Any unreadable integer or a blank element refuses the line; whether the numbers agree is
    // left to MassEntryOf.
    if (!nMinusZ || !N || !Z || !A || element.empty()) {
        return std::nullopt;
    }
    MassLineFields fields;
    fields.nMinusZ = *nMinusZ;
    fields.N = *N;
    fields.Z = *Z;
    fields.A = *A;
    fields.element = element;
    return fields;
}

}  // namespace

bool HasIdentity(std::string_view line) {
    return ReadIdentity(line).has_value();
}

std::optional<MassLineFields> ReadMassFields(std::string_view line, Layout layout,
                                             Placement placement) {
    const LayoutColumns& columns = ColumnsOf(layout);
    // The cheap checks come first, so a line that is too long or has a non-blank gap is refused
    // before any field is parsed.
    if (line.size() > columns.lineWidth || !GapsAreBlank(line, layout)) {
        return std::nullopt;
    }
    auto fields = ReadIdentity(line);
    const auto massInteger = IntegerColumns(line, columns.massInteger);
    if (!fields || !massInteger) {
        return std::nullopt;
    }
    // The decay code is kept as written, trimmed, and may be empty.
    fields->decayCode = TrimBlanks(Columns(line, columns.decayCode));
    fields->massInteger = *massInteger;
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const ValueField& field = columns.values[i];
        // Each value field is read according to the placement, and a single unreadable field
        // refuses the whole line.
        const auto value = ReadField(Columns(line, field.first, field.width), field, placement);
        if (!value) {
            return std::nullopt;
        }
        fields->values[i] = *value;
    }
    return fields;
}

Result<MassEntry, std::string> MassEntryOf(const MassLineFields& fields) {
    MassEntry entry;
    entry.Z = fields.Z;
    entry.A = fields.A;
    if (entry.Z < 0 || entry.Z > kElementCount) {
        return "Z = " + std::to_string(entry.Z) + " is out of range (0 to " +
               std::to_string(kElementCount) + ").";
    }
    if (entry.A < 1 || entry.A > kMaxTableA) {
        return "A = " + std::to_string(entry.A) + " is out of range (1 to " +
               std::to_string(kMaxTableA) + ").";
    }
    // For Z = 6 and A = 12, N must be 6, and the N-Z field must then read 0.
    if (fields.N < 0 || fields.N + entry.Z != entry.A) {
        return std::string("N + Z differs from A.");
    }
    if (fields.N - entry.Z != fields.nMinusZ) {
        return std::string("N - Z differs from N and Z.");
    }
    entry.element = fields.element;
    entry.betaDecayCode = fields.decayCode;

    Measured* const targets[] = {&entry.massExcess, &entry.bindingPerNucleon, &entry.betaDecay,
                                 &entry.atomicMass};
    // Pair p takes values 2p and 2p+1 (pair 2 uses values 4 and 5), and the first pair that fails
    // gives the error.
    for (std::size_t pair = 0; pair < 4; ++pair) {
        auto measured =
            MeasuredOf(fields.values[2 * pair], fields.values[2 * pair + 1], kPairNames[pair]);
        if (!measured) {
            return measured.error();
        }
        *targets[pair] = *measured;
    }
    // Only the mass excess and the atomic mass must be known; the binding energy and the
    // beta-decay energy may be unknown.
    if (!entry.massExcess.known() || !entry.atomicMass.known()) {
        return std::string("The mass of a nuclide cannot be \"*\".");
    }
    // The atomic mass is written as whole micro-u in two fields: "12" and
    // "000000.0".
    const FieldValue& micro = fields.values[kMicroUValue];
    if (micro.negative || micro.integerDigits.size() > 6) {
        return std::string("The atomic mass after its integer part is not below 1000000 micro-u.");
    }
    if (fields.massInteger < 0) {
        return std::string("The integer part of the atomic mass is negative.");
    }
    // The value MeasuredOf gave is replaced by the micro-u rebuilt from both fields, and its
    // uncertainty is kept: 12 and "000000.0" give 12000000.0.
    entry.atomicMass.value = AtomicMassMicroU(fields.massInteger, micro);
    // The mass excess is in keV, so A = 12 with an excess of 0 gives 12000000 micro-u.
    const double fromExcess = 1e6 * (entry.A + entry.massExcess.value / kAtomicMassUnitKeV);
    // Written as a negated "within" test so that a NaN on either side also counts as disagreement.
    if (!(std::abs(entry.atomicMass.value - fromExcess) <= kMassAgreementMicroU)) {
        // The values are shown in u (micro-u times 1e-6) and in MeV (keV times 1e-3).
        return "The atomic mass, " + Fixed(entry.atomicMass.value * 1e-6) +
               " u, disagrees with the mass excess, " + Fixed(entry.massExcess.value * 1e-3) +
               " MeV (" + Fixed(fromExcess * 1e-6) + " u).";
    }
    return entry;
}

Result<MassEntry, std::string> ReadMassLine(std::string_view line, Layout layout,
                                            Placement placement) {
    const auto fields = ReadMassFields(line, layout, placement);
    if (!fields) {
        return "This line is no data line of the " +
               std::string(placement == Placement::Standard ? NameOf(layout) : "MassTable.dat") +
               " layout: a column is out of place or the line is cut short.";
    }
    return MassEntryOf(*fields);
}

bool IsDataLine(std::string_view line, Layout layout) {
    return ReadMassFields(line, layout, Placement::Standard).has_value();
}

bool IsTableLine(std::string_view line) {
    // MassTable.dat lines use the 2003 columns, with values placed right-justified.
    return ReadMassFields(line, Layout::Ame2003, Placement::RightJustified).has_value();
}

LineKind Classify(std::string_view line) {
    // Both layouts are tried, so a line that fits both is reported rather than assigned to one of
    // them.
    const bool old = IsDataLine(line, Layout::Ame2003);
    const bool recent = IsDataLine(line, Layout::Ame2020);
    if (old && recent) {
        return LineKind::Ambiguous;
    }
    if (old) {
        return LineKind::Ame2003;
    }
    if (recent) {
        return LineKind::Ame2020;
    }
    // A line that fits neither layout but still holds a readable identity counts as a broken
    // nuclide, not as header text.
    return HasIdentity(line) ? LineKind::BrokenNuclide : LineKind::Header;
}

std::string EditionNamedIn(const std::vector<std::string>& headerLines) {
    for (const std::string& line : headerLines) {
        std::string lower(line.size(), ' ');
        // Each character is passed through unsigned char, because std::tolower needs a
        // non-negative value.
        std::transform(line.begin(), line.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Every occurrence of "ame" is tried, with the search moving on by one character each
        // time.
        for (auto at = lower.find("ame"); at != std::string::npos; at = lower.find("ame", at + 1)) {
            std::size_t digits = at + 3;
            // One blank may stand between "ame" and the year, so both "AME 2020" and "Ame2020"
            // match.
            if (digits < lower.size() && lower[digits] == ' ') {
                ++digits;
            }
            // Four digits must follow, and "ame" must not follow a letter: "Frame 2003" is skipped
            // because "ame" comes after "r". The first match in the earliest line wins and is
            // returned in upper case.
            if (digits + 4 <= lower.size() &&
                std::all_of(lower.begin() + static_cast<std::ptrdiff_t>(digits),
                            lower.begin() + static_cast<std::ptrdiff_t>(digits + 4),
                            IsAsciiDigit) &&
                (at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1])))) {
                return "AME" + lower.substr(digits, 4);
            }
        }
    }
    return {};
}

}  // namespace nuk::ame

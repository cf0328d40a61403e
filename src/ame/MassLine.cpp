#include "ame/MassLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "ame/ValueText.h"
#include "format/TextHelpers.h"

namespace nuk::ame {
namespace {

constexpr GapColumns kAme2003Gaps = GapColumnsOf(kAme2003Columns);
constexpr GapColumns kAme2020Gaps = GapColumnsOf(kAme2020Columns);

// Every gap column the line reaches is blank.
bool GapsAreBlank(std::string_view line, Layout layout) {
    const GapColumns& gaps = layout == Layout::Ame2003 ? kAme2003Gaps : kAme2020Gaps;
    for (std::size_t i = 0; i < gaps.count && gaps.columns[i] <= line.size(); ++i) {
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

}  // namespace

std::string_view Columns(std::string_view line, std::size_t first, std::size_t width) {
    if (line.size() < first) {
        return {};
    }
    return line.substr(first - 1, width);
}

std::string_view Columns(std::string_view line, const TextField& field) {
    return Columns(line, field.first, field.width);
}

namespace {

// A field too wide for IntegerColumns' single pass: up to nine digits.
std::optional<int> WideIntegerColumns(std::string_view line, const TextField& field) {
    const char* at = line.data() + field.first - 1;
    const char* const end = at + field.width;
    while (at < end && *at == ' ') {
        ++at;
    }
    const bool negative = at < end && *at == '-';
    at += negative;
    // At most five digits fit any integer field of the layouts; more would
    // be no field of theirs.
    if (at == end || end - at > 9) {
        return std::nullopt;
    }
    int number = 0;
    for (; at < end; ++at) {
        if (*at < '0' || *at > '9') {
            return std::nullopt;
        }
        number = number * 10 + (*at - '0');
    }
    return negative ? -number : number;
}

// IntegerColumns, its result in number: inlined where the fields are read,
// so that each field's width is a constant and the loop unrolls, and
// returning a plain bool (an optional<int> comes back through memory).
inline bool ReadInteger(std::string_view line, const TextField& field, int& result) {
    if (line.size() < field.first - 1 + field.width) {
        return false;
    }
    if (field.width > 9) {
        const auto wide = WideIntegerColumns(line, field);
        result = wide.value_or(0);
        return wide.has_value();
    }
    // One pass without branches on the characters (the field's width is a
    // constant where this is inlined): blanks, then an optional minus sign
    // and digits, up to the field's end.
    const char* const at = line.data() + field.first - 1;
    int number = 0;
    bool started = false;  // a sign or a digit seen
    bool negative = false;
    bool digit = false;  // the last character is a digit
    bool wrong = false;
    for (std::size_t i = 0; i < field.width; ++i) {
        const char c = at[i];
        const bool isDigit = c >= '0' && c <= '9';
        const bool isBlank = c == ' ';
        const bool isSign = c == '-' && !started;
        wrong |= !isDigit && !(isBlank && !started) && !isSign;
        negative |= isSign;
        started |= !isBlank;
        number = isDigit ? number * 10 + (c - '0') : number;
        digit = isDigit;
    }
    result = negative ? -number : number;
    return !wrong && digit;
}

}  // namespace

std::optional<int> IntegerColumns(std::string_view line, const TextField& field) {
    int number = 0;
    if (!ReadInteger(line, field, number)) {
        return std::nullopt;
    }
    return number;
}

namespace {

// The integers of a data line, each read once.
struct LineIntegers {
    int nMinusZ;
    int n;
    int Z;
    int A;
    int massInteger;
};

std::optional<LineIntegers> ReadIdentity(std::string_view line) {
    if (line.size() < kIdentityWidth || line[19] != ' ' || line[27] != ' ') {
        return std::nullopt;
    }
    LineIntegers integers{};
    // Every field read, without a branch between them.
    const bool nMinusZ = ReadInteger(line, kNMinusZ, integers.nMinusZ);
    const bool n = ReadInteger(line, kN, integers.n);
    const bool z = ReadInteger(line, kZ, integers.Z);
    const bool a = ReadInteger(line, kA, integers.A);
    if (!(nMinusZ && n && z && a) || TrimBlanks(Columns(line, kElement)).empty()) {
        return std::nullopt;
    }
    return integers;
}

}  // namespace

bool HasIdentity(std::string_view line) {
    return ReadIdentity(line).has_value();
}

namespace {

// Length, identity, blank gaps and the atomic mass's integer: all of a data
// line but its value fields.
std::optional<LineIntegers> FitsColumns(std::string_view line, Layout layout) {
    const LayoutColumns& columns = ColumnsOf(layout);
    if (line.size() > columns.lineWidth || !GapsAreBlank(line, layout)) {
        return std::nullopt;
    }
    auto integers = ReadIdentity(line);
    if (!integers || !ReadInteger(line, columns.massInteger, integers->massInteger)) {
        return std::nullopt;
    }
    return integers;
}

using LineFields = std::array<FieldValue, kValueCount>;

// Reads every value field of the line into fields; false when one is no
// value placed so.
constexpr bool AllFitFastReading(const LayoutColumns& columns) {
    for (const ValueField& field : columns.values) {
        if (!FitsFastReading(field)) {
            return false;
        }
    }
    return true;
}
static_assert(AllFitFastReading(kAme2003Columns) && AllFitFastReading(kAme2020Columns));
static_assert(kAme2003Columns.lineWidth <= kAme2020Columns.lineWidth);

FieldValue ReadOneField(std::string_view line, const ValueField& field, Placement placement,
                        bool& valid) {
    FieldValue value;
    valid = ReadFieldOfLine(line, field, placement, value);
    return value;
}

// Each field constructed in place: an array of FieldValue declared first
// would be zeroed whole before any field is read.
template <std::size_t... I>
LineFields ReadFieldsOf(std::string_view line, const LayoutColumns& columns, Placement placement,
                        bool& valid, std::index_sequence<I...>) {
    std::array<bool, kValueCount> read{};
    LineFields fields{ReadOneField(line, columns.values[I], placement, read[I])...};
    valid = (read[I] && ...);
    return fields;
}

// Every value field of a line that fits its layout's columns (FitsColumns:
// its 28 identity columns put every field 8 or more columns in, and the
// line past 16); valid tells whether each holds a value placed so.
LineFields ReadFields(std::string_view line, Layout layout, Placement placement, bool& valid) {
    return ReadFieldsOf(line, ColumnsOf(layout), placement, valid,
                        std::make_index_sequence<kValueCount>{});
}

// Whole micro-u from the atomic mass's integer field and the micro-u field
// (below 1000000): the decimal reading of the joined digits, "12" and
// "000000.0" giving 12000000.0.
double AtomicMassMicroU(int integer, const FieldValue& micro) {
    constexpr std::size_t kMicroDigits = 6;
    const std::size_t decimals = micro.decimals.size();
    // integer < 10^4 (its field is 3 wide), so with 12 digits after it the
    // joined mantissa stays below 10^16, no overflow; below 2^53 it and
    // 10^decimals are doubles exactly, and one division rounds correctly.
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    if (integer < 10000 && kMicroDigits + decimals <= 12) {
        std::uint64_t mantissa = 0;
        for (const std::string_view digits : {micro.integerDigits, micro.decimals}) {
            for (const char c : digits) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            }
        }
        std::uint64_t scale = 1;
        for (std::size_t i = 0; i < kMicroDigits + decimals; ++i) {
            scale *= 10;
        }
        mantissa += static_cast<std::uint64_t>(integer) * scale;
        if (mantissa < (std::uint64_t{1} << 53)) {
            return static_cast<double>(mantissa) / kPowersOfTen[decimals];
        }
    }
    std::array<char, 24> joined{};
    char* out = std::to_chars(joined.data(), joined.data() + 12, integer).ptr;
    out = std::fill_n(out, kMicroDigits - micro.integerDigits.size(), '0');
    out = std::copy(micro.integerDigits.begin(), micro.integerDigits.end(), out);
    return DecimalValue(
        false, std::string_view(joined.data(), static_cast<std::size_t>(out - joined.data())),
        micro.decimals);
}

}  // namespace

bool IsDataLine(std::string_view line, Layout layout) {
    if (!FitsColumns(line, layout)) {
        return false;
    }
    bool valid = false;
    ReadFields(line, layout, Placement::Standard, valid);
    return valid;
}

bool IsTableLine(std::string_view line) {
    if (!FitsColumns(line, Layout::Ame2003)) {
        return false;
    }
    bool valid = false;
    ReadFields(line, Layout::Ame2003, Placement::RightJustified, valid);
    return valid;
}

LineKind Classify(std::string_view line) {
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
    return HasIdentity(line) ? LineKind::BrokenNuclide : LineKind::Header;
}

Result<MassEntry, std::string> ReadMassLine(std::string_view line, Layout layout,
                                            Placement placement) {
    const LayoutColumns& columns = ColumnsOf(layout);
    const auto integers = FitsColumns(line, layout);
    bool valid = false;
    const LineFields fields = integers ? ReadFields(line, layout, placement, valid) : LineFields{};
    if (!valid) {
        return "This line is no data line of the " +
               std::string(placement == Placement::Standard ? NameOf(layout) : "MassTable.dat") +
               " layout: a column is out of place or the line is cut short.";
    }
    MassEntry entry;
    const int n = integers->n;
    const int nMinusZ = integers->nMinusZ;
    entry.Z = integers->Z;
    entry.A = integers->A;
    if (entry.Z < 0 || entry.Z > kMaxTableZ) {
        return "Z = " + std::to_string(entry.Z) + " is out of range (0 to " +
               std::to_string(kMaxTableZ) + ").";
    }
    if (entry.A < 1 || entry.A > kMaxTableA) {
        return "A = " + std::to_string(entry.A) + " is out of range (1 to " +
               std::to_string(kMaxTableA) + ").";
    }
    if (n < 0 || n + entry.Z != entry.A) {
        return std::string("N + Z differs from A.");
    }
    if (n - entry.Z != nMinusZ) {
        return std::string("N - Z differs from N and Z.");
    }
    entry.element = TrimBlanks(Columns(line, kElement));

    Measured* const targets[] = {&entry.massExcess, &entry.bindingPerNucleon, &entry.betaDecay,
                                 &entry.atomicMass};
    for (std::size_t pair = 0; pair < 4; ++pair) {
        auto measured = MeasuredOf(fields[2 * pair], fields[2 * pair + 1], kPairNames[pair]);
        if (!measured) {
            return measured.error();
        }
        *targets[pair] = *measured;
    }
    if (!entry.massExcess.known() || !entry.atomicMass.known()) {
        return std::string("The mass of a nuclide cannot be \"*\".");
    }
    // The atomic mass is written as whole micro-u in two fields: "12" and
    // "000000.0".
    const FieldValue& micro = fields[6];
    if (micro.negative || micro.integerDigits.size() > 6) {
        return std::string("The atomic mass after its integer part is not below 1000000 micro-u.");
    }
    const int integer = integers->massInteger;
    if (integer < 0) {
        return std::string("The integer part of the atomic mass is negative.");
    }
    entry.atomicMass.value = AtomicMassMicroU(integer, micro);
    entry.betaDecayCode = TrimBlanks(Columns(line, columns.decayCode));
    return entry;
}

std::string EditionNamedIn(const std::vector<std::string>& headerLines) {
    for (const std::string& line : headerLines) {
        std::string lower(line.size(), ' ');
        std::transform(line.begin(), line.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (auto at = lower.find("ame"); at != std::string::npos; at = lower.find("ame", at + 1)) {
            std::size_t digits = at + 3;
            if (digits < lower.size() && lower[digits] == ' ') {
                ++digits;
            }
            if (digits + 4 <= lower.size() &&
                std::all_of(lower.begin() + static_cast<std::ptrdiff_t>(digits),
                            lower.begin() + static_cast<std::ptrdiff_t>(digits + 4),
                            [](char c) { return c >= '0' && c <= '9'; }) &&
                (at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1])))) {
                return "AME" + lower.substr(digits, 4);
            }
        }
    }
    return {};
}

}  // namespace nuk::ame

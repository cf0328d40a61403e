#include "ame/MassLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "ame/ValueText.h"

namespace nuk::ame {
namespace {

// The columns (1-based) after the identity that lie in none of a layout's
// fields: the blanks between them. Worked out once, at compile time.
struct GapColumns {
    std::array<std::size_t, kAme2020Columns.lineWidth> columns{};
    std::size_t count = 0;
};

constexpr GapColumns GapColumnsOf(const LayoutColumns& layout) {
    std::array<bool, kAme2020Columns.lineWidth + 1> inField{};
    auto mark = [&inField](std::size_t first, std::size_t width) {
        for (std::size_t column = first; column < first + width; ++column) {
            inField[column] = true;
        }
    };
    for (const ValueField& field : layout.values) {
        mark(field.first, field.width);
    }
    mark(layout.decayCode.first, layout.decayCode.width);
    mark(layout.massInteger.first, layout.massInteger.width);
    GapColumns gaps;
    for (std::size_t column = kIdentityWidth + 1; column <= layout.lineWidth; ++column) {
        if (!inField[column]) {
            gaps.columns[gaps.count++] = column;
        }
    }
    return gaps;
}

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

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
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

std::optional<int> IntegerColumns(std::string_view line, const TextField& field) {
    if (line.size() < field.first - 1 + field.width) {
        return std::nullopt;
    }
    const char* at = line.data() + field.first - 1;
    const char* const end = at + field.width;
    while (at < end && *at == ' ') {
        ++at;
    }
    const bool negative = at < end && *at == '-';
    at += negative;
    if (at == end) {
        return std::nullopt;
    }
    // At most five digits fit any integer field of the layouts; more would
    // be no field of theirs.
    if (end - at > 9) {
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
    const auto nMinusZ = IntegerColumns(line, kNMinusZ);
    const auto n = IntegerColumns(line, kN);
    const auto z = IntegerColumns(line, kZ);
    const auto a = IntegerColumns(line, kA);
    if (!nMinusZ || !n || !z || !a ||
        Columns(line, kElement).find_first_not_of(' ') == std::string_view::npos) {
        return std::nullopt;
    }
    return LineIntegers{*nMinusZ, *n, *z, *a, 0};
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
    const auto massInteger = IntegerColumns(line, columns.massInteger);
    if (!integers || !massInteger) {
        return std::nullopt;
    }
    integers->massInteger = *massInteger;
    return integers;
}

// Every value field of the line, or nothing when one is no value placed so.
std::optional<std::array<FieldValue, kValueCount>> ReadFields(std::string_view line, Layout layout,
                                                              Placement placement) {
    const LayoutColumns& columns = ColumnsOf(layout);
    std::array<FieldValue, kValueCount> fields;
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const ValueField& field = columns.values[i];
        auto read = ReadField(Columns(line, field.first, field.width), field, placement);
        if (!read) {
            return std::nullopt;
        }
        fields[i] = *read;
    }
    return fields;
}

}  // namespace

bool IsDataLine(std::string_view line, Layout layout) {
    return FitsColumns(line, layout) && ReadFields(line, layout, Placement::Standard);
}

bool IsTableLine(std::string_view line) {
    return FitsColumns(line, Layout::Ame2003) &&
           ReadFields(line, Layout::Ame2003, Placement::RightJustified);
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
    const auto fields = integers ? ReadFields(line, layout, placement) : std::nullopt;
    if (!fields) {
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
    entry.element = std::string(Trimmed(Columns(line, kElement)));

    Measured* const targets[] = {&entry.massExcess, &entry.bindingPerNucleon, &entry.betaDecay,
                                 &entry.atomicMass};
    for (std::size_t pair = 0; pair < 4; ++pair) {
        auto measured = MeasuredOf((*fields)[2 * pair], (*fields)[2 * pair + 1], kPairNames[pair]);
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
    const FieldValue& micro = (*fields)[6];
    if (micro.negative || micro.integerDigits.size() > 6) {
        return std::string("The atomic mass after its integer part is not below 1000000 micro-u.");
    }
    const int integer = integers->massInteger;
    if (integer < 0) {
        return std::string("The integer part of the atomic mass is negative.");
    }
    // Whole micro-u: the integer field's digits, then the six of the
    // micro-u field, one decimal reading of the joined digits.
    std::array<char, 24> joined{};
    char* out = std::to_chars(joined.data(), joined.data() + 12, integer).ptr;
    out = std::fill_n(out, 6 - micro.integerDigits.size(), '0');
    out = std::copy(micro.integerDigits.begin(), micro.integerDigits.end(), out);
    entry.atomicMass.value =
        DecimalValue(false, std::string_view(joined.data(), out - joined.data()), micro.decimals);
    entry.betaDecayCode = std::string(Trimmed(Columns(line, columns.decayCode)));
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

#include "ame/MassLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "ame/ValueText.h"

namespace nuk::ame {
namespace {

// Which columns (1-based) of a layout's line lie in one of its fields.
using FieldColumns = std::array<bool, kAme2020Columns.lineWidth + 1>;

constexpr FieldColumns FieldColumnsOf(const LayoutColumns& columns) {
    FieldColumns inField{};
    auto mark = [&inField](std::size_t first, std::size_t width) {
        for (std::size_t column = first; column < first + width; ++column) {
            inField[column] = true;
        }
    };
    for (const ValueField& field : columns.values) {
        mark(field.first, field.width);
    }
    mark(columns.decayCode.first, columns.decayCode.width);
    mark(columns.massInteger.first, columns.massInteger.width);
    return inField;
}

constexpr FieldColumns kAme2003FieldColumns = FieldColumnsOf(kAme2003Columns);
constexpr FieldColumns kAme2020FieldColumns = FieldColumnsOf(kAme2020Columns);

// Every column after the identity that lies in none of the layout's fields
// is blank. The line is at most the layout's width.
bool GapsAreBlank(std::string_view line, Layout layout) {
    const FieldColumns& inField =
        layout == Layout::Ame2003 ? kAme2003FieldColumns : kAme2020FieldColumns;
    for (std::size_t column = kIdentityWidth + 1; column <= line.size(); ++column) {
        if (!inField[column] && line[column - 1] != ' ') {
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

constexpr int kMaxZ = 200;
constexpr int kMaxA = 500;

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
    const std::string_view text = Columns(line, field);
    if (text.size() != field.width) {
        return std::nullopt;
    }
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data() + first, end, number);
    if (error != std::errc{} || rest != end) {
        return std::nullopt;
    }
    return number;
}

bool HasIdentity(std::string_view line) {
    if (line.size() < kIdentityWidth) {
        return false;
    }
    const auto nMinusZ = IntegerColumns(line, kNMinusZ);
    const auto n = IntegerColumns(line, kN);
    const auto z = IntegerColumns(line, kZ);
    const auto a = IntegerColumns(line, kA);
    return nMinusZ && n && z && a && line[19] == ' ' && line[27] == ' ' &&
           Columns(line, kElement).find_first_not_of(' ') != std::string_view::npos;
}

bool IsDataLine(std::string_view line, Layout layout) {
    const LayoutColumns& columns = ColumnsOf(layout);
    if (line.size() > columns.lineWidth || !HasIdentity(line) || !GapsAreBlank(line, layout) ||
        !IntegerColumns(line, columns.massInteger)) {
        return false;
    }
    return std::all_of(columns.values.begin(), columns.values.end(), [&](const ValueField& field) {
        return HasStandardPlacement(Columns(line, field.first, field.width), field);
    });
}

bool IsTableLine(std::string_view line) {
    const LayoutColumns& columns = kAme2003Columns;
    if (line.size() > columns.lineWidth || !HasIdentity(line) ||
        !GapsAreBlank(line, Layout::Ame2003) || !IntegerColumns(line, columns.massInteger)) {
        return false;
    }
    return std::all_of(columns.values.begin(), columns.values.end(), [&](const ValueField& field) {
        return ParseValueText(Columns(line, field.first, field.width)).has_value();
    });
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

Result<MassEntry, std::string> ReadMassLine(std::string_view line, Layout layout) {
    const LayoutColumns& columns = ColumnsOf(layout);
    MassEntry entry;
    const int n = *IntegerColumns(line, kN);
    const int nMinusZ = *IntegerColumns(line, kNMinusZ);
    entry.Z = *IntegerColumns(line, kZ);
    entry.A = *IntegerColumns(line, kA);
    if (entry.Z < 0 || entry.Z > kMaxZ) {
        return "Z = " + std::to_string(entry.Z) + " is out of range (0 to " +
               std::to_string(kMaxZ) + ").";
    }
    if (entry.A < 1 || entry.A > kMaxA) {
        return "A = " + std::to_string(entry.A) + " is out of range (1 to " +
               std::to_string(kMaxA) + ").";
    }
    if (n < 0 || n + entry.Z != entry.A) {
        return std::string("N + Z differs from A.");
    }
    if (n - entry.Z != nMinusZ) {
        return std::string("N - Z differs from N and Z.");
    }
    entry.element = std::string(Trimmed(Columns(line, kElement)));

    std::array<ValueText, kValueCount> texts;
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const ValueField& field = columns.values[i];
        texts[i] = *ParseValueText(Columns(line, field.first, field.width));
    }
    Measured* const targets[] = {&entry.massExcess, &entry.bindingPerNucleon, &entry.betaDecay,
                                 &entry.atomicMass};
    for (std::size_t pair = 0; pair < 4; ++pair) {
        auto measured = MeasuredOf(texts[2 * pair], texts[2 * pair + 1], kPairNames[pair]);
        if (!measured) {
            return measured.error();
        }
        *targets[pair] = *measured;
    }
    if (!entry.massExcess.known() || !entry.atomicMass.known()) {
        return std::string("The mass of a nuclide cannot be \"*\".");
    }
    // The atomic mass is written as whole micro-u in two fields: "12" and
    // "000000.0"; joined as text so the value is read in one rounding.
    ValueText& micro = texts[6];
    if (micro.negative || micro.integerDigits.size() > 6) {
        return std::string("The atomic mass after its integer part is not below 1000000 micro-u.");
    }
    const int integer = *IntegerColumns(line, columns.massInteger);
    if (integer < 0) {
        return std::string("The integer part of the atomic mass is negative.");
    }
    micro.integerDigits = std::to_string(integer) +
                          std::string(6 - micro.integerDigits.size(), '0') + micro.integerDigits;
    entry.atomicMass.value = NumberOf(micro);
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

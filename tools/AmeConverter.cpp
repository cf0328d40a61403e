#include "AmeConverter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "FieldFit.h"
#include "format/TextHelpers.h"

namespace nuk::ame {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kValueNames[kValueCount] = {
    "mass excess",
    "mass excess uncertainty",
    "binding energy per nucleon",
    "binding energy per nucleon uncertainty",
    "beta-decay energy",
    "beta-decay energy uncertainty",
    "atomic mass (micro-u)",
    "atomic mass uncertainty",
};

std::string_view Columns(std::string_view line, std::size_t first, std::size_t width) {
    if (line.size() < first) {
        return {};
    }
    return line.substr(first - 1, width);
}

std::string_view Columns(std::string_view line, const TextField& field) {
    return Columns(line, field.first, field.width);
}

// A right-justified integer field of Fortran I format: blanks, then an
// optional minus sign and at least one digit.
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

// Columns 1-28: carriage control, N-Z, N, Z, A, blank, element, origin, blank.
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

std::string TrimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// "AME2020" from a header that names "The Ame2020 atomic mass evaluation".
std::string EditionIn(const std::vector<std::string>& header) {
    for (const std::string& line : header) {
        const std::string lower = AsciiLower(line);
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

}  // namespace

ConversionError::ConversionError(std::size_t lineNumber, const std::string& what)
    : std::runtime_error(lineNumber == 0 ? what
                                         : "line " + std::to_string(lineNumber) + ": " + what),
      lineNumber_(lineNumber) {}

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

std::string ConvertDataLine(std::string_view line, Layout layout, std::size_t lineNumber) {
    if (!IsDataLine(line, layout)) {
        throw ConversionError(lineNumber,
                              "not a data line of the " + std::string(NameOf(layout)) + " layout");
    }
    if (*IntegerColumns(line, kN) + *IntegerColumns(line, kZ) != *IntegerColumns(line, kA)) {
        throw ConversionError(lineNumber, "N + Z differs from A");
    }
    const LayoutColumns& from = ColumnsOf(layout);
    const LayoutColumns& to = kAme2003Columns;

    std::string out(to.lineWidth, ' ');
    out.replace(0, kIdentityWidth, line.substr(0, kIdentityWidth));
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const ValueField& source = from.values[i];
        const ValueField& target = to.values[i];
        const std::string_view text = Columns(line, source.first, source.width);
        const auto fitted = FitValue(*ParseValueText(text), target);
        if (!fitted) {
            throw ConversionError(lineNumber,
                                  "the " + std::string(kValueNames[i]) + " \"" +
                                      std::string(TrimBlanks(text)) + "\" does not fit into the " +
                                      std::to_string(target.width) + " columns of its field");
        }
        out.replace(target.first - 1, target.width, *fitted);
    }
    const std::string code(Columns(line, from.decayCode));
    out.replace(to.decayCode.first - 1, code.size(), code);
    const std::string integer = std::to_string(*IntegerColumns(line, from.massInteger));
    if (integer.size() > to.massInteger.width) {
        throw ConversionError(lineNumber, "the integer part of the atomic mass does not fit");
    }
    out.replace(to.massInteger.first + to.massInteger.width - 1 - integer.size(), integer.size(),
                integer);
    return TrimmedRight(std::move(out));
}

Conversion ConvertMassFile(std::istream& source, std::string_view sourceName) {
    std::vector<std::string> header;
    std::string body;
    std::optional<Layout> layout;
    std::size_t dataLines = 0;
    int previousA = 0;

    std::string rawLine;
    for (std::size_t lineNumber = 1; std::getline(source, rawLine); ++lineNumber) {
        const std::string_view line = WithoutCarriageReturn(rawLine);
        if (!layout) {
            const bool old = IsDataLine(line, Layout::Ame2003);
            const bool recent = IsDataLine(line, Layout::Ame2020);
            if (old == recent) {
                // Neither: a header line. Both cannot be told apart (no
                // real line is, their mass-integer columns differ): refused
                // rather than guessed.
                if (!old) {
                    // A header line; a nuclide's line here is a broken one,
                    // never header text.
                    if (HasIdentity(line)) {
                        throw ConversionError(lineNumber, "a nuclide line of neither AME layout");
                    }
                    header.emplace_back(line);
                    continue;
                }
                throw ConversionError(lineNumber, "the layout of this data line is ambiguous");
            }
            layout = old ? Layout::Ame2003 : Layout::Ame2020;
        }
        if (TrimBlanks(line).empty()) {
            continue;  // blank lines carry nothing
        }
        body += ConvertDataLine(line, *layout, lineNumber);
        body += kLineEnd;
        const int a = *IntegerColumns(line, kA);
        if (a < previousA) {
            throw ConversionError(lineNumber, "the data are not sorted by A");
        }
        previousA = a;
        ++dataLines;
    }
    if (source.bad()) {
        throw ConversionError(0, "the file could not be read");
    }
    if (!layout) {
        throw ConversionError(0,
                              "no data line of either AME layout (2003/2012/2016 or 2020) found");
    }

    Conversion conversion;
    conversion.layout = *layout;
    conversion.edition = EditionIn(header);
    conversion.headerLines = header.size();
    conversion.dataLines = dataLines;

    std::string& table = conversion.table;
    table += "* MassTable.dat: atomic masses converted from ";
    table += sourceName;
    if (!conversion.edition.empty()) {
        table += " (" + conversion.edition + ")";
    }
    table += kLineEnd;
    table += "* Source layout ";
    table += NameOf(*layout);
    table += "; written in the AME2003 layout, every column kept. Header of the source:";
    table += kLineEnd;
    for (const std::string& line : header) {
        table += TrimmedRight("*" + line);
        table += kLineEnd;
    }
    table += body;
    table += "/end/";
    table += kLineEnd;
    return conversion;
}

}  // namespace nuk::ame

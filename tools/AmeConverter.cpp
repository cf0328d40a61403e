/*
 * Converts an AME mass file of either source layout into a table in the AME2003 layout.
 * ConvertMassFile reads the source line by line, keeping header lines until the first data line
 * fixes the layout for the rest of the file. Each later non-blank line goes through
 * ConvertDataLine, which copies the identity columns, refits every value into its target field and
 * right-aligns the atomic mass's integer part. The table is a few '*' comment lines, including the
 * source header, then the converted lines and "/end/", every line ending in CRLF.
 */
#include "AmeConverter.h"

#include <vector>

#include "FieldFit.h"
#include "ame/MassLine.h"
#include "format/TextHelpers.h"

namespace nuk::ame {
namespace {

// Every written line ends in CRLF, whatever the source's line ends.
constexpr std::string_view kLineEnd = "\r\n";
// Indexed like the values of a layout's columns; used only to name the field whose value does not
// fit.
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

// On an all-blank string find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
// is erased.
std::string TrimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// getline drops only the '\n', so a CRLF source leaves a '\r' that would shift no columns but
// would spoil the blank test and the last field.
std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

// Line number 0 stands for the file as a whole: the message then has no "line n: " prefix.
ConversionError::ConversionError(std::size_t lineNumber, const std::string& what)
    : std::runtime_error(lineNumber == 0 ? what
                                         : "line " + std::to_string(lineNumber) + ": " + what),
      lineNumber_(lineNumber) {}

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

    // Starts as blanks of the target width, so columns no field writes stay blank; the trailing
    // ones are trimmed on return.
    std::string out(to.lineWidth, ' ');
    out.replace(0, kIdentityWidth, line.substr(0, kIdentityWidth));
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const ValueField& source = from.values[i];
        const ValueField& target = to.values[i];
        const std::string_view text = Columns(line, source.first, source.width);
        // An empty result means the parsed value cannot be written within the target width;
        // conversion then stops with the field's name and text.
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
    // The decay code is copied at its source length from the target field's first column.
    out.replace(to.decayCode.first - 1, code.size(), code);
    const std::string integer = std::to_string(*IntegerColumns(line, from.massInteger));
    if (integer.size() > to.massInteger.width) {
        throw ConversionError(lineNumber, "the integer part of the atomic mass does not fit");
    }
    // Right-aligns inside the 1-based field: for first 100, width 4 and "12", the 0-based start is
    // 100 + 4 - 1 - 2 = 101, filling columns 102 and 103.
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
        // Classification is done only until a layout is known; from then on every non-blank line
        // must be a data line of that layout, or ConvertDataLine throws.
        if (!layout) {
            switch (Classify(line)) {
                case LineKind::Header:
                    header.emplace_back(line);
                    continue;
                case LineKind::BrokenNuclide:
                    // A nuclide's line here is a broken one, never header text.
                    throw ConversionError(lineNumber, "a nuclide line of neither AME layout");
                case LineKind::Ambiguous:
                    // No real line is; refused rather than guessed.
                    throw ConversionError(lineNumber, "the layout of this data line is ambiguous");
                case LineKind::Ame2003:
                    layout = Layout::Ame2003;
                    break;
                case LineKind::Ame2020:
                    layout = Layout::Ame2020;
                    break;
            }
        }
        if (TrimBlanks(line).empty()) {
            continue;  // blank lines carry nothing
        }
        body += ConvertDataLine(line, *layout, lineNumber);
        body += kLineEnd;
        // Checked after the line is converted; equal A values pass, so only a decrease is refused.
        const int a = *IntegerColumns(line, kA);
        if (a < previousA) {
            throw ConversionError(lineNumber, "the data are not sorted by A");
        }
        previousA = a;
        ++dataLines;
    }
    // bad() reports a read failure, not the end of input that ends the loop.
    if (source.bad()) {
        throw ConversionError(0, "the file could not be read");
    }
    if (!layout) {
        throw ConversionError(0,
                              "no data line of either AME layout (2003/2012/2016 or 2020) found");
    }

    Conversion conversion;
    conversion.layout = *layout;
    conversion.edition = EditionNamedIn(header);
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
    // Each source header line becomes a comment line with a '*' in front and its trailing blanks
    // trimmed.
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

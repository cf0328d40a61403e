#pragma once
// The output layer of `nuk`. A command turns its results into Records of a
// Sheet (the columns of one kind of result) and hands them to a Writer; the
// Writer alone decides how they look: an aligned table for a person, JSON or
// CSV for a program. New commands describe their columns here and reuse the
// writers, so every command rounds, flags and labels values the same way.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace nuk::cli {

// A value with its uncertainty in the base unit of its column (keV for
// energies, micro-u for atomic masses).
struct Measure {
    double value = 0.0;
    double sigma = 0.0;
    bool known = true;                      // false: no value can be given ("*" in the tables)
    bool estimated = false;                 // rests on an estimated ("#") value
    std::string source;                     // where sigma comes from; empty when it needs no word
    std::optional<double> quadratureSigma;  // from the masses alone, beside a tabulated sigma
    // A few characters that stand for `source` in a table, whose legend gives
    // `source`; sourceTagNamed also names what it is of, for a table in which
    // one tag would stand for several sources. Empty: the table shows `source`
    // where it is short, else a numbered tag.
    std::string sourceTag;
    std::string sourceTagNamed;
};

// A number without uncertainty (a branching in percent, a half-life in seconds).
struct Real {
    double value = 0.0;
};

using Cell = std::variant<std::monostate, std::string, long long, bool, Real, Measure>;

enum class ColumnKind {
    Text,
    Integer,
    Flag,
    Real,
    Energy,      // Measure in keV, shown in the chosen unit
    AtomicMass,  // Measure in micro-u, shown in u
};

struct Column {
    std::string key;      // JSON member and CSV header: "q", "mass_excess"
    std::string caption;  // table header: "Q", "Mass excess"
    ColumnKind kind = ColumnKind::Text;
    std::string unit;          // for Real columns: "%", "s"
    bool sourced = false;      // its measures say where sigma comes from
    bool inTable = true;       // false: for programs only (JSON, CSV), too much for a person
    bool sigmaInTable = true;  // false: the table shows the value alone (rounded by its sigma)
    // Where a person's table rounds what no sigma bounds (a power of ten of
    // the base unit: -3 is a thousandth): every Real, a Measure whose sigma
    // is 0. JSON and CSV carry every digit.
    std::optional<int> shownPlace;
};

// Columns of each kind; Sourced and ForProgramsOnly adjust one.
inline Column TextColumn(std::string key, std::string caption) {
    return {std::move(key), std::move(caption), ColumnKind::Text, {}, false, true, true, {}};
}
inline Column IntegerColumn(std::string key, std::string caption) {
    return {std::move(key), std::move(caption), ColumnKind::Integer, {}, false, true, true, {}};
}
inline Column FlagColumn(std::string key, std::string caption) {
    return {std::move(key), std::move(caption), ColumnKind::Flag, {}, false, true, true, {}};
}
inline Column RealColumn(std::string key, std::string caption, std::string unit) {
    return {std::move(key),
            std::move(caption),
            ColumnKind::Real,
            std::move(unit),
            false,
            true,
            true,
            {}};
}
inline Column EnergyColumn(std::string key, std::string caption) {
    return {std::move(key), std::move(caption), ColumnKind::Energy, {}, false, true, true, {}};
}
inline Column AtomicMassColumn(std::string key, std::string caption) {
    return {std::move(key), std::move(caption), ColumnKind::AtomicMass, {}, false, true, true, {}};
}
inline Column Sourced(Column column) {
    column.sourced = true;
    return column;
}
inline Column SigmaForProgramsOnly(Column column) {
    column.sigmaInTable = false;
    return column;
}
inline Column ForProgramsOnly(Column column) {
    column.inTable = false;
    return column;
}
inline Column ShownTo(int place, Column column) {
    column.shownPlace = place;
    return column;
}

inline Measure KnownMeasure(double value, double sigma, bool estimated = false) {
    return {value, sigma, true, estimated, {}, {}, {}, {}};
}
inline Measure UnknownMeasure() {
    return {0.0, 0.0, false, false, {}, {}, {}, {}};
}

enum class SheetLayout {
    Rows,    // one line per record (reactions, decays)
    Blocks,  // one block per record headed by its first column, then a line per column
};

struct Sheet {
    std::string kind;  // "reaction", "nuclide", "decay": the JSON "kind"
    std::vector<Column> columns;
    SheetLayout layout = SheetLayout::Rows;
};

struct Record {
    const Sheet* sheet = nullptr;
    std::vector<Cell> cells;  // one per column of the sheet
    std::string input;        // the text the user wrote
    std::size_t line = 0;     // batch: the 1-based input line
};

// A result that could not be computed, in batch mode.
struct ErrorRecord {
    std::size_t line = 0;
    std::string input;
    std::string message;
    std::optional<std::size_t> position;  // 0-based character of `input` at fault
};

}  // namespace nuk::cli

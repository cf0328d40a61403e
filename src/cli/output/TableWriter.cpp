#include "cli/output/TableWriter.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <variant>

#include "cli/output/ErrorText.h"
#include "cli/output/ShownText.h"
#include "cli/output/ValueText.h"

namespace nuk::cli {

namespace {

// Columns on the terminal: UTF-8 continuation bytes take none ("σ", "→").
std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string Padded(std::string_view text, std::size_t width, bool right) {
    const std::size_t w = Width(text);
    const std::string fill(width > w ? width - w : 0, ' ');
    return right ? fill + std::string(text) : std::string(text) + fill;
}

// A numeric text split where its decimal point goes: "12.345#" -> "12", ".345#".
std::pair<std::string_view, std::string_view> AtPoint(std::string_view text) {
    auto point = text.find('.');
    if (point == std::string_view::npos) {
        point = text.find_last_not_of('#') + 1;
        point = std::min(point, text.size());
    }
    return {text.substr(0, point), text.substr(point)};
}

enum class Align { Left, Point };

// One column as printed; a Measure column of the records gives up to three.
struct PrintColumn {
    std::string header;
    Align align = Align::Left;
    std::vector<std::string> cells;
    std::size_t left = 0;   // widest part before the point
    std::size_t right = 0;  // widest part from the point on

    void Measure() {
        left = Width(header);
        right = 0;
        if (align == Align::Left) {
            for (const auto& cell : cells) {
                left = std::max(left, Width(cell));
            }
            return;
        }
        std::size_t numbers = 0;
        for (const auto& cell : cells) {
            const auto [l, r] = AtPoint(cell);
            numbers = std::max(numbers, Width(l));
            right = std::max(right, Width(r));
        }
        left = std::max(numbers, Width(header) > right ? Width(header) - right : 0);
    }
    std::size_t width() const { return left + right; }
    std::string Cell(std::string_view text) const {
        if (align == Align::Left) {
            return Padded(text, width(), false);
        }
        const auto [l, r] = AtPoint(text);
        return Padded(l, left, true) + Padded(r, right, false);
    }
    std::string Header() const { return Padded(header, width(), align == Align::Point); }
};

std::string TextOf(const Cell& cell, std::optional<int> shownPlace = std::nullopt) {
    if (const auto* text = std::get_if<std::string>(&cell)) {
        return *text;
    }
    if (const auto* integer = std::get_if<long long>(&cell)) {
        return std::to_string(*integer);
    }
    if (const auto* flag = std::get_if<bool>(&cell)) {
        return *flag ? "yes" : "no";
    }
    if (const auto* real = std::get_if<Real>(&cell)) {
        return ShownRealText(real->value, shownPlace);
    }
    return {};
}

bool IsNumeric(ColumnKind kind) {
    return kind == ColumnKind::Integer || kind == ColumnKind::Real || kind == ColumnKind::Energy ||
           kind == ColumnKind::AtomicMass;
}

bool IsMeasure(ColumnKind kind) {
    return kind == ColumnKind::Energy || kind == ColumnKind::AtomicMass;
}

// "S(n) tabulated" and, beside a tabulated sigma, what the masses alone give.
std::string SourceCell(const Measure& measure, int power) {
    std::string text = measure.source;
    if (measure.quadratureSigma && measure.known) {
        Measure masses = measure;
        masses.sigma = *measure.quadratureSigma;
        text += " (masses alone ±" + HumanText(masses, power).sigma + ")";
    }
    return text;
}

void WriteLine(std::ostream& out, const std::vector<std::string>& parts) {
    std::string line;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            line += "  ";
        }
        line += parts[i];
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

}  // namespace

TableWriter::TableWriter(std::ostream& out, const WriterOptions& options)
    : out_(out), options_(options) {}

void TableWriter::Write(const Record& record) {
    entries_.emplace_back(record);
}

void TableWriter::Write(const ErrorRecord& error) {
    entries_.emplace_back(error);
}

void TableWriter::Note(std::string_view text) {
    notes_.emplace_back(text);
}

void TableWriter::Finish() {
    bool first = true;
    for (std::size_t i = 0; i < entries_.size();) {
        if (!first) {
            out_ << '\n';
        }
        first = false;
        if (const auto* error = std::get_if<ErrorRecord>(&entries_[i])) {
            WriteError(*error);
            ++i;
            continue;
        }
        // The records up to the next error or the next kind of result.
        const Sheet* sheet = std::get<Record>(entries_[i]).sheet;
        std::vector<const Record*> records;
        for (; i < entries_.size(); ++i) {
            const auto* record = std::get_if<Record>(&entries_[i]);
            if (record == nullptr || record->sheet != sheet) {
                break;
            }
            records.push_back(record);
        }
        if (sheet->layout == SheetLayout::Rows) {
            WriteRows(records);
        } else {
            WriteBlocks(records);
        }
    }
    if (!notes_.empty() && !first) {
        out_ << '\n';
    }
    for (const auto& note : notes_) {
        out_ << note << '\n';
    }
    out_.flush();
}

void TableWriter::WriteError(const ErrorRecord& error) {
    if (options_.withLines) {
        out_ << "line " << error.line << ": ";
    }
    out_ << "error: " << Escaped(error.message) << '\n';
    if (error.position && *error.position <= error.input.size()) {
        out_ << CaretLines(error.input, *error.position);
    } else {
        out_ << "  " << Escaped(error.input) << '\n';
    }
}

void TableWriter::WriteRows(const std::vector<const Record*>& records) {
    const Sheet& sheet = *records.front()->sheet;
    std::vector<PrintColumn> columns;
    if (options_.withLines) {
        PrintColumn line{"line", Align::Point, {}};
        for (const Record* record : records) {
            line.cells.push_back(std::to_string(record->line));
        }
        columns.push_back(std::move(line));
    }
    for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
        const Column& column = sheet.columns[c];
        const bool empty = std::all_of(records.begin(), records.end(), [c](const Record* r) {
            return std::holds_alternative<std::monostate>(r->cells[c]);
        });
        if (!column.inTable || empty) {
            continue;
        }
        if (!IsMeasure(column.kind)) {
            std::string header = column.caption;
            if (!column.unit.empty()) {
                header += " (" + column.unit + ")";
            }
            PrintColumn printed{header, IsNumeric(column.kind) ? Align::Point : Align::Left, {}};
            for (const Record* record : records) {
                printed.cells.push_back(TextOf(record->cells[c], column.shownPlace));
            }
            columns.push_back(std::move(printed));
            continue;
        }
        const int power = ShownPower(column.kind, options_.unit);
        PrintColumn value{
            column.caption + " (" + ShownUnit(column, options_.unit) + ")", Align::Point, {}};
        PrintColumn sigma{"σ", Align::Point, {}};
        PrintColumn source{"σ from", Align::Left, {}};
        for (const Record* record : records) {
            const auto* measure = std::get_if<Measure>(&record->cells[c]);
            if (measure == nullptr) {
                value.cells.emplace_back();
                sigma.cells.emplace_back();
                source.cells.emplace_back();
                continue;
            }
            auto text = HumanText(*measure, power, column.shownPlace);
            value.cells.push_back(std::move(text.value));
            sigma.cells.push_back(std::move(text.sigma));
            source.cells.push_back(SourceCell(*measure, power));
        }
        columns.push_back(std::move(value));
        if (column.sigmaInTable) {
            columns.push_back(std::move(sigma));
        }
        const bool anySource = std::any_of(source.cells.begin(), source.cells.end(),
                                           [](const std::string& text) { return !text.empty(); });
        if (column.sourced && anySource) {
            columns.push_back(std::move(source));
        }
    }
    std::vector<std::string> parts;
    for (auto& column : columns) {
        column.Measure();
        parts.push_back(column.Header());
    }
    WriteLine(out_, parts);
    for (std::size_t r = 0; r < records.size(); ++r) {
        parts.clear();
        for (const auto& column : columns) {
            parts.push_back(column.Cell(column.cells[r]));
        }
        WriteLine(out_, parts);
    }
}

void TableWriter::WriteBlocks(const std::vector<const Record*>& records) {
    const Sheet& sheet = *records.front()->sheet;
    // One line per column of the sheet: caption, value, sigma, unit, source;
    // the widths are shared by every block so that blocks line up. Texts run
    // on past the value column instead of widening it.
    struct Line {
        std::string caption, value, sigma, unit, source;
        bool text = false;
    };
    std::vector<std::vector<Line>> blocks;
    PrintColumn caption{"", Align::Left, {}};
    PrintColumn value{"", Align::Point, {}};
    PrintColumn sigma{"σ", Align::Point, {}};
    PrintColumn unit{"", Align::Left, {}};
    for (const Record* record : records) {
        std::vector<Line> lines;
        for (std::size_t c = 1; c < sheet.columns.size(); ++c) {
            const Column& column = sheet.columns[c];
            const Cell& cell = record->cells[c];
            if (!column.inTable || std::holds_alternative<std::monostate>(cell)) {
                continue;
            }
            Line line{column.caption, {}, {}, ShownUnit(column, options_.unit), {}};
            if (const auto* measure = std::get_if<Measure>(&cell)) {
                const int power = ShownPower(column.kind, options_.unit);
                auto text = HumanText(*measure, power, column.shownPlace);
                line.value = std::move(text.value);
                line.sigma = std::move(text.sigma);
                line.source = SourceCell(*measure, power);
            } else {
                line.value = TextOf(cell, column.shownPlace);
                line.text = !IsNumeric(column.kind);
            }
            caption.cells.push_back(line.caption);
            if (!line.text) {
                value.cells.push_back(line.value);
                sigma.cells.push_back(line.sigma);
                unit.cells.push_back(line.unit);
            }
            lines.push_back(std::move(line));
        }
        blocks.push_back(std::move(lines));
    }
    caption.Measure();
    value.Measure();
    sigma.Measure();
    unit.Measure();
    for (std::size_t b = 0; b < records.size(); ++b) {
        if (b > 0) {
            out_ << '\n';
        }
        std::string heading = TextOf(records[b]->cells.front());
        if (options_.withLines) {
            heading = "line " + std::to_string(records[b]->line) + ": " + heading;
        }
        out_ << heading << '\n';
        for (const auto& line : blocks[b]) {
            if (line.text) {
                WriteLine(out_, {"  " + caption.Cell(line.caption), line.value});
            } else {
                WriteLine(out_, {"  " + caption.Cell(line.caption), value.Cell(line.value),
                                 line.sigma.empty() ? std::string(sigma.width() + 2, ' ')
                                                    : "± " + sigma.Cell(line.sigma),
                                 unit.Cell(line.unit), line.source});
            }
        }
    }
}

}  // namespace nuk::cli

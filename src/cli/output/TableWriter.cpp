/*
 * Lays out results as aligned text tables for a terminal. TableWriter holds records and error
 * records in the order they arrive, and WriteEntries turns each run of records that share one
 * Sheet into a table, and each error into its message and caret lines. A Rows sheet is written by
 * WriteRows. Its printed columns are built as PrintColumns, measured, narrowed by FitColumns to
 * kTerminalColumns and written header first. Any other sheet goes to WriteBlocks, which writes one
 * block per record with widths shared across the run. Held entries are written each time
 * kRecordsPerBlock are held and by Finish, which then writes the notes, so Finish must come last.
 */
#include "cli/output/TableWriter.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "cli/output/ErrorText.h"
#include "cli/output/ShownText.h"
#include "cli/output/SourceLegend.h"
#include "cli/output/TextLayout.h"
#include "cli/output/ValueText.h"

namespace nuk::cli {

namespace {

// Pads by display width, not bytes, so "σ" counts as one column; a text already as wide as `width`
// or wider comes back unchanged and is never cut.
std::string Padded(std::string_view text, std::size_t width, bool right) {
    const std::size_t w = DisplayWidth(text);
    const std::string fill(width > w ? width - w : 0, ' ');
    return right ? fill + std::string(text) : std::string(text) + fill;
}

// A numeric text split where its decimal point goes: "12.345#" -> "12", ".345#".
std::pair<std::string_view, std::string_view> AtPoint(std::string_view text) {
    auto point = text.find('.');
    if (point == std::string_view::npos) {
        // With no point, the split goes after the last character that is not '#', so "100#" gives
        // "100" and "#" and the mark lines up with fractional digits; an empty or all-'#' text
        // splits at 0, since npos + 1 wraps to 0.
        point = text.find_last_not_of('#') + 1;
        point = std::min(point, text.size());
    }
    return {text.substr(0, point), text.substr(point)};
}

enum class Align { Left, Point };

constexpr std::string_view kMassesSigma = "σ masses";

// One column as printed; a Measure column of the records gives up to three.
struct PrintColumn {
    std::string header;
    Align align = Align::Left;
    std::vector<std::string> cells;
    bool mayWrap = false;   // a text that may go on in lines beneath (not a number, not a tag)
    std::size_t left = 0;   // widest part before the point
    std::size_t right = 0;  // widest part from the point on
    // Starts as the whole header on one line; WrapHeader and WrapAt replace it, and WriteRows
    // resets it to this before fitting again.
    std::vector<std::string> headerLines{header};
    bool wraps = false;  // texts wider than `left` go on in lines beneath

    std::size_t HeaderWidth() const {
        std::size_t widest = 0;
        for (const auto& line : headerLines) {
            widest = std::max(widest, DisplayWidth(line));
        }
        return widest;
    }
    // Recomputes `left` and `right` from headerLines and cells each time, so it must run again
    // after either changes; it leaves `wraps` as it is.
    void Measure() {
        left = HeaderWidth();
        right = 0;
        if (align == Align::Left) {
            for (const auto& cell : cells) {
                left = std::max(left, DisplayWidth(cell));
            }
            return;
        }
        std::size_t numbers = 0;
        for (const auto& cell : cells) {
            const auto [l, r] = AtPoint(cell);
            numbers = std::max(numbers, DisplayWidth(l));
            right = std::max(right, DisplayWidth(r));
        }
        // The integer part is widened if the header would not fit: header "Q (MeV)" (7) over
        // "12.3" and "1.25" gives right 3, left max(2, 7 - 3) = 4, width 7.
        left = std::max(numbers, HeaderWidth() > right ? HeaderWidth() - right : 0);
    }
    // The width of the cells alone and of the longest word of the header.
    std::size_t CellsWidth() const {
        // Measures a copy with one header word per line (at width 1 each word stands alone), so
        // this column is untouched; FitColumns reads this as the narrowest that wrapping the
        // header alone can make it.
        PrintColumn bare = *this;
        bare.headerLines = WrapWords(header, 1);
        bare.Measure();
        return bare.width();
    }
    // Puts the header in lines of at most `most` columns (never less than
    // its longest word); cells keep their width.
    void WrapHeader(std::size_t most) {
        headerLines = WrapWords(header, most);
        Measure();
    }
    // The narrowest a wrapping column may be: its longest word on a line.
    std::size_t Narrowest() const {
        std::size_t narrowest = 0;
        for (const auto& word : WrapWords(header, 1)) {
            narrowest = std::max(narrowest, DisplayWidth(word));
        }
        for (const auto& cell : cells) {
            for (const auto& word : WrapWords(cell, 1)) {
                narrowest = std::max(narrowest, DisplayWidth(word));
            }
        }
        return narrowest;
    }
    // Fixes `left` instead of measuring; `right` stays as Measure left it, which is 0 for the Left
    // columns FitColumns narrows here, and cells are then split by Lines.
    void WrapAt(std::size_t width) {
        headerLines = WrapWords(header, width);
        left = width;
        wraps = true;
    }
    // The lines of a cell: one, or those of a wrapping column.
    std::vector<std::string> Lines(const std::string& text) const {
        return wraps ? WrapWords(text, left) : std::vector<std::string>{text};
    }
    std::size_t width() const { return left + right; }
    // A Point cell right-aligns its integer part in `left` and left-aligns the rest in `right`, so
    // the points of all cells fall in one column; an empty text gives blanks of the full width.
    std::string Cell(std::string_view text) const {
        if (align == Align::Left) {
            return Padded(text, width(), false);
        }
        const auto [l, r] = AtPoint(text);
        return Padded(l, left, true) + Padded(r, right, false);
    }
    // Line `k` of `height` header lines; a short header stands on the last.
    std::string Header(std::size_t k = 0, std::size_t height = 1) const {
        const std::size_t first = height - headerLines.size();
        const std::string text = k >= first ? headerLines[k - first] : std::string();
        return Padded(text, width(), align == Align::Point);
    }
};

// Every alternative not handled below, such as an empty cell or a Measure, gives an empty text;
// measures are turned into text by HumanText instead.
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

// Energy and AtomicMass count here too; WriteRows tests IsMeasure first, so for them this matters
// only in WriteBlocks, for cells that hold no Measure.
bool IsNumeric(ColumnKind kind) {
    return kind == ColumnKind::Integer || kind == ColumnKind::Real || kind == ColumnKind::Energy ||
           kind == ColumnKind::AtomicMass;
}

bool IsMeasure(ColumnKind kind) {
    return kind == ColumnKind::Energy || kind == ColumnKind::AtomicMass;
}

// Beside a tabulated sigma, the sigma the masses alone give, as shown.
std::optional<std::string> MassesSigmaText(const Measure& measure, int power) {
    // Only a known measure that carries a quadrature sigma gives a text; HumanText on a copy with
    // that sigma rounds it to two significant digits, like the tabulated one.
    if (!measure.quadratureSigma || !measure.known) {
        return std::nullopt;
    }
    Measure masses = measure;
    masses.sigma = *measure.quadratureSigma;
    return HumanText(masses, power).sigma;
}

// The full words of a source and, beside a tabulated sigma, what the masses
// alone give: "tabulated S(n) (masses alone ±0.42)" (--wide).
std::string SourceCell(const Measure& measure, int power) {
    std::string text = measure.source;
    if (const auto masses = MassesSigmaText(measure, power)) {
        text += " (masses alone ±" + *masses + ")";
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
    // Trims the blanks that padding left at the end; a line of only blanks becomes empty, since
    // npos + 1 is 0.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

// Fits a line in `most` columns where it can: first the headers wider than
// their cells go on two or more lines, the one that gives most room first;
// then the widest texts that may wrap are narrowed and go on in lines beneath.
std::size_t LineWidth(const std::vector<PrintColumn>& columns) {
    // Two blanks between neighbouring columns, as WriteLine joins them.
    std::size_t sum = 2 * (columns.size() - 1);
    for (const auto& column : columns) {
        sum += column.width();
    }
    return sum;
}

void FitColumns(std::vector<PrintColumn>& columns, std::size_t most) {
    const auto total = [&columns] { return LineWidth(columns); };
    // Each pass wraps the header of the column that is widest beyond its cells, by no more than
    // that excess and no more than the overflow: at 130 columns, a header 12 wide over cells 5
    // wide gives room 7, cut min(7, 10) = 7, header wrapped at 5.
    while (total() > most) {
        PrintColumn* roomiest = nullptr;
        std::size_t room = 0;
        for (auto& column : columns) {
            const std::size_t cells = column.CellsWidth();
            if (column.width() > cells && column.width() - cells > room) {
                roomiest = &column;
                room = column.width() - cells;
            }
        }
        // No header is wider than its cells any more; what is left is for the second stage.
        if (roomiest == nullptr) {
            break;
        }
        const std::size_t cut = std::min(room, total() - most);
        roomiest->WrapHeader(roomiest->width() - cut);
    }
    // Each pass narrows the widest column that may wrap, never below its longest word and by at
    // most the overflow; when no column can narrow, the line stays too wide.
    while (total() > most) {
        PrintColumn* widest = nullptr;
        for (auto& column : columns) {
            if (column.mayWrap && column.width() > column.Narrowest() &&
                (widest == nullptr || column.width() > widest->width())) {
                widest = &column;
            }
        }
        if (widest == nullptr) {
            return;
        }
        const std::size_t room = widest->width() - widest->Narrowest();
        widest->WrapAt(widest->width() - std::min(room, total() - most));
    }
}

// The sourced measures the table shows, for the legend of their sources.
std::vector<const Measure*> SourcedMeasures(const Sheet& sheet,
                                            const std::vector<const Record*>& records) {
    // The pointers point into the records' cells, so they hold only while the entries are held;
    // they come in record order, then column order within a record.
    std::vector<const Measure*> measures;
    for (const Record* record : records) {
        for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
            const Column& column = sheet.columns[c];
            const auto* measure = std::get_if<Measure>(&record->cells[c]);
            if (column.inTable && column.sourced && measure != nullptr) {
                measures.push_back(measure);
            }
        }
    }
    return measures;
}

constexpr std::string_view kMassesSigmaLegend =
    "σ masses: σ from the mass uncertainties in quadrature, beside a tabulated σ";

}  // namespace

TableWriter::TableWriter(std::ostream& out, const WriterOptions& options)
    : out_(out), options_(options) {}

void TableWriter::Write(const Record& record) {
    // Records are held so that a run shares its widths; a table is written only once
    // kRecordsPerBlock entries are held, or at Finish.
    entries_.emplace_back(record);
    WriteFullBlock();
}

void TableWriter::Write(const ErrorRecord& error) {
    entries_.emplace_back(error);
    WriteFullBlock();
}

void TableWriter::Note(std::string_view text) {
    // Notes are held to the end and written after every table, by Finish.
    notes_.emplace_back(text);
}

void TableWriter::WriteFullBlock() {
    // Errors count toward the block just as records do.
    if (entries_.size() >= kRecordsPerBlock) {
        WriteEntries();
    }
}

void TableWriter::WriteEntries() {
    // The index moves inside the loop: an error advances it by one, a run of records by its
    // length.
    for (std::size_t i = 0; i < entries_.size();) {
        // A blank line separates consecutive tables and errors, also across blocks, because
        // anyWritten_ outlives entries_.
        if (anyWritten_) {
            out_ << '\n';
        }
        anyWritten_ = true;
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
    // Clearing frees the records that the table code pointed into, so no pointer from here may be
    // kept past this line.
    entries_.clear();
}

// Writes what is still held; without this call the last partial block and the notes are not
// written.
void TableWriter::Finish() {
    WriteEntries();
    // The blank line goes only between tables and notes, not before notes alone.
    if (!notes_.empty() && anyWritten_) {
        out_ << '\n';
    }
    for (const auto& note : notes_) {
        WriteNote(note);
    }
    out_.flush();
}

void TableWriter::WriteError(const ErrorRecord& error) {
    if (options_.withLines) {
        out_ << "line " << error.line << ": ";
    }
    out_ << "error: " << Escaped(error.message) << '\n';
    // Caret lines only when the position lies within the input or just past its end; otherwise the
    // input is shown escaped on an indented line.
    if (error.position && *error.position <= error.input.size()) {
        out_ << CaretLines(error.input, *error.position);
    } else {
        out_ << "  " << Escaped(error.input) << '\n';
    }
}

void TableWriter::WriteRows(const std::vector<const Record*>& records) {
    // `records` is never empty: WriteEntries passes a run of at least one record, all of one
    // sheet.
    const Sheet& sheet = *records.front()->sheet;
    const bool wide = options_.wide;
    // Built from this table's sourced measures only, so its tags and legend lines cover this
    // table.
    const SourceLegend legend(SourcedMeasures(sheet, records));
    bool withMassesSigma = false;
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
        // A column with every cell empty in this run is left out, header and all.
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
            // Fields in order: header, align, cells, mayWrap; text columns are left-aligned and
            // may wrap, numeric ones align on the point and never wrap.
            PrintColumn printed{header,
                                IsNumeric(column.kind) ? Align::Point : Align::Left,
                                {},
                                !IsNumeric(column.kind)};
            for (const Record* record : records) {
                printed.cells.push_back(TextOf(record->cells[c], column.shownPlace));
            }
            columns.push_back(std::move(printed));
            continue;
        }
        const int power = ShownPower(column.kind, options_.unit);
        // A Measure column prints as up to four columns (value, σ, σ masses, σ from), filled side
        // by side so that row r of each is record r.
        PrintColumn value{
            column.caption + " (" + ShownUnit(column, options_.unit) + ")", Align::Point, {}};
        PrintColumn sigma{"σ", Align::Point, {}};
        PrintColumn masses{std::string(kMassesSigma), Align::Point, {}};
        PrintColumn source{"σ from", Align::Left, {}};
        for (const Record* record : records) {
            const auto* measure = std::get_if<Measure>(&record->cells[c]);
            // A record with no Measure here still gets an empty cell in all four, which keeps the
            // rows aligned by index.
            if (measure == nullptr) {
                value.cells.emplace_back();
                sigma.cells.emplace_back();
                masses.cells.emplace_back();
                source.cells.emplace_back();
                continue;
            }
            auto text = HumanText(*measure, power, column.shownPlace);
            value.cells.push_back(std::move(text.value));
            sigma.cells.push_back(std::move(text.sigma));
            // With --wide the masses sigma goes into the source words instead, so this column
            // stays empty and is not added.
            masses.cells.push_back(wide ? std::string()
                                        : MassesSigmaText(*measure, power).value_or(""));
            source.cells.push_back(wide ? SourceCell(*measure, power) : legend.TagOf(*measure));
        }
        const auto anyText = [](const PrintColumn& printed) {
            return std::any_of(printed.cells.begin(), printed.cells.end(),
                               [](const std::string& text) { return !text.empty(); });
        };
        columns.push_back(std::move(value));
        if (column.sigmaInTable) {
            columns.push_back(std::move(sigma));
        }
        // σ masses and σ from appear only for sourced columns, and only when some record fills
        // them.
        if (column.sourced && anyText(masses)) {
            columns.push_back(std::move(masses));
            withMassesSigma = true;
        }
        if (column.sourced && anyText(source)) {
            columns.push_back(std::move(source));
        }
    }
    std::vector<std::string> parts;
    for (auto& column : columns) {
        column.Measure();
    }
    if (!wide) {
        FitColumns(columns, kTerminalColumns);
        // Still too wide (Q of many precisions, as in the channels of a
        // heavy target): the sigma of the masses beside a tabulated one is
        // the column to miss; --wide, JSON and CSV keep it.
        if (LineWidth(columns) > kTerminalColumns && withMassesSigma) {
            // Removes by header text, then undoes the first fit on every column, since with one
            // column fewer the other headers and texts may fit unwrapped, and fits again.
            std::erase_if(columns, [](const PrintColumn& c) { return c.header == kMassesSigma; });
            withMassesSigma = false;
            for (auto& column : columns) {
                column.headerLines = {column.header};
                column.wraps = false;
                column.Measure();
            }
            FitColumns(columns, kTerminalColumns);
        }
    }
    std::size_t headerHeight = 1;
    for (const auto& column : columns) {
        headerHeight = std::max(headerHeight, column.headerLines.size());
    }
    for (std::size_t k = 0; k < headerHeight; ++k) {
        parts.clear();
        for (const auto& column : columns) {
            parts.push_back(column.Header(k, headerHeight));
        }
        WriteLine(out_, parts);
    }
    for (std::size_t r = 0; r < records.size(); ++r) {
        // Each record takes as many lines as its most-wrapped cell; shorter cells get blank lines,
        // which WriteLine trims at the line's end.
        std::vector<std::vector<std::string>> cellLines;
        std::size_t height = 1;
        for (const auto& column : columns) {
            cellLines.push_back(column.Lines(column.cells[r]));
            height = std::max(height, cellLines.back().size());
        }
        for (std::size_t k = 0; k < height; ++k) {
            parts.clear();
            for (std::size_t c = 0; c < columns.size(); ++c) {
                parts.push_back(columns[c].Cell(k < cellLines[c].size() ? cellLines[c][k] : ""));
            }
            WriteLine(out_, parts);
        }
    }
    if (!wide) {
        // With --wide the cells carry the full source words, so the tags need no legend.
        WriteLegend(legend, withMassesSigma);
    }
}

void TableWriter::WriteLegend(const SourceLegend& legend, bool withMassesSigma) {
    for (const auto& line : legend.Lines(kTerminalColumns)) {
        out_ << line << '\n';
    }
    if (withMassesSigma) {
        WriteNote(kMassesSigmaLegend);
    }
}

void TableWriter::WriteNote(std::string_view text) {
    if (options_.wide) {
        out_ << text << '\n';
        return;
    }
    // Lines after the first start two blanks in.
    for (const auto& line : WrapWords(text, kTerminalColumns, 2)) {
        out_ << line << '\n';
    }
}

void TableWriter::WriteBlocks(const std::vector<const Record*>& records) {
    const Sheet& sheet = *records.front()->sheet;
    const bool wide = options_.wide;
    const SourceLegend legend(SourcedMeasures(sheet, records));
    bool withMassesSigma = false;
    // One line per column of the sheet: caption, value, sigma, unit, source;
    // the widths are shared by every block so that blocks line up. Texts run
    // on past the value column instead of widening it.
    struct Line {
        std::string caption, value, sigma, unit, source, masses;
        bool text = false;
    };
    std::vector<std::vector<Line>> blocks;
    PrintColumn caption{"", Align::Left, {}};
    PrintColumn value{"", Align::Point, {}};
    PrintColumn sigma{"σ", Align::Point, {}};
    PrintColumn unit{"", Align::Left, {}};
    PrintColumn source{"", Align::Left, {}};
    for (const Record* record : records) {
        std::vector<Line> lines;
        // Column 0 gives each block's heading, so the lines start from column 1; columns not in
        // the table and empty cells give no line.
        for (std::size_t c = 1; c < sheet.columns.size(); ++c) {
            const Column& column = sheet.columns[c];
            const Cell& cell = record->cells[c];
            if (!column.inTable || std::holds_alternative<std::monostate>(cell)) {
                continue;
            }
            // Fields in order: caption, value, sigma, unit, source, masses.
            Line line{column.caption, {}, {}, ShownUnit(column, options_.unit), {}, {}};
            if (const auto* measure = std::get_if<Measure>(&cell)) {
                const int power = ShownPower(column.kind, options_.unit);
                auto text = HumanText(*measure, power, column.shownPlace);
                line.value = std::move(text.value);
                line.sigma = std::move(text.sigma);
                line.source = wide ? SourceCell(*measure, power) : legend.TagOf(*measure);
                // Without --wide the masses sigma goes at the line's end; with it, it is already
                // in the source words.
                if (const auto masses = MassesSigmaText(*measure, power); masses && !wide) {
                    line.masses = "σ masses " + *masses;
                    withMassesSigma = true;
                }
            } else {
                line.value = TextOf(cell, column.shownPlace);
                // Only texts that are not numbers run on past the value column; numbers still
                // align.
                line.text = !IsNumeric(column.kind);
            }
            caption.cells.push_back(line.caption);
            // Text lines join only the caption column, so a long text does not widen value, sigma,
            // unit or source.
            if (!line.text) {
                value.cells.push_back(line.value);
                sigma.cells.push_back(line.sigma);
                unit.cells.push_back(line.unit);
                source.cells.push_back(line.source);
            }
            lines.push_back(std::move(line));
        }
        blocks.push_back(std::move(lines));
    }
    // Measured once over every block of this run, so all its blocks line up.
    caption.Measure();
    value.Measure();
    sigma.Measure();
    unit.Measure();
    source.Measure();
    // Texts wrap beneath themselves: after the caption's column.
    const std::size_t textColumn = 2 + caption.width() + 2;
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
            if (!line.text) {
                WriteLine(out_, {"  " + caption.Cell(line.caption), value.Cell(line.value),
                                 line.sigma.empty() ? std::string(sigma.width() + 2, ' ')
                                                    : "± " + sigma.Cell(line.sigma),
                                 unit.Cell(line.unit), source.Cell(line.source), line.masses});
                continue;
            }
            // If the caption column leaves no room, texts wrap at width 1, one word per line.
            const auto wrapped =
                wide ? std::vector<std::string>{line.value}
                     : WrapWords(line.value,
                                 kTerminalColumns > textColumn ? kTerminalColumns - textColumn : 1);
            for (std::size_t k = 0; k < wrapped.size(); ++k) {
                // Lines after the first take textColumn - 2 blanks; WriteLine's two-blank join
                // brings them to textColumn.
                WriteLine(out_, {k == 0 ? "  " + caption.Cell(line.caption)
                                        : std::string(textColumn - 2, ' '),
                                 wrapped[k]});
            }
        }
    }
    if (!wide) {
        WriteLegend(legend, withMassesSigma);
    }
}

}  // namespace nuk::cli

/*
 * Writes records as CSV rows. The constructor fixes the header from the columns of every sheet it
 * is given. Each Record or ErrorRecord then becomes one row, built in row_ and sent whole; the
 * header goes out before the first row, or at Finish if no row came. A measure column spreads over
 * value, sigma and estimated fields, plus source and masses when sourced, while any other column
 * takes one field. ColumnsOf maps each sheet's columns onto those fields once and caches the map
 * by sheet address, so a row has an empty field wherever its sheet lacks a column.
 */
#include "cli/output/CsvWriter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <ostream>

#include "cli/output/ShownText.h"
#include "cli/output/ValueText.h"

namespace nuk::cli {

namespace {

// Energy and atomic-mass columns hold Measures and take several CSV fields; every other kind takes
// exactly one.
bool IsMeasure(ColumnKind kind) {
    return kind == ColumnKind::Energy || kind == ColumnKind::AtomicMass;
}

}  // namespace

CsvWriter::CsvWriter(std::ostream& out, const WriterOptions& options,
                     std::vector<const Sheet*> sheets)
    : out_(out), options_(options), sheets_(std::move(sheets)) {
    // The header is settled here, before any row, so it stays the same whatever records arrive
    // later.
    UseColumnsOf(sheets_);
}

// Clears sheetFields_ along with fields_, because its cached indices are positions in the old
// fields_.
void CsvWriter::UseColumnsOf(const std::vector<const Sheet*>& sheets) {
    header_.clear();
    fields_.clear();
    sheetFields_.clear();
    if (options_.withLines) {
        header_.push_back("line");
    }
    header_.push_back("kind");
    header_.push_back("input");
    for (const Sheet* sheet : sheets) {
        for (const Column& column : sheet->columns) {
            // Only the first sheet bringing a key decides how many fields that key gets; a later
            // sheet with the same key fills those same fields.
            const bool seen = std::any_of(fields_.begin(), fields_.end(),
                                          [&](const Field& f) { return f.key == column.key; });
            if (seen) {
                continue;
            }
            if (!IsMeasure(column.kind)) {
                // Plain numbers name their unit in their key: "half_life_seconds".
                fields_.push_back({column.key, Part::Whole});
                header_.push_back(column.key);
                continue;
            }
            // For a key "q" this yields "q_<unit>", "q_sigma_<unit>" and "q_estimated", then
            // "q_sigma_source" and "q_sigma_masses_<unit>" when sourced.
            const std::string unit = "_" + ShownUnit(column, options_.unit);
            fields_.push_back({column.key, Part::Value});
            header_.push_back(column.key + unit);
            fields_.push_back({column.key, Part::Sigma});
            header_.push_back(column.key + "_sigma" + unit);
            fields_.push_back({column.key, Part::Estimated});
            header_.push_back(column.key + "_estimated");
            if (column.sourced) {
                fields_.push_back({column.key, Part::Source});
                header_.push_back(column.key + "_sigma_source");
                fields_.push_back({column.key, Part::Masses});
                header_.push_back(column.key + "_sigma_masses" + unit);
            }
        }
    }
    // The two error columns always close the header, so record rows and error rows have the same
    // width.
    if (options_.WritesErrors()) {
        header_.push_back("error");
        header_.push_back("error_position");
    }
}

// Linear search over the few sheets seen so far. The returned reference lasts only until another
// sheet is added, so callers use it within one row.
const std::vector<int>& CsvWriter::ColumnsOf(const Sheet& sheet) {
    for (const auto& known : sheetFields_) {
        if (known.sheet == &sheet) {
            return known.columns;
        }
    }
    SheetFields fields{&sheet, {}};
    for (const Field& field : fields_) {
        const auto it = std::find_if(sheet.columns.begin(), sheet.columns.end(),
                                     [&](const Column& c) { return c.key == field.key; });
        // One entry per field, in fields_ order: the index of the sheet's column with that key, or
        // -1.
        fields.columns.push_back(
            it == sheet.columns.end() ? -1 : static_cast<int>(it - sheet.columns.begin()));
    }
    sheetFields_.push_back(std::move(fields));
    return sheetFields_.back().columns;
}

// Escaping happens before the quoting test. A raw newline becomes "\x0A", so it no longer forces
// quotes; a comma or a quote still does.
void CsvWriter::AppendField(std::string_view text) {
    // A spreadsheet or a terminal shows the field as it was given.
    const std::string shown = Escaped(text);
    const std::string_view field = shown;
    if (rowStarted_) {
        row_ += ',';
    }
    rowStarted_ = true;
    const bool plain = std::none_of(field.begin(), field.end(), [](char c) {
        return c == ',' || c == '"' || c == '\r' || c == '\n';
    });
    if (plain) {
        row_ += field;
        return;
    }
    // Quoted, with every quote doubled: copy the runs between quotes whole.
    row_ += '"';
    // For a"b: the quote is at 1, so "a\"" is copied and one more quote is added; start becomes 2,
    // no quote is found, and "b" is copied. The field is written as "a""b", quoted.
    for (std::size_t start = 0;;) {
        const auto quote = field.find('"', start);
        row_.append(
            field.substr(start, quote == std::string_view::npos ? quote : quote + 1 - start));
        if (quote == std::string_view::npos) {
            break;
        }
        row_ += '"';
        start = quote + 1;
    }
    row_ += '"';
}

// The whole row goes out in one insertion, so a row is never interleaved with other output written
// through out_.
void CsvWriter::EndRow() {
    row_ += '\n';
    out_ << row_;
    row_.clear();
    rowStarted_ = false;
}

// Finish calls this as well, so a run that writes no rows still writes its header.
void CsvWriter::WriteHeaderOnce() {
    if (headerWritten_) {
        return;
    }
    headerWritten_ = true;
    for (const auto& name : header_) {
        AppendField(name);
    }
    EndRow();
}

void CsvWriter::Write(const Record& record) {
    WriteRow(record);
}

void CsvWriter::Write(const ErrorRecord& error) {
    WriteRow(error);
}

void CsvWriter::WriteRow(const Record& record) {
    WriteHeaderOnce();
    if (options_.withLines) {
        AppendField(std::to_string(record.line));
    }
    AppendField(record.sheet->kind);
    AppendField(record.input);
    // columns has one entry per element of fields_, so f indexes both.
    const auto& columns = ColumnsOf(*record.sheet);
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        if (columns[f] < 0) {
            AppendField({});
            continue;
        }
        const Column& column = record.sheet->columns[static_cast<std::size_t>(columns[f])];
        const Cell& cell = record.cells[static_cast<std::size_t>(columns[f])];
        if (const auto* measure = std::get_if<Measure>(&cell)) {
            const int power = ShownPower(column.kind, options_.unit);
            // An unknown or non-finite value blanks only the value and sigma fields; estimated,
            // source and masses are still written.
            const bool known = measure->known && std::isfinite(measure->value);
            // The digits of the double JSON carries, the shortest that read back to it.
            auto text = [power](double base) { return RealText(FullValue(base, power)); };
            switch (fields_[f].part) {
                case Part::Value:
                    AppendField(known ? text(measure->value) : "");
                    break;
                case Part::Sigma:
                    AppendField(known ? text(measure->sigma) : "");
                    break;
                case Part::Estimated:
                    AppendField(measure->estimated ? "true" : "false");
                    break;
                case Part::Source:
                    AppendField(measure->source);
                    break;
                case Part::Masses:
                    AppendField(measure->quadratureSigma ? text(*measure->quadratureSigma) : "");
                    break;
                // The key's first sheet gave it a single field, but this sheet holds a Measure
                // there; nothing is written.
                case Part::Whole:
                    AppendField({});
                    break;
            }
        } else if (const auto* text = std::get_if<std::string>(&cell)) {
            AppendField(*text);
        } else if (const auto* integer = std::get_if<long long>(&cell)) {
            AppendField(std::to_string(*integer));
        } else if (const auto* flag = std::get_if<bool>(&cell)) {
            AppendField(*flag ? "true" : "false");
        } else if (const auto* real = std::get_if<Real>(&cell)) {
            AppendField(RealText(real->value));
        } else {
            AppendField({});
        }
    }
    // Empty error fields keep a record row as wide as the header.
    if (options_.WritesErrors()) {
        AppendField({});
        AppendField({});
    }
    EndRow();
}

void CsvWriter::WriteRow(const ErrorRecord& error) {
    // Only runs that said they may write error records have their columns.
    assert(options_.WritesErrors());
    WriteHeaderOnce();
    if (options_.withLines) {
        AppendField(std::to_string(error.line));
    }
    AppendField("error");
    AppendField(error.input);
    // Error rows leave every data field blank.
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        AppendField({});
    }
    AppendField(error.message);
    // Empty when the error has no known position.
    AppendField(error.position ? std::to_string(*error.position) : "");
    EndRow();
}

// Writes the header if no row wrote it, then flushes.
void CsvWriter::Finish() {
    WriteHeaderOnce();
    out_.flush();
}

}  // namespace nuk::cli

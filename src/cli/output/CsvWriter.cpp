#include "cli/output/CsvWriter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <ostream>

#include "cli/output/ValueText.h"

namespace nuk::cli {

namespace {

std::string Quoted(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        return field;
    }
    std::string text = "\"";
    for (const char c : field) {
        text += c;
        if (c == '"') {
            text += '"';
        }
    }
    return text + '"';
}

}  // namespace

CsvWriter::CsvWriter(std::ostream& out, const WriterOptions& options,
                     std::vector<const Sheet*> sheets)
    : out_(out), options_(options), sheets_(std::move(sheets)) {
    if (options_.withLines) {
        header_.push_back("line");
    }
    header_.push_back("kind");
    header_.push_back("input");
    for (const Sheet* sheet : sheets_) {
        for (const Column& column : sheet->columns) {
            const bool seen = std::any_of(fields_.begin(), fields_.end(),
                                          [&](const Field& f) { return f.key == column.key; });
            if (seen) {
                continue;
            }
            using Part = Field::Part;
            const std::string unit = ShownUnit(column, options_.unit);
            const std::string suffix = "_" + unit;
            if (column.kind == ColumnKind::Energy || column.kind == ColumnKind::AtomicMass) {
                fields_.push_back({column.key, Part::Value, &column});
                header_.push_back(column.key + suffix);
                fields_.push_back({column.key, Part::Sigma, &column});
                header_.push_back(column.key + "_sigma" + suffix);
                fields_.push_back({column.key, Part::Estimated, &column});
                header_.push_back(column.key + "_estimated");
                if (column.sourced) {
                    fields_.push_back({column.key, Part::Source, &column});
                    header_.push_back(column.key + "_sigma_source");
                    fields_.push_back({column.key, Part::Masses, &column});
                    header_.push_back(column.key + "_sigma_masses" + suffix);
                }
            } else {
                fields_.push_back({column.key, Part::Whole, &column});
                // Plain numbers name their unit in their key: "half_life_seconds".
                header_.push_back(column.key);
            }
        }
    }
    if (options_.withLines) {
        header_.push_back("error");
        header_.push_back("error_position");
    }
}

void CsvWriter::WriteRow(const std::vector<std::string>& row) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += Quoted(row[i]);
    }
    line += '\n';
    out_ << line;
}

void CsvWriter::WriteHeaderOnce() {
    if (!headerWritten_) {
        WriteRow(header_);
        headerWritten_ = true;
    }
}

void CsvWriter::Write(const Record& record) {
    WriteHeaderOnce();
    std::vector<std::string> row;
    row.reserve(header_.size());
    if (options_.withLines) {
        row.push_back(std::to_string(record.line));
    }
    row.push_back(record.sheet->kind);
    row.push_back(record.input);
    const auto& columns = record.sheet->columns;
    for (const Field& field : fields_) {
        const auto it = std::find_if(columns.begin(), columns.end(),
                                     [&](const Column& c) { return c.key == field.key; });
        if (it == columns.end()) {
            row.emplace_back();
            continue;
        }
        const Cell& cell = record.cells[static_cast<std::size_t>(it - columns.begin())];
        const int power = ShownPower(it->kind, options_.unit);
        std::string text;
        if (const auto* measure = std::get_if<Measure>(&cell)) {
            const bool known = measure->known && std::isfinite(measure->value);
            switch (field.part) {
                case Field::Part::Value:
                    text = known ? FullText(measure->value, power) : "";
                    break;
                case Field::Part::Sigma:
                    text = known ? FullText(measure->sigma, power) : "";
                    break;
                case Field::Part::Estimated:
                    text = measure->estimated ? "true" : "false";
                    break;
                case Field::Part::Source:
                    text = measure->source;
                    break;
                case Field::Part::Masses:
                    text =
                        measure->quadratureSigma ? FullText(*measure->quadratureSigma, power) : "";
                    break;
                case Field::Part::Whole:
                    break;
            }
        } else if (const auto* value = std::get_if<std::string>(&cell)) {
            text = *value;
        } else if (const auto* integer = std::get_if<long long>(&cell)) {
            text = std::to_string(*integer);
        } else if (const auto* flag = std::get_if<bool>(&cell)) {
            text = *flag ? "true" : "false";
        } else if (const auto* real = std::get_if<Real>(&cell)) {
            text = RealText(real->value);
        }
        row.push_back(std::move(text));
    }
    if (options_.withLines) {
        row.emplace_back();
        row.emplace_back();
    }
    WriteRow(row);
}

void CsvWriter::Write(const ErrorRecord& error) {
    WriteHeaderOnce();
    // Error records exist in batch runs only, whose rows carry line, input and error.
    assert(options_.withLines);
    std::vector<std::string> row(header_.size());
    row[0] = std::to_string(error.line);
    row[1] = "error";
    row[2] = error.input;
    row[row.size() - 2] = error.message;
    row[row.size() - 1] = error.position ? std::to_string(*error.position) : "";
    WriteRow(row);
}

void CsvWriter::Finish() {
    WriteHeaderOnce();
    out_.flush();
}

}  // namespace nuk::cli

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/output/Writer.h"

namespace nuk::cli {

// CSV (RFC 4180): a header row, then one row per result, written as it
// comes. Where a run may write several kinds of result (batch), the header
// is the union of the columns of every kind it may write, the same whatever
// the input, and a "kind" column tells the rows apart.
class CsvWriter : public Writer {
public:
    CsvWriter(std::ostream& out, const WriterOptions& options, std::vector<const Sheet*> sheets);

    void Write(const Record& record) override;
    void Write(const ErrorRecord& error) override;
    void Finish() override;

private:
    enum class Part { Whole, Value, Sigma, Estimated, Source, Masses };
    struct Field {
        std::string key;  // the column's key in its sheet
        Part part = Part::Whole;
    };
    // Where each field's column lies in one sheet (-1: the sheet has none),
    // worked out once per sheet rather than once per row.
    struct SheetFields {
        const Sheet* sheet = nullptr;
        std::vector<int> columns;
    };
    void UseColumnsOf(const std::vector<const Sheet*>& sheets);
    const std::vector<int>& ColumnsOf(const Sheet& sheet);
    void WriteHeaderOnce();
    void WriteRow(const Record& record);
    void WriteRow(const ErrorRecord& error);
    void AppendField(std::string_view field);
    void EndRow();

    std::ostream& out_;
    WriterOptions options_;
    std::vector<const Sheet*> sheets_;  // every kind the run may write, in column order
    std::vector<std::string> header_;
    std::vector<Field> fields_;  // one per header column between the leading ones and the errors
    std::vector<SheetFields> sheetFields_;
    std::string row_;  // the row being written, reused
    bool rowStarted_ = false;
    bool headerWritten_ = false;
};

}  // namespace nuk::cli

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/output/Writer.h"

namespace nuk::cli {

// CSV (RFC 4180): a header row, then one row per result as it comes. Where
// one run writes several kinds of result (batch), the header is the union of
// their columns and a "kind" column tells the rows apart.
class CsvWriter : public Writer {
public:
    CsvWriter(std::ostream& out, const WriterOptions& options, std::vector<const Sheet*> sheets);

    void Write(const Record& record) override;
    void Write(const ErrorRecord& error) override;
    void Finish() override;

private:
    struct Field {
        std::string key;  // the column's key in its sheet
        enum class Part { Whole, Value, Sigma, Estimated, Source, Masses } part;
        const Column* column;
    };
    void WriteHeaderOnce();
    void WriteRow(const std::vector<std::string>& row);

    std::ostream& out_;
    WriterOptions options_;
    std::vector<const Sheet*> sheets_;
    std::vector<std::string> header_;
    std::vector<Field> fields_;  // one per header column after line and kind
    bool headerWritten_ = false;
};

}  // namespace nuk::cli

#pragma once

#include <iosfwd>
#include <vector>

#include "cli/output/Writer.h"

namespace nuk::cli {

// The aligned table for a person: one table per kind of result (in the order
// they first appear), numbers aligned on their decimal point, sigma rounded
// to two significant digits, units in the header; then the error records.
class TableWriter : public Writer {
public:
    TableWriter(std::ostream& out, const WriterOptions& options);

    void Write(const Record& record) override;
    void Write(const ErrorRecord& error) override;
    void Note(std::string_view text) override;
    void Finish() override;

private:
    void WriteRows(const std::vector<const Record*>& records);
    void WriteBlocks(const std::vector<const Record*>& records);

    std::ostream& out_;
    WriterOptions options_;
    std::vector<Record> records_;
    std::vector<ErrorRecord> errors_;
    std::vector<std::string> notes_;
};

}  // namespace nuk::cli

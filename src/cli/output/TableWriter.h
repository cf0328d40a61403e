#pragma once

#include <iosfwd>
#include <variant>
#include <vector>

#include "cli/output/Writer.h"

namespace nuk::cli {

// The aligned table for a person, in the order the results came: each run of
// results of one kind is one table, numbers aligned on their decimal point,
// sigma rounded to two significant digits, units in the header; an error
// record stands where its input stood.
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
    void WriteError(const ErrorRecord& error);

    std::ostream& out_;
    WriterOptions options_;
    std::vector<std::variant<Record, ErrorRecord>> entries_;
    std::vector<std::string> notes_;
};

}  // namespace nuk::cli

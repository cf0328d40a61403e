#pragma once

#include <cstddef>
#include <iosfwd>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/output/SourceLegend.h"
#include "cli/output/Writer.h"

namespace nuk::cli {

// The aligned table for a person, in the order the results came: each run of
// results of one kind is one table, numbers aligned on their decimal point,
// sigma rounded to two significant digits, units in the header; an error
// record stands where its input stood.
// Unless lines are to be whole (--wide), no line is wider than a terminal
// (kTerminalColumns): sources of sigma are tags explained under the table,
// the widest texts wrap within their column, notes wrap at words.
// A long run (a batch of a million lines) is written in tables of at most
// kRecordsPerBlock results, each aligned within itself, so that memory stays
// bounded and the first results come before the last are computed.
class TableWriter : public Writer {
public:
    static constexpr std::size_t kRecordsPerBlock = 4096;

    TableWriter(std::ostream& out, const WriterOptions& options);

    void Write(const Record& record) override;
    void Write(const ErrorRecord& error) override;
    void Note(std::string_view text) override;
    void Finish() override;

private:
    void WriteFullBlock();
    // The results held so far, as tables, and then no more held.
    void WriteEntries();
    void WriteRows(const std::vector<const Record*>& records);
    void WriteBlocks(const std::vector<const Record*>& records);
    void WriteError(const ErrorRecord& error);
    // The legend of the sources of sigma under a table.
    void WriteLegend(const SourceLegend& legend, bool withMassesSigma);
    // A line for a person, wrapped at words unless lines are to be whole.
    void WriteNote(std::string_view text);

    std::ostream& out_;
    WriterOptions options_;
    std::vector<std::variant<Record, ErrorRecord>> entries_;
    std::vector<std::string> notes_;
    bool anyWritten_ = false;
};

}  // namespace nuk::cli

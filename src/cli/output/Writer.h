#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output/Record.h"

namespace nuk::cli {

enum class OutputFormat { Table, Json, Csv };
enum class EnergyUnit { keV, MeV };

// Receives the results of one run in order and writes them in one format.
// JSON and CSV stream; the table waits for Finish to know its column widths.
class Writer {
public:
    virtual ~Writer() = default;
    virtual void Write(const Record& record) = 0;
    virtual void Write(const ErrorRecord& error) = 0;
    // A line for a person under the results (where the numbers come from);
    // JSON and CSV carry the same in a column of every record instead.
    virtual void Note(std::string_view) {}
    virtual void Finish() = 0;
};

struct WriterOptions {
    OutputFormat format = OutputFormat::Table;
    EnergyUnit unit = EnergyUnit::MeV;
    // Batch: every record carries its input line and text, and error records
    // (which only batch runs write) have their place in every format.
    bool withLines = false;
    // Error records may come from a run that is not a batch (an argument that
    // failed among others): CSV gives them their columns too.
    bool withErrors = false;
    // --wide: a table's lines as long as their contents, with the full words
    // of where sigma comes from, instead of tags and a legend in lines that
    // fit a terminal (kTerminalColumns).
    bool wide = false;

    bool WritesErrors() const { return withLines || withErrors; }
};

// `sheets` lists every sheet the run may write (CSV needs its header first).
std::unique_ptr<Writer> MakeWriter(std::ostream& out, const WriterOptions& options,
                                   std::vector<const Sheet*> sheets);

// The text of an energy unit: "keV", "MeV".
const char* UnitName(EnergyUnit unit);

}  // namespace nuk::cli

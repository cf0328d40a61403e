/*
 * Picks the output writer from the requested format: JSON and CSV get their own writers, CSV also
 * the sheets, and a table, or any other format value, gets a TableWriter.
 */
#include "cli/output/Writer.h"

#include "cli/output/CsvWriter.h"
#include "cli/output/JsonWriter.h"
#include "cli/output/TableWriter.h"

namespace nuk::cli {

std::unique_ptr<Writer> MakeWriter(std::ostream& out, const WriterOptions& options,
                                   std::vector<const Sheet*> sheets) {
    switch (options.format) {
        case OutputFormat::Json:
            return std::make_unique<JsonWriter>(out, options);
        case OutputFormat::Csv:
            return std::make_unique<CsvWriter>(out, options, std::move(sheets));
        case OutputFormat::Table:
            break;
    }
    return std::make_unique<TableWriter>(out, options);
}

const char* UnitName(EnergyUnit unit) {
    // Any unit other than keV is named MeV.
    return unit == EnergyUnit::keV ? "keV" : "MeV";
}

}  // namespace nuk::cli

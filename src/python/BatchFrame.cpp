#include "python/BatchFrame.h"

#include "python/ColumnSet.h"
#include "python/Results.h"
#include "reaction/ProvenanceText.h"

namespace nuk::python {

namespace py = pybind11;

namespace {

void Fill(const reaction::Engine& engine, const std::vector<std::string>& lines,
          ColumnSet& columns) {
    auto& line = columns.Integers("line");
    auto& input = columns.TextColumn("input");
    auto& written = columns.TextColumn("reaction");
    ColumnSet::Measure q(columns, "q", "MeV", true);
    ColumnSet::Measure threshold(columns, "threshold", "MeV", false);
    ColumnSet::Measure nonRelativistic(columns, "threshold_nonrelativistic", "MeV", false);
    auto& data = columns.TextColumn("data");
    auto& error = columns.TextColumn("error");
    auto& errorPosition = columns.Numbers("error_position");

    std::string provenance;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        line[row] = static_cast<std::int64_t>(row + 1);
        input[row] = lines[row];
        auto parsed = engine.Parse(lines[row]);
        auto result =
            parsed ? engine.Q(*parsed) : Result<reaction::QValue, reaction::Error>(parsed.error());
        if (!result) {
            error[row] = result.error().message;
            if (result.error().position != reaction::kNoPosition) {
                errorPosition[row] = static_cast<double>(result.error().position);
            }
            continue;
        }
        written[row] = reaction::Format(*parsed);
        q.Put(row, QValueOf(*result));
        if (const auto energy = engine.Threshold(*parsed, *result)) {
            threshold.Put(
                row, MeasuredEnergy(energy->relativisticKeV, energy->sigmaKeV, result->estimated));
            nonRelativistic.Put(row, MeasuredEnergy(energy->nonRelativisticKeV, energy->sigmaKeV,
                                                    result->estimated));
        }
        if (provenance.empty()) {
            provenance = reaction::ProvenanceText(engine.provenance());
        }
        data[row] = provenance;
    }
}

}  // namespace

py::dict BatchColumns(const reaction::Engine& engine, const std::vector<std::string>& lines) {
    ColumnSet columns(lines.size());
    {
        py::gil_scoped_release released;
        Fill(engine, lines, columns);
    }
    return columns.ToDict();
}

}  // namespace nuk::python

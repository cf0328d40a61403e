#include "python/BatchFrame.h"

#include "python/ColumnSet.h"
#include "python/Results.h"
#include "python/RowThreads.h"
#include "reaction/ProvenanceText.h"

namespace nuk::python {

namespace py = pybind11;

namespace {

class BatchRows {
public:
    BatchRows(const reaction::Engine& engine, const std::vector<std::string>& lines,
              ColumnSet& columns)
        : engine_(engine),
          lines_(lines),
          line_(columns.Integers("line")),
          input_(columns.TextColumn("input")),
          written_(columns.TextColumn("reaction")),
          q_(columns, "q", "MeV", true),
          threshold_(columns, "threshold", "MeV", false),
          nonRelativistic_(columns, "threshold_nonrelativistic", "MeV", false),
          // Every answer comes from the same data: the rows answered say so.
          data_(columns.SameText("data", reaction::ProvenanceText(engine.provenance()))),
          error_(columns.TextColumn("error")),
          errorPosition_(columns.Numbers("error_position")) {}

    void Fill(std::size_t begin, std::size_t end) {
        for (std::size_t row = begin; row < end; ++row) {
            FillRow(row);
        }
    }

private:
    void FillRow(std::size_t row) {
        line_[row] = static_cast<std::int64_t>(row + 1);
        input_[row] = lines_[row];
        auto parsed = engine_.Parse(lines_[row]);
        auto result =
            parsed ? engine_.Q(*parsed) : Result<reaction::QValue, reaction::Error>(parsed.error());
        if (!result) {
            error_[row] = result.error().message;
            if (result.error().position != reaction::kNoPosition) {
                errorPosition_[row] = static_cast<double>(result.error().position);
            }
            return;
        }
        written_[row] = reaction::Format(*parsed);
        q_.Put(row, QValueOf(*result));
        if (const auto energy = engine_.Threshold(*parsed, *result)) {
            threshold_.Put(
                row, MeasuredEnergy(energy->relativisticKeV, energy->sigmaKeV, result->estimated));
            nonRelativistic_.Put(row, MeasuredEnergy(energy->nonRelativisticKeV, energy->sigmaKeV,
                                                     result->estimated));
        }
        data_[row] = 1;
    }

    const reaction::Engine& engine_;
    const std::vector<std::string>& lines_;
    std::vector<std::int64_t>& line_;
    Texts& input_;
    Texts& written_;
    ColumnSet::Measure q_;
    ColumnSet::Measure threshold_;
    ColumnSet::Measure nonRelativistic_;
    std::vector<std::uint8_t>& data_;
    Texts& error_;
    std::vector<double>& errorPosition_;
};

}  // namespace

py::dict BatchColumns(const reaction::Engine& engine, const std::vector<std::string>& lines,
                      std::optional<unsigned> threads) {
    ColumnSet columns(lines.size());
    BatchRows rows(engine, lines, columns);
    {
        py::gil_scoped_release released;
        FillRows(lines.size(), ThreadsFor(lines.size(), threads),
                 [&](std::size_t begin, std::size_t end) { rows.Fill(begin, end); });
    }
    return columns.ToDict();
}

}  // namespace nuk::python

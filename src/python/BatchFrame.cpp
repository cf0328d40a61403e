/*
 * Answers a batch of reaction lines from Python as a dict of columns. LinesOf turns the lines into
 * a tuple and views each str's UTF-8 text. BatchRows binds every column of a ColumnSet made for
 * that many rows, and its Fill answers one line and writes only that line's row. BatchColumns
 * releases the GIL while FillRows calls Fill for every row on the threads ThreadsFor picks, then
 * turns the columns into a dict.
 */
#include "python/BatchFrame.h"

#include <span>
#include <string_view>
#include <vector>

#include "python/ColumnSet.h"
#include "python/Results.h"
#include "python/RowThreads.h"
#include "reaction/ProvenanceText.h"

namespace nuk::python {

namespace py = pybind11;

namespace {

// The lines as given, held for the whole call: their str objects are the
// input column, and the engine reads their UTF-8 in place.
struct GivenLines {
    py::tuple objects;
    std::vector<std::string_view> texts;
};

GivenLines LinesOf(const py::sequence& lines) {
    // The tuple holds a reference to each item, so the UTF-8 buffers viewed below live as long as
    // given does.
    GivenLines given{py::tuple(lines), {}};
    given.texts.reserve(given.objects.size());
    for (const py::handle line : given.objects) {
        // One item that is not a str fails the whole call with a TypeError naming its type, before
        // any row is filled.
        if (!PyUnicode_Check(line.ptr())) {
            throw py::type_error("each reaction must be a str, not " +
                                 std::string(Py_TYPE(line.ptr())->tp_name));
        }
        Py_ssize_t size = 0;
        // This points into the str object's own UTF-8 buffer rather than a copy, so the view is
        // valid only while the object lives.
        const char* text = PyUnicode_AsUTF8AndSize(line.ptr(), &size);
        if (text == nullptr) {
            throw py::error_already_set();  // a lone surrogate has no UTF-8
        }
        given.texts.emplace_back(text, static_cast<std::size_t>(size));
    }
    return given;
}

// The line numbers, then the lines as given: the first two columns.
std::vector<std::int64_t>& LineAndInputColumns(ColumnSet& columns, const py::tuple& lines) {
    // The columns appear in the order BatchRows' members are declared, which is the order they are
    // initialised in; line_ comes before written_.
    auto& line = columns.Integers("line");
    columns.Given("input", lines);
    return line;
}

class BatchRows {
public:
    // Every column is made here, while the GIL is still held and before any row is filled.
    BatchRows(const reaction::Engine& engine, const GivenLines& lines, ColumnSet& columns)
        : engine_(engine),
          lines_(lines.texts),
          line_(LineAndInputColumns(columns, lines.objects)),
          written_(columns.TextColumn("reaction")),
          q_(columns, "q", "MeV", true),
          threshold_(columns, "threshold", "MeV", false),
          nonRelativistic_(columns, "threshold_nonrelativistic", "MeV", false),
          // Every answer comes from the same data: the rows answered say so.
          data_(columns.SameText("data", reaction::ProvenanceText(engine.provenance()))),
          error_(columns.TextColumn("error")),
          errorPosition_(columns.Numbers("error_position")) {}

    void Fill(std::size_t row) {
        // Line numbers count from 1.
        line_[row] = static_cast<std::int64_t>(row + 1);
        auto parsed = engine_.Parse(lines_[row]);
        // A parse failure is carried into result, so a single branch handles errors from both
        // parsing and the Q value.
        auto result =
            parsed ? engine_.Q(*parsed) : Result<reaction::QValue, reaction::Error>(parsed.error());
        if (!result) {
            error_[row] = result.error().message;
            // The position is written only when the error has one; otherwise that cell stays as
            // the column was made.
            if (result.error().position != reaction::kNoPosition) {
                errorPosition_[row] = static_cast<double>(result.error().position);
            }
            return;
        }
        // The reaction, the Q value and the data flag are written only for answered rows.
        written_[row] = reaction::Format(*parsed);
        q_.Put(row, QValueOf(*result));
        // A reaction without a threshold leaves both threshold columns untouched; when there is
        // one, both share its sigma and the estimated flag of the Q value.
        if (const auto energy = engine_.Threshold(*parsed, *result)) {
            threshold_.Put(
                row, MeasuredEnergy(energy->relativisticKeV, energy->sigmaKeV, result->estimated));
            nonRelativistic_.Put(row, MeasuredEnergy(energy->nonRelativisticKeV, energy->sigmaKeV,
                                                     result->estimated));
        }
        data_[row] = 1;
    }

private:
    const reaction::Engine& engine_;
    std::span<const std::string_view> lines_;
    std::vector<std::int64_t>& line_;
    Texts& written_;
    ColumnSet::Measure q_;
    ColumnSet::Measure threshold_;
    ColumnSet::Measure nonRelativistic_;
    std::vector<std::uint8_t>& data_;
    Texts& error_;
    std::vector<double>& errorPosition_;
};

}  // namespace

py::dict BatchColumns(const reaction::Engine& engine, const py::sequence& lines,
                      std::optional<unsigned> threads) {
    // LinesOf runs with the GIL held and may throw before any column exists.
    const GivenLines given = LinesOf(lines);
    const std::size_t count = given.texts.size();
    ColumnSet columns(count);
    BatchRows rows(engine, given, columns);
    {
        // The GIL is released only while the rows are filled, so Fill must not touch Python
        // objects; ToDict runs after it is taken back.
        py::gil_scoped_release released;
        FillRows(count, ThreadsFor(count, threads), [&](std::size_t row) { rows.Fill(row); });
    }
    return columns.ToDict();
}

}  // namespace nuk::python

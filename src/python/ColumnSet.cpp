/*
 * Keeps a table's columns as typed C++ vectors while they are filled without the GIL, then turns
 * them into numpy arrays in ToDict, which needs the GIL. Add puts each column on the heap behind a
 * unique_ptr and returns a reference into its cells. That reference stays valid as more columns
 * are added, because a growing columns_ moves only the pointers. A Measure holds references to the
 * several columns of one quantity. ToDict inserts the columns in the order they were made, which a
 * Python dict keeps.
 */
#include "python/ColumnSet.h"

#include <limits>
#include <utility>
#include <vector>

#include <pybind11/numpy.h>

#include "python/Utf8Text.h"

namespace nuk::python {

namespace py = pybind11;

// std::get cannot fail here: the variant was just built from a T.
template <class T>
T& ColumnSet::Add(const std::string& name, T cells) {
    columns_.push_back(std::make_unique<Column>(Column{name, std::move(cells)}));
    return std::get<T>(columns_.back()->cells);
}

std::vector<double>& ColumnSet::Numbers(const std::string& name) {
    // NaN marks a cell that was never written, which pandas reads as missing.
    return Add(name, std::vector<double>(rows_, std::numeric_limits<double>::quiet_NaN()));
}

std::vector<std::int64_t>& ColumnSet::Integers(const std::string& name) {
    return Add(name, std::vector<std::int64_t>(rows_, 0));
}

std::vector<std::uint8_t>& ColumnSet::Flags(const std::string& name) {
    return Add(name, std::vector<std::uint8_t>(rows_, 0));
}

Texts& ColumnSet::TextColumn(const std::string& name) {
    return Add(name, Texts(rows_));
}

void ColumnSet::Given(const std::string& name, py::object cells) {
    Add(name, std::move(cells));
}

std::vector<std::uint8_t>& ColumnSet::SameText(const std::string& name, std::string text) {
    // The text is stored once; the caller marks the rows that should show it.
    return Add(name, Marked{std::move(text), std::vector<std::uint8_t>(rows_, 0)}).rows;
}

// For key "q" and unit "MeV" this makes q_MeV, q_sigma_MeV and q_estimated, and when sourced also
// q_sigma_source and q_sigma_masses_MeV. The member initialisers run in declaration order, which
// fixes the order of the columns.
ColumnSet::Measure::Measure(ColumnSet& set, const std::string& key, const std::string& unit,
                            bool sourced)
    : value_(set.Numbers(key + "_" + unit)),
      sigma_(set.Numbers(key + "_sigma_" + unit)),
      estimated_(set.Flags(key + "_estimated")) {
    if (sourced) {
        source_ = &set.TextColumn(key + "_sigma_source");
        masses_ = &set.Numbers(key + "_sigma_masses_" + unit);
    }
}

// An empty value leaves the row at its defaults. When sourced, a value without sigmaMasses still
// writes its source but leaves the masses cell NaN.
void ColumnSet::Measure::Put(std::size_t row, std::optional<Value> value) {
    if (!value) {
        return;
    }
    value_[row] = value->value;
    sigma_[row] = value->sigma;
    estimated_[row] = value->estimated ? 1 : 0;
    if (source_ != nullptr) {
        (*source_)[row] = std::move(value->source);
        if (value->sigmaMasses) {
            (*masses_)[row] = *value->sigmaMasses;
        }
    }
}

namespace {

template <class T>
py::array_t<T> ArrayOf(const std::vector<T>& cells) {
    return py::array_t<T>(static_cast<py::ssize_t>(cells.size()), cells.data());
}

// An object array whose cells are cell(row), written in place: numpy.array
// over a list would ask every str whether it is a nested sequence.
template <class Cell>
py::array ObjectArray(std::size_t rows, Cell cell) {
    // A fresh object array of `rows` cells. The empty vector of strides lets numpy choose them.
    py::array array(py::dtype("O"), std::vector<py::ssize_t>{static_cast<py::ssize_t>(rows)},
                    std::vector<py::ssize_t>{});
    auto** cells = static_cast<PyObject**>(array.mutable_data());
    for (std::size_t row = 0; row < rows; ++row) {
        PyObject* before = cells[row];  // None or null in a fresh array
        // release() hands the cell's reference to the array. The old occupant is dropped only
        // after the new one is stored.
        cells[row] = cell(row).release().ptr();
        Py_XDECREF(before);
    }
    return array;
}

// A text equal to the row's before it shares that row's str: a column of
// few distinct texts costs one str each.
py::array TextsOf(const Texts& cells) {
    // Only neighbouring repeats share a str. Rows "a", "a", "b", "a" make three str objects, and a
    // None row forgets the previous text.
    py::object previous;
    const std::string* previousText = nullptr;
    return ObjectArray(cells.size(), [&](std::size_t row) -> py::object {
        const auto& text = cells[row];
        if (!text) {
            previousText = nullptr;
            return py::none();
        }
        if (previousText == nullptr || *previousText != *text) {
            previous = Utf8Text(*text);
            previousText = &*text;
        }
        return previous;
    });
}

}  // namespace

py::dict ColumnSet::ToDict() const {
    py::dict columns;
    for (const auto& column : columns_) {
        const py::str name(column->name);
        // Chooses the conversion by the variant's alternative. Marked is the only alternative left
        // for the final branch.
        if (const auto* numbers = std::get_if<std::vector<double>>(&column->cells)) {
            columns[name] = ArrayOf(*numbers);
        } else if (const auto* integers = std::get_if<std::vector<std::int64_t>>(&column->cells)) {
            columns[name] = ArrayOf(*integers);
        } else if (const auto* flags = std::get_if<std::vector<std::uint8_t>>(&column->cells)) {
            // Each cell is 0 or 1, a numpy bool's own bytes.
            columns[name] = py::array(py::dtype::of<bool>(),
                                      std::vector<py::ssize_t>{static_cast<py::ssize_t>(rows_)},
                                      std::vector<py::ssize_t>{}, flags->data());
        } else if (const auto* texts = std::get_if<Texts>(&column->cells)) {
            columns[name] = TextsOf(*texts);
        } else if (const auto* given = std::get_if<py::object>(&column->cells)) {
            // Indexes the Python sequence for rows_ rows. A shorter sequence makes the indexing
            // raise.
            const py::sequence sequence = py::reinterpret_borrow<py::sequence>(*given);
            columns[name] =
                ObjectArray(rows_, [&](std::size_t row) -> py::object { return sequence[row]; });
        } else {
            const auto& marked = std::get<Marked>(column->cells);
            // One str is made and shared by every marked row.
            const py::object text = Utf8Text(marked.text);
            columns[name] = ObjectArray(rows_, [&](std::size_t row) -> py::object {
                return marked.rows[row] != 0 ? text : py::none();
            });
        }
    }
    return columns;
}

}  // namespace nuk::python

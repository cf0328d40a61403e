#pragma once
// Columns of a table filled in C++ (without the GIL) and handed to Python
// as numpy arrays (texts as arrays of objects, which pandas takes without
// inferring a type), in the order they were made, for a pandas DataFrame. A measured quantity takes
// the columns nuk's CSV gives it: key_MeV, key_sigma_MeV, key_estimated and, for a Q-value,
// key_sigma_source and key_sigma_masses_MeV.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <pybind11/pybind11.h>

#include "python/Results.h"

namespace nuk::python {

using Texts = std::vector<std::optional<std::string>>;  // None where empty

class ColumnSet {
public:
    explicit ColumnSet(std::size_t rows) : rows_(rows) {}

    // Each makes a column of `rows` cells: NaN, 0, false, None.
    std::vector<double>& Numbers(const std::string& name);
    std::vector<std::int64_t>& Integers(const std::string& name);
    std::vector<std::uint8_t>& Flags(const std::string& name);
    Texts& TextColumn(const std::string& name);
    // A column Python already holds (a sequence of `rows` objects), as it is.
    void Given(const std::string& name, pybind11::object cells);
    // One text on the rows marked 1, None on the others.
    std::vector<std::uint8_t>& SameText(const std::string& name, std::string text);

    // The columns of one measured quantity, filled a row at a time.
    class Measure {
    public:
        Measure(ColumnSet& set, const std::string& key, const std::string& unit, bool sourced);
        void Put(std::size_t row, std::optional<Value> value);

    private:
        std::vector<double>& value_;
        std::vector<double>& sigma_;
        std::vector<std::uint8_t>& estimated_;
        Texts* source_ = nullptr;
        std::vector<double>* masses_ = nullptr;
    };

    // Name -> numpy array; needs the GIL.
    pybind11::dict ToDict() const;

private:
    struct Marked {
        std::string text;
        std::vector<std::uint8_t> rows;
    };
    struct Column {
        std::string name;
        std::variant<std::vector<double>, std::vector<std::int64_t>, std::vector<std::uint8_t>,
                     Texts, Marked, pybind11::object>
            cells;
    };
    template <class T>
    T& Add(const std::string& name, T cells);

    std::size_t rows_;
    std::vector<std::unique_ptr<Column>> columns_;  // each stays in place while filled
};

}  // namespace nuk::python

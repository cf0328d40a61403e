#pragma once
// What goes wrong, as Python exceptions: nuk.NotationError (a ValueError)
// for text the engine cannot read, with the text and the position of the
// offending character; nuk.DataError for data that cannot be used; a plain
// ValueError for any other argument out of range. The messages are the
// engine's and the data service's, as nuk writes them.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <pybind11/pybind11.h>

#include "reaction/Notation.h"

namespace nuk::python {

class NotationFailure : public std::runtime_error {
public:
    NotationFailure(std::string text, const reaction::Error& error);
    const std::string& text() const { return text_; }
    std::optional<std::size_t> position() const { return position_; }

private:
    std::string text_;
    std::optional<std::size_t> position_;
};

class DataFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reaction's or nuclide's failure as the user is told: a notation error
// where the text is at fault, a ValueError (std::invalid_argument) for an
// argument beside it.
[[noreturn]] void ThrowNotation(std::string_view text, const reaction::Error& error);

void AddErrors(pybind11::module_& module);

}  // namespace nuk::python

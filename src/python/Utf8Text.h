#pragma once

#include <string_view>

#include <pybind11/pybind11.h>

namespace nuk::python {

// Text for Python: a message may quote part of the input cut at a byte, so
// a broken UTF-8 sequence becomes U+FFFD rather than an exception.
pybind11::str Utf8Text(std::string_view text);

}  // namespace nuk::python

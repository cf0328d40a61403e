/*
 * Turns bytes into a Python str through the "replace" error handler.
 */
#include "python/Utf8Text.h"

namespace nuk::python {

pybind11::str Utf8Text(std::string_view text) {
    PyObject* decoded =
        PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
    // A null result means Python has set an error, which is rethrown.
    if (decoded == nullptr) {
        throw pybind11::error_already_set();
    }
    return pybind11::reinterpret_steal<pybind11::str>(decoded);
}

}  // namespace nuk::python

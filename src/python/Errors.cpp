/*
 * Turns the two C++ failure types into the Python exception classes that AddErrors registers on
 * the module. NotationFailure keeps the input text and an optional character position. The
 * translator rebuilds each failure as an instance carrying those as attributes. Exceptions of any
 * other type pass through the translator untouched, to pybind11's other translators.
 */
#include "python/Errors.h"

#include "python/Utf8Text.h"

namespace nuk::python {

namespace py = pybind11;

NotationFailure::NotationFailure(std::string text, const reaction::Error& error)
    : std::runtime_error(error.message),
      text_(std::move(text)),
      position_(error.position == reaction::kNoPosition ? std::nullopt
                                                        : std::optional(error.position)) {}

void ThrowNotation(std::string_view text, const reaction::Error& error) {
    throw NotationFailure(std::string(text), error);
}

namespace {

// The exception classes live in the module, which keeps them; the
// translator finds them there when it raises one.
py::object ErrorClass(const char* name) {
    // Imports the module on each call and reads the class from it.
    return py::module_::import("nuk._nuk").attr(name);
}

void Translate(std::exception_ptr thrown) {
    try {
        if (thrown) {
            std::rethrow_exception(thrown);
        }
    } catch (const NotationFailure& failure) {
        const py::object kind = ErrorClass("NotationError");
        const py::object error = kind(Utf8Text(failure.what()));
        error.attr("text") = Utf8Text(failure.text());
        error.attr("position") =
            failure.position() ? py::object(py::int_(*failure.position())) : py::none();
        // Raises the built instance itself rather than a class and a message, so the text and
        // position attributes reach Python.
        PyErr_SetObject(kind.ptr(), error.ptr());
    } catch (const DataFailure& failure) {
        const py::object kind = ErrorClass("DataError");
        PyErr_SetObject(kind.ptr(), kind(Utf8Text(failure.what())).ptr());
    }
}

}  // namespace

void AddErrors(py::module_& module) {
    // Deriving from ValueError lets `except ValueError` catch a NotationError too.
    py::exception<NotationFailure> notation(module, "NotationError", PyExc_ValueError);
    notation.doc() =
        "The engine cannot read a reaction or nuclide (a ValueError): str(error) says why, "
        "error.text is the input and error.position the index of the offending character "
        "(None where no one character is at fault).";
    py::exception<DataFailure> data(module, "DataError", PyExc_Exception);
    data.doc() = "A mass table or data folder that cannot be used: str(error) says why.";
    py::register_exception_translator(&Translate);
}

}  // namespace nuk::python

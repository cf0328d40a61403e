// The compiled part of the Python package nuk: the reaction engine's
// questions and their results. nuk/__init__.py is its face.
#include <pybind11/pybind11.h>

#include "python/DataBinding.h"
#include "python/Errors.h"
#include "python/ResultBindings.h"

PYBIND11_MODULE(_nuk, module) {
    module.doc() = "The Nuklidoran2 reaction engine; use the package nuk.";
    nuk::python::AddErrors(module);
    nuk::python::AddResultClasses(module);
    nuk::python::AddDataClass(module);
}

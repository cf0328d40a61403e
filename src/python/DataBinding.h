#pragma once

#include <pybind11/pybind11.h>

namespace nuk::python {

// nuk._nuk.Data: the data of one edition or table file and the engine's
// questions on it (nuk/__init__.py wraps it in nuk.Data).
void AddDataClass(pybind11::module_& module);

}  // namespace nuk::python

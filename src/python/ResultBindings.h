#pragma once

#include <pybind11/pybind11.h>

#include "python/Results.h"

namespace nuk::python {

// The result classes (Results.h) as read-only Python classes.
void AddResultClasses(pybind11::module_& module);

// {"edition": "AME2020", "files": [{"name": ..., "hash": ...}], "nubase": {...} or None,
//  "constants": "CODATA 2018"}
pybind11::dict DataDict(const DataFacts& facts);

}  // namespace nuk::python

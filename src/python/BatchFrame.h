#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "reaction/Engine.h"

namespace nuk::python {

// One row per reaction, the reaction columns of nuk batch --csv (energies
// in MeV) with error and error_position where the engine could not answer.
// The engine works without the GIL, on `threads` threads (default: one per
// core).
pybind11::dict BatchColumns(const reaction::Engine& engine, const std::vector<std::string>& lines,
                            std::optional<unsigned> threads);

}  // namespace nuk::python

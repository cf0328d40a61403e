#pragma once

#include <optional>

#include <pybind11/pybind11.h>

#include "reaction/Engine.h"

namespace nuk::python {

// One row per reaction, the reaction columns of nuk batch --csv (energies
// in MeV) with error and error_position where the engine could not answer.
// `lines` is a sequence of str. The engine works without the GIL, on
// `threads` threads (default: one per core).
pybind11::dict BatchColumns(const reaction::Engine& engine, const pybind11::sequence& lines,
                            std::optional<unsigned> threads);

}  // namespace nuk::python

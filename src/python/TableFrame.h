#pragma once

#include <optional>

#include <pybind11/pybind11.h>

#include "reaction/Engine.h"

namespace nuk::python {

// Every nuclide of the engine's table, as nuk info gives each (energies in
// MeV, atomic masses in u, NUBASE's half-life and spin), as columns for a
// DataFrame. The engine works without the GIL, on `threads` threads
// (default: one per core).
pybind11::dict TableColumns(const reaction::Engine& engine, std::optional<unsigned> threads);

}  // namespace nuk::python

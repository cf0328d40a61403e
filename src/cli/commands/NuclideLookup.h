#pragma once

#include <string_view>
#include <vector>

#include "reaction/Engine.h"

namespace nuk::cli {

// A nuclide's text read and checked by the engine: a nuclide or a NUBASE
// isomer, not a photon, an electron or a state given by its energy.
Result<reaction::Species, reaction::Error> LookUpNuclide(const reaction::Engine& engine,
                                                         std::string_view text);

Result<reaction::NuclideProperties, reaction::Error> LookUpProperties(
    const reaction::Engine& engine, std::string_view text);

}  // namespace nuk::cli

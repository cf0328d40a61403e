#pragma once

#include <string_view>
#include <vector>

#include "reaction/Engine.h"

namespace nuk::reaction {

// A nuclide's text read and checked by the engine: a nuclide or a NUBASE
// isomer, not a photon, an electron or a state given by its energy.
Result<Species, Error> LookUpNuclide(const Engine& engine, std::string_view text);

Result<NuclideProperties, Error> LookUpProperties(const Engine& engine, std::string_view text);

}  // namespace nuk::reaction

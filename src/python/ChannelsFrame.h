#pragma once

#include <optional>
#include <string>

#include <pybind11/pybind11.h>

#include "python/Results.h"
#include "reaction/Engine.h"

namespace nuk::python {

struct ChannelsRequest {
    std::string entrance;                  // "p + 58Ni", "58Ni(p,*)"
    std::optional<BeamEnergy> energy;      // the beam's, lab
    int maxEjectiles = 3;                  // nuk channels --max
    std::optional<std::string> particles;  // "n,p,a"; the default set when none
};

// The exit channels nuk channels lists, highest Q first, as columns (the
// keys of nuk channels --csv, energies in MeV) and the survey's own facts:
// {"columns": {...}, "attrs": {...}}. Throws NotationFailure for an
// entrance or particle set the engine cannot read, std::invalid_argument
// for an energy or count out of range. The engine works without the GIL.
pybind11::dict ChannelColumns(const reaction::Engine& engine, const DataFacts& facts,
                              const ChannelsRequest& request);

}  // namespace nuk::python

#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "python/Results.h"
#include "reaction/Engine.h"

namespace nuk::python {

struct KinRequest {
    std::string reaction;  // "3H(p,n)3He"
    BeamEnergy energy;     // the beam's, lab
    // The ejectile's lab angles, degrees: a range as nuk kin --angles takes
    // it ("0:180:10", "30"), or the angles themselves; the command's range
    // when neither.
    std::optional<std::string> angleText;
    std::optional<std::vector<double>> angles;
};

// The kinematics nuk kin gives, one row per angle and branch, as columns
// (the keys of nuk kin --csv, energies in MeV) and the reaction's facts at
// the energy: {"columns": {...}, "attrs": {...}}; no rows when the channel
// is closed. Throws NotationFailure for a reaction the engine cannot read
// or that has no two-body kinematics, std::invalid_argument for an energy
// or angle out of range. The engine works without the GIL.
pybind11::dict KinColumns(const reaction::Engine& engine, const DataFacts& facts,
                          const KinRequest& request);

}  // namespace nuk::python

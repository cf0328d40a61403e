#pragma once

#include <string>

#include "reaction/Engine.h"

namespace nuk::reaction {

// Where an engine's numbers come from, in one line: "AME2020 (mass.mas20
// f76fada83572, rct1.mas20 ..., rct2.mas20 ...), NUBASE2020 (nubase2020.txt
// ...), CODATA 2018"; "mass table (...)" for a table that names no edition.
std::string ProvenanceText(const EngineProvenance& provenance);

}  // namespace nuk::reaction

#pragma once
// What the user is told about the charge states the thresholds are for.

#include <string>

#include "reaction/ChargeStates.h"

namespace nuk::cli {

// One note line: the beam's charge state, the target atom, the electrons'
// binding and what is neglected.
std::string ThresholdConventionNote(const reaction::ChargeStates& charges);

}  // namespace nuk::cli

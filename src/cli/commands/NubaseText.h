#pragma once
// NUBASE's entries in words and numbers a reader takes in at once: the
// uncertainty in parentheses after the digits it applies to ("90.57(8)"),
// "stable" for "stbl", "predicted" for a mode NUBASE marks with "?".

#include <string>

#include "ame/Nubase.h"
#include "reaction/Decays.h"

namespace nuk::cli {

// "90.57(8)", "2.2(3)e-10", "<5", "~2", "100#", "predicted", "seen, no value".
std::string BranchingText(const ame::DecayMode& mode);
// A row's branching, with what it rests on: "9.43(10) derived", "in EC+B+".
std::string RowBranchingText(const reaction::Decay& decay);
// A state's decays as one line: "B+=100; e+=90.57(8); EC=9.43(6)".
std::string DecayModesText(const ame::NuclearState& state);
// "stable", "stable (>9.9 Zy)", "particle-unstable", or NUBASE's "12.32 y".
std::string HalfLifeText(const ame::NuclearState& state);
// An isomer's excitation as NUBASE gives it: "48.60(5) keV", "2200(100)# keV".
std::string ExcitationText(const ame::NuclearState& state);

}  // namespace nuk::cli

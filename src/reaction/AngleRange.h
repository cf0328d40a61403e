#pragma once
// The ejectile's lab angles that the kinematics are tabulated and drawn at.

#include <optional>
#include <string>
#include <vector>

namespace nuk::reaction {

// Lab angles in degrees, "FROM:TO:STEP" or one "ANGLE", each within 0..180.
struct AngleRange {
    double from = 0.0;
    double to = 180.0;
    double step = 5.0;
};
// nullopt for anything else.
std::optional<AngleRange> ReadAngles(const std::string& text);

// Every angle of the range, each the decimal a person would write (0.3, not
// the 0.30000000000000004 that three steps of 0.1 add up to); the last one is
// `to` itself even when the step does not land on it.
std::vector<double> AnglesOf(const AngleRange& range);

}  // namespace nuk::reaction

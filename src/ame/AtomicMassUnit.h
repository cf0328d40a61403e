#pragma once
// The atomic mass unit in keV (CODATA 2018): what the engine converts
// masses with, and what a mass file's atomic masses and mass excesses are
// checked against each other with.

namespace nuk::ame {

inline constexpr double kAtomicMassUnitKeV = 931494.10242;

}  // namespace nuk::ame

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace nuk {

enum class ValueFlag : std::int16_t {
    Experimental = 0,
    Estimated = 1,      // shown in red
    NotCalculable = 2,  // shown as "Not Calculable"
};

// The slots of NuclideRecord::values, in the order the detail window lists them.
enum class Slot : std::size_t {
    MassExcess = 0,         // MeV
    BindingPerNucleon = 1,  // MeV
    BindingTotal = 2,       // MeV, A x slot 1
    BetaDecay = 3,          // MeV, 0 when not calculable
    AtomicMass = 4,         // u
    AtomicMassEnergy = 5,   // MeV, slot 4 x kMevPerU
};

inline constexpr std::size_t kSlotCount = 6;

// Energy of one atomic mass unit in MeV (CODATA 1998), the unit every
// energy of the program is converted with.
inline constexpr double kMevPerU = 931.494013;

// What one lookup yields. Z and A are the caller's: the lookup never writes them.
struct NuclideRecord {
    std::int16_t Z = 0;
    std::int16_t A = 0;
    std::string name;
    std::array<double, kSlotCount> values{};
    std::array<ValueFlag, kSlotCount> flags{};

    double value(Slot s) const { return values[static_cast<std::size_t>(s)]; }
    ValueFlag flag(Slot s) const { return flags[static_cast<std::size_t>(s)]; }

    bool operator==(const NuclideRecord&) const = default;
};

}  // namespace nuk

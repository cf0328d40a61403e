#pragma once
// The tips of the windows (the sigma of a Q-value or of a detail value) read
// MassTable.dat through the engine's loader, afresh for every tip, so that a
// table changed on disk counts at once, as it does for every lookup of the
// windows. The reaction-energy files of the table's own AME edition are
// added when the program's data folder holds them; a table of another
// edition, or of none named, gets none, and its sigmas are the masses' in
// quadrature.

#include <array>
#include <filesystem>
#include <string>

#include "ame/Table.h"
#include "format/Result.h"
#include "nuclide/NuclideRecord.h"

namespace nuk {

struct TipTable {
    ame::Table table;
    // Why the reaction-energy files of the table's edition, which the data
    // folder holds, could not be read; empty when they were read or when
    // there are none to read.
    std::string energiesProblem;
};

enum class TipEnergies { Read, Skip };

// MassTable.dat of the program's folder, with the reaction-energy files of
// its edition from <programFolder>/../share/nuklidoran2 unless skipped.
Result<TipTable, ame::LoadError> LoadTipTable(const std::filesystem::path& programFolder,
                                              TipEnergies energies);

// Whether the values a window read earlier through its own reader are
// still the table's: mass excess, binding energy per nucleon, beta-decay
// energy and atomic mass each to below its last digit.
bool SameAsTable(const std::array<double, kSlotCount>& values, const ame::MassEntry& entry);

// "MassTable.dat, line 12: ..." for the user.
std::string LoadErrorText(const ame::LoadError& error);

}  // namespace nuk

#pragma once
// The tips of the windows (the sigma of a Q-value or of a detail value) have
// the data service read MassTable.dat afresh for every tip, so that a table
// changed on disk counts at once, as it does for every lookup of the
// windows. The reaction-energy files of the table's own AME edition are
// added when the program's data folder holds them; a table of another
// edition, or of none named, gets none, and its sigmas are the masses' in
// quadrature.

#include <array>
#include <filesystem>
#include <string>

#include "ame/Table.h"
#include "dataservice/DataService.h"
#include "format/Result.h"
#include "nuclide/NuclideRecord.h"

namespace nuk {

using TipTable = data::LoadedTable;

// MassTable.dat of the program's folder, with the reaction-energy files of
// its edition from <programFolder>/../share/nuklidoran2 where asked.
Result<TipTable, ame::LoadError> LoadTipTable(const std::filesystem::path& programFolder,
                                              data::TableEnergies energies);

// Whether the values a window read earlier through its own reader are
// still the table's: mass excess, binding energy per nucleon, beta-decay
// energy and atomic mass each to below its last digit.
bool SameAsTable(const std::array<double, kSlotCount>& values, const ame::MassEntry& entry);

// "MassTable.dat, line 12: ..." for the user.
std::string LoadErrorText(const ame::LoadError& error);

}  // namespace nuk

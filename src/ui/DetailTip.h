#pragma once
// The tip of a detail window's value: its sigma from the table and whether
// the value is measured or estimated.

#include <string>

#include "detail/DetailSelection.h"
#include "format/Result.h"
#include "ui/TipTable.h"

namespace nuk {

std::string DetailTip(const DetailSelection& selection, Slot slot,
                      const Result<TipTable, ame::LoadError>& loaded);

}  // namespace nuk

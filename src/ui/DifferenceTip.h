#pragma once
// The tip of the main window's MeV difference: the reaction of the committed
// rows through the engine. It gives Q with its sigma and where that sigma
// comes from (a tabulated reaction energy, the beta-decay column or the
// masses in quadrature), the threshold of an endoergic reaction of two
// nuclei with each as the projectile, and, where the engine's Q differs
// from the box in the digits shown, why.

#include <string>

#include "channels/Channels.h"
#include "format/Result.h"
#include "ui/TipTable.h"

namespace nuk {

std::string DifferenceTip(const Channels& channels, const Result<TipTable, ame::LoadError>& loaded);

}  // namespace nuk

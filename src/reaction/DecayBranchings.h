#pragma once
// NUBASE's sums of the electron-capture and positron branches, shared out
// over the engine's rows of a nuclide's decays (Decays.h). A branching is
// never given twice: NUBASE's parts go to their rows, a part it leaves out
// is derived from the sum and the other part (and says so), and a sum it
// does not split gets a row of its own while its parts point to it.

#include <optional>
#include <string_view>
#include <vector>

#include "ame/Nubase.h"
#include "reaction/Decays.h"

namespace nuk::reaction {

// The entry of a state for one of the modes, or nullptr.
const ame::DecayMode* EntryOf(const ame::NuclearState& state,
                              std::initializer_list<std::string_view> modes);

// The part of a sum that NUBASE does not give, as the sum less the part it
// gives: "B+=100" and "e+=90.57 8" give "EC=9.43 8" (sigmas in quadrature,
// the sum's taken as exact when it has none); "B+=100" and "e+<5", "EC>95".
// Nullopt where the relations do not allow it (a sum "~" and a part "<") or
// a number is missing.
std::optional<ame::DecayMode> DerivedPart(const ame::DecayMode& sum, const ame::DecayMode& part,
                                          std::string_view mode);

// The two modes a NUBASE sum stands for and the sum's own row.
struct SummedModes {
    DecayKind capture;
    DecayKind positron;
    std::initializer_list<std::string_view> sumModes;  // "B+", "EC+B+"
    std::string_view captureMode;                      // "EC"; empty where NUBASE has none
    std::string_view positronMode;                     // "e+"
    DecayKind sumKind;
    std::string_view sumCode;  // the sum row's code: "EC+B+"
};

// Gives the capture and positron rows of decays their branchings from the
// state's sum, and adds the sum's row where NUBASE does not split it.
void ShareOutSum(std::vector<Decay>& decays, const ame::NuclearState& state,
                 const SummedModes& modes);

}  // namespace nuk::reaction

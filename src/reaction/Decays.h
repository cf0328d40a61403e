#pragma once
// The decay modes the engine considers for one nuclide.
//
// The set: B-, EC, B+, A, 2B-, 2EC, 2B+, p, 2p, n, 2n, B-n, B-2n, ECp (B+p),
// B-a, ECa (B+a), and IT for an isomer; each code reads back in the notation
// ("60Co(B-)", "9C(ECp)"). A mode is listed when its Q is > 0. It is marked
// observed when NUBASE lists it; NUBASE's "B+" stands for e+ emission and
// electron capture together, so it marks both EC and B+ (and "B+p", "B+A"
// mark ECp, ECa), "e+" marks B+ alone, "2B+" both 2EC and 2B+.

#include <optional>
#include <string>
#include <string_view>

#include "ame/Nubase.h"
#include "reaction/QValue.h"
#include "reaction/Reaction.h"

namespace nuk::reaction {

enum class DecayKind : unsigned char {
    BetaMinus,
    ElectronCapture,
    BetaPlus,
    Alpha,
    DoubleBetaMinus,
    DoubleElectronCapture,
    DoubleBetaPlus,
    Proton,
    TwoProton,
    Neutron,
    TwoNeutron,
    BetaMinusNeutron,
    BetaMinusTwoNeutron,
    ElectronCaptureProton,
    BetaMinusAlpha,
    ElectronCaptureAlpha,
    IsomericTransition,  // an isomer to the ground state
};

struct Decay {
    DecayKind kind = DecayKind::BetaMinus;
    std::string code;  // the notation's decay code: "B-", "EC", "B+", "A", "2B-", ...
    Reaction reaction;
    QValue q;
    bool observed = false;                 // NUBASE lists it
    std::optional<ame::DecayMode> nubase;  // NUBASE's entry with its branching
};

// The notation's decay code of a kind ("B-", "EC", ...).
std::string_view DecayCode(DecayKind kind);

}  // namespace nuk::reaction

#pragma once
// The decay modes the engine considers for one nuclide.
//
// Computed: B-, EC, B+, A, 2B-, 2EC, 2B+, p, 2p, n, 2n, B-n, B-2n, ECp (B+p),
// B-a, ECa (B+a), and IT for an isomer; each code reads back in the notation
// ("60Co(B-)", "9C(ECp)"). Such a mode is listed when its Q is > 0 and, for a
// delayed emission (B-n, B-2n, ECp, B-a, ECa), the beta step before it is
// open too: the emission follows a beta decay that must itself happen.
//
// NUBASE's "B+" (and "EC+B+") is e+ emission and electron capture together;
// "e+" and "EC" split it where known. So its branchings are given to the EC
// and B+ rows only as NUBASE splits them (one part may be derived from the
// sum and the other); an unsplit sum gets a row of its own. NUBASE's "2B+" is
// likewise the sum of the double captures and double positron emissions.
// Modes NUBASE lists that the engine does not compute (SF, clusters of more
// than an alpha, B-3n, ...) follow with their branchings; a cluster's Q is
// computed from its named products, fission's needs named fragments.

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
    // NUBASE's sums of the EC and e+ branches ("B+", "EC+B+") and of the
    // double ones ("2B+"), where it does not split them.
    CaptureAndPositronSum,
    DoubleCaptureAndPositronSum,
    SpontaneousFission,  // "SF", and "B-SF", "B+SF" after a beta decay
    Cluster,             // "14C", "24Ne", ...: a named nucleus heavier than 4He
    Other,               // a mode of NUBASE's the engine does not compute
};

// How a row's branching relates to NUBASE's entries.
enum class BranchingBasis : unsigned char {
    None,     // NUBASE does not list the mode
    Listed,   // NUBASE's own entry for the mode
    Sum,      // the row of an unsplit sum ("B+=61.52")
    InSum,    // a part of an unsplit sum: its branching is in the sum's row
    Derived,  // the sum less the part NUBASE gives ("B+=100;e+~77": EC ~23)
};

// The kinetic energies of the two bodies of a decay at rest, exact
// relativistic kinematics with bare-nucleus masses.
struct DecayEnergies {
    double emittedKeV = 0.0;  // the lighter body: alpha, proton, neutron, cluster, photon
    double emittedSigmaKeV = 0.0;
    double recoilKeV = 0.0;  // the residual nucleus
    double recoilSigmaKeV = 0.0;
};

struct Decay {
    DecayKind kind = DecayKind::BetaMinus;
    // The notation's decay code: "B-", "EC", "B+", "A", "2B-", ...; NUBASE's
    // for the modes it alone lists ("SF", "14C", "B-3n"); "EC+B+" and
    // "2EC+2B+" for the sums.
    std::string code;
    // Parent -> products; none for a sum or a mode without named products.
    std::optional<Reaction> reaction;
    std::optional<QValue> q;
    std::optional<DecayEnergies> energies;  // two bodies out only
    bool observed = false;                  // NUBASE lists it (alone or in a sum), not as "?"
    // The branching: NUBASE's entry, or one derived from its entries
    // (basis Derived: its text says from which).
    std::optional<ame::DecayMode> nubase;
    BranchingBasis basis = BranchingBasis::None;
};

// The notation's decay code of a computed kind ("B-", "EC", ...).
std::string_view DecayCode(DecayKind kind);

// The basis as every face writes it: "listed", "sum", "in sum", "derived";
// empty for None.
std::string_view BasisName(BranchingBasis basis);

}  // namespace nuk::reaction

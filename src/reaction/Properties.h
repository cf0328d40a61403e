#pragma once
// Everything the engine says about one nuclide: the six quantities of the
// mass table, the separation and decay energies through the Q machinery, and
// what NUBASE adds when it is loaded.

#include <optional>
#include <string>
#include <vector>

#include "ame/Nubase.h"
#include "ame/Table.h"
#include "reaction/QValue.h"

namespace nuk::reaction {

// How much Properties works out: all of it, or a table's row (a table of
// every nuclide wants neither Q(B-) and Q(EC) nor the other states).
enum class PropertySet : unsigned char { All, TableRow };

struct NuclideProperties {
    int Z = 0;
    int A = 0;
    char isomer = ' ';
    std::string name;  // "12C", "242mAm"

    // The six quantities, each of this state: an isomer's excitation is in
    // every one (its sigma in quadrature).
    ame::Measured massExcess;         // keV
    ame::Measured bindingPerNucleon;  // keV, bindingTotal / A
    ame::Measured bindingTotal;       // keV, Z ME(1H) + N ME(n) - ME from the masses
    ame::Measured betaDecay;          // keV, M(Z,A) - M(Z+1,A) as tabulated, + excitation
    ame::Measured atomicMass;         // micro-u
    ame::Measured atomicMassKeV;      // keV/c^2 (A u + mass excess)

    // Nullopt when a nuclide the energy needs is not in the table.
    std::optional<QValue> Sn;          // S(n)
    std::optional<QValue> Sp;          // S(p)
    std::optional<QValue> S2n;         // S(2n)
    std::optional<QValue> S2p;         // S(2p)
    std::optional<QValue> Qalpha;      // Q(a)
    std::optional<QValue> QbetaMinus;  // Q(B-), not in a TableRow
    std::optional<QValue> QEC;         // Q(EC), not in a TableRow

    // From NUBASE when loaded: this state and every state of (Z, A).
    std::optional<ame::NuclearState> state;
    std::vector<ame::NuclearState> states;  // empty in a TableRow
};

}  // namespace nuk::reaction

#pragma once
// A table of the light nuclides for the engine's fuzz targets: every (Z, A)
// with A <= 40 and Z <= A, with smooth made-up masses, a few of them
// estimated, a beta-decay energy for each and S(n) tabulated, so that both
// the tabulated and the quadrature paths of sigma are taken.
#include "ame/Table.h"

namespace nuk::fuzz {

inline ame::Table MadeUpTable() {
    ame::Table table;
    table.provenance().edition = "made-up";
    for (int A = 1; A <= 40; ++A) {
        for (int Z = 0; Z <= A; ++Z) {
            ame::MassEntry entry;
            entry.Z = Z;
            entry.A = A;
            const double asymmetry = (A - 2.0 * Z) * (A - 2.0 * Z) / A;
            entry.massExcess = {8071.0 * (A - Z) + 7289.0 * Z - 8000.0 * A + 500.0 * asymmetry,
                                0.01 * (1 + (Z * 7 + A) % 13),
                                (Z + A) % 11 == 0 ? ame::Flag::Estimated : ame::Flag::Experimental};
            entry.betaDecay = {100.0 * (A - 2 * Z), 0.005, ame::Flag::Experimental};
            table.Add(entry);
            table.SetEnergy(Z, A, ame::ReactionEnergy::Sn,
                            {8000.0 - 10.0 * A, 0.002, ame::Flag::Experimental});
        }
    }
    return table;
}

}  // namespace nuk::fuzz

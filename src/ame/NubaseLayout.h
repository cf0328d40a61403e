#pragma once
// The columns of NUBASE2020 (nubase2020.txt), as its header lists them:
// one line per state, "#" lines are comments.

#include "ame/AmeLayout.h"

namespace nuk::ame {

inline constexpr TextField kNubaseA{1, 3};           // a3
inline constexpr TextField kNubaseZ{5, 3};           // ZZZ of a4 "ZZZi"
inline constexpr TextField kNubaseStateIndex{8, 1};  // i of "ZZZi": 0 ground state
inline constexpr TextField kNubaseName{12, 5};       // "180Ta"
inline constexpr TextField kNubaseIsomer{17, 1};     // m, n, p, q, r, i, j, x
inline constexpr TextField kNubaseMass{19, 13};      // f13.6, keV, "#" estimated
inline constexpr TextField kNubaseMassSigma{32, 11};
inline constexpr TextField kNubaseExcitation{43, 12};  // or "non-exist"
inline constexpr TextField kNubaseExcitationSigma{55, 11};
inline constexpr TextField kNubaseHalfLife{70, 9};  // "12.32", ">45", "stbl", "p-unst"
inline constexpr TextField kNubaseHalfLifeUnit{79, 2};
inline constexpr TextField kNubaseHalfLifeSigma{82, 7};
inline constexpr TextField kNubaseSpinParity{89, 14};
inline constexpr TextField kNubaseDecays{120, 90};  // "B-=82.7 3;EC=17.3 3"
inline constexpr std::size_t kNubaseMinimumLine = 18;
// A line cut short would lose values without a word: every state's line
// reaches past the uncertainty of its excitation energy (the shortest line
// of NUBASE2020 is 75 characters long), and a ground state's line its decay
// modes, which NUBASE lists for every ground state.
inline constexpr std::size_t kNubaseStateLine =
    kNubaseExcitationSigma.first + kNubaseExcitationSigma.width - 1;
inline constexpr std::size_t kNubaseGroundStateLine = kNubaseDecays.first;

}  // namespace nuk::ame

#pragma once
// Physical constants of the engine: CODATA 2018, in keV. The windows keep
// their own older value of the atomic mass unit; the engine uses only these.

#include "ame/AtomicMassUnit.h"

namespace nuk::reaction {

inline constexpr const char* kConstantsName = "CODATA 2018";

using ame::kAtomicMassUnitKeV;                            // 1 u in keV
inline constexpr double kElectronMassKeV = 510.99895000;  // m_e c^2
inline constexpr double kProtonMassKeV = 938272.08816;    // m_p c^2
inline constexpr double kNeutronMassKeV = 939565.42052;   // m_n c^2

}  // namespace nuk::reaction

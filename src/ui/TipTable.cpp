#include "ui/TipTable.h"

#include <cmath>

#include "ame/DataFiles.h"
#include "nuclide/MassTable.h"

namespace nuk {

namespace {

// Below the last digit of each column of the table: 1e-5 keV of the energies
// (1e-8 MeV), 1e-5 micro-u of the atomic mass (1e-11 u); far above the
// difference of two readings of one text.
constexpr double kEnergyTolerance = 1e-9;  // MeV
constexpr double kMassTolerance = 1e-12;   // u
constexpr double kMevPerKeV = 1e-3;
constexpr double kUPerMicroU = 1e-6;

bool Near(double a, double b, double tolerance) {
    return std::fabs(a - b) <= tolerance;
}

}  // namespace

Result<TipTable, ame::LoadError> LoadTipTable(const std::filesystem::path& programFolder,
                                              data::TableEnergies energies) {
    ame::ReadBuffer buffer;
    return data::LoadTable(
        data::DataChoice{std::nullopt, programFolder / kMassTableFileName, energies},
        ame::DataFolderBeside(programFolder), buffer);
}

bool SameAsTable(const std::array<double, kSlotCount>& values, const ame::MassEntry& entry) {
    auto at = [&values](Slot slot) { return values[static_cast<std::size_t>(slot)]; };
    return Near(at(Slot::MassExcess), entry.massExcess.value * kMevPerKeV, kEnergyTolerance) &&
           Near(at(Slot::BindingPerNucleon), entry.bindingPerNucleon.value * kMevPerKeV,
                kEnergyTolerance) &&
           Near(at(Slot::BetaDecay), entry.betaDecay.value * kMevPerKeV, kEnergyTolerance) &&
           Near(at(Slot::AtomicMass), entry.atomicMass.value * kUPerMicroU, kMassTolerance);
}

std::string LoadErrorText(const ame::LoadError& error) {
    return data::LoadErrorText(error, data::PathShown::FileName);
}

}  // namespace nuk

#include "ui/TipTable.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

#include "ame/DataFiles.h"
#include "nuclide/MassTable.h"

namespace nuk {

namespace {

// 2020 of "AME2020"; nothing for a name of another form.
std::optional<int> EditionYear(std::string_view edition) {
    constexpr std::string_view kPrefix = "AME";
    if (!edition.starts_with(kPrefix)) {
        return std::nullopt;
    }
    edition.remove_prefix(kPrefix.size());
    int year = 0;
    const auto [end, error] =
        std::from_chars(edition.data(), edition.data() + edition.size(), year);
    if (error != std::errc() || end != edition.data() + edition.size()) {
        return std::nullopt;
    }
    return year;
}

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

bool AllExist(const ame::EditionFiles& files) {
    std::error_code error;
    return std::filesystem::is_regular_file(files.rct1, error) &&
           std::filesystem::is_regular_file(files.rct2, error);
}

}  // namespace

Result<TipTable, ame::LoadError> LoadTipTable(const std::filesystem::path& programFolder,
                                              TipEnergies energies) {
    const std::filesystem::path massTable = programFolder / kMassTableFileName;
    auto masses = ame::LoadMassFile(massTable);
    if (!masses) {
        return masses.error();
    }
    TipTable tip{std::move(*masses), {}};
    if (energies == TipEnergies::Skip) {
        return tip;
    }
    const std::string edition = tip.table.provenance().edition;
    const std::optional<int> year = EditionYear(edition);
    const std::optional<ame::EditionFiles> files =
        year ? ame::EditionFilesIn(ame::DataFolderBeside(programFolder), *year) : std::nullopt;
    if (!files || !AllExist(*files)) {
        return tip;
    }
    // The edition's reaction-energy files go with the masses they were
    // worked out from: the loader refuses files that name another edition,
    // and a table read again that no longer names this one keeps none.
    auto withEnergies = ame::LoadEdition(massTable, files->rct1, files->rct2);
    if (!withEnergies) {
        tip.energiesProblem = LoadErrorText(withEnergies.error());
        return tip;
    }
    if (withEnergies->provenance().edition == edition) {
        tip.table = std::move(*withEnergies);
    }
    return tip;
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
    std::string text = error.path.filename().string();
    if (error.lineNumber > 0) {
        text += ", line " + std::to_string(error.lineNumber);
    }
    return text + ": " + error.message;
}

}  // namespace nuk

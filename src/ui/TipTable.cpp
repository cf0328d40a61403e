#include "ui/TipTable.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "ame/DataFiles.h"
#include "ame/MassLine.h"
#include "ame/TextFile.h"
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

// The edition that MassTable.dat's comment header names ("... (AME2020)"),
// found without reading the table's lines.
std::string EditionOf(const ame::TextFile& table) {
    std::vector<std::string> header;
    ame::LineCursor cursor(table.bytes);
    std::string_view line;
    while (cursor.Next(line) && line.starts_with('*')) {
        header.emplace_back(line);
    }
    return ame::EditionNamedIn(header);
}

struct EnergyTexts {
    ame::TextFile rct1;
    ame::TextFile rct2;
};

// The reaction-energy files of the edition in the data folder, read; nothing
// when the folder holds none of that edition.
std::optional<Result<EnergyTexts, ame::LoadError>> ReadEnergyFiles(
    const std::string& edition, const std::filesystem::path& dataFolder) {
    const std::optional<int> year = EditionYear(edition);
    const std::optional<ame::EditionFiles> files =
        year ? ame::EditionFilesIn(dataFolder, *year) : std::nullopt;
    std::error_code error;
    if (!files || !std::filesystem::exists(files->rct1, error) ||
        !std::filesystem::exists(files->rct2, error)) {
        return std::nullopt;
    }
    auto rct1 = ame::ReadTextFile(files->rct1);
    if (!rct1) {
        return rct1.error();
    }
    auto rct2 = ame::ReadTextFile(files->rct2);
    if (!rct2) {
        return rct2.error();
    }
    return EnergyTexts{std::move(*rct1), std::move(*rct2)};
}

}  // namespace

Result<TipTable, ame::LoadError> LoadTipTable(const std::filesystem::path& programFolder,
                                              TipEnergies energies) {
    auto text = ame::ReadTextFile(programFolder / kMassTableFileName);
    if (!text) {
        return text.error();
    }
    std::string energiesProblem;
    if (energies == TipEnergies::Read) {
        // The edition's reaction-energy files go with the masses they were
        // worked out from; the loader refuses files that name another
        // edition than the table does.
        if (auto read = ReadEnergyFiles(EditionOf(*text), ame::DataFolderBeside(programFolder))) {
            if (!*read) {
                energiesProblem = LoadErrorText(read->error());
            } else if (auto table = ame::LoadEditionTexts(*text, (*read)->rct1, (*read)->rct2)) {
                return TipTable{std::move(*table), {}};
            } else {
                // A fault of MassTable.dat itself is met again below.
                energiesProblem = LoadErrorText(table.error());
            }
        }
    }
    auto table = ame::LoadMassText(*text);
    if (!table) {
        return table.error();
    }
    return TipTable{std::move(*table), std::move(energiesProblem)};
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

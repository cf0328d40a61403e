/*
 * Loads the mass table of a data choice and keeps the outcome per choice. A choice is either a
 * table file, optionally read with the reaction-energy files of the edition its header names, or
 * an edition of the data folder. Load takes the mutex, looks the choice's key up, and on a miss
 * calls LoadLocked. LoadLocked sizes the shared read buffer, calls LoadTable, words a failure for
 * the user and attaches the one NUBASE shared by every table. Failures are kept like successes, so
 * a choice that failed once fails again without reading.
 */
#include "dataservice/DataService.h"

#include <charconv>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "ame/DataFiles.h"
#include "ame/MassLine.h"
#include "ame/ShippedData.h"

namespace nuk::data {

namespace {

// Read when a choice names neither an edition nor a table; ChoiceKey uses it too, so an unset
// edition and 2020 share one cache entry.
constexpr int kDefaultEdition = 2020;

// Without its own location a program has no shipped data it could trust:
// never the working folder's.
constexpr const char* kNoDataFolderText =
    "the shipped data cannot be found: where this program lies is unknown (no /proc/self/exe); "
    "give a mass table with --table";

ame::LoadError NoEditionError(const std::filesystem::path& dataFolder, int year) {
    return ame::LoadError{dataFolder, 0, "no edition of " + std::to_string(year) + " is shipped"};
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
    // Rejects "AME" alone (no digits) and "AME2020b" (digits not reaching the end), so only "AME"
    // followed by digits alone gives a year.
    if (error != std::errc() || end != edition.data() + edition.size()) {
        return std::nullopt;
    }
    return year;
}

// The edition a table's comment header names ("... (AME2020)"), found
// without reading its data lines.
std::string EditionOf(const ame::TextFile& table) {
    std::vector<std::string> header;
    ame::LineCursor cursor(table.bytes);
    std::string_view line;
    // The header is the run of lines starting with '*'; the first other line ends it, so no data
    // line is read.
    while (cursor.Next(line) && line.starts_with('*')) {
        header.emplace_back(line);
    }
    return ame::EditionNamedIn(header);
}

// The reaction-energy files of that edition in the data folder; nothing
// when the folder ships none of it.
std::optional<ame::EditionFiles> EnergyFilesOf(const std::string& edition,
                                               const std::filesystem::path& dataFolder) {
    const std::optional<int> year = EditionYear(edition);
    // A header naming no edition of this form, or an unknown data folder, leaves the table to be
    // read as masses alone.
    if (!year || dataFolder.empty()) {
        return std::nullopt;
    }
    auto files = ame::EditionFilesIn(dataFolder, *year);
    // The error_code overload turns a filesystem failure into "not there" rather than an
    // exception.
    std::error_code error;
    if (!files || !std::filesystem::exists(files->rct1, error) ||
        !std::filesystem::exists(files->rct2, error)) {
        return std::nullopt;
    }
    return files;
}

// A table file with the reaction-energy files of its own edition, which go
// with the masses they were worked out from; the loader refuses files that
// name another edition than the table does. Without them, or when they
// cannot be used, the masses alone, and why.
Result<LoadedTable, ame::LoadError> LoadTableWithItsEnergies(
    const std::filesystem::path& path, const std::filesystem::path& dataFolder) {
    auto text = ame::ReadTextFile(path);
    if (!text) {
        return text.error();
    }
    std::string energiesProblem;
    if (const auto files = EnergyFilesOf(EditionOf(*text), dataFolder)) {
        auto rct1 = ame::ReadTextFile(files->rct1);
        // rct2 is read only after rct1 was; otherwise rct1's error is moved into rct2, so the one
        // test below covers both files.
        auto rct2 = rct1 ? ame::ReadTextFile(files->rct2) : std::move(rct1);
        if (!rct2) {
            energiesProblem = LoadErrorText(rct2.error(), PathShown::FileName);
        } else if (auto table = ame::LoadEditionTexts(*text, *rct1, *rct2)) {
            return LoadedTable{std::move(*table), {}};
        } else {
            // A fault of the table itself is met again below.
            energiesProblem = LoadErrorText(table.error(), PathShown::FileName);
        }
    }
    // Reached when no energy files exist or they failed; the table is read again as masses alone,
    // and energiesProblem says why when they failed.
    auto table = ame::LoadMassText(*text);
    if (!table) {
        return table.error();
    }
    return LoadedTable{std::move(*table), std::move(energiesProblem)};
}

// Table keys hold the energies mode, so one file read with and without its energies are separate
// entries: "table 1 <path>" for OfItsEdition, "edition 2020" for an unset edition.
std::string ChoiceKey(const DataChoice& choice) {
    if (choice.table) {
        return "table " + std::to_string(static_cast<int>(choice.energies)) + " " +
               choice.table->string();
    }
    return "edition " + std::to_string(choice.edition.value_or(kDefaultEdition));
}

}  // namespace

Result<LoadedTable, ame::LoadError> LoadTable(const DataChoice& choice,
                                              const std::filesystem::path& dataFolder,
                                              ame::ReadBuffer& buffer) {
    if (choice.table) {
        // This path reads through ReadTextFile without the shared buffer; a table without energies
        // below uses the buffer.
        if (choice.energies == TableEnergies::OfItsEdition) {
            return LoadTableWithItsEnergies(*choice.table, dataFolder);
        }
        auto table = ame::LoadMassFile(*choice.table, buffer);
        if (!table) {
            return table.error();
        }
        return LoadedTable{std::move(*table), {}};
    }
    // Without the folder no edition can be located; only a table file can be read.
    if (dataFolder.empty()) {
        return ame::LoadError{{}, 0, kNoDataFolderText};
    }
    const int year = choice.edition.value_or(kDefaultEdition);
    const auto files = ame::EditionFilesIn(dataFolder, year);
    if (!files) {
        return NoEditionError(dataFolder, year);
    }
    auto table = ame::LoadShippedEdition(*files, buffer);
    if (!table) {
        return table.error();
    }
    return LoadedTable{std::move(*table), {}};
}

DataService::DataService(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

Result<std::shared_ptr<const LoadedData>, std::string> DataService::Load(const DataChoice& choice) {
    // The lock spans the whole load, so concurrent first requests for one choice read the files
    // once; the others wait and then find the entry.
    const std::lock_guard lock(mutex_);
    const std::string key = ChoiceKey(choice);
    if (const auto found = loaded_.find(key); found != loaded_.end()) {
        return found->second;
    }
    std::string error;
    auto loaded = LoadLocked(choice, error);
    // The key was not found above, so emplace inserts; the stored result is returned, a shared
    // pointer or the error sentence.
    const auto& kept = loaded ? loaded_.emplace(key, std::move(loaded)).first->second
                              : loaded_.emplace(key, std::move(error)).first->second;
    return kept;
}

std::shared_ptr<const LoadedData> DataService::LoadLocked(const DataChoice& choice,
                                                          std::string& error) {
    if (choice.table) {
        // The buffer is sized for every file this load may read, NUBASE included where a folder is
        // known.
        buffer_.ReserveFor({*choice.table, dataFolder_.empty() ? std::filesystem::path()
                                                               : ame::NubaseFileIn(dataFolder_)});
    } else if (!dataFolder_.empty()) {
        if (const auto files =
                ame::EditionFilesIn(dataFolder_, choice.edition.value_or(kDefaultEdition))) {
            buffer_.ReserveFor(
                {files->mass, files->rct1, files->rct2, ame::NubaseFileIn(dataFolder_)});
        }
    }
    auto table = LoadTable(choice, dataFolder_, buffer_);
    if (!table) {
        const ame::LoadError& fault = table.error();
        // The data folder's own faults say themselves; a file's is the table's.
        error = fault.lineNumber == 0 && (fault.path.empty() || fault.path == dataFolder_)
                    ? fault.message
                    : "cannot use the mass table " + LoadErrorText(fault);
        return nullptr;
    }
    auto loaded = std::make_shared<LoadedData>(LoadedData{std::move(table->table), std::nullopt});
    if (!dataFolder_.empty()) {
        const std::shared_ptr<NubaseOnDemand> nubase = NubaseLocked();
        // The lambda holds its own shared pointer, so the NUBASE access stays valid for as long as
        // the loaded data is held; source() is known before parsing.
        loaded->nubase = ame::NubaseAccess{[nubase] { return nubase->Get(); }, nubase->source()};
    }
    return loaded;
}

std::shared_ptr<NubaseOnDemand> DataService::NubaseLocked() {
    // Read once, with the first load that has a data folder; every later choice shares this reader
    // and whatever it held.
    if (!nubase_) {
        nubase_ = std::make_shared<NubaseOnDemand>(
            ame::ReadTextFile(ame::NubaseFileIn(dataFolder_), buffer_));
    }
    return nubase_;
}

}  // namespace nuk::data

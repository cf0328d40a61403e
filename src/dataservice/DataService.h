#pragma once
// The data service: every face that needs whole tables (nuk, the window's
// tips, the Python module) gets them here. It chooses the files of an
// edition in the data folder (or takes a mass file given), checks shipped
// files against the hashes the build knows, reads NUBASE beside the tables
// and takes it apart at the first question that needs it, and words what
// went wrong for the user. LoadTable reads afresh at every call (the window
// counts a table changed on disk at once); a DataService keeps what it
// loaded for its life and may be asked from several threads at once.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "ame/Nubase.h"
#include "ame/Table.h"
#include "ame/TextFile.h"
#include "dataservice/LoadErrorText.h"
#include "dataservice/NubaseOnDemand.h"
#include "format/Result.h"

namespace nuk::data {

// What a table given as a file is read with.
enum class TableEnergies {
    None,         // its masses alone; sigmas of Q from the masses in quadrature
    OfItsEdition  // the reaction-energy files of the edition its header names,
                  // where the data folder ships them
};

// The data a face asks for: a shipped edition, or a mass file of its own.
struct DataChoice {
    std::optional<int> edition;                  // 2003, 2012, 2016, 2020; 2020 when neither is set
    std::optional<std::filesystem::path> table;  // a mass file of any layout instead of an edition
    TableEnergies energies = TableEnergies::None;
};

struct LoadedTable {
    ame::Table table;
    // Why the reaction-energy files of a given table's edition, which the
    // data folder holds, could not be used (LoadErrorText); empty when they
    // were, or when there were none to use.
    std::string energiesProblem;
};

// The chosen table, read now. The error names the file (and line) at fault;
// one of the data folder itself has lineNumber 0 and the folder as path.
Result<LoadedTable, ame::LoadError> LoadTable(const DataChoice& choice,
                                              const std::filesystem::path& dataFolder,
                                              ame::ReadBuffer& buffer);

// A table with NUBASE on demand, as an engine takes them.
struct LoadedData {
    ame::Table table;
    // None where no data folder is known: a table given alone has no
    // isomers, half-lives or decays marked observed.
    std::optional<ame::NubaseAccess> nubase;
};

class DataService {
public:
    // dataFolder holds the shipped evaluations (share/nuklidoran2 beside
    // bin/); empty when the program cannot find where it lies: then only a
    // table file is read, without NUBASE.
    explicit DataService(std::filesystem::path dataFolder);

    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // The chosen data, loaded at the first call for that choice and kept (its
    // fault too). The error is a sentence for the user: "cannot use the mass
    // table <file>, line <n>: <why>", "no edition of 1999 is shipped".
    Result<std::shared_ptr<const LoadedData>, std::string> Load(const DataChoice& choice);

private:
    std::shared_ptr<const LoadedData> LoadLocked(const DataChoice& choice, std::string& error);
    std::shared_ptr<NubaseOnDemand> NubaseLocked();

    std::filesystem::path dataFolder_;
    std::mutex mutex_;
    // The files' bytes, one after another, in the room of the largest.
    ame::ReadBuffer buffer_;
    std::map<std::string, Result<std::shared_ptr<const LoadedData>, std::string>> loaded_;
    // One NUBASE for every edition, read with the first of them.
    std::shared_ptr<NubaseOnDemand> nubase_;
};

}  // namespace nuk::data

// The data service over the shipped data: what it keeps, how it words what
// went wrong, and NUBASE asked for from several threads at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "dataservice/DataService.h"
#include "support/TestSupport.h"

namespace nuk::data {
namespace {

namespace fs = std::filesystem;

// The folder of shipped data comes from the macro NUK_DATA_FOLDER.
const fs::path kDataFolder = NUK_DATA_FOLDER;

TEST(DataService, KeepsWhatItLoadedForEachChoice) {
    DataService service(kDataFolder);
    const auto first = service.Load({});
    const auto again = service.Load({2020, std::nullopt});
    const auto older = service.Load({2016, std::nullopt});
    ASSERT_TRUE(first && again && older);
    // Equal pointers show that a second load with the same choice returns the object kept from the
    // first. Load({}) resolves to the same 2020 edition.
    EXPECT_EQ(first->get(), again->get());
    EXPECT_NE(first->get(), older->get());
    EXPECT_EQ((*first)->table.provenance().edition, "AME2020");
    EXPECT_EQ((*older)->table.provenance().edition, "AME2016");
    // Loading an edition reads three files, all named in the provenance.
    EXPECT_EQ((*first)->table.provenance().files.size(), 3u);
}

TEST(DataService, WordsWhatCannotBeLoaded) {
    const nuk::test::TempFolder folder;
    // Forty 'x' characters on one line are not a valid mass table.
    const fs::path damaged = folder.Write("my.mas20", std::string(40, 'x') + "\n");

    DataService shipped(kDataFolder);
    const auto noEdition = shipped.Load({1999, std::nullopt});
    ASSERT_FALSE(noEdition);
    EXPECT_EQ(noEdition.error(), "no edition of 1999 is shipped");

    const auto badTable = shipped.Load({std::nullopt, damaged});
    ASSERT_FALSE(badTable);
    EXPECT_TRUE(badTable.error().starts_with("cannot use the mass table " + damaged.string() + ":"))
        << badTable.error();

    // The service is made with an empty path, so it has no data folder.
    DataService nowhere({});
    const auto edition = nowhere.Load({});
    ASSERT_FALSE(edition);
    EXPECT_TRUE(edition.error().starts_with("the shipped data cannot be found")) << edition.error();
}

TEST(DataService, GivesNubaseOnlyWhereTheDataFolderIsKnown) {
    const fs::path table = kDataFolder / "mass.mas20";
    // Loading the same table with and without a data folder shows that NUBASE is attached only
    // when the folder is known.
    const auto alone = DataService({}).Load({std::nullopt, table});
    const auto beside = DataService(kDataFolder).Load({std::nullopt, table});
    ASSERT_TRUE(alone && beside);
    EXPECT_FALSE((*alone)->nubase.has_value());
    ASSERT_TRUE((*beside)->nubase.has_value());
    ASSERT_TRUE((*beside)->nubase->source.has_value());
    EXPECT_EQ((*beside)->nubase->source->path.filename(), "nubase2020.txt");
    // A table given is read alone: only its own file in the provenance.
    EXPECT_EQ((*beside)->table.provenance().files.size(), 1u);
}

TEST(DataService, TakesNubaseApartOnceForEveryThreadAndEdition) {
    DataService service(kDataFolder);
    // Four editions and eight threads: thread i loads NUBASE through edition i % 4, so each
    // edition is used by two threads.
    const auto editions = {2003, 2012, 2016, 2020};
    std::vector<std::shared_ptr<const LoadedData>> loaded;
    for (const int year : editions) {
        auto data = service.Load({year, std::nullopt});
        ASSERT_TRUE(data);
        loaded.push_back(*data);
    }
    constexpr int kThreads = 8;
    std::vector<const ame::Nubase*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            const auto nubase = loaded[static_cast<std::size_t>(i) % loaded.size()]->nubase->load();
            // A failed load is recorded as nullptr, and the checks below then fail on it.
            seen[static_cast<std::size_t>(i)] = nubase ? *nubase : nullptr;
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    const std::set<const ame::Nubase*> distinct(seen.begin(), seen.end());
    // A single distinct pointer across all threads and editions shows that NUBASE was parsed once
    // and then shared.
    ASSERT_EQ(distinct.size(), 1u);
    ASSERT_NE(*distinct.begin(), nullptr);
    EXPECT_NE((*distinct.begin())->Find(27, 60, ' '), nullptr);  // 60Co
}

TEST(LoadTable, AddsTheEnergiesOfTheEditionATableNames) {
    // MassTable.dat, which the build writes from AME2020, names its edition.
    const fs::path table = nuk::test::ExecutableFolder() / "MassTable.dat";
    ame::ReadBuffer buffer;
    // The same buffer is used for all three loads. Asking for the edition's energies adds two
    // files to the provenance, but only when a data folder is given to look them up in.
    const auto alone = LoadTable({std::nullopt, table, TableEnergies::None}, kDataFolder, buffer);
    const auto withEnergies =
        LoadTable({std::nullopt, table, TableEnergies::OfItsEdition}, kDataFolder, buffer);
    const auto noFolder = LoadTable({std::nullopt, table, TableEnergies::OfItsEdition}, {}, buffer);
    ASSERT_TRUE(alone && withEnergies && noFolder);
    EXPECT_EQ(alone->table.provenance().files.size(), 1u);
    EXPECT_EQ(withEnergies->table.provenance().files.size(), 3u);
    EXPECT_EQ(noFolder->table.provenance().files.size(), 1u);
    EXPECT_TRUE(withEnergies->energiesProblem.empty()) << withEnergies->energiesProblem;
}

}  // namespace
}  // namespace nuk::data

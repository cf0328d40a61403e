/*
 * Checks how the data files are found: each year in kEditionYears has a mass file and two rct
 * files in NUK_DATA_DIR, other years have none, and the folder helpers map between a program's
 * folder, its share/nuklidoran2 data folder and its private NUK_PROGRAM_FOLDER. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ame/DataFiles.h"

namespace nuk::ame {
namespace {

TEST(DataFiles, EveryEditionShippedAndNamed) {
    const std::filesystem::path folder = NUK_DATA_DIR;
    for (const int year : kEditionYears) {
        SCOPED_TRACE(year);
        const auto files = EditionFilesIn(folder, year);
        // ASSERT rather than EXPECT, since the lines below dereference files.
        ASSERT_TRUE(files);
        EXPECT_EQ(files->mass.parent_path(), folder);
        for (const auto& path : {files->mass, files->rct1, files->rct2}) {
            EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
        }
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(NubaseFileIn(folder)));
    // A year outside the editions, and zero, yield no file set.
    EXPECT_FALSE(EditionFilesIn(folder, 2021));
    EXPECT_FALSE(EditionFilesIn(folder, 0));
}

TEST(DataFiles, FolderBesideTheProgramsFolder) {
    // The data folder is share/nuklidoran2 in the parent of the given folder, whatever that folder
    // is named; a trailing slash changes nothing.
    EXPECT_EQ(DataFolderBeside("/opt/nuk/bin"),
              std::filesystem::path("/opt/nuk/share/nuklidoran2"));
    EXPECT_EQ(DataFolderBeside("/opt/nuk/bin/"),
              std::filesystem::path("/opt/nuk/share/nuklidoran2"));
    // The window program's private folder, and folders only named like it.
    EXPECT_EQ(DataFolderBeside(std::filesystem::path("/usr") / NUK_PROGRAM_FOLDER),
              std::filesystem::path("/usr/share/nuklidoran2"));
    EXPECT_EQ(DataFolderBeside(std::filesystem::path("/opt/nuk") / NUK_PROGRAM_FOLDER / ""),
              std::filesystem::path("/opt/nuk/share/nuklidoran2"));
    EXPECT_EQ(DataFolderBeside("/opt/nuklidoran2"),
              std::filesystem::path("/opt/share/nuklidoran2"));
    EXPECT_EQ(DataFolderBeside("/opt/lib/nuk/nuklidoran2"),
              std::filesystem::path("/opt/lib/nuk/share/nuklidoran2"));
    // The build lays the files out so that its bin/ finds them the same way.
    EXPECT_EQ(std::filesystem::weakly_canonical(
                  DataFolderBeside(std::filesystem::path(NUK_MASS_TABLE).parent_path())),
              std::filesystem::weakly_canonical(NUK_DATA_DIR));
}

TEST(DataFiles, FolderAboveAFolderOfThePrefix) {
    struct Case {
        const char* name;
        const char* folder;
        const char* relative;
        const char* expected;
    };
    // DataFolderAbove yields a path only when every part of relative ends the folder:
    // /usr/lib/python3/dist-packages/nuk less lib/python3/dist-packages/nuk leaves /usr, giving
    // /usr/share/nuklidoran2; otherwise it yields an empty path.
    const Case cases[] = {
        {"package installed", "/usr/lib/python3/dist-packages/nuk", "lib/python3/dist-packages/nuk",
         "/usr/share/nuklidoran2"},
        {"trailing slash", "/opt/p/lib/python3/dist-packages/nuk/", "lib/python3/dist-packages/nuk",
         "/opt/p/share/nuklidoran2"},
        {"relative given with slash", "/opt/p/lib/py/nuk", "lib/py/nuk/",
         "/opt/p/share/nuklidoran2"},
        {"another folder", "/opt/p/site-packages/nuk", "lib/python3/dist-packages/nuk", ""},
        {"only the last parts alike", "/opt/p/dist-packages/nuk", "lib/python3/dist-packages/nuk",
         ""},
        {"empty folder", "", "lib/python3/dist-packages/nuk", ""},
        // Never a folder found from the working folder.
        {"relative folder itself", "lib/python3/dist-packages/nuk", "lib/python3/dist-packages/nuk",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataFolderAbove(c.folder, c.relative), std::filesystem::path(c.expected));
    }
}

// PrivateFolderBeside goes two levels up from the data folder and appends NUK_PROGRAM_FOLDER, so
// it leads back to a folder of that name from the data folder DataFolderBeside found for it.
TEST(DataFiles, PrivateFolderBesideTheDataFolder) {
    EXPECT_EQ(PrivateFolderBeside("/opt/nuk/share/nuklidoran2"),
              std::filesystem::path("/opt/nuk") / NUK_PROGRAM_FOLDER);
    EXPECT_EQ(PrivateFolderBeside("/usr/share/nuklidoran2/"),
              std::filesystem::path("/usr") / NUK_PROGRAM_FOLDER);
    // Each program's data folder leads back to the private folder it was found from.
    const std::filesystem::path privateFolder = std::filesystem::path("/usr") / NUK_PROGRAM_FOLDER;
    EXPECT_EQ(PrivateFolderBeside(DataFolderBeside(privateFolder)), privateFolder);
    EXPECT_EQ(PrivateFolderBeside(DataFolderBeside("/opt/nuk/bin")),
              std::filesystem::path("/opt/nuk") / NUK_PROGRAM_FOLDER);
}

}  // namespace
}  // namespace nuk::ame

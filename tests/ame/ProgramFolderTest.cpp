#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ame/DataFiles.h"
#include "ame/ProgramFolder.h"
#include "support/TestSupport.h"

namespace nuk::ame {
namespace {

// This test program's own file, as the kernel knows it.
std::filesystem::path ThisProgram() {
    return std::filesystem::read_symlink(kExecutableLink);
}

class ProgramFolderTest : public ::testing::Test {
protected:
    std::filesystem::path missingLink() const { return folder_.path() / "no-such-link"; }
    nuk::test::TempFolder folder_;
};

TEST_F(ProgramFolderTest, FoundThroughTheKernelsLink) {
    EXPECT_EQ(RunningProgramFolder(kExecutableLink, nullptr), ThisProgram().parent_path());
    EXPECT_EQ(RunningProgramFolder(), ThisProgram().parent_path());
}

// Without the link only the file the program was started from is taken,
// and only when it is the program running: never the working folder, nor a
// file planted under the name it was started by.
TEST_F(ProgramFolderTest, WithoutTheLinkOnlyTheRunningProgramsOwnFileIsTaken) {
    struct Case {
        const char* name;
        std::string startedAs;
        std::optional<std::filesystem::path> folder;
    };
    const auto planted = folder_.Write("nuk", "#!/bin/sh\n");
    const auto otherProgram = folder_.path() / "other";
    std::filesystem::copy_file("/bin/sh", otherProgram);
    const auto alias = folder_.path() / "alias";
    std::filesystem::create_symlink(ThisProgram(), alias);
    const Case cases[] = {
        {"NoNameEither", "", std::nullopt},
        {"MissingFile", (folder_.path() / "absent").string(), std::nullopt},
        {"PlantedText", planted.string(), std::nullopt},
        {"AnotherProgram", otherProgram.string(), std::nullopt},
        {"TheProgramItself", ThisProgram().string(), ThisProgram().parent_path()},
        {"ALinkToTheProgram", alias.string(), ThisProgram().parent_path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunningProgramFolder(missingLink(),
                                       c.startedAs.empty() ? nullptr : c.startedAs.c_str()),
                  c.folder);
    }
}

TEST_F(ProgramFolderTest, AnUnknownFolderHasNoDataOrPrivateFolder) {
    EXPECT_EQ(DataFolderBeside({}), std::filesystem::path());
    EXPECT_EQ(PrivateFolderBeside({}), std::filesystem::path());
}

}  // namespace
}  // namespace nuk::ame

// A shipped data file that is not the one the program was built with is a
// damaged installation; --table stays the way to other data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CliRun.h"
#include "support/TestSupport.h"

namespace nuk::cli::test {
namespace {

namespace fs = std::filesystem;

std::string Shipped(const char* name) {
    std::ifstream in(fs::path(NUK_DATA_FOLDER) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The shipped AME2020 and NUBASE, rct2.mas20 copied over rct1.mas20.
void MakeFolderWithSecondFileOverFirst(const nuk::test::TempFolder& folder) {
    for (const char* name : {"mass.mas20", "rct2.mas20", "nubase2020.txt"}) {
        fs::create_symlink(fs::path(NUK_DATA_FOLDER) / name, folder.path() / name);
    }
    folder.Write("rct1.mas20", Shipped("rct2.mas20"));
}

TEST(ShippedData, AFileCopiedOverAnotherIsDamagedShippedData) {
    const nuk::test::TempFolder folder;
    MakeFolderWithSecondFileOverFirst(folder);
    const NukRun run = RunNuk({"q", "238U(a)"}, {}, folder.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "nuk: cannot use the mass table " + (folder.path() / "rct1.mas20").string() +
                           ": The shipped data is damaged: rct1.mas20 differs from the one this "
                           "program was built with; --table reads other data.\n");
}

TEST(ShippedData, TableGivenIsNotCheckedAgainstTheShippedFiles) {
    const nuk::test::TempFolder folder;
    MakeFolderWithSecondFileOverFirst(folder);
    std::string mass = Shipped("mass.mas20");
    mass[mass.find("evaluation")] = 'E';
    const fs::path table = folder.Write("my-mass.mas20", mass);
    const NukRun run = RunNuk({"--table", table.string(), "q", "238U(a)"}, {}, folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("my-mass.mas20"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace nuk::cli::test

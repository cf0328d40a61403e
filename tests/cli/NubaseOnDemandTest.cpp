// NUBASE is read with the mass table but parsed only for a question that
// needs it. With a damaged NUBASE, what needs it fails with the reader's
// sentence and exit code 1; what does not is answered, a missing NUBASE
// alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "support/RowName.h"
#include "support/TestSupport.h"

namespace nuk::cli::test {
namespace {

namespace fs = std::filesystem;

// The header and the first four states of the shipped NUBASE, then a line
// that is no state (line 31).
std::string DamagedNubaseText() {
    std::ifstream shipped(fs::path(NUK_DATA_FOLDER) / "nubase2020.txt");
    std::string text;
    std::string line;
    for (int i = 0; i < 30 && std::getline(shipped, line); ++i) {
        text += line + "\n";
    }
    return text + "this is no state\n";
}

// A data folder with the shipped AME2020 and the given NUBASE (none when
// nubase is empty).
void MakeDataFolder(const nuk::test::TempFolder& folder, const std::string& nubase) {
    for (const char* name : {"mass.mas20", "rct1.mas20", "rct2.mas20"}) {
        fs::create_symlink(fs::path(NUK_DATA_FOLDER) / name, folder.path() / name);
    }
    if (!nubase.empty()) {
        folder.Write("nubase2020.txt", nubase);
    }
}

// A NUBASE other than the shipped one is damaged shipped data.
constexpr const char* kDamagedNubase =
    "nubase2020.txt: The shipped data is damaged: nubase2020.txt differs from the one this "
    "program was built with";

struct DamagedCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    const char* out;  // in the output
    const char* err;  // how the error stream begins; empty: nothing on it
};

using nuk::test::rows::PrintTo;

class DamagedNubaseCommand : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedNubaseCommand, OnlyWhatNeedsItFails) {
    const DamagedCase& c = GetParam();
    const nuk::test::TempFolder folder;
    MakeDataFolder(folder, DamagedNubaseText());
    const NukRun run = RunNuk(c.arguments, {}, folder.path());
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    if (*c.err == '\0') {
        EXPECT_EQ(run.err, "");
        return;
    }
    EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    EXPECT_NE(run.err.find(kDamagedNubase), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DamagedNubaseCommand,
    testing::Values(
        DamagedCase{"GroundStates", {"q", "12C(a,p)"}, 0, "NUBASE2020 (nubase2020.txt ", ""},
        DamagedCase{"Isomer",
                    {"q", "242mAm(n,g)"},
                    1,
                    "",
                    "nuk: 242mAm needs NUBASE2020 for its excitation energy: cannot use NUBASE"},
        DamagedCase{"Info", {"info", "133Sn"}, 1, "", "nuk: the half-life and decays of 133Sn"},
        DamagedCase{"Decay", {"decay", "60Co"}, 1, "", "nuk: which decays of 60Co"}),
    [](const auto& info) { return std::string(info.param.name); });

// A batch goes on past the lines that need NUBASE, each with its error record.
TEST(DamagedNubase, BatchAnswersWhatNeedsNoNubase) {
    const nuk::test::TempFolder folder;
    MakeDataFolder(folder, DamagedNubaseText());
    const NukRun run = RunNuk({"--json", "batch"}, "133Sn\n12C(a,p)\n60Co(B-)\n", folder.path());
    EXPECT_EQ(run.exitCode, 1);
    const auto objects = run.JsonLines();
    ASSERT_EQ(objects.size(), 3u) << run.out;
    EXPECT_EQ(objects[0]["kind"], "error");
    EXPECT_NE(objects[0]["error"].get<std::string>().find(kDamagedNubase), std::string::npos)
        << objects[0];
    EXPECT_EQ(objects[1]["kind"], "reaction");
    EXPECT_EQ(objects[2]["kind"], "reaction") << "a decay's Q needs no NUBASE";
}

// A copy of the mass tables without NUBASE, as the shipped data or as a
// --table: before, every command failed, also a Q of ground states.
TEST(MissingNubase, FailsOnlyWhatNeedsIt) {
    const nuk::test::TempFolder folder;
    MakeDataFolder(folder, "");
    const std::string table = (folder.path() / "mass.mas20").string();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"q", "12C(a,p)"},
          std::vector<std::string>{"--table", table, "q", "12C(a,p)"}}) {
        SCOPED_TRACE(arguments.front());
        const NukRun answered = RunNuk(arguments, {}, folder.path());
        EXPECT_EQ(answered.exitCode, 0) << answered.err;
        EXPECT_EQ(answered.err, "");
        EXPECT_NE(answered.out.find("a + 12C -> p + 15N"), std::string::npos) << answered.out;
        EXPECT_EQ(answered.out.find("NUBASE2020"), std::string::npos) << "not used, not named";
    }
    const NukRun info = RunNuk({"info", "60Co"}, {}, folder.path());
    EXPECT_EQ(info.exitCode, 1);
    EXPECT_EQ(info.err.rfind("nuk: the half-life and decays of 60Co are in NUBASE2020: cannot use "
                             "NUBASE ",
                             0),
              0u)
        << info.err;
    EXPECT_NE(info.err.find("nubase2020.txt: The file does not exist."), std::string::npos)
        << info.err;
}

}  // namespace
}  // namespace nuk::cli::test

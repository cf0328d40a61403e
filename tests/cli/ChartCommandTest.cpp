/*
 * Runs the `chart` command in-process through RunNuk and checks both what it prints and the
 * picture file it leaves behind. Each test writes into the fixture's TempFolder, and Out turns a
 * bare file name into a path inside it. PngSize and SvgTitle read the written file back from disk:
 * one reads a raster's header dimensions, the other a vector picture's title. The refusal table
 * replaces the placeholder argument OUT with a path in that folder. It then requires an exit code,
 * an error prefix, empty standard output and no file. The last test calls RunProgram directly,
 * with its own streams and a data folder reached through a symlinked prefix.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "CliRun.h"
#include "support/RowName.h"
#include "support/TestSupport.h"

namespace nuk::cli::test {
namespace {

using nuk::test::rows::PrintTo;

// Reads the whole file in binary mode, byte for byte, through stream iterators. A file that cannot
// be opened yields an empty string, which PngSize treats as no PNG and SvgTitle as no title.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG's size from its header chunk (IHDR: width and height, big-endian,
// at bytes 16 and 20); 0 by 0 for a file that is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& path) {
    const std::string bytes = ReadFile(path);
    // Fewer than 24 bytes cannot hold the eight-byte signature plus the width and height words, so
    // short files are rejected before any index is read. The signature comparison follows.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
        return {0, 0};
    }
    // Assembles four bytes most-significant first: bytes 00 00 06 40 give 0x640 = 1600. The cast
    // to unsigned char stops bytes of 0x80 and above from sign-extending into the upper bits.
    auto word = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    // Width at offset 16 and height at 20, after the 8-byte signature, the 4-byte chunk length and
    // the 4-byte chunk type.
    return {word(16), word(20)};
}

// The title the SVG carries: quantity and edition.
std::string SvgTitle(const std::filesystem::path& path) {
    const std::string text = ReadFile(path);
    // find returns the first occurrence of each tag, so only the first title in the file is
    // returned.
    const auto start = text.find("<title>");
    const auto end = text.find("</title>");
    if (start == std::string::npos || end == std::string::npos) {
        return {};
    }
    // Seven is the length of "<title>", so the substring starts just after the opening tag and
    // stops before the closing one.
    return text.substr(start + 7, end - start - 7);
}

// Fixture giving each test its own temporary folder for the pictures it writes.
class ChartCommand : public testing::Test {
protected:
    std::string Out(const std::string& name) const { return (folder_.path() / name).string(); }
    nuk::test::TempFolder folder_;
};

TEST_F(ChartCommand, SvgNamesQuantityAndEditionAndReportsWhatItWrote) {
    const NukRun run = RunNuk({"chart", "--quantity", "Sn", "--out", Out("sn.svg")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The separator between quantity and edition is two spaces, a middle dot (U+00B7) and two
    // spaces, and it must match exactly.
    EXPECT_EQ(SvgTitle(Out("sn.svg")), "Neutron separation energy S(n)  \u00b7  AME2020");
    const auto lines = run.Lines();
    ASSERT_GE(lines.size(), 2u);
    // rfind from position 0 matches only at the start, so the report must begin with a header line
    // starting with File.
    EXPECT_EQ(lines[0].rfind("File", 0), 0u) << run.out;
    // The second line gives the format, width, height, quantity and a further figure in
    // fixed-width columns, so the exact spacing is part of the check.
    EXPECT_NE(lines[1].find("SVG      1600    1130  Sn            3558"), std::string::npos)
        << run.out;
    // The report ends by naming the data it drew from, here the default AME2020 mass file.
    EXPECT_NE(run.out.find("Data: AME2020 (mass.mas20 "), std::string::npos) << run.out;
}

// There are two ways to ask for a raster: an output name ending in .png, or --png, which wins even
// over a .svg name. Without --size, the raster takes the same 1600 by 1130 that the SVG report
// shows.
TEST_F(ChartCommand, PngForAPngNameOrTheFlagAtTheRequestedSize) {
    const NukRun byName =
        RunNuk({"chart", "--quantity", "dM", "--out", Out("dm.png"), "--size", "800x600"});
    ASSERT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_EQ(PngSize(Out("dm.png")), (std::pair<std::uint32_t, std::uint32_t>{800, 600}));

    const NukRun byFlag = RunNuk({"chart", "--png", "--out", Out("raster.svg")});
    ASSERT_EQ(byFlag.exitCode, 0) << byFlag.err;
    EXPECT_EQ(PngSize(Out("raster.svg")), (std::pair<std::uint32_t, std::uint32_t>{1600, 1130}));
}

TEST_F(ChartCommand, EditionAndTableChooseTheData) {
    // --edition picks one of the bundled editions, and the title names it.
    ASSERT_EQ(RunNuk({"--edition", "2003", "chart", "--out", Out("a.svg")}).exitCode, 0);
    EXPECT_EQ(SvgTitle(Out("a.svg")), "Neutron separation energy S(n)  \u00b7  AME2003");

    // A mass file alone: S(n) from its mass excesses.
    const std::string massFile = (std::filesystem::path(NUK_DATA_FOLDER) / "mass.mas12").string();
    // --table reads a single mass file instead, and the title's edition follows that file:
    // mass.mas12 gives AME2012. The quantity typed as qa is reported in JSON as Qa.
    const NukRun table =
        RunNuk({"--json", "chart", "--table", massFile, "--quantity", "qa", "--out", Out("b.svg")});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_EQ(SvgTitle(Out("b.svg")), "Alpha-decay energy Q(\u03b1)  \u00b7  AME2012");
    const auto objects = table.JsonLines();
    // In --json mode a chart run prints exactly one object, describing the picture.
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["quantity"], "Qa");
}

// Highlighting a reaction lists its nuclides as one space-separated string, here n, 157W and 158W.
// The legend keeps the reaction text as typed.
TEST_F(ChartCommand, HighlightNamesEveryNuclideOfTheReaction) {
    const NukRun run =
        RunNuk({"--json", "chart", "--out", Out("w.svg"), "--highlight", "157W(n,g)"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["kind"], "picture");
    EXPECT_EQ(objects[0]["highlight"], "n 157W 158W");
    EXPECT_EQ(objects[0]["format"], "SVG");
    EXPECT_EQ(objects[0]["width"], 1600);
    // The caption in the legend is the reaction as written.
    EXPECT_NE(ReadFile(Out("w.svg")).find(">157W(n,g)</text>"), std::string::npos);
}

// One refused invocation. In this table the exit code is 2 for option errors and 1 for errors in
// the highlighted reaction.
struct RefusedCase {
    std::string name;
    std::vector<std::string> arguments;  // "OUT" stands for the picture's path
    int exitCode;
    std::string error;  // the start of the message
};

// Inherits the fixture, so each case gets its own temporary folder and Out.
class ChartCommandRefuses : public ChartCommand, public testing::WithParamInterface<RefusedCase> {};

TEST_P(ChartCommandRefuses, WithAMessageAndNoFile) {
    const RefusedCase& c = GetParam();
    std::vector<std::string> arguments = c.arguments;
    // Works on a copy, because GetParam gives a const case; OUT becomes the path that the final
    // check looks for.
    for (std::string& argument : arguments) {
        if (argument == "OUT") {
            argument = Out("chart.svg");
        }
    }
    const NukRun run = RunNuk(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Only the start of the error is compared, so text after the prefix may vary without breaking
    // the table.
    EXPECT_EQ(run.err.rfind(c.error, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
    // A refused run must not leave a partial picture behind.
    EXPECT_FALSE(std::filesystem::exists(Out("chart.svg")));
}

// The last lambda names each instance after its case, so names must be unique identifiers. The
// three size cases share one message: a missing x and a size out of bounds are reported alike.
// BadReaction's message repeats the input with a caret under the unknown particle x.
INSTANTIATE_TEST_SUITE_P(
    Table, ChartCommandRefuses,
    testing::Values(
        RefusedCase{"UnknownQuantity",
                    {"chart", "--quantity", "Sx", "--out", "OUT"},
                    2,
                    "nuk: --quantity: Sx not in"},
        RefusedCase{"NoOutput", {"chart", "--quantity", "Sn"}, 2, "nuk: --out is required"},
        RefusedCase{"SizeWithoutX",
                    {"chart", "--out", "OUT", "--size", "1600"},
                    2,
                    "nuk: --size: the size must be WIDTHxHEIGHT"},
        RefusedCase{"SizeTooSmall",
                    {"chart", "--out", "OUT", "--size", "100x100"},
                    2,
                    "nuk: --size: the size must be WIDTHxHEIGHT"},
        RefusedCase{"SizeTooLarge",
                    {"chart", "--out", "OUT", "--size", "20000x1000"},
                    2,
                    "nuk: --size: the size must be WIDTHxHEIGHT"},
        RefusedCase{"BadReaction",
                    {"chart", "--out", "OUT", "--highlight", "157W(n,x)"},
                    1,
                    "nuk: unknown element or particle \"x\"\n  157W(n,x)\n         ^\n"},
        RefusedCase{"UnbalancedReaction",
                    {"chart", "--out", "OUT", "--highlight", "12C + 4He -> 15N"},
                    1,
                    "nuk: "}),
    [](const auto& info) { return info.param.name; });

// A missing parent folder is not created. The run fails with exit code 1 and appends the system's
// error text after the path.
TEST_F(ChartCommand, FolderThatDoesNotExistIsReported) {
    const std::string path = (folder_.path() / "missing" / "sn.svg").string();
    const NukRun run = RunNuk({"chart", "--out", path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "nuk: cannot write the picture to " + path + ": No such file or directory\n");
    EXPECT_EQ(run.out, "");
}

// An installation whose private folder lacks the pictures module: the data
// of the build, under a prefix of the test's own.
TEST_F(ChartCommand, WithoutThePicturesModuleEveryPictureIsRefusedAndNothingWritten) {
    // The prefix's share folder holds only a symlink to the build's data, so the data loads but no
    // pictures module exists under this prefix.
    const std::filesystem::path share = folder_.path() / "share";
    std::filesystem::create_directories(share);
    std::filesystem::create_directory_symlink(NUK_DATA_FOLDER, share / "nuklidoran2");
    // The error must name the module path under this prefix, formed from NUK_PROGRAM_FOLDER.
    const std::string missing = Out(NUK_PROGRAM_FOLDER "/modules/nuk-pictures.so");
    // Both chart and kin's --plot draw pictures, so both must fail the same way with exit code 1.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"chart", "--out", Out("chart.svg")},
          std::vector<std::string>{"kin", "3H(p,n)3He", "--energy", "1.1", "--plot",
                                   Out("kin.svg")}}) {
        // Tags any failure inside the loop with the command it came from.
        SCOPED_TRACE(arguments.front());
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunProgram(arguments, share / "nuklidoran2", {in, out, err}), 1);
        EXPECT_EQ(err.str().rfind("nuk: pictures cannot be drawn: " + missing + ": ", 0), 0u)
            << err.str();
        EXPECT_EQ(out.str(), "");
    }
    // Checked after both runs: neither picture file may exist.
    EXPECT_FALSE(std::filesystem::exists(Out("chart.svg")));
    EXPECT_FALSE(std::filesystem::exists(Out("kin.svg")));
}

}  // namespace
}  // namespace nuk::cli::test

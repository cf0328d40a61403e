// The data folder's files must be the ones the build shipped; files cut
// short or copied over one another are refused by their readers too, with
// the file and line named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ame/DataFiles.h"
#include "ame/MassLine.h"
#include "ame/Nubase.h"
#include "ame/ReactionLine.h"
#include "ame/ShippedData.h"
#include "ame/Table.h"
#include "ame/TextFile.h"
#include "support/TestSupport.h"

namespace nuk::ame {
namespace {

namespace fs = std::filesystem;

std::string Shipped(const fs::path& name) {
    std::ifstream in(fs::path(NUK_DATA_DIR) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A data folder holding the files of AME2020 as given.
EditionFiles Ame2020Folder(const test::TempFolder& folder, const std::string& mass,
                           const std::string& rct1, const std::string& rct2) {
    folder.Write("mass.mas20", mass);
    folder.Write("rct1.mas20", rct1);
    folder.Write("rct2.mas20", rct2);
    return *EditionFilesIn(folder.path(), 2020);
}

TEST(ShippedData, EveryShippedFileIsTheOneTheBuildKnows) {
    ReadBuffer buffer;
    for (const int year : kEditionYears) {
        SCOPED_TRACE(year);
        const auto table = LoadShippedEdition(*EditionFilesIn(NUK_DATA_DIR, year), buffer);
        EXPECT_TRUE(table) << table.error().path << ": " << table.error().message;
    }
    const auto nubase = ReadTextFile(NubaseFileIn(NUK_DATA_DIR));
    ASSERT_TRUE(nubase);
    const auto loaded = LoadShippedNubaseText(*nubase);
    EXPECT_TRUE(loaded) << loaded.error().message;
    EXPECT_FALSE(ShippedHashOf("MassTable.dat")) << "users convert other editions into it";
}

TEST(ShippedData, AChangedFileIsDamagedShippedData) {
    const test::TempFolder folder;
    std::string rct1 = Shipped("rct1.mas20");
    rct1[rct1.find("evaluation")] = 'E';  // the header only: the file still reads
    const EditionFiles files =
        Ame2020Folder(folder, Shipped("mass.mas20"), rct1, Shipped("rct2.mas20"));
    ReadBuffer buffer;
    ASSERT_TRUE(LoadEdition(files.mass, files.rct1, files.rct2, buffer)) << "other data reads";
    const auto table = LoadShippedEdition(files, buffer);
    ASSERT_FALSE(table);
    EXPECT_EQ(table.error().path, files.rct1);
    EXPECT_EQ(table.error().lineNumber, 0u);
    EXPECT_EQ(table.error().message,
              "The shipped data is damaged: rct1.mas20 differs from the one this program was "
              "built with; --table reads other data.");
}

TEST(ShippedData, AChangedNubaseIsDamagedShippedData) {
    const test::TempFolder folder;
    const std::string nubase = Shipped("nubase2020.txt");
    const auto text =
        TextFileFromBytes(folder.path() / "nubase2020.txt", nubase.substr(0, nubase.size() - 1));
    ASSERT_TRUE(text);
    const auto loaded = LoadShippedNubaseText(*text);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().path, folder.path() / "nubase2020.txt");
    EXPECT_NE(loaded.error().message.find("The shipped data is damaged: nubase2020.txt differs"),
              std::string::npos)
        << loaded.error().message;
}

// rct2 copied over rct1 would give Q(a) of 238U as -2.137 MeV (its
// S(p)) and S(2n) of 60Co as its S(n): its heading names other columns.
TEST(ReactionFileHeading, SecondFileOverTheFirstIsRefused) {
    const test::TempFolder folder;
    const std::string rct2 = Shipped("rct2.mas20");
    const EditionFiles files = Ame2020Folder(folder, Shipped("mass.mas20"), rct2, rct2);
    const auto table = LoadEdition(files.mass, files.rct1, files.rct2);
    ASSERT_FALSE(table);
    EXPECT_EQ(table.error().path, files.rct1);
    EXPECT_EQ(table.error().lineNumber, 37u);  // the heading of the first page
    EXPECT_EQ(table.error().message,
              "The columns named here are S(n) S(p) Q(4B-) Q(d,a) Q(p,a) Q(n,a); those of the "
              "first (rct1) reaction-energy file are S(2n) S(2p) Q(a) Q(2B-) Q(ep) Q(B- n).");
}

// Every edition's files name their own columns, on every page.
TEST(ReactionFileHeading, ShippedFilesNameTheirColumns) {
    for (const int year : kEditionYears) {
        const auto files = EditionFilesIn(NUK_DATA_DIR, year);
        for (const auto& [path, energies] :
             {std::pair{files->rct1, std::string("S(2n) S(2p) Q(a) Q(2B-) Q(ep) Q(B- n)")},
              std::pair{files->rct2, std::string("S(n) S(p) Q(4B-) Q(d,a) Q(p,a) Q(n,a)")}}) {
            const auto text = ReadTextFile(path);
            ASSERT_TRUE(text);
            LineCursor cursor(text->bytes);
            std::string_view line;
            int headings = 0;
            while (cursor.Next(line)) {
                if (line.starts_with("1 A  elt  Z ")) {
                    ++headings;
                    EXPECT_EQ(HeadingEnergies(line), energies)
                        << path << ":" << cursor.lineNumber();
                }
            }
            EXPECT_GE(headings, 1) << path;
        }
    }
}

// NUBASE2020 cut inside the line of 238U: its half-life and its alpha decay
// would be lost without a word.
TEST(NubaseCut, MidLineIsALoadErrorNamingFileAndLine) {
    const std::string nubase = Shipped("nubase2020.txt");
    const std::size_t uranium = nubase.find("238 0920   238U ");
    ASSERT_NE(uranium, std::string::npos);
    const std::string cut = nubase.substr(0, uranium + 60);
    const std::size_t lineNumber =
        1 + static_cast<std::size_t>(std::count(cut.begin(), cut.end(), '\n'));
    const auto text = TextFileFromBytes("nubase2020.txt", cut);
    ASSERT_TRUE(text);
    const auto loaded = LoadNubaseText(*text);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().path, "nubase2020.txt");
    EXPECT_EQ(loaded.error().lineNumber, lineNumber);
    EXPECT_EQ(loaded.error().message,
              "The line ends at column 60, before column 120, which every line of a ground state "
              "reaches: it is cut short.");
}

// Every line of every shipped mass file, and of the MassTable.dat the build
// writes, keeps its atomic mass within kMassAgreementMicroU of A u plus its
// mass excess: loads whole, every nuclide line read.
TEST(MassAgreement, EveryShippedLinePasses) {
    std::vector<fs::path> paths = {NUK_MASS_TABLE};
    for (const int year : kEditionYears) {
        paths.push_back(EditionFilesIn(NUK_DATA_DIR, year)->mass);
    }
    for (const fs::path& path : paths) {
        SCOPED_TRACE(path.string());
        const auto text = ReadTextFile(path);
        ASSERT_TRUE(text);
        std::size_t nuclideLines = 0;
        LineCursor cursor(text->bytes);
        std::string_view line;
        while (cursor.Next(line)) {
            nuclideLines += HasIdentity(line) ? 1 : 0;
        }
        const auto table = LoadMassText(*text);
        ASSERT_TRUE(table) << table.error().lineNumber << ": " << table.error().message;
        EXPECT_EQ(table->entries().size(), nuclideLines);
    }
}

}  // namespace
}  // namespace nuk::ame

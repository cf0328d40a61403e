/*
 * Checks how mass files and editions load and how they fail. Each fault case writes its text into
 * a temporary folder, loads it with LoadMassFile or LoadEdition, and expects an error that names
 * the written path, a line number and a piece of the message. Files are built from a header line
 * and three real data lines of the 2003 layout, edited in place by WithColumns. The cases that
 * load check entries, Find by Z then A, line numbers counted from the header, and the provenance's
 * edition and hashes. LoadMassText with TextFileFromBytes reads text without writing a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ame/Table.h"
#include "ame/TextFile.h"
#include "support/RowName.h"
#include "support/TableLines.h"
#include "support/TestSupport.h"

namespace nuk::ame {
namespace {

using nuk::test::lines::WithColumns;
using nuk::test::rows::PrintTo;

// Three data lines of the 2003 layout, as mass.mas03 writes them.
const std::string kNeutron =
    "0  1    1    0    1  n         8071.31710    0.00053      0.0      0.0   B-    782.347    "
    "0.001   1 008664.91574    0.00056";
// The three lines are n (Z = 0, A = 1), 1H and 2H, in the order of A then Z; the cases swap or
// repeat them to make the sorting and duplicate faults.
const std::string kHydrogen1 =
    "  -1    0    1    1 H          7288.97050    0.00011      0.0      0.0   B-      *         "
    "       1 007825.03207    0.00010";
const std::string kHydrogen2 =
    "0  0    1    1    2 H         13135.72158    0.00035   1112.283    0.000 B-      *         "
    "       2 014101.77785    0.00036";
const std::string kHeader = "   The Ame2003 atomic mass evaluation\n";

struct ErrorCase {
    const char* name;
    std::string contents;  // written to the file; "" makes an empty file
    std::size_t lineNumber;
    const char* says;  // a part of the message
};

class MassFileError : public testing::TestWithParam<ErrorCase> {};

// The message need only contain the case's text, so most cases quote a fragment;
// AtomicMassDisagreesWithMassExcess quotes a whole sentence to pin its numbers to six decimals.
TEST_P(MassFileError, NamesFileLineAndFault) {
    const ErrorCase& c = GetParam();
    test::TempFolder folder;
    // Write returns the full path of the new file, and the error's path is compared with it.
    const auto path = folder.Write("mass.txt", c.contents);
    const auto loaded = LoadMassFile(path);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().path, path);
    EXPECT_EQ(loaded.error().lineNumber, c.lineNumber);
    EXPECT_NE(loaded.error().message.find(c.says), std::string::npos) << loaded.error().message;
}

// BinaryJunk builds its bytes with an explicit length of 10 so the embedded NULs stay in the
// string. TenMegabyteLine is one line of 10u << 20 = 10,485,760 digits. The two truncations cut 1H
// after 36 and after 99 characters, inside the mass excess and after the atomic mass's integer.
// The last argument names each test after the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Faults, MassFileError,
    testing::Values(
        ErrorCase{"Empty", "", 0, "empty"},
        ErrorCase{"OnlyText", "A letter\r\nof two lines\r\n", 0, "No data line"},
        ErrorCase{"BinaryJunk",
                  kHeader + std::string("\x7f"
                                        "ELF\x02\x01\x01\0\0\0",
                                        10),
                  2, "binary"},
        ErrorCase{"TenMegabyteLine", kHeader + std::string(10u << 20, '7') + "\n", 2,
                  "characters long"},
        ErrorCase{"TruncatedInMassExcess", kHeader + kNeutron + "\n" + kHydrogen1.substr(0, 36), 3,
                  "cut short"},
        ErrorCase{"TruncatedAfterMassInteger",
                  kHeader + kNeutron + "\n" + kHydrogen1.substr(0, 99) + "\n", 3,
                  "atomic mass is blank"},
        ErrorCase{"FirstNuclideBroken", kHeader + WithColumns(kNeutron, 40, "x"), 2,
                  "fits neither"},
        ErrorCase{"TextAfterTheData", kHeader + kNeutron + "\nhello\n", 3, "no data line"},
        ErrorCase{"ZOutOfRange",
                  kHeader + WithColumns(kNeutron, 1, "0  0  201  201  402 H  ") + "\n", 2,
                  "Z = 201 is out of range"},
        // 2H with an atomic mass of 999 u beside its mass excess.
        ErrorCase{"AtomicMassDisagreesWithMassExcess",
                  kHeader + WithColumns(kHydrogen2, 97, "999") + "\n", 2,
                  "The atomic mass, 999.014102 u, disagrees with the mass excess, 13.135722 MeV "
                  "(2.014102 u)."},
        ErrorCase{"TableLineDisagrees",
                  "* MassTable.dat\n" +
                      WithColumns(WithColumns(kHydrogen2, 97, "999"), 101, "  14101.7779") + "\n",
                  2, "disagrees with the mass excess"},
        ErrorCase{"NPlusZIsNotA", kHeader + WithColumns(kHydrogen2, 15, "    3") + "\n", 2,
                  "N + Z differs from A"},
        ErrorCase{"NegativeUncertainty",
                  kHeader + WithColumns(kHydrogen2, 42, "   -0.00035") + "\n", 2, "negative"},
        ErrorCase{"SigmaOfNotCalculable", kHeader + WithColumns(kHydrogen2, 87, "    0.001") + "\n",
                  2, "not calculable"},
        ErrorCase{"ListedTwice", kHeader + kHydrogen1 + "\n" + kHydrogen1 + "\n", 3,
                  "listed twice"},
        ErrorCase{"NotSortedByA", kHeader + kHydrogen2 + "\n" + kHydrogen1 + "\n", 3,
                  "not sorted"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(MassFileError, MissingFileAndFolder) {
    test::TempFolder folder;
    const auto missing = LoadMassFile(folder.path() / "absent.mas20");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().path, folder.path() / "absent.mas20");
    EXPECT_EQ(missing.error().message, "The file does not exist.");
    // A folder gets its own message, distinct from that of a missing path.
    const auto directory = LoadMassFile(folder.path());
    ASSERT_FALSE(directory);
    EXPECT_EQ(directory.error().message, "This is a folder, not a file.");
    // A path through a file is as missing as an absent file; a path that
    // cannot be looked at (here a loop of links, which even root cannot
    // follow) is not called missing.
    const auto file = folder.Write("file.txt", "x");
    // Asking for mass.txt under a regular file reports the path as missing, though its parent
    // exists.
    const auto throughFile = LoadMassFile(file / "mass.txt");
    ASSERT_FALSE(throughFile);
    EXPECT_EQ(throughFile.error().message, "The file does not exist.");
    // Each link names the other, so following a never reaches a file; create_symlink does not need
    // its target to exist, which lets a point at b before b is made.
    std::filesystem::create_symlink(folder.path() / "b", folder.path() / "a");
    std::filesystem::create_symlink(folder.path() / "a", folder.path() / "b");
    const auto looped = LoadMassFile(folder.path() / "a");
    ASSERT_FALSE(looped);
    EXPECT_EQ(looped.error().message, "The file cannot be opened for reading.");
}

TEST(MassFile, SmallFileLoadsWithItsProvenance) {
    test::TempFolder folder;
    const std::string contents = kHeader + kNeutron + "\r\n\r\n" + kHydrogen1 + "\r\n" +
                                 kHydrogen2 + "\r\n/end/\r\nanything\r\n";
    const auto path = folder.Write("mass.txt", contents);
    const auto loaded = LoadMassFile(path);
    ASSERT_TRUE(loaded) << loaded.error().message;
    ASSERT_EQ(loaded->entries().size(), 3u);
    EXPECT_EQ(loaded->Find(1, 2)->lineNumber, 5u);
    EXPECT_EQ(loaded->Find(1, 2)->bindingPerNucleon.value, 1112.283);
    // The atomic mass is held in micro-u: the integer 1 and the field 007825.03207 read together
    // as 1007825.03207.
    EXPECT_EQ(loaded->Find(1, 1)->atomicMass.value, 1007825.03207);
    EXPECT_EQ(loaded->provenance().edition, "AME2003");
    ASSERT_EQ(loaded->provenance().files.size(), 1u);
    EXPECT_EQ(loaded->provenance().files[0].path, path);
    // The short hash has 12 characters; one blank added after the last line must change it.
    EXPECT_EQ(loaded->provenance().files[0].shortHash.size(), 12u);
    // One changed byte changes the hash.
    const auto changed = LoadMassFile(folder.Write("changed.txt", contents + " "));
    ASSERT_TRUE(changed);
    EXPECT_NE(changed->provenance().files[0].shortHash, loaded->provenance().files[0].shortHash);
}

// Within one A the files may list Z in any order: the table sorts them, and
// still finds a nuclide listed twice among them.
TEST(MassFile, ZOutOfOrderWithinAnASortsAndStillFindsRepeats) {
    const auto sorted = LoadMassText(
        *TextFileFromBytes("mass.txt", kHeader + kHydrogen1 + "\n" + kNeutron + "\n" + kHydrogen2));
    ASSERT_TRUE(sorted) << sorted.error().message;
    ASSERT_EQ(sorted->entries().size(), 3u);
    // The entries come out sorted with n first, and each keeps the line number it was read from.
    EXPECT_EQ(sorted->entries()[0].Z, 0);
    EXPECT_EQ(sorted->entries()[0].lineNumber, 3u);
    EXPECT_EQ(sorted->entries()[1].Z, 1);
    EXPECT_EQ(sorted->entries()[1].lineNumber, 2u);
    // Find returns a pointer to the entry inside entries() itself.
    EXPECT_EQ(sorted->Find(0, 1), &sorted->entries()[0]);
    EXPECT_EQ(sorted->Find(1, 2)->lineNumber, 4u);

    const auto twice = LoadMassText(*TextFileFromBytes(
        "mass.txt", kHeader + kHydrogen1 + "\n" + kNeutron + "\n" + kHydrogen1 + "\n"));
    ASSERT_FALSE(twice);
    EXPECT_EQ(twice.error().lineNumber, 4u);
    EXPECT_EQ(twice.error().message, "The nuclide Z = 1, A = 1 is listed twice.");
}

// Reaction-energy files of the 2003 layout for the same three nuclides,
// each with the heading of its columns.
const std::string kRct1Heading =
    "1 A  elt  Z        S(2n)             S(2p)              Q(a)             Q(2B-)            "
    "Q(ep)             Q(B- n)\n";
const std::string kRct2Heading =
    "1 A  elt  Z        S(n)              S(p)              Q(4B-)             Q(d,a)            "
    "Q(p,a)            Q(n,a)\n";
const std::string kRct1 =
    "   The Ame2003 atomic mass evaluation\n" + kRct1Heading +
    "0  1  n   0       *                 *                 *                 *                 "
    "*                 *\n"
    "   1 H    1       *                 *                 *                 *                 "
    "*                 *\n"
    "0  2 H    1       *                 *                 *                 *                 "
    "*                 *\n";
// Only 2H has figures beyond 0.0: S(n) and S(p) of 2224.57 and, in the fourth column, Q(d,a) of
// 23846.53.
const std::string kRct2 =
    "   The Ame2003 atomic mass evaluation\n" + kRct2Heading +
    "0  1  n   0       0.0     0.0       *                 *                 *                 "
    "*                 *\n"
    "   1 H    1       *                 0.0     0.0       *                 *                 "
    "*                 *\n"
    "0  2 H    1    2224.57    0.00   2224.57    0.00      *             23846.53    0.00      "
    "*                 *\n";

// A nuclide the mass file does not hold.
const std::string kTritiumRct1 =
    "0  3 H    1       *                 *                 *                 *                 "
    "*                 *\n";

TEST(Edition, SmallFilesLoadWithTheirEnergies) {
    test::TempFolder folder;
    const auto loaded = LoadEdition(
        folder.Write("mass.txt", kHeader + kNeutron + "\n" + kHydrogen1 + "\n" + kHydrogen2),
        folder.Write("rct1.txt", kRct1), folder.Write("rct2.txt", kRct2));
    ASSERT_TRUE(loaded) << loaded.error().path << ":" << loaded.error().lineNumber << ": "
                        << loaded.error().message;
    // One provenance entry each for the mass file and the two reaction-energy files.
    EXPECT_EQ(loaded->provenance().files.size(), 3u);
    const auto qdAlpha = loaded->Energy(1, 2, ReactionEnergy::QdAlpha);
    ASSERT_TRUE(qdAlpha);
    EXPECT_EQ(qdAlpha->value, 23846.53);
    // A value written without # reads as Experimental.
    EXPECT_EQ(qdAlpha->flag, Flag::Experimental);
    EXPECT_EQ(loaded->Energy(1, 2, ReactionEnergy::Sp)->value, 2224.57);
    // The Q(a) of 2H is * in rct1, so Energy gives no value at all.
    EXPECT_FALSE(loaded->Energy(1, 2, ReactionEnergy::Qalpha));
}

struct EditionErrorCase {
    const char* name;
    std::string rct1;
    std::string rct2;
    // The file name under the temporary folder that the error must name, rct1.txt or rct2.txt.
    const char* faultyFile;
    std::size_t lineNumber;
    const char* says;
};

class EditionError : public testing::TestWithParam<EditionErrorCase> {};

TEST_P(EditionError, NamesFileLineAndFault) {
    const EditionErrorCase& c = GetParam();
    test::TempFolder folder;
    const auto loaded = LoadEdition(
        folder.Write("mass.txt", kHeader + kNeutron + "\n" + kHydrogen1 + "\n" + kHydrogen2),
        folder.Write("rct1.txt", c.rct1), folder.Write("rct2.txt", c.rct2));
    ASSERT_FALSE(loaded);
    // The fault must be charged to the right one of the three files, not only to the edition.
    EXPECT_EQ(loaded.error().path, folder.path() / c.faultyFile);
    EXPECT_EQ(loaded.error().lineNumber, c.lineNumber);
    EXPECT_NE(loaded.error().message.find(c.says), std::string::npos) << loaded.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EditionError,
    testing::Values(
        EditionErrorCase{"NuclideNotInMassFile", kRct1,
                         kRct2 + "0  3 H    1    6257.23    0.00      *                 *       "
                                 "      17589.29    0.00  19813.86    0.00      *\n",
                         "rct2.txt", 6, "not in the mass file"},
        EditionErrorCase{"OtherEdition", kRct1,
                         "   The Ame2020 atomic mass evaluation\n" + kRct2.substr(37), "rct2.txt",
                         0, "of AME2020"},
        EditionErrorCase{"Truncated", kRct1,
                         kRct2.substr(0, kRct2.rfind("0  2 H")) +
                             "0  2 H    1    2224.57    0.00   2224.57    0.00\n",
                         "rct2.txt", 5, "The Q(4B-) is blank: the line is cut short."},
        // A line after the one that settles the layout, read once: first
        // whether it fits the layout, then its nuclide, then its values.
        EditionErrorCase{"LineOutOfPlace", kRct1,
                         kRct2 + "0  3 H    1    6257.23    0.00      *             238x6.53 "
                                 "   0.00      *                 *\n",
                         "rct2.txt", 6,
                         "This line is no data line of the AME2003/2012/2016 layout of the "
                         "reaction-energy files."},
        EditionErrorCase{"OutOfPlaceBeforeNoNuclide", kRct1,
                         kRct2 + "0  1 H    3    6257.23    0.00      *             238x6.53 "
                                 "   0.00      *                 *\n",
                         "rct2.txt", 6, "no data line"},
        EditionErrorCase{"NoNuclide", kRct1,
                         kRct2 + "0  1 H    3    6257.23    0.00      *             23846.53 "
                                 "   0.00      *                 *\n",
                         "rct2.txt", 6, "Z = 3, A = 1 is no nuclide"},
        EditionErrorCase{"ListedTwice", kRct1 + kRct1.substr(kRct1.find("0  2 H")), kRct2,
                         "rct1.txt", 6, "listed twice"},
        // Of several faults the first of the file, but a line that cannot
        // be read, or another edition, before a nuclide listed twice or
        // missing from the mass file.
        EditionErrorCase{
            "UnreadableLineAfterListedTwice",
            kRct1 + kRct1.substr(kRct1.find("0  2 H")) + kTritiumRct1.substr(0, 25) + "\n", kRct2,
            "rct1.txt", 7, "The S(2p) is blank"},
        EditionErrorCase{"OtherEditionAndListedTwice",
                         "   The Ame2020 atomic mass evaluation\n" + kRct1.substr(37) +
                             kRct1.substr(kRct1.find("0  2 H")),
                         kRct2, "rct1.txt", 0, "of AME2020"},
        EditionErrorCase{"ListedTwiceBeforeNotInMassFile",
                         kRct1 + kRct1.substr(kRct1.find("0  2 H")) + kTritiumRct1, kRct2,
                         "rct1.txt", 6, "listed twice"},
        EditionErrorCase{"NotInMassFileBeforeListedTwice",
                         kRct1 + kTritiumRct1 + kRct1.substr(kRct1.find("0  2 H")), kRct2,
                         "rct1.txt", 6, "The nuclide 3H (Z = 1) is not in the mass file."},
        EditionErrorCase{"NoDataLine", "rct1\n", kRct2, "rct1.txt", 0, "No data line"},
        // Each file's heading names its columns: the second file copied
        // over the first, or a file with no heading, is refused.
        EditionErrorCase{"SecondFileAsFirst", kRct2, kRct2, "rct1.txt", 2,
                         "The columns named here are S(n) S(p) Q(4B-) Q(d,a) Q(p,a) Q(n,a); "
                         "those of the first (rct1) reaction-energy file are S(2n) S(2p) Q(a) "
                         "Q(2B-) Q(ep) Q(B- n)."},
        EditionErrorCase{"FirstFileAsSecond", kRct1, kRct1, "rct2.txt", 2,
                         "those of the second (rct2) reaction-energy file are S(n) S(p)"},
        EditionErrorCase{
            "NoHeading", kRct1,
            "   The Ame2003 atomic mass evaluation\n" + kRct2.substr(kRct2.find("0  1  n")),
            "rct2.txt", 2, "No heading of the columns"},
        EditionErrorCase{"OtherHeadingOnALaterPage", kRct1,
                         kRct2 + "\n" + kRct1Heading + kTritiumRct1, "rct2.txt", 7,
                         "The columns named here are S(2n)"},
        EditionErrorCase{"Empty", kRct1, "", "rct2.txt", 0, "empty"}),
    [](const testing::TestParamInfo<EditionErrorCase>& info) {
        // Test names come from the name field, so each must be unique and made only of letters,
        // digits and underscores.
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace nuk::ame

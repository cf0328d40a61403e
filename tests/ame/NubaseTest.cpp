/*
 * Tests reading NUBASE text into states. One suite loads the shipped file once and checks counts,
 * ground states, isomers, half-lives, abundances and decays. Small texts built from the neutron
 * line of kGood drive parameterized suites. These cover load faults (by path, line number and a
 * message fragment), the parsing of decay percentages, branchings as written, and mass-excess
 * numbers. A last suite checks which states Add accepts when nuclides arrive in varying order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "ame/DataFiles.h"
#include "ame/Nubase.h"
#include "ame/TextFile.h"
#include "support/RowName.h"
#include "support/TestSupport.h"

namespace nuk::ame {
namespace {

using nuk::test::rows::PrintTo;

// The shipped file is parsed once per suite in SetUpTestSuite and freed in TearDownTestSuite.
// Every test reads the same object through nubase().
class ShippedNubase : public testing::Test {
protected:
    static void SetUpTestSuite() {
        auto loaded = LoadNubase(NubaseFileIn(NUK_DATA_DIR));
        ASSERT_TRUE(loaded) << loaded.error().lineNumber << ": " << loaded.error().message;
        // The loaded value is moved to the heap so that the static pointer can outlive this call
        // and be shared by all tests of the suite.
        nubase_ = new Nubase(std::move(*loaded));
    }
    static void TearDownTestSuite() {
        delete nubase_;
        nubase_ = nullptr;
    }
    static const Nubase& nubase() { return *nubase_; }

private:
    static inline Nubase* nubase_ = nullptr;
};

// The length of a year in seconds that the half-life conversions below are checked against, as in
// 141 y at 141 * kYear.
constexpr double kYear = 365.2422 * 86400.0;

TEST_F(ShippedNubase, EveryStateLineIsRead) {
    // 5844 lines after the "#" header, one per state.
    EXPECT_EQ(nubase().states().size(), 5844u);
    EXPECT_EQ(nubase().source().shortHash.size(), 12u);
    const NuclearState& last = nubase().states().back();
    EXPECT_EQ(last.name, "295Og");
    EXPECT_EQ(last.halfLife, "680 ms");
    // EXPECT_DOUBLE_EQ allows a few ulps, since a milliseconds value scaled to seconds need not
    // equal the literal 0.680 exactly.
    EXPECT_DOUBLE_EQ(last.halfLifeSeconds, 0.680);
}

TEST_F(ShippedNubase, GroundStatesWithHalfLivesAndDecays) {
    // An isomer letter of ' ' selects the ground state; the neutron is Z 0, A 1.
    const NuclearState* neutron = nubase().Find(0, 1, ' ');
    ASSERT_NE(neutron, nullptr);
    EXPECT_EQ(neutron->name, "1n");
    EXPECT_EQ(neutron->massExcess.value, 8071.3181);
    EXPECT_EQ(neutron->massExcess.sigma, 0.0004);
    EXPECT_EQ(neutron->excitation.value, 0.0);
    EXPECT_TRUE(neutron->excitation.known());
    EXPECT_EQ(neutron->halfLife, "609.8 s");
    EXPECT_EQ(neutron->halfLifeSeconds, 609.8);
    EXPECT_EQ(neutron->spinParity, "1/2+*");
    ASSERT_EQ(neutron->decays.size(), 1u);
    EXPECT_EQ(neutron->decays[0].mode, "B-");
    EXPECT_EQ(neutron->decays[0].relation, "=");
    EXPECT_EQ(neutron->decays[0].percent, 100.0);

    const NuclearState* hydrogen = nubase().Find(1, 1, ' ');
    ASSERT_NE(hydrogen, nullptr);
    EXPECT_EQ(hydrogen->halfLife, "stbl");
    // A half-life of "stbl" reads as positive infinity seconds.
    EXPECT_EQ(hydrogen->halfLifeSeconds, std::numeric_limits<double>::infinity());
    // The IS field fills abundance, keeping both its number and its original text, instead of
    // adding a decay.
    EXPECT_TRUE(hydrogen->decays.empty()) << "IS is an abundance, not a decay";
    ASSERT_TRUE(hydrogen->abundance);
    EXPECT_EQ(hydrogen->abundance->percent, 99.9855);
    EXPECT_EQ(hydrogen->abundance->text, "IS=99.9855 78");

    const NuclearState* lithium3 = nubase().Find(3, 3, ' ');
    ASSERT_NE(lithium3, nullptr);
    EXPECT_EQ(lithium3->massExcess.value, 28670.0);
    EXPECT_TRUE(lithium3->massExcess.estimated());
    EXPECT_EQ(lithium3->halfLife, "p-unst");
    // A non-numeric half-life such as "p-unst" gives NaN seconds, and a "?" relation gives a NaN
    // percent.
    EXPECT_TRUE(std::isnan(lithium3->halfLifeSeconds));
    ASSERT_EQ(lithium3->decays.size(), 1u);
    EXPECT_EQ(lithium3->decays[0].relation, "?");
    EXPECT_TRUE(std::isnan(lithium3->decays[0].percent));

    const NuclearState* americium = nubase().Find(95, 242, ' ');
    ASSERT_NE(americium, nullptr);
    // 16.02 hours in seconds.
    EXPECT_DOUBLE_EQ(americium->halfLifeSeconds, 16.02 * 3600);
    ASSERT_EQ(americium->decays.size(), 2u);
    EXPECT_EQ(americium->decays[1].mode, "EC");
    EXPECT_EQ(americium->decays[1].percent, 17.3);

    const NuclearState* oganesson = nubase().Find(118, 294, ' ');
    ASSERT_NE(oganesson, nullptr);
    ASSERT_EQ(oganesson->decays.size(), 2u);
    // The decay text is kept as written, with the relation also split out.
    EXPECT_EQ(oganesson->decays[0].text, "A~100");
    EXPECT_EQ(oganesson->decays[0].relation, "~");
    EXPECT_EQ(oganesson->decays[1].mode, "SF");
}

TEST_F(ShippedNubase, IsomersFollowTheirGroundState) {
    const auto tantalum = nubase().StatesOf(73, 180);
    // StatesOf returns the nuclide's states with the ground state first and the isomer letters in
    // file order.
    ASSERT_EQ(tantalum.size(), 5u);
    EXPECT_EQ(std::string({tantalum[0].isomer, tantalum[1].isomer, tantalum[2].isomer,
                           tantalum[3].isomer, tantalum[4].isomer}),
              " mnpq");
    const NuclearState& m = tantalum[1];
    // Comparing addresses shows that Find points into the same storage that StatesOf returns, not
    // into a copy.
    EXPECT_EQ(&m, nubase().Find(73, 180, 'm'));
    EXPECT_EQ(m.excitation.value, 75.3);
    EXPECT_EQ(m.excitation.sigma, 1.4);
    // Observed stable, with a lower limit in the uncertainty's column.
    EXPECT_EQ(m.halfLife, "stbl");
    EXPECT_EQ(m.halfLifeSeconds, std::numeric_limits<double>::infinity());
    // The uncertainty column is kept as text, so a limit such as ">45 Py" survives.
    EXPECT_EQ(m.halfLifeSigma, ">45 Py");
    ASSERT_TRUE(m.abundance);
    EXPECT_EQ(m.abundance->percent, 0.01201);
    ASSERT_EQ(m.decays.size(), 1u);
    EXPECT_EQ(m.decays[0].mode, "B-");

    const NuclearState* americium = nubase().Find(95, 242, 'm');
    ASSERT_NE(americium, nullptr);
    EXPECT_EQ(americium->halfLife, "141 y");
    EXPECT_DOUBLE_EQ(americium->halfLifeSeconds, 141 * kYear);
    EXPECT_EQ(americium->halfLifeSigma, "2");
    ASSERT_EQ(americium->decays.size(), 3u);
    EXPECT_EQ(americium->decays[2].relation, "<");
    EXPECT_EQ(americium->decays[2].percent, 4.7e-9);

    const NuclearState* copper = nubase().Find(29, 76, 'm');
    ASSERT_NE(copper, nullptr);
    // A state marked as non-existent still loads but carries no known mass excess.
    EXPECT_TRUE(copper->nonExistent);
    EXPECT_FALSE(copper->massExcess.known());

    // Absent isomer letters and absent nuclides give nullptr and an empty list, not an error.
    EXPECT_EQ(nubase().Find(73, 180, 'r'), nullptr);
    EXPECT_TRUE(nubase().StatesOf(119, 300).empty());
}

const std::string kGood =
    "# a comment\n"
    "001 0000   1n       8071.3181     0.0004                              609.8    s 0.6    "
    "1/2+*         06          1932 B-=100\n";

// 60Ga and its isospin analogue state, whose line ends early: it lists no
// half-life and no decays.
const std::string kGallium60 =
    "060 0310   60Ga   -39590#       200#                                   72.4   ms 1.7    "
    "(2+)          13          1995 B+=100\n"
    "060 0318   60Ga i -37050#       210#       2540#        50#                 \n";

// The analogue's line stops after its excitation, yet it loads, with no decays and NaN half-life
// seconds.
TEST(Nubase, AStateWithoutDecaysEndsEarly) {
    const auto loaded = LoadNubaseText(*TextFileFromBytes("nubase.txt", kGallium60));
    ASSERT_TRUE(loaded) << loaded.error().message;
    const NuclearState* const analogue = loaded->Find(31, 60, 'i');
    ASSERT_NE(analogue, nullptr);
    EXPECT_EQ(analogue->excitation.value, 2540);
    EXPECT_TRUE(analogue->decays.empty());
    EXPECT_TRUE(std::isnan(analogue->halfLifeSeconds));
}

// lineNumber is 0 for faults of the whole file. says only needs to appear somewhere within the
// error message.
struct NubaseErrorCase {
    const char* name;
    std::string contents;
    std::size_t lineNumber;
    const char* says;
};

// Overwrites text in place at a 0-based offset from the start of the second line, keeping the
// line's length. For example, Replaced(kGood, 12, "1H ") changes the three characters at offset 12
// of the neutron line.
std::string Replaced(std::string text, std::size_t column, const std::string& by) {
    text.replace(text.find('\n') + column, by.size(), by);
    return text;
}

class NubaseError : public testing::TestWithParam<NubaseErrorCase> {};

// The file is written to a temporary folder so that the reported path can be compared with the one
// written.
TEST_P(NubaseError, NamesFileLineAndFault) {
    const NubaseErrorCase& c = GetParam();
    test::TempFolder folder;
    const auto path = folder.Write("nubase.txt", c.contents);
    const auto loaded = LoadNubase(path);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().path, path);
    EXPECT_EQ(loaded.error().lineNumber, c.lineNumber);
    EXPECT_NE(loaded.error().message.find(c.says), std::string::npos) << loaded.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, NubaseError,
    testing::Values(NubaseErrorCase{"Empty", "", 0, "empty"},
                    NubaseErrorCase{"OnlyComments", "# nothing\n", 0, "No NUBASE state"},
                    NubaseErrorCase{"Binary", kGood + std::string("\0\0\0", 3), 3, "binary"},
                    NubaseErrorCase{"LongLine", kGood + std::string(2000, ' ') + "\n", 3,
                                    "characters long"},
                    // A line cut short would lose values without a word.
                    NubaseErrorCase{"Truncated", kGood.substr(0, kGood.find('\n') + 1 + 25) + "\n",
                                    2, "The line ends at column 25, before column 120"},
                    NubaseErrorCase{"GroundStateCutBeforeItsDecays",
                                    kGood.substr(0, kGood.find('\n') + 1 + 100), 2,
                                    "The line ends at column 100, before column 120, which every "
                                    "line of a ground state reaches: it is cut short."},
                    NubaseErrorCase{"IsomerCutInItsExcitation",
                                    kGood + kGallium60.substr(kGallium60.find('\n') + 1, 50), 3,
                                    "The line ends at column 50, before column 65, which every "
                                    "line of a state reaches"},
                    NubaseErrorCase{"NameOfOtherNuclide", Replaced(kGood, 12, "1H "), 2, "name"},
                    NubaseErrorCase{"ZAboveA", Replaced(kGood, 5, "005"), 2, "no nuclide"},
                    NubaseErrorCase{"UnknownUnit", Replaced(kGood, 79, "qq"), 2, "half-life"},
                    NubaseErrorCase{"ListedTwice", kGood + kGood.substr(kGood.find('\n') + 1), 3,
                                    "listed twice"},
                    NubaseErrorCase{"NotAStateLine", kGood + "hello\n", 3, "no state"}),
    [](const testing::TestParamInfo<NubaseErrorCase>& info) {
        // The case name becomes the suffix of the test's name.
        return std::string(info.param.name);
    });

// The neutron's line of kGood with its mass excess (columns 19-31) and its
// decays (from column 120) replaced.
std::string NeutronWith(const std::string& mass, const std::string& decays) {
    // The first 119 characters are everything before column 120, where the decays start. Offset 18
    // with length 13 covers columns 19 to 31, so the mass text should be 13 characters long to
    // keep later columns in place.
    std::string line = kGood.substr(kGood.find('\n') + 1, 119);
    line.replace(18, 13, mass);
    return line + decays + "\n";
}

struct DecayPercentCase {
    const char* name;
    const char* decays;
    // NaN when no percentage is expected.
    double percent;  // NaN: none
};

class DecayPercent : public testing::TestWithParam<DecayPercentCase> {};

// A decay's percentage is what std::from_chars reads after the relation.
TEST_P(DecayPercent, ReadsAsFromChars) {
    const DecayPercentCase& c = GetParam();
    // The mass text is the original one, so only the decay text differs between cases.
    const auto text = TextFileFromBytes("nubase.txt", NeutronWith("  8071.3181  ", c.decays));
    ASSERT_TRUE(text);
    const auto loaded = LoadNubaseText(*text);
    ASSERT_TRUE(loaded) << loaded.error().message;
    ASSERT_EQ(loaded->states().size(), 1u);
    const auto& decays = loaded->states()[0].decays;
    ASSERT_EQ(decays.size(), 1u);
    // NaN never compares equal to itself, so expected NaN is checked with isnan instead.
    if (std::isnan(c.percent)) {
        EXPECT_TRUE(std::isnan(decays[0].percent)) << decays[0].percent;
    } else {
        EXPECT_EQ(decays[0].percent, c.percent);
    }
}

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Notable cases: "5e" reads as 5 because the incomplete exponent is left unread, and text in
// brackets after the number is ignored. "inf" gives infinity, while a minus sign, letters or no
// value give NaN.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecayPercent,
    testing::Values(
        DecayPercentCase{"Whole", "B-=100", 100.0}, DecayPercentCase{"Decimals", "B-=82.7 3", 82.7},
        DecayPercentCase{"Exponent", "SF<7e-6 3", 7e-6},
        DecayPercentCase{"ExponentAfterPoint", "SF=1.e2", 100.0},
        DecayPercentCase{"ExponentWithoutDigits", "A=5e", 5.0},
        DecayPercentCase{"PointFirst", "A=.5", 0.5}, DecayPercentCase{"PointLast", "A=12.", 12.0},
        DecayPercentCase{"Bracket", "IT=100[gs=0,m=100]", 100.0},
        DecayPercentCase{"LeadingZeros", "A=0000000000000000001.5", 1.5},
        DecayPercentCase{"SeventeenDigits", "A=1234567890.1234567", 1234567890.1234567},
        DecayPercentCase{"Infinity", "A=inf", std::numeric_limits<double>::infinity()},
        DecayPercentCase{"NoValue", "B+ ?", kNone}, DecayPercentCase{"Negative", "A=-5", kNone},
        DecayPercentCase{"Letters", "A=x", kNone}),
    [](const testing::TestParamInfo<DecayPercentCase>& info) {
        return std::string(info.param.name);
    });

struct WrittenBranchingCase {
    const char* name;
    const char* decays;
    const char* relation;
    const char* percentText;
    const char* sigmaText;
    // In percent; NaN when the uncertainty has no single number, as with "+18-8", or is absent.
    double sigma;  // percent; NaN: none
    bool estimated;
};

class WrittenBranching : public testing::TestWithParam<WrittenBranchingCase> {};

// The branching as NUBASE writes it: its uncertainty in units of the last
// digit, or in percent where it has a point; the relation without a
// redundant "=".
TEST_P(WrittenBranching, KeepsDigitsUncertaintyAndRelation) {
    const WrittenBranchingCase& c = GetParam();
    const auto text = TextFileFromBytes("nubase.txt", NeutronWith("  8071.3181  ", c.decays));
    ASSERT_TRUE(text);
    const auto loaded = LoadNubaseText(*text);
    ASSERT_TRUE(loaded) << loaded.error().message;
    const auto& decays = loaded->states()[0].decays;
    ASSERT_EQ(decays.size(), 1u);
    EXPECT_EQ(decays[0].relation, c.relation);
    EXPECT_EQ(decays[0].percentText, c.percentText);
    EXPECT_EQ(decays[0].sigmaText, c.sigmaText);
    EXPECT_EQ(decays[0].estimated, c.estimated);
    if (std::isnan(c.sigma)) {
        EXPECT_TRUE(std::isnan(decays[0].sigma)) << decays[0].sigma;
    } else {
        // A relative tolerance, since a uncertainty scaled by the last digit's place need not be
        // exact. For example, "8" after "90.57" means 8 units of 0.01, which is 0.08.
        EXPECT_NEAR(decays[0].sigma, c.sigma, 1e-12 * c.sigma);
    }
}

// "2.2e-10 3" scales 3 by the last digit's place, 1e-11, giving 0.3e-10. "13.2" has a point, so it
// is taken as percent directly. "=<" and "=~" lose their "=", but "=?" stays whole. A trailing "#"
// sets estimated and is dropped from percentText.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrittenBranching,
    testing::Values(
        WrittenBranchingCase{"LastDigits", "e+=90.57 8", "=", "90.57", "8", 0.08, false},
        WrittenBranchingCase{"Exponent", "2B-=2.2e-10 3", "=", "2.2e-10", "3", 0.3e-10, false},
        WrittenBranchingCase{"Whole", "B+=100", "=", "100", "", kNone, false},
        WrittenBranchingCase{"SigmaWithPoint", "B+p=83.4 13.2", "=", "83.4", "13.2", 13.2, false},
        WrittenBranchingCase{"Asymmetric", "B+3p=0.13 +18-8", "=", "0.13", "+18-8", kNone, false},
        WrittenBranchingCase{"Limit", "SF<4.7e-9", "<", "4.7e-9", "", kNone, false},
        WrittenBranchingCase{"EqualsLimit", "B+p=<0.13", "<", "0.13", "", kNone, false},
        WrittenBranchingCase{"EqualsAbout", "A=~100", "~", "100", "", kNone, false},
        WrittenBranchingCase{"Estimated", "A=3.310e-5#", "=", "3.310e-5", "", kNone, true},
        WrittenBranchingCase{"Bracket", "IT=98.6 3[gs=0,m=98.6]", "=", "98.6", "3", 0.3, false},
        WrittenBranchingCase{"Predicted", "2B+ ?", "?", "", "", kNone, false},
        WrittenBranchingCase{"SeenNoValue", "A=?", "=?", "", "", kNone, false}),
    [](const testing::TestParamInfo<WrittenBranchingCase>& info) {
        return std::string(info.param.name);
    });

struct MassTextCase {
    const char* name;
    // Exactly 13 characters, the width NeutronWith overwrites.
    const char* mass;  // 13 columns
    double value;
    Flag flag;
};

class NubaseMassText : public testing::TestWithParam<MassTextCase> {};

// Each number is the correctly rounded double of its text, signs and "#"
// included.
TEST_P(NubaseMassText, ReadsTheNearestDouble) {
    const MassTextCase& c = GetParam();
    const auto text = TextFileFromBytes("nubase.txt", NeutronWith(c.mass, "B-=100"));
    ASSERT_TRUE(text);
    const auto loaded = LoadNubaseText(*text);
    ASSERT_TRUE(loaded) << loaded.error().message;
    const Measured& mass = loaded->states()[0].massExcess;
    EXPECT_EQ(mass.value, c.value);
    // -0.0 compares equal to 0.0, so the sign bit is checked separately to tell "-0" apart from
    // zero.
    EXPECT_EQ(std::signbit(mass.value), std::signbit(c.value));
    EXPECT_EQ(mass.flag, c.flag);
    // The uncertainty comes unchanged from kGood, showing that the mass text did not spill into
    // its column.
    EXPECT_EQ(mass.sigma, 0.0004);
}

// A trailing "#" sets Flag::Estimated and is not part of the number. Leading zeros and all 13
// digit columns must still read exactly.
INSTANTIATE_TEST_SUITE_P(
    Texts, NubaseMassText,
    testing::Values(
        MassTextCase{"Decimals", "  8071.3181  ", 8071.3181, Flag::Experimental},
        MassTextCase{"Negative", " -8071.3181  ", -8071.3181, Flag::Experimental},
        MassTextCase{"NegativeZero", "   -0        ", -0.0, Flag::Experimental},
        MassTextCase{"Whole", "  24620      ", 24620.0, Flag::Experimental},
        MassTextCase{"PointLast", "  24620.     ", 24620.0, Flag::Experimental},
        MassTextCase{"Estimated", "  28670#     ", 28670.0, Flag::Estimated},
        MassTextCase{"EstimatedDecimals", "  28670.25#  ", 28670.25, Flag::Estimated},
        MassTextCase{"LeadingZeros", "0000000.10000", 0.1, Flag::Experimental},
        MassTextCase{"ThirteenDigits", "1234567.89012", 1234567.89012, Flag::Experimental},
        MassTextCase{"AllDigits", "9999999999999", 9999999999999.0, Flag::Experimental}),
    [](const testing::TestParamInfo<MassTextCase>& info) { return std::string(info.param.name); });

struct AddedState {
    int Z;
    int A;
    char isomer;
    // The result Add is expected to return for this state.
    bool accepted;
};

struct AddOrderCase {
    const char* name;
    std::vector<AddedState> states;
};

class NubaseAddOrder : public testing::TestWithParam<AddOrderCase> {};

// The states of a nuclide come one after another, the nuclides in any
// order: each accepted state is found among its nuclide's, and a state
// apart from its nuclide's or with its letter twice is refused.
TEST_P(NubaseAddOrder, FindsWhatItTook) {
    const AddOrderCase& c = GetParam();
    Nubase nubase;
    for (const AddedState& added : c.states) {
        NuclearState state;
        state.Z = added.Z;
        state.A = added.A;
        state.isomer = added.isomer;
        EXPECT_EQ(nubase.Add(state), added.accepted)
            << "Z = " << added.Z << ", A = " << added.A << ", '" << added.isomer << "'";
    }
    // Counts the accepted states of the same Z and A, so refused states must not appear in
    // StatesOf.
    for (const AddedState& added : c.states) {
        std::size_t accepted = 0;
        for (const AddedState& other : c.states) {
            accepted += other.accepted && other.Z == added.Z && other.A == added.A;
        }
        EXPECT_EQ(nubase.StatesOf(added.Z, added.A).size(), accepted);
        if (added.accepted) {
            const NuclearState* found = nubase.Find(added.Z, added.A, added.isomer);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->Z, added.Z);
            EXPECT_EQ(found->A, added.A);
        }
    }
    // Nuclides never added give empty lists, including Z 0, A 0.
    EXPECT_TRUE(nubase.StatesOf(50, 120).empty());
    EXPECT_TRUE(nubase.StatesOf(0, 0).empty());
}

// A nuclide whose ground state arrived earlier than another nuclide's states is refused further
// states. The same letter twice for one nuclide is refused, even out of order.
INSTANTIATE_TEST_SUITE_P(
    Orders, NubaseAddOrder,
    testing::Values(
        AddOrderCase{"FileOrder",
                     {{0, 1, ' ', true}, {1, 1, ' ', true}, {1, 2, ' ', true}, {1, 2, 'm', true}}},
        AddOrderCase{"NuclidesOutOfOrder",
                     {{1, 3, ' ', true},
                      {0, 1, ' ', true},
                      {1, 2, ' ', true},
                      {1, 2, 'm', true},
                      {2, 3, ' ', true}}},
        AddOrderCase{"StateApartFromItsNuclide",
                     {{0, 1, ' ', true}, {1, 2, ' ', true}, {0, 1, 'm', false}}},
        AddOrderCase{"ApartAfterOneOutOfOrder",
                     {{1, 3, ' ', true}, {0, 1, ' ', true}, {1, 3, 'm', false}}},
        AddOrderCase{"OutOfOrderNuclideApart",
                     {{1, 3, ' ', true}, {0, 1, ' ', true}, {1, 2, ' ', true}, {0, 1, 'm', false}}},
        AddOrderCase{"LetterTwice", {{0, 1, ' ', true}, {0, 1, 'm', true}, {0, 1, 'm', false}}},
        AddOrderCase{
            "LetterTwiceOutOfOrder",
            {{1, 3, ' ', true}, {0, 1, 'm', true}, {0, 1, 'n', true}, {0, 1, 'm', false}}}),
    [](const testing::TestParamInfo<AddOrderCase>& info) { return std::string(info.param.name); });

TEST(NubaseError, MissingFile) {
    test::TempFolder folder;
    const auto loaded = LoadNubase(folder.path() / "none.txt");
    ASSERT_FALSE(loaded);
    // A missing file gives this exact message rather than an empty-file error.
    EXPECT_EQ(loaded.error().message, "The file does not exist.");
}

}  // namespace
}  // namespace nuk::ame

// Isomers by their common names, pasted characters, and the rows of info for
// an isomer and for an estimated mass, through the commands.
#include <gtest/gtest.h>

#include <string>

#include "CliRun.h"
#include "support/RowName.h"

namespace nuk::cli::test {
namespace {

using nuk::test::rows::PrintTo;

// One name for every writing of an isomer: NUBASE's letter.
TEST(TypedNotation, IsomerByNumberIsNamedByNubasesLetter) {
    const NukRun run = RunNuk({"--json", "info", "178m2Hf", "Hf-178m2", "178nHf"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    ASSERT_EQ(objects.size(), 3u);
    for (const auto& object : objects) {
        EXPECT_EQ(object["nuclide"], "178nHf");
        EXPECT_EQ(object["mass_excess"], objects[2]["mass_excess"]);
    }
    EXPECT_EQ(objects[0]["input"], "178m2Hf");
}

// 178nHf: ME(178Hf) = -52435.366 +- 1.415 keV (mass.mas20), 2446.09 +- 0.08 keV
// above it (NUBASE2020). B(178Hf) = 72 * 7288.971064 + 106 * 8071.31806 +
// 52435.366 = 1432800.996968 keV, so B(178nHf) = 1430354.906968 keV.
TEST(TypedNotation, InfoOfAnIsomerIsAllTheIsomers) {
    const NukRun run = RunNuk({"--json", "--unit", "keV", "info", "178Hf", "178m2Hf"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    ASSERT_EQ(objects.size(), 2u);
    const auto& ground = objects[0];
    const auto& isomer = objects[1];
    EXPECT_EQ(isomer["binding"]["value"].get<double>(), 1430354.906968);
    EXPECT_NEAR(isomer["binding_per_nucleon"]["value"].get<double>(), 1430354.906968 / 178, 1e-9);
    EXPECT_NEAR(
        isomer["beta_decay"]["value"].get<double>() - ground["beta_decay"]["value"].get<double>(),
        2446.09, 1e-6);
    EXPECT_NEAR(isomer["mass_excess"]["value"].get<double>(), -52435.366 + 2446.09, 1e-9);
    EXPECT_NE(isomer["q_beta_minus"]["sigma_source"].get<std::string>().find(
                  "NUBASE2020 excitation energy of 178nHf"),
              std::string::npos)
        << isomer["q_beta_minus"];
}

// 287Mc: ME = 177748# +- 443# keV; B = 115 * 7288.971064 + 172 * 8071.31806 -
// 177748 = 2048750.37868 keV, where 287 times the column's 7139# gave 2048893.
TEST(TypedNotation, BindingOfAnEstimatedMassFromTheMasses) {
    const NukRun run = RunNuk({"--json", "--unit", "keV", "info", "287Mc"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto object = run.JsonLines().at(0);
    EXPECT_EQ(object["binding"]["value"].get<double>(), 2048750.37868);
    EXPECT_NEAR(object["binding"]["sigma"].get<double>(), 443.0, 0.01);
    EXPECT_DOUBLE_EQ(object["binding_per_nucleon"]["value"].get<double>(), 2048750.37868 / 287);
    EXPECT_EQ(object["binding"]["estimated"], true);
}

TEST(TypedNotation, FissionWithoutFragmentsShowsHowToWriteThem) {
    const NukRun run = RunNuk({"q", "235U(n,f)"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "nuk: fission needs its fragments named: write them after an arrow, as in "
              "n + 235U -> 141Ba + 92Kr + 3n\n  235U(n,f)\n         ^\n");
}

// The caret stands under the character as typed: a pasted character before
// it takes one column, a full-width one two.
struct CaretCase {
    const char* name;
    const char* reaction;
    std::size_t columns;  // on the screen before the offending character
};

class TypedCaret : public ::testing::TestWithParam<CaretCase> {};

TEST_P(TypedCaret, StandsUnderTheTypedCharacter) {
    const NukRun run = RunNuk({"q", GetParam().reaction});
    EXPECT_EQ(run.exitCode, 1);
    const std::string expected = std::string("  ") + GetParam().reaction + "\n" +
                                 std::string(2 + GetParam().columns, ' ') + "^\n";
    EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedCaret,
    ::testing::Values(CaretCase{"noBreakSpace", "n\u00a0+ 235U -> 141Ba + 92Xx", 22},
                      CaretCase{"greekProjectile", "12C(\u03b1,x)", 6},
                      CaretCase{"minusSignInArrow", "d + t \u2212> a + Xx", 13},
                      CaretCase{"fullWidthArrow", "n \uff0b 235U \uff0d\uff1e 236U + Xx", 22}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nuk::cli::test

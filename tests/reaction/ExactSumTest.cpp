// Q-values to the last digit: each the shortest text of the double, which
// must be the decimal sum worked by hand from the shipped files' values
// (AME2020 mass excesses ME and reaction energies in keV, NUBASE2020
// excitation energies; m_e c^2 = 510.99895 keV). And the sigma of a
// tabulated energy that its file prints as zero.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "ame/DataFiles.h"
#include "reaction/Engine.h"

namespace nuk::reaction {
namespace {

std::string Shortest(double x) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
}

ame::Table LoadYear(int year) {
    const auto files = ame::EditionFilesIn(NUK_DATA_DIR, year);
    EXPECT_TRUE(files.has_value());
    auto table = ame::LoadEdition(files->mass, files->rct1, files->rct2);
    EXPECT_TRUE(table.ok()) << table.error().message;
    return std::move(table.value());
}

struct ExactCase {
    const char* name;
    const char* reaction;
    const char* keV;            // Q, the shortest text of its double
    const char* quadratureKeV;  // the masses alone
    SigmaSource source;
};

class ExactQ : public ::testing::TestWithParam<ExactCase> {
protected:
    static void SetUpTestSuite() {
        table_.emplace(LoadYear(2020));
        auto nubase = ame::LoadNubase(ame::NubaseFileIn(NUK_DATA_DIR));
        ASSERT_TRUE(nubase.ok()) << nubase.error().message;
        nubase_.emplace(std::move(nubase.value()));
    }
    static void TearDownTestSuite() {
        table_.reset();
        nubase_.reset();
    }
    static std::optional<ame::Table> table_;
    static std::optional<ame::Nubase> nubase_;
};

std::optional<ame::Table> ExactQ::table_;
std::optional<ame::Nubase> ExactQ::nubase_;

TEST_P(ExactQ, IsTheDecimalSumOfTheFilesValues) {
    const Engine engine(*table_, &*nubase_);
    const Result<Reaction, Error> reaction = engine.Parse(GetParam().reaction);
    ASSERT_TRUE(reaction.ok()) << reaction.error().message;
    const Result<QValue, Error> q = engine.Q(reaction.value());
    ASSERT_TRUE(q.ok()) << q.error().message;
    EXPECT_EQ(q->source, GetParam().source);
    EXPECT_TRUE(q->exactSum);
    EXPECT_EQ(Shortest(q->keV), GetParam().keV);
    EXPECT_EQ(Shortest(q->quadratureKeV), GetParam().quadratureKeV);
}

INSTANTIATE_TEST_SUITE_P(
    Ame2020, ExactQ,
    ::testing::Values(
        // ME(n) + ME(235U) - ME(141Ba) - ME(92Kr) - 3 ME(n)
        // = 40918.782 + 79732.492 + 68769.329 - 2 * 8071.31806 = 173277.96688
        // (summed in doubles: 173277.96688000002).
        ExactCase{"FissionOfUranium235", "n + 235U -> 141Ba + 92Kr + 3n", "173277.96688",
                  "173277.96688", SigmaSource::Quadrature},
        // From the beta column of 14C (156.4765): ME(n) - ME(1H) - 156.4765
        // = 8071.31806 - 7288.971064 - 156.4765 = 625.870496 (in doubles
        // 625.8704959999995); from the masses, 8071.31806 + 2863.41683
        // - 7288.971064 - 3019.89328 = 625.870546.
        ExactCase{"NitrogenNP", "14N(n,p)", "625.870496", "625.870546", SigmaSource::BetaColumn},
        // Beta column of 18O (-1655.9288) turned, less 2 m_e: 1655.9288 - 1021.9979
        // = 633.9309; masses: 873.112 + 782.81634 - 1021.9979 = 633.93044.
        ExactCase{"BetaPlusOfFluorine18", "18F(B+)", "633.9309", "633.93044",
                  SigmaSource::BetaColumn},
        // Q(p,a) of 15N turned (4965.4933) less the excitation 5270.2:
        // -4965.4933 - 5270.2 = -10235.6933; masses: 0 + 2424.91587
        // - 7288.971064 - 101.43809 - 5270.2 = -10235.693284.
        ExactCase{"ExcitedNitrogen15", "12C(a,p)15N*5.2702", "-10235.6933", "-10235.693284",
                  SigmaSource::ReactionTable},
        // S(n) of 242Am (5537.64) less 242Amm's 48.60: 5489.04; masses:
        // 8071.31806 + 52934.335 - 55468.014 - 48.60 = 5489.03906.
        ExactCase{"CaptureIntoAmericium242m", "n + 241Am -> 242mAm + g", "5489.04", "5489.03906",
                  SigmaSource::ReactionTable},
        // Q(d,a) of 2H: 23846.5299 as the file prints it; masses: 2 ME(2H)
        // - ME(4He) = 2 * 13135.722895 - 2424.91587 = 23846.52992.
        ExactCase{"DeuteronFusion", "d + d -> a + g", "23846.5299", "23846.52992",
                  SigmaSource::ReactionTable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExactQ, AnExcitationWithMorePlacesIsSummedInDoublesAndSaysSo) {
    // 5.2702123456 MeV is 5270.2123456 keV: seven places, off the grid.
    const ame::Table table = LoadYear(2020);
    const Engine engine(table);
    const QValue q = engine.Q(engine.Parse("12C(a,p)15N*5.2702123456").value()).value();
    EXPECT_FALSE(q.exactSum);
    EXPECT_NEAR(q.keV, -4965.4933 - 5270.2123456, 1e-9);
    // With six places it is exact again.
    EXPECT_TRUE(engine.Q(engine.Parse("12C(a,p)15N*5.270212345").value()).value().exactSum);
}

TEST(TabulatedSigmaBound, IsTheSmallerOfQuadratureAndHalfTheLastDigit) {
    EXPECT_EQ(TabulatedSigmaBound(0.0007, 0.01), 0.0007);
    EXPECT_EQ(TabulatedSigmaBound(0.3, 0.01), 0.005);
    EXPECT_EQ(TabulatedSigmaBound(0.3, 0.0), 0.3);  // places unknown
}

class ZeroSigma : public ::testing::Test {
protected:
    static void SetUpTestSuite() { table_.emplace(LoadYear(2003)); }
    static void TearDownTestSuite() { table_.reset(); }
    static QValue Q(const Engine& engine, const char* text) {
        return engine.Q(engine.Parse(text).value()).value();
    }
    static std::optional<ame::Table> table_;
};

std::optional<ame::Table> ZeroSigma::table_;

TEST_F(ZeroSigma, IsNotClaimedWhereTheFileRoundsItToZero) {
    // AME2003 prints Q(p,a) of 15N as 4965.49 +- 0.00. Its masses: ME(15N)
    // 101.43805 +- 0.00070, ME(1H) 7288.97050 +- 0.00011, ME(4He) 2424.91565
    // +- 0.00006, ME(12C) 0 +- 0: sqrt(0.00070^2 + 0.00011^2 + 0.00006^2)
    // = 0.000711 keV, below half the last digit (0.005 keV), so it is kept.
    const Engine engine(*table_);
    const QValue q = Q(engine, "12C(a,p)");
    EXPECT_EQ(q.source, SigmaSource::ReactionTable);
    EXPECT_EQ(Shortest(q.keV), "-4965.49");
    EXPECT_TRUE(q.tabulatedSigmaBelowLastDigit);
    const double quadrature = std::sqrt(0.0007 * 0.0007 + 0.00011 * 0.00011 + 0.00006 * 0.00006);
    EXPECT_NEAR(q.tabulatedSigmaKeV, quadrature, 1e-12);
    EXPECT_NEAR(q.sigmaKeV, quadrature, 1e-12);
    EXPECT_EQ(SourceText(q),
              "reaction-energy table: Q(p,a) of 15N (σ below the file's last digit)");
    // The threshold carries it too.
    const std::optional<ThresholdEnergy> threshold =
        engine.Threshold(engine.Parse("12C(a,p)").value(), q);
    ASSERT_TRUE(threshold.has_value());
    EXPECT_GT(threshold->sigmaKeV, 0.0);
}

TEST_F(ZeroSigma, StaysZeroOnlyWhereTheMassesCancel) {
    const Engine engine(*table_);
    const QValue same = Q(engine, "12C(p,p)12C");
    EXPECT_EQ(same.source, SigmaSource::Exact);
    EXPECT_EQ(same.keV, 0.0);
    EXPECT_EQ(same.sigmaKeV, 0.0);
    EXPECT_FALSE(same.tabulatedSigmaBelowLastDigit);
    // A tabulated sigma that is not zero is taken as printed.
    const QValue printed = Q(engine, "14N(n,p)");
    EXPECT_FALSE(printed.tabulatedSigmaBelowLastDigit);
    EXPECT_EQ(SourceText(printed).find("last digit"), std::string::npos);
}

}  // namespace
}  // namespace nuk::reaction

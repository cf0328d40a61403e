// Every tabulated reaction energy of each AME edition through the engine: the twelve
// quantities of the reaction-energy files for every nuclide, each written as
// its reaction in the notation. The engine must give the tabulated value and
// sigma; beside it, the same quantities from the masses alone show how far a
// mass difference with quadrature sigma strays from the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "ame/DataFiles.h"
#include "reaction/Engine.h"

namespace nuk::reaction {
namespace {

struct QuantityReaction {
    ame::ReactionEnergy quantity;
    const char* suffix;  // after the nuclide's name
    int sign;            // Q of the reaction = sign * T
};

constexpr QuantityReaction kQuantities[] = {
    {ame::ReactionEnergy::S2n, "(g,2n)", -1},       {ame::ReactionEnergy::S2p, "(g,2p)", -1},
    {ame::ReactionEnergy::Qalpha, "(a)", 1},        {ame::ReactionEnergy::Q2betaMinus, "(2B-)", 1},
    {ame::ReactionEnergy::QepsilonP, "(ECp)", 1},   {ame::ReactionEnergy::QbetaMinusN, "(B-n)", 1},
    {ame::ReactionEnergy::Sn, "(g,n)", -1},         {ame::ReactionEnergy::Sp, "(g,p)", -1},
    {ame::ReactionEnergy::Q4betaMinus, "(4B-)", 1}, {ame::ReactionEnergy::QdAlpha, "(d,a)", 1},
    {ame::ReactionEnergy::QpAlpha, "(p,a)", 1},     {ame::ReactionEnergy::QnAlpha, "(n,a)", 1},
};

struct Edition {
    int year;
    // Half the last digit the reaction-energy files give (four decimals in
    // keV from 2020, two before), with room for the sum of a light remainder.
    double tolerance;
    int minimumCount;
};

// An edition has no row name: its year tells it apart.
void PrintTo(const Edition& edition, std::ostream* os) {
    *os << "AME" << edition.year;
}

// How the mass-only value strays from the tabulated one, for one quantity.
struct Stray {
    std::vector<double> deviations;  // |mass difference - T|, measured values only
    double worst = 0.0;
    std::string worstNuclide;
    double worstSigmaRatio = 0.0;  // quadrature sigma / tabulated sigma
    std::string worstSigmaNuclide;
    double worstSigmaTabulated = 0.0;
    double worstSigmaQuadrature = 0.0;
    int beyondQuadratureSigma = 0;  // |deviation| > quadrature sigma (measured values)
};

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

class ReactionTables : public ::testing::TestWithParam<Edition> {};

TEST_P(ReactionTables, EngineGivesEveryTabulatedValue) {
    const double kTolerance = GetParam().tolerance;
    const auto files = ame::EditionFilesIn(NUK_DATA_DIR, GetParam().year);
    ASSERT_TRUE(files.has_value());
    const Result<ame::Table, ame::LoadError> table =
        ame::LoadEdition(files->mass, files->rct1, files->rct2);
    ASSERT_TRUE(table.ok()) << table.error().message;
    const Engine engine(table.value());

    int compared = 0;
    int agreed = 0;
    int own = 0;               // the engine took this very value of the file
    int digitForDigit = 0;     // ... and gives it back to the last digit
    int zeroSigma = 0;         // ... printed with sigma 0 where the masses have one
    int zeroSigmaBounded = 0;  // ... and given a bound instead
    std::vector<std::string> disagreements;
    std::vector<Stray> strays(std::size(kQuantities));
    for (const ame::MassEntry& entry : table->entries()) {
        const std::string name = Name(Species{Particle::Nuclide, entry.Z, entry.A});
        for (std::size_t k = 0; k < std::size(kQuantities); ++k) {
            const QuantityReaction& quantity = kQuantities[k];
            const std::optional<ame::Measured> tabulated =
                table->Energy(entry.Z, entry.A, quantity.quantity);
            if (!tabulated) {
                continue;
            }
            ++compared;
            const std::string text = name + quantity.suffix;
            const Result<Reaction, Error> reaction = engine.Parse(text);
            if (!reaction) {
                disagreements.push_back(text + ": " + reaction.error().message);
                continue;
            }
            const Result<QValue, Error> q = engine.Q(reaction.value());
            if (!q) {
                disagreements.push_back(text + ": " + q.error().message);
                continue;
            }
            const double expected = quantity.sign * tabulated->value;
            const bool same = std::abs(q->keV - expected) <= kTolerance &&
                              std::abs(q->sigmaKeV - tabulated->sigma) <= kTolerance &&
                              q->estimated == tabulated->estimated();
            if (q->source == SigmaSource::ReactionTable && q->quantity == quantity.quantity &&
                q->quantityZ == entry.Z && q->quantityA == entry.A) {
                ++own;
                // Q = sign * T with nothing else: the same double, bit for bit.
                if (q->keV == expected) {
                    ++digitForDigit;
                }
                if (tabulated->sigma == 0.0 && q->quadratureSigmaKeV > 0.0) {
                    // Never zero, never beyond half the file's last digit.
                    const bool bounded = q->tabulatedSigmaBelowLastDigit && q->sigmaKeV > 0.0 &&
                                         q->sigmaKeV <= tabulated->SigmaLastDigit() / 2.0;
                    ++zeroSigma;
                    zeroSigmaBounded += bounded ? 1 : 0;
                    if (!bounded) {
                        disagreements.push_back(text + ": sigma 0 in the file, " +
                                                std::to_string(q->sigmaKeV) + " from the engine");
                    }
                }
            }
            if (same) {
                ++agreed;
            } else {
                char line[256];
                std::snprintf(line, sizeof line,
                              "%s: engine %.4f +- %.4f%s (%s), table %.4f +- %.4f%s", text.c_str(),
                              q->keV, q->sigmaKeV, q->estimated ? "#" : "",
                              SourceText(q.value()).c_str(), expected, tabulated->sigma,
                              tabulated->estimated() ? "#" : "");
                disagreements.push_back(line);
            }
            if (!q->quadratureEstimated && !tabulated->estimated()) {
                Stray& stray = strays[k];
                const double deviation = std::abs(q->quadratureKeV - expected);
                stray.deviations.push_back(deviation);
                if (deviation > stray.worst) {
                    stray.worst = deviation;
                    stray.worstNuclide = name;
                }
                if (deviation > q->quadratureSigmaKeV) {
                    ++stray.beyondQuadratureSigma;
                }
            }
            if (tabulated->sigma > 0.0) {
                Stray& stray = strays[k];
                const double ratio = q->quadratureSigmaKeV / tabulated->sigma;
                if (ratio > stray.worstSigmaRatio) {
                    stray.worstSigmaRatio = ratio;
                    stray.worstSigmaNuclide = name;
                    stray.worstSigmaTabulated = tabulated->sigma;
                    stray.worstSigmaQuadrature = q->quadratureSigmaKeV;
                }
            }
        }
    }

    std::printf(
        "AME%d reaction-energy files through the engine: %d of %d values agree "
        "(value and sigma within %.5f keV, same # flag)\n",
        GetParam().year, agreed, compared, kTolerance);
    std::printf(
        "  %d of the %d values the engine takes from the file itself agree digit for digit; "
        "%d of %d printed with sigma 0 get a bound below half the last digit\n",
        digitForDigit, own, zeroSigmaBounded, zeroSigma);
    for (std::size_t i = 0; i < disagreements.size() && i < 30; ++i) {
        std::printf("  disagreement: %s\n", disagreements[i].c_str());
    }
    std::printf("From the masses alone (mass difference, quadrature sigma), measured values:\n");
    std::printf("  %-8s %6s %12s %10s %12s %8s   %s\n", "quantity", "count", "median |d|",
                "max |d|", "at", "|d|>sq",
                "largest sigma ratio, quadrature / tabulated (tabulated vs quadrature)");
    for (std::size_t k = 0; k < std::size(kQuantities); ++k) {
        const Stray& stray = strays[k];
        std::printf("  %-8s %6zu %12.5f %10.4f %12s %8d   %.0fx at %s (+-%.4f vs +-%.4f)\n",
                    std::string(QuantityName(kQuantities[k].quantity)).c_str(),
                    stray.deviations.size(), Median(stray.deviations), stray.worst,
                    stray.worstNuclide.c_str(), stray.beyondQuadratureSigma, stray.worstSigmaRatio,
                    stray.worstSigmaNuclide.c_str(), stray.worstSigmaTabulated,
                    stray.worstSigmaQuadrature);
    }
    EXPECT_EQ(agreed, compared) << disagreements.size() << " disagreements";
    EXPECT_EQ(digitForDigit, own);
    EXPECT_EQ(zeroSigmaBounded, zeroSigma);
    EXPECT_GT(own, compared / 2);
    EXPECT_GT(compared, GetParam().minimumCount);
}

INSTANTIATE_TEST_SUITE_P(Editions, ReactionTables,
                         ::testing::Values(Edition{2020, 0.00005 + 1e-9, 30000},
                                           Edition{2016, 0.005 + 1e-9, 30000},
                                           Edition{2012, 0.005 + 1e-9, 30000},
                                           Edition{2003, 0.005 + 1e-9, 25000}),
                         [](const auto& info) { return "Ame" + std::to_string(info.param.year); });

}  // namespace
}  // namespace nuk::reaction

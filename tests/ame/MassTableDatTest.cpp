/*
 * Checks that the generated mass table loads and matches the 2020 edition's mass file entry by
 * entry. Z, A, element, beta-decay code and each flag must match exactly. Each of the four
 * measured values and its uncertainty may differ only by half a unit of the last decimal that the
 * generated line itself shows. To find that decimal, LinesOf keeps the raw text, and DecimalsShown
 * counts the decimals of each field cut out by the 2003 column layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ame/AmeLayout.h"
#include "ame/DataFiles.h"
#include "ame/MassLine.h"
#include "ame/Table.h"

namespace nuk::ame {
namespace {

// Reads in binary mode and drops a trailing '\r', so a file with CRLF endings yields the same
// lines as one with LF. Element i holds line i + 1, which is why line numbers are looked up at
// lineNumber - 1.
std::vector<std::string> LinesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// The number of decimals a field's text shows ("12.345" 3, "12#" 0).
int DecimalsShown(std::string_view field) {
    const auto point = field.find('.');
    if (point == std::string_view::npos) {
        return 0;
    }
    // Trailing spaces are ignored, so "12.345  " has its point at 2 and its last character at 5,
    // giving 3.
    const auto end = field.find_last_not_of(' ');
    return static_cast<int>(end - point);
}

// MassTable.dat writes every value of mass.mas20 into the narrower fields of
// the 2003 layout, rounding trailing decimals where they do not fit: each
// value must equal the source to the decimals it shows, with the same flag.
TEST(GeneratedMassTable, HoldsEveryNuclideOfTheNewestEvaluation) {
    const std::filesystem::path tablePath = NUK_MASS_TABLE;
    const auto generated = LoadMassFile(tablePath);
    ASSERT_TRUE(generated) << generated.error().lineNumber << ": " << generated.error().message;
    const auto source = LoadMassFile(EditionFilesIn(NUK_DATA_DIR, 2020)->mass);
    ASSERT_TRUE(source);
    EXPECT_EQ(generated->provenance().edition, "AME2020");
    ASSERT_EQ(generated->entries().size(), source->entries().size());
    const std::vector<std::string> lines = LinesOf(tablePath);

    for (std::size_t i = 0; i < source->entries().size(); ++i) {
        const MassEntry& want = source->entries()[i];
        const MassEntry& got = generated->entries()[i];
        SCOPED_TRACE(std::to_string(want.A) + want.element);
        ASSERT_EQ(got.Z, want.Z);
        ASSERT_EQ(got.A, want.A);
        EXPECT_EQ(got.element, want.element);
        EXPECT_EQ(got.betaDecayCode, want.betaDecayCode);
        // lineNumber counts from 1. at() throws rather than reading past the end if it does not
        // fit the file.
        const std::string& line = lines.at(got.lineNumber - 1);
        const Measured* const gotValues[] = {&got.massExcess, &got.bindingPerNucleon,
                                             &got.betaDecay, &got.atomicMass};
        const Measured* const wantValues[] = {&want.massExcess, &want.bindingPerNucleon,
                                              &want.betaDecay, &want.atomicMass};
        for (std::size_t pair = 0; pair < 4; ++pair) {
            SCOPED_TRACE("value " + std::to_string(pair));
            EXPECT_EQ(gotValues[pair]->flag, wantValues[pair]->flag);
            const double values[2][2] = {{gotValues[pair]->value, wantValues[pair]->value},
                                         {gotValues[pair]->sigma, wantValues[pair]->sigma}};
            for (std::size_t k = 0; k < 2; ++k) {
                // The layout lists each quantity's value and uncertainty side by side, so index 2
                // * pair + k picks them. For example, the beta-decay uncertainty (pair 2, k 1) is
                // entry 5.
                const ValueField& field = kAme2003Columns.values[2 * pair + k];
                const int shown = DecimalsShown(Columns(line, field.first, field.width));
                // For example, 3 decimals shown give a tolerance of 0.0005, and 0 decimals give
                // 0.5.
                const double halfUnit = 0.5 * std::pow(10.0, -shown);
                // The relative slack of 1e-9 on the half unit and 1e-12 on the source value
                // absorbs binary rounding of the parsed decimals, so an exact half-unit rounding
                // still passes.
                EXPECT_LE(std::abs(values[k][0] - values[k][1]),
                          halfUnit * (1 + 1e-9) + 1e-12 * std::abs(values[k][1]))
                    << (k == 0 ? "value" : "uncertainty") << " with " << shown << " decimals";
            }
        }
    }
}

}  // namespace
}  // namespace nuk::ame

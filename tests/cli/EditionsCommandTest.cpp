/*
 * Checks the `--edition all` mode, in which info and q report a value for every bundled edition
 * together with its shift from the newest one. It also tests the shift arithmetic directly through
 * ShiftFromNewest. The command tests go through RunNuk and read JSON Lines or table text. The
 * Shift tests feed Measure pairs built with KnownMeasure and UnknownMeasure and compare the
 * resulting EditionShift field by field. Expected numbers are worked by hand from the mass-file
 * values quoted in the comments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CliRun.h"
#include "cli/commands/EditionComparison.h"

namespace nuk::cli::test {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// 99Y moved by 443 keV between AME2003 and AME2020, 17.5 of their combined sigma:
//   mass.mas03: -70200.924 +- 24.391 keV   mass.mas20: -70643.730 +- 6.615 keV
//   shift 442.806 keV, sigma sqrt(24.391^2 + 6.615^2) = 25.272 keV, 17.52 sigma.
TEST(EditionsCommand, InfoShowsHowFarANuclideMoved) {
    // One object per edition, oldest first, with AME2020 last as the reference for every shift.
    const NukRun run = RunNuk({"--json", "--unit", "keV", "info", "99Y", "--edition", "all"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    ASSERT_EQ(objects.size(), 4u);
    const char* editions[] = {"AME2003", "AME2012", "AME2016", "AME2020"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(objects[i]["kind"], "edition_mass_excess");
        EXPECT_EQ(objects[i]["edition"], editions[i]);
        EXPECT_EQ(objects[i]["nuclide"], "99Y");
        EXPECT_TRUE(Contains(objects[i]["data"], editions[i]));
    }
    // The mass excess and the shift are compared exactly: 442.806 must come out as the decimal
    // difference of the file values. The sigma is compared only within 1e-9 of the quadrature sum.
    EXPECT_EQ(objects[0]["mass_excess"]["value"].get<double>(), -70200.924);
    EXPECT_EQ(objects[0]["mass_excess"]["sigma"].get<double>(), 24.391);
    EXPECT_EQ(objects[0]["shift"]["value"].get<double>(), 442.806);
    EXPECT_NEAR(objects[0]["shift"]["sigma"].get<double>(), std::hypot(24.391, 6.615), 1e-9);
    // 442.806 / 25.272 is 17.521..., reported rounded to two decimals.
    EXPECT_EQ(objects[0]["shift_sigmas"].get<double>(), 17.52);
    EXPECT_EQ(objects[3]["mass_excess"]["value"].get<double>(), -70643.73);
    // The newest is what the others are measured against.
    EXPECT_TRUE(objects[3]["shift"].is_null());
    EXPECT_TRUE(objects[3]["shift_sigmas"].is_null());
}

// A header row of captions, then one row per edition, with AME2003 first.
TEST(EditionsCommand, TableOfQOverTheEditions) {
    const NukRun run = RunNuk({"--edition", "all", "q", "98Y(n,g)"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = run.Lines();
    ASSERT_GE(lines.size(), 5u);
    for (const char* caption :
         {"Reaction", "Edition", "Q (MeV)", "Shift from newest (MeV)", "Shift (σ)"}) {
        EXPECT_TRUE(Contains(lines[0], caption)) << caption << " in " << lines[0];
    }
    // S(n) of 99Y: 5.80482 +- 0.03452 MeV in 2003, 6.426 MeV since 2012.
    for (const char* cell : {"AME2003", " 5.805 ", " 0.035 ", " -0.621 ", " 0.036 ", " -17.25"}) {
        EXPECT_TRUE(Contains(lines[1], cell)) << cell << " in " << lines[1];
    }
    EXPECT_TRUE(Contains(run.out,
                         "Shift from newest: the value less AME2020's, with both sigmas "
                         "in quadrature"));
    // Every edition's source file must be named in the data notes.
    for (const char* file : {"mass.mas03", "mass.mas12", "mass16.txt", "mass.mas20"}) {
        EXPECT_TRUE(Contains(run.out, file)) << file;
    }
}

// An edition that lacks the nuclide still gets its object. Its mass excess is unknown, written
// either as null or with a null value, and it has no shift. An estimated value's flag carries into
// the shift.
TEST(EditionsCommand, ANuclideMissingFromOldEditions) {
    // 294Og is first evaluated in AME2012.
    const NukRun run = RunNuk({"--json", "--edition", "all", "info", "294Og"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = run.JsonLines();
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_TRUE(objects[0]["mass_excess"].is_null() || objects[0]["mass_excess"]["value"].is_null())
        << objects[0];
    EXPECT_TRUE(objects[0]["shift"].is_null());
    EXPECT_TRUE(objects[1]["mass_excess"]["estimated"].get<bool>());
    EXPECT_TRUE(objects[1]["shift"]["estimated"].get<bool>());
}

// Exit 1 for a nuclide that is absent from the table, reported against AME2020. Exit 2 for usage
// errors: all with a command other than q or info, an edition that is not bundled, or all combined
// with --table.
TEST(EditionsCommand, ErrorsAndUsage) {
    const NukRun unknown = RunNuk({"--edition", "all", "info", "300U"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.out, "");
    EXPECT_TRUE(Contains(unknown.err, "300U is not in the table (AME2020)")) << unknown.err;

    const NukRun decay = RunNuk({"--edition", "all", "decay", "60Co"});
    EXPECT_EQ(decay.exitCode, 2);
    EXPECT_EQ(decay.err.rfind("nuk: --edition all is for q and info", 0), 0u) << decay.err;

    EXPECT_EQ(RunNuk({"--edition", "1999", "q", "12C(a,p)"}).exitCode, 2);
    EXPECT_EQ(
        RunNuk({"--edition", "all", "--table", NUK_DATA_FOLDER "/mass.mas20", "q", "12C(a,p)"})
            .exitCode,
        2);
}

// One hand-worked shift: value less newest, the sigmas combined in quadrature, and sigmas as their
// ratio rounded to two decimals, or none.
struct ShiftCase {
    const char* name;
    Measure value;
    Measure newest;
    double shift;
    double sigma;
    std::optional<double> sigmas;
    bool estimated;
};

class Shift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(Shift, FromTheNewest) {
    const ShiftCase& c = GetParam();
    const EditionShift shift = ShiftFromNewest(c.value, c.newest);
    ASSERT_TRUE(shift.shift.known);
    // Exact equality: the shift must land on the decimal result, not the nearest binary
    // difference.
    EXPECT_EQ(shift.shift.value, c.shift);
    EXPECT_NEAR(shift.shift.sigma, c.sigma, 1e-12);
    // Comparing optionals checks both whether a ratio exists and its value.
    EXPECT_EQ(shift.sigmas, c.sigmas);
    EXPECT_EQ(shift.shift.estimated, c.estimated);
}

// unchanged: sqrt(0.3^2 + 0.4^2) = 0.5 with zero shift. threeSigmaDown: -1.5 / 0.5 = -3.0.
// exactBoth: a zero shift over a zero sigma counts as 0.0, while decimalsKept, a nonzero shift
// over zero, has no ratio. estimatedOlder: 4.0 / 3.0 gives 1.33, and the older value's estimated
// flag passes to the shift.
INSTANTIATE_TEST_SUITE_P(
    Table, Shift,
    ::testing::Values(ShiftCase{"unchanged", KnownMeasure(5.0, 0.3), KnownMeasure(5.0, 0.4), 0.0,
                                0.5, 0.0, false},
                      ShiftCase{"threeSigmaDown", KnownMeasure(1.0, 0.3), KnownMeasure(2.5, 0.4),
                                -1.5, 0.5, -3.0, false},
                      // 0.1 - 0.3 is -0.19999999999999998 in binary; the shift keeps the decimals.
                      ShiftCase{"decimalsKept", KnownMeasure(0.1, 0.0), KnownMeasure(0.3, 0.0),
                                -0.2, 0.0, std::nullopt, false},
                      ShiftCase{"exactBoth", KnownMeasure(0.0, 0.0), KnownMeasure(0.0, 0.0), 0.0,
                                0.0, 0.0, false},
                      ShiftCase{"estimatedOlder", KnownMeasure(10.0, 3.0, true),
                                KnownMeasure(6.0, 0.0), 4.0, 3.0, 1.33, true}),
    [](const ::testing::TestParamInfo<ShiftCase>& info) { return info.param.name; });

// An unknown value on either side makes the whole shift unknown.
TEST(Shift, UnknownWhereEitherIsUnknown) {
    EXPECT_FALSE(ShiftFromNewest(UnknownMeasure(), KnownMeasure(1.0, 0.1)).shift.known);
    EXPECT_FALSE(ShiftFromNewest(KnownMeasure(1.0, 0.1), UnknownMeasure()).shift.known);
}

}  // namespace
}  // namespace nuk::cli::test

/*
 * Checks how nuk treats its settings and arguments. Every usage error exits with 2, writes nothing
 * to standard output, and gives an error starting with "nuk: " that points to help. Named choices
 * ignore case and list the allowed values when wrong. Help and version print fixed text. --edition
 * picks the shipped files of one AME edition. --table reads one given mass file, where the sigma
 * can only come from the mass uncertainties.
 */
#include <gtest/gtest.h>

#include "CliRun.h"
#include "format/Version.h"
#include "support/TestSupport.h"

namespace nuk::cli::test {
namespace {

struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
};

TEST(Usage, BadArgumentsExitWithTwo) {
    const std::vector<UsageCase> cases = {
        {"no command", {}},
        {"unknown command", {"frobnicate"}},
        {"unknown option", {"--bogus", "q", "12C(a,p)"}},
        {"no reaction", {"q"}},
        {"no nuclide", {"info"}},
        {"two nuclides to decay", {"decay", "60Co", "238U"}},
        {"unknown unit", {"--unit", "eV", "q", "12C(a,p)"}},
        {"unit given by a number", {"--unit", "0", "q", "12C(a,p)"}},
        {"unknown order of channels", {"channels", "12C + a", "--sort", "mass"}},
        {"negative beam energy", {"kin", "7Li(p,n)7Be", "--energy", "-1"}},
        {"beam energy not a number", {"channels", "p + 58Ni", "--energy", "abc"}},
        {"infinite beam energy", {"channels", "p + 58Ni", "--energy", "inf"}},
        {"unknown edition", {"--edition", "2005", "q", "12C(a,p)"}},
        {"json and csv", {"--json", "--csv", "q", "12C(a,p)"}},
        {"table and edition",
         {"--table", NUK_DATA_FOLDER "/mass.mas20", "--edition", "2003", "q", "12C(a,p)"}},
        {"missing batch file", {"batch", "no-such-file.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NukRun run = RunNuk(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        // rfind(prefix, 0) == 0 checks that the error starts with "nuk: ".
        EXPECT_EQ(run.err.rfind("nuk: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("nuk --help"), std::string::npos) << run.err;
    }
}

TEST(Usage, ANamedChoiceTakesAnyCaseAndNamesTheChoicesWhenWrong) {
    // "kev" and "Threshold" match their choices regardless of case.
    EXPECT_EQ(RunNuk({"--unit", "kev", "q", "12C(a,p)"}).exitCode, 0);
    EXPECT_EQ(RunNuk({"channels", "12C + a", "--sort", "Threshold"}).exitCode, 0);

    const NukRun unit = RunNuk({"--unit", "eV", "q", "12C(a,p)"});
    // The message names the bad value and lists every allowed choice.
    EXPECT_NE(unit.err.find("--unit: eV not in {keV,MeV}"), std::string::npos) << unit.err;
    const NukRun noUnit = RunNuk({"--unit"});
    EXPECT_NE(noUnit.err.find("--unit: 1 required keV|MeV missing"), std::string::npos)
        << noUnit.err;
    const NukRun order = RunNuk({"channels", "12C + a", "--sort", "mass"});
    EXPECT_NE(order.err.find("--sort: mass not in {q,threshold,residual}"), std::string::npos)
        << order.err;
}

TEST(Usage, ANegativeEnergyIsToldInWords) {
    const NukRun run = RunNuk({"kin", "7Li(p,n)7Be", "--energy", "-1"});
    EXPECT_EQ(run.err.rfind("nuk: --energy: -1 is not an energy of at least 0 in MeV", 0), 0u)
        << run.err;
}

TEST(Usage, ABatchFileThatCannotBeReadIsNamed) {
    const NukRun missing = RunNuk({"batch", "no-such-file.txt"});
    // A missing batch file is reported under the FILE argument, with its name.
    EXPECT_EQ(missing.err.rfind("nuk: FILE: File does not exist: no-such-file.txt\n", 0), 0u)
        << missing.err;
    // A folder given as the batch file is refused as a usage error too.
    const NukRun folder = RunNuk({"batch", NUK_DATA_FOLDER});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_NE(folder.err.find("is actually a directory"), std::string::npos) << folder.err;
}

TEST(Usage, HelpAndVersion) {
    const NukRun version = RunNuk({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version line is exactly "nuk ", the version constant and a newline.
    EXPECT_EQ(version.out, std::string("nuk ") + kVersion + "\n");

    const NukRun help = RunNuk({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* word : {"q", "info", "decay", "batch", "--json", "--csv", "--unit",
                             "--edition", "--table", "MeV"}) {
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    }
    // Help for the q command alone shows its argument name, the threshold formula and notation
    // examples.
    const NukRun q = RunNuk({"q", "--help"});
    EXPECT_EQ(q.exitCode, 0);
    EXPECT_NE(q.out.find("REACTION"), std::string::npos) << q.out;
    EXPECT_NE(q.out.find("(2 m_target)"), std::string::npos) << "the threshold's formula";
    EXPECT_NE(q.out.find("12C(a,p)15N"), std::string::npos) << "notation examples";
}

struct EditionCase {
    const char* edition;
    const char* name;
    const char* massFile;
};

// Each edition reads its own files; AME2003 tabulates Q(p,a) of 15N as
// 4965.49 keV with sigma 0.00 (rct2.mas03), AME2020 as 4965.4933.
TEST(Edition, SelectsTheShippedFiles) {
    const std::vector<EditionCase> cases = {
        {"2003", "AME2003", "mass.mas03"},
        {"2012", "AME2012", "mass.mas12"},
        {"2016", "AME2016", "mass16.txt"},
        {"2020", "AME2020", "mass.mas20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        // Each edition is asked in keV. The data note must start with the edition's name and mass
        // file and mention its rct1 file.
        const NukRun run =
            RunNuk({"--json", "--edition", c.edition, "--unit", "keV", "q", "12C(a,p)"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto data = run.JsonLines().at(0)["data"].get<std::string>();
        EXPECT_EQ(data.rfind(std::string(c.name) + " (" + c.massFile + " ", 0), 0u) << data;
        EXPECT_NE(data.find("rct1"), std::string::npos) << data;
    }
    const NukRun old = RunNuk({"--json", "--edition", "2003", "--unit", "keV", "q", "12C(a,p)"});
    // The 2003 edition gives exactly -4965.49 keV, the value from its own reaction-energy file.
    EXPECT_EQ(old.JsonLines().at(0)["q"]["value"].get<double>(), -4965.49);
}

// A mass file alone: no reaction-energy files, so sigma is the quadrature of
// the mass uncertainties: sqrt(0.00015^2 + 0.000013^2 + 0.00058^2) keV for
// 4He + 12C -> 1H + 15N, and Q = 2424.91587 + 0 - 7288.971064 - 101.43809 keV.
TEST(Table, MassFileAloneGivesQuadratureSigma) {
    // The five lines follow the AME fixed-column layout for n, 1H, 4He, 12C and 15N, with no
    // reaction-energy files beside them.
    nuk::test::TempFolder folder;
    const auto file = folder.Write(
        "small.mas20",
        "0  1    1    0    1  n         8071.31806     0.00044       0.0        0.0     B-    "
        "782.3470     0.0004    1 008664.91590     0.00047\n"
        "  -1    0    1    1 H          7288.971064    0.000013      0.0        0.0     B-      *  "
        "                  1 007825.031898    0.000014\n"
        "   0    2    2    4 He         2424.91587     0.00015    7073.9156     0.0002  B- "
        "-22898.2740   212.1320    4 002603.25413     0.00016\n"
        "   0    6    6   12 C             0.0         0.0        7680.1446     0.0002  B- "
        "-17338.0681     0.9999   12 000000.0         0.0\n"
        "   1    8    7   15 N           101.43809     0.00058    7699.4603     0.0002  B-  "
        "-2754.1841     0.4902   15 000108.89827     0.00062\n");
    const NukRun run =
        RunNuk({"--json", "--unit", "keV", "--table", file.string(), "q", "12C(a,p)"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto q = run.JsonLines().at(0)["q"];
    // The 12C excess is 0, so Q = 2424.91587 - 7288.971064 - 101.43809 = -4965.493284 keV.
    EXPECT_NEAR(q["value"].get<double>(), 2424.91587 - 7288.971064 - 101.43809, 1e-9);
    // sqrt(2.25e-8 + 1.69e-10 + 3.364e-7) is about 0.000601 keV, shown in MeV as 0.00000060.
    EXPECT_NEAR(q["sigma"].get<double>(), std::hypot(0.00015, 0.000013, 0.00058), 1e-12);
    EXPECT_EQ(q["sigma_source"], "mass uncertainties in quadrature");
    EXPECT_NE(run.JsonLines().at(0)["data"].get<std::string>().find("small.mas20"),
              std::string::npos);

    const NukRun table = RunNuk({"--table", file.string(), "q", "12C(a,p)"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_NE(table.out.find("-4.96549328  0.00000060"), std::string::npos) << table.out;

    // A nuclide absent from the small table fails that reaction with exit code 1 and names the
    // nuclide.
    const NukRun missing = RunNuk({"--table", file.string(), "q", "16O(p,a)"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("16O is not in the table"), std::string::npos) << missing.err;
}

TEST(Table, UnreadableFileIsBadData) {
    nuk::test::TempFolder folder;
    const auto file = folder.Write("junk.dat", "this is no mass table\n");
    // A file that cannot be read as a mass table is bad data, exit code 1, rather than a usage
    // error.
    const NukRun run = RunNuk({"--table", file.string(), "q", "12C(a,p)"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("nuk: cannot use the mass table " + file.string(), 0), 0u) << run.err;
}

}  // namespace
}  // namespace nuk::cli::test

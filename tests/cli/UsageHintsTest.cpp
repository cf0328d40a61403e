/*
 * Tests the hints given for mistyped words. NearestWord and SuggestedCommand are called directly
 * on lists of known words, and the nuk program is run through RunNuk to check what a user sees. A
 * mistyped command or option must end with exit code 2 and empty standard output, with an error
 * that names the nearest word and points to --help. The last test checks that the help command
 * prints the same text as the --help option, for the program and for every command.
 */
#include <gtest/gtest.h>

#include "CliRun.h"
#include "cli/Suggestions.h"

namespace nuk::cli::test {
namespace {

// One call of NearestWord: the word typed, the words it may mean, and the answer expected, or
// std::nullopt where none is meant.
struct NearestCase {
    const char* name;
    const char* typed;
    std::vector<std::string> known;
    std::optional<std::string> meant;
};

TEST(Suggestions, NearestWord) {
    const std::vector<std::string> options = {"--energy", "--angles", "--plot", "--json", "--csv"};
    // The cases with no answer cover three ways to get nothing: a word too far from every option,
    // a start shared by two words ("c" begins both "channels" and "chart"), and a single letter.
    const std::vector<NearestCase> cases = {
        {"a letter left out at the end", "--angle", options, "--angles"},
        {"a letter left out inside", "--enrgy", options, "--energy"},
        {"two letters swapped", "--josn", options, "--json"},
        {"a letter changed", "--plat", options, "--plot"},
        {"another case", "--ENERGY", options, "--energy"},
        {"the start of one", "--ene", options, "--energy"},
        {"too far from any", "--width", options, std::nullopt},
        {"the start of two", "c", {"channels", "chart"}, std::nullopt},
        {"one letter is no word", "x", {"q", "info"}, std::nullopt},
        {"two edits of a long word", "chanels", {"channels", "chart"}, "channels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as optionals, so a case expecting no answer passes only when NearestWord gives
        // none at all.
        EXPECT_EQ(NearestWord(c.typed, c.known), c.meant);
    }
}

TEST(Suggestions, CommandsByAnotherName) {
    const std::vector<std::string> commands = {"q",        "info", "decay", "batch",
                                               "channels", "kin",  "chart", "help"};
    // Words of another meaning ("threshold", "mass", "half-life") are mapped to commands as well
    // as misspellings; "xyz", near nothing, must give no command.
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
        {"threshold", "q"},    {"Q-value", "q"},    {"qvalue", "q"},
        {"mass", "info"},      {"nuclide", "info"}, {"half-life", "info"},
        {"kinematics", "kin"}, {"decays", "decay"}, {"chanels", "channels"},
        {"kinematcs", "kin"},  {"thresold", "q"},   {"xyz", std::nullopt},
    };
    for (const auto& [word, command] : cases) {
        SCOPED_TRACE(word);
        EXPECT_EQ(SuggestedCommand(word, commands), command);
    }
}

// One run of nuk with a mistake, and a part of the error text it must contain.
struct HintCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* says;
};

TEST(UsageHints, AMistypedCommandOrOptionNamesTheNearest) {
    // The options are of kin or of q, the program, or none; a lone reaction is answered with the
    // whole command to type.
    const std::vector<HintCase> cases = {
        {"option without a command",
         {"--angle"},
         "nuk has no option --angle; did you mean "
         "--angles (of kin)?"},
        {"option of the command",
         {"kin", "7Li(p,n)7Be", "--energy", "2", "--angle", "30"},
         "kin has no option --angle; did you mean --angles?"},
        {"option of the program", {"--jsn", "q", "12C(a,p)"}, "did you mean --json?"},
        {"option with its value",
         {"q", "12C(a,p)", "--enrgy=5"},
         "q has no option --enrgy; did you mean --energy?"},
        {"option of another command",
         {"q", "12C(a,p)", "--angles", "5"},
         "--angles is an option of kin, not of q"},
        {"command by another name",
         {"threshold", "12C(a,p)"},
         "threshold is not a command of nuk; did you mean q?"},
        {"command by another name after options",
         {"--unit", "keV", "mass", "12C"},
         "mass is not a command of nuk; did you mean info?"},
        {"mistyped command", {"chanels", "p + 58Ni"}, "did you mean channels?"},
        {"a reaction without its command", {"12C(a,p)15N"}, "did you mean nuk q '12C(a,p)15N'?"},
        {"nothing near", {"frobnicate"}, "frobnicate is not a command of nuk (q, info, "},
        {"help on no command", {"help", "threshold"}, "did you mean q?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NukRun run = RunNuk(c.arguments);
        // Every hint is a usage error: exit code 2, nothing on standard output, the message at the
        // very start of the error output and ending with the pointer to --help.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("nuk: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Run 'nuk --help' for the usage."), std::string::npos) << run.err;
    }
}

TEST(UsageHints, HelpCommandShowsWhatHelpOptionShows) {
    const NukRun program = RunNuk({"--help"});
    ASSERT_EQ(program.exitCode, 0);
    const NukRun help = RunNuk({"help"});
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_EQ(help.out, program.out);
    // The help command itself must be listed in the program's help, on an indented line of the
    // command list.
    EXPECT_NE(program.out.find("\n  help "), std::string::npos) << "listed among the commands";
    for (const char* command :
         {"q", "info", "decay", "batch", "channels", "kin", "chart", "help"}) {
        SCOPED_TRACE(command);
        const NukRun option = RunNuk({command, "--help"});
        const NukRun asked = RunNuk({"help", command});
        EXPECT_EQ(asked.exitCode, 0) << asked.err;
        // Asking "help <command>" must print what "<command> --help" prints, byte for byte, and
        // that text must name "nuk <command>".
        EXPECT_EQ(asked.out, option.out);
        EXPECT_NE(asked.out.find(std::string("nuk ") + command), std::string::npos) << asked.out;
    }
}

}  // namespace
}  // namespace nuk::cli::test

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "support/RowName.h"
#include "support/TableLines.h"
#include "support/TestSupport.h"

namespace nuk::cli::test {
namespace {

using nuk::test::lines::WithColumns;
using nuk::test::rows::PrintTo;

// The head of the shipped AME2020 mass file: its header and first data lines
// (n, 1H, 2H, ...), the raw material of every broken table below.
struct Ame2020Head {
    std::string header;
    std::vector<std::string> data;
};

Ame2020Head ReadAme2020Head() {
    std::ifstream in(NUK_DATA_FOLDER "/mass.mas20", std::ios::binary);
    Ame2020Head head;
    for (std::string line; std::getline(in, line) && head.data.size() < 6;) {
        if (!head.data.empty() || line.rfind("0  1    1    0    1  n", 0) == 0) {
            head.data.push_back(line);
        } else {
            head.header += line + "\n";
        }
    }
    return head;
}

struct BadTable {
    const char* name;
    // Writes the table into the folder and returns the path to give --table.
    std::filesystem::path (*make)(const nuk::test::TempFolder&, const Ame2020Head&);
    const char* says;  // a part of the message
};

const std::vector<BadTable> kBadTables = {
    {"missing",
     [](const nuk::test::TempFolder& folder, const Ame2020Head&) {
         return folder.path() / "absent.mas20";
     },
     "does not exist"},
    {"folder",
     [](const nuk::test::TempFolder& folder, const Ame2020Head&) {
         std::filesystem::create_directory(folder.path() / "mass.mas20");
         return folder.path() / "mass.mas20";
     },
     "a folder, not a file"},
    {"empty",
     [](const nuk::test::TempFolder& folder, const Ame2020Head&) {
         return folder.Write("empty.mas20", "");
     },
     "empty"},
    {"binary junk",
     [](const nuk::test::TempFolder& folder, const Ame2020Head& head) {
         return folder.Write("junk.mas20", head.header + std::string("\x7f"
                                                                     "ELF\x02\x01\x01\0\0\0",
                                                                     10));
     },
     "binary"},
    {"a 10 MB line",
     [](const nuk::test::TempFolder& folder, const Ame2020Head& head) {
         return folder.Write("long.mas20",
                             head.header + head.data[0] + "\n" + std::string(10u << 20, '7'));
     },
     "characters long"},
    {"a line cut short",
     [](const nuk::test::TempFolder& folder, const Ame2020Head& head) {
         return folder.Write("cut.mas20",
                             head.header + head.data[0] + "\n" + head.data[1].substr(0, 36) + "\n");
     },
     "cut short"},
    {"Z out of range",
     [](const nuk::test::TempFolder& folder, const Ame2020Head& head) {
         return folder.Write("range.mas20",
                             head.header + WithColumns(head.data[0], 1, "0  0  201  201  402 H  "));
     },
     "Z = 201 is out of range"},
};

// Every command that reads the table: whatever the table's fault, the run
// ends with exit code 1, writes nothing on the output and names the file and
// the fault on the error stream.
TEST(BadTable, EveryCommandRefusesItWithExitOne) {
    const Ame2020Head head = ReadAme2020Head();
    ASSERT_EQ(head.data.size(), 6u) << "the shipped mass file";
    struct Command {
        std::vector<std::string> arguments;
        std::string input;
    };
    const std::vector<Command> commands = {
        {{"q", "12C(a,p)"}, ""},
        {{"--json", "info", "12C"}, ""},
        {{"decay", "60Co"}, ""},
        {{"batch"}, "12C(a,p)\n16O\n"},
        {{"channels", "p + 20Ne", "--energy", "10"}, ""},
        {{"kin", "7Li(p,n)7Be", "--energy", "2.5"}, ""},
    };
    for (const BadTable& table : kBadTables) {
        SCOPED_TRACE(table.name);
        const nuk::test::TempFolder folder;
        const std::filesystem::path path = table.make(folder, head);
        for (const Command& command : commands) {
            SCOPED_TRACE(command.arguments.front() + " " + command.arguments.back());
            std::vector<std::string> arguments = {"--table", path.string()};
            arguments.insert(arguments.end(), command.arguments.begin(), command.arguments.end());
            const NukRun run = RunNuk(arguments, command.input);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err.rfind("nuk: cannot use the mass table " + path.string(), 0), 0u)
                << run.err;
            EXPECT_NE(run.err.find(table.says), std::string::npos) << run.err;
        }
    }
}

// The same head, whole, is a table that works: the faults above are the
// faults, not the material.
TEST(BadTable, TheUnbrokenHeadIsUsable) {
    const Ame2020Head head = ReadAme2020Head();
    const nuk::test::TempFolder folder;
    std::string contents = head.header;
    for (const std::string& line : head.data) {
        contents += line + "\n";
    }
    const auto path = folder.Write("head.mas20", contents);
    const NukRun run = RunNuk({"--table", path.string(), "q", "2H(d,n)3He"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("d + d -> n + h  3.26890885"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace nuk::cli::test

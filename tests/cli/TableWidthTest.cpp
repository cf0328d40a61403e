// Every command's table fits a terminal of 120 columns: where sigma comes
// from is a short tag that a legend under the table gives in the words that
// JSON carries, and --wide gives those words in the table again.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CliRun.h"

namespace nuk::cli::test {
namespace {

constexpr std::size_t kMostColumns = 120;
constexpr std::string_view kLegendStart = "σ from:  ";
constexpr std::size_t kLegendIndent = 9;  // the columns of "σ from:  "

// Columns a line takes on a terminal: one per character; the bytes of "σ",
// "±", "α", "→" after the first (10xxxxxx) take none.
std::size_t Columns(std::string_view text) {
    std::size_t columns = 0;
    for (const char c : text) {
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return columns;
}

// The byte where the character at `column` starts (the size past the end).
std::size_t ByteAtColumn(const std::string& line, std::size_t column) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) {
            if (seen == column) {
                return i;
            }
            ++seen;
        }
    }
    return line.size();
}

// The text from `column` up to the next gap of two blanks (a table's cell).
std::string CellAt(const std::string& line, std::size_t column) {
    std::string cell = line.substr(ByteAtColumn(line, column));
    cell = cell.substr(0, cell.find("  "));
    while (!cell.empty() && cell.back() == ' ') {
        cell.pop_back();
    }
    return cell;
}

// The parts of a line between gaps of two or more blanks.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ') {
            ++at;
        }
        std::size_t end = line.find("  ", at);
        end = end == std::string::npos ? line.size() : end;
        if (end > at) {
            fields.push_back(line.substr(at, end - at));
        }
        at = end;
    }
    return fields;
}

// One table of the output and the legend under it: tag -> words.
struct Table {
    std::vector<std::string> tagsShown;  // in the order of the rows
    std::map<std::string, std::string> legend;
};

// The tables of a run's output that show a source of sigma, each with the
// tags its cells show and the legend under it.
std::vector<Table> TablesOf(const std::vector<std::string>& lines) {
    std::vector<Table> tables;
    Table table;
    constexpr std::size_t kNone = std::string::npos;
    std::size_t sourceColumn = kNone;  // of "σ from" in a table of rows
    std::string lastTag;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind(kLegendStart, 0) == 0 ||
            (!table.legend.empty() && line.size() > kLegendIndent &&
             line.find_first_not_of(' ') >= kLegendIndent)) {
            const std::string rest = line.substr(ByteAtColumn(line, kLegendIndent));
            if (rest.front() != ' ') {
                const auto gap = rest.find("  ");
                lastTag = rest.substr(0, gap);
                table.legend[lastTag] = rest.substr(rest.find_first_not_of(' ', gap));
            } else {
                table.legend[lastTag] += " " + rest.substr(rest.find_first_not_of(' '));
            }
            continue;
        }
        if (!table.legend.empty()) {
            tables.push_back(std::move(table));
            table = {};
            sourceColumn = kNone;
        }
        if (const auto header = line.find("  σ from"); header != std::string::npos) {
            sourceColumn = Columns(line.substr(0, header + 2));
            continue;
        }
        if (line.empty()) {
            continue;
        }
        if (sourceColumn != kNone) {
            if (const std::string cell = CellAt(line, sourceColumn); !cell.empty()) {
                table.tagsShown.push_back(cell);
            }
            continue;
        }
        // A block's line of a measure: caption, value, "± sigma", unit, source.
        const auto fields = Fields(line);
        for (std::size_t f = 0; f + 2 < fields.size(); ++f) {
            if (fields[f].rfind("± ", 0) == 0 && fields[f + 2].rfind("σ masses", 0) != 0) {
                table.tagsShown.push_back(fields[f + 2]);
            }
        }
    }
    if (!table.legend.empty()) {
        tables.push_back(std::move(table));
    }
    return tables;
}

// Every "sigma_source" of the run's JSON, in the order of the records.
void CollectSources(const nlohmann::json& value, std::vector<std::string>& sources) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (key == "sigma_source" && member.is_string() && !member.get<std::string>().empty()) {
                sources.push_back(member.get<std::string>());
            } else {
                CollectSources(member, sources);
            }
        }
    }
}

struct WidthCase {
    std::string name;
    std::vector<std::string> arguments;  // after the format option
    std::string input = {};              // batch's lines
    int exitCode = 0;
    bool sourcedTable = true;  // the table shows where sigma comes from
    bool rowsAsJson = false;  // one row per JSON record, in their order, the first column unwrapped
};

class TableWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(TableWidth, NoLineIsWiderThanATerminal) {
    const WidthCase& c = GetParam();
    const NukRun table = RunNuk(c.arguments, c.input);
    ASSERT_EQ(table.exitCode, c.exitCode) << table.err;
    for (const std::string& line : table.Lines()) {
        EXPECT_LE(Columns(line), kMostColumns) << line;
    }
}

TEST_P(TableWidth, TheLegendGivesEveryTagInTheWordsOfJson) {
    const WidthCase& c = GetParam();
    const NukRun table = RunNuk(c.arguments, c.input);
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), "--json");
    const NukRun json = RunNuk(arguments, c.input);
    ASSERT_EQ(table.exitCode, c.exitCode) << table.err;
    ASSERT_EQ(json.exitCode, c.exitCode) << json.err;
    std::vector<std::string> sources;
    for (const auto& object : json.JsonLines()) {
        CollectSources(object, sources);
    }
    const auto tables = TablesOf(table.Lines());
    if (!c.sourcedTable) {
        EXPECT_TRUE(tables.empty()) << table.out;
        return;
    }
    ASSERT_FALSE(tables.empty()) << table.out;
    std::set<std::string> explained;
    for (const Table& t : tables) {
        ASSERT_FALSE(t.tagsShown.empty()) << table.out;
        for (const std::string& tag : t.tagsShown) {
            EXPECT_TRUE(t.legend.count(tag)) << "tag \"" << tag << "\" unexplained\n" << table.out;
            EXPECT_LE(Columns(tag), 20u) << "a tag, not words: " << tag;
        }
        for (const auto& [tag, words] : t.legend) {
            explained.insert(words);
        }
    }
    EXPECT_EQ(explained, std::set<std::string>(sources.begin(), sources.end())) << table.out;
    if (c.rowsAsJson) {
        ASSERT_EQ(tables.size(), 1u);
        const Table& t = tables.front();
        ASSERT_EQ(t.tagsShown.size(), sources.size()) << table.out;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            EXPECT_EQ(t.legend.at(t.tagsShown[i]), sources[i]) << "row " << i + 1 << "\n"
                                                               << table.out;
        }
    }
}

TEST_P(TableWidth, WideGivesTheFullWordsInTheTable) {
    const WidthCase& c = GetParam();
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), "--json");
    const NukRun json = RunNuk(arguments, c.input);
    arguments.front() = "--wide";
    const NukRun wide = RunNuk(arguments, c.input);
    ASSERT_EQ(wide.exitCode, c.exitCode) << wide.err;
    std::vector<std::string> sources;
    for (const auto& object : json.JsonLines()) {
        CollectSources(object, sources);
    }
    for (const std::string& source : sources) {
        EXPECT_NE(wide.out.find(source), std::string::npos) << source << "\n" << wide.out;
    }
    EXPECT_EQ(wide.out.find(kLegendStart), std::string::npos) << wide.out;
    const auto data = wide.out.find("Data: ");
    ASSERT_NE(data, std::string::npos);
    EXPECT_EQ(wide.out.find('\n', data), wide.out.find("CODATA", data) + 11)
        << "notes stay whole: " << wide.out;
}

const WidthCase kCases[] = {
    {"QOfEveryKindOfSource",
     {"q", "12C(a,p)", "13C(n,g)", "n + 235U -> 141Ba + 92Kr + 3n", "3H(p,n)", "12C(p,p)12C",
      "238U(a)", "60Co(B-)", "242mAm(n,g)", "157W(n,g)"},
     {},
     0,
     true,
     true},
    {"QInKeV",
     {"--unit", "keV", "q", "12C(a,p)", "n + 235U -> 141Ba + 92Kr + 3n", "3H(p,n)"},
     {},
     0,
     true,
     true},
    {"QWithATabulatedSigmaOfZero",
     {"--edition", "2003", "q", "12C(a,p)", "13C(n,g)"},
     {},
     0,
     true,
     true},
    {"QOfEveryEdition", {"--edition", "all", "q", "13C(n,g)", "12C(a,p)"}},
    {"InfoOfALightNuclide", {"info", "3H", "13C"}},
    {"InfoOfAHeavyNuclide", {"info", "238U"}},
    {"InfoOfAnEstimatedNuclide", {"info", "158W"}},
    {"InfoOfIsomers", {"info", "242mAm", "178Hf"}},
    {"InfoOfEveryEdition", {"--edition", "all", "info", "99Y"}, {}, 0, false},
    {"DecayOf238U", {"decay", "238U"}, {}, 0, true, true},
    {"DecayOf11Li", {"decay", "11Li"}, {}, 0, true, true},
    {"ChannelsOfHeavyIons",
     {"channels", "12C + 197Au", "--energy", "80", "--max", "2"},
     {},
     0,
     true,
     true},
    {"ChannelsOfEveryParticle", {"channels", "p + 58Ni", "--energy", "15"}, {}, 0, true, true},
    // Q of many precisions: the sigma of the masses gives way.
    {"ChannelsOfAHeavyTargetAtAnEnergy",
     {"channels", "a + 238U", "--energy", "40", "--max", "4"},
     {},
     0,
     true,
     true},
    {"QAtAnEnergy", {"q", "48Ca + 208Pb -> 256No", "--energy", "220"}, {}, 0, true, true},
    {"Kinematics", {"kin", "7Li(p,n)7Be", "--energy", "2.5", "--angles", "0:180:30"}, {}, 0, false},
    {"BatchOfReactionsNuclidesAndAnError",
     {"batch"},
     "12C(a,p)\n60Co\n12C(a,x)\n238U(a)\n242mAm\nn + 235U -> 141Ba + 92Kr + 3n\n",
     1},
};

INSTANTIATE_TEST_SUITE_P(EveryCommand, TableWidth, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace nuk::cli::test

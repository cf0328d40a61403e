/*
 * These tests check the output writers in table, JSON and CSV form against one fixed sheet of six
 * columns and three records. Each test gets a writer from MakeWriter for a format and an energy
 * unit, then calls Write for records and then error records, then Note, then Finish, and checks
 * the captured text. Written runs that sequence over an ostringstream, Lines splits the result,
 * and WrittenSources builds rows that differ only in their sigma source. The table is expected to
 * round to sigma, align decimal points, explain source tags under the table and wrap to 120
 * columns; JSON and CSV are expected to keep every digit; and no format may depend on the locale.
 */
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/output/Writer.h"
#include "format/LocaleGuard.h"

namespace nuk::cli {
namespace {

// The record values further down are positional and match these columns in order: name, q, mass,
// share, seen, note. Sourced gives q the "σ from" column of the table. ForProgramsOnly keeps note
// out of the table (see the Note check in the first table test) but leaves it in JSON and CSV.
const Sheet& TestSheet() {
    // The sheet is a function-local static, so each record's Sheet pointer and the sheet list
    // given to MakeWriter refer to one object for the whole run.
    static const Sheet sheet{"test",
                             {
                                 TextColumn("name", "Name"),
                                 Sourced(EnergyColumn("q", "Q")),
                                 AtomicMassColumn("mass", "Mass"),
                                 RealColumn("share_percent", "Share", "%"),
                                 FlagColumn("seen", "Seen"),
                                 ForProgramsOnly(TextColumn("note", "Note")),
                             },
                             SheetLayout::Rows};
    return sheet;
}

// Energies are in keV and masses in micro-u: the JSON test reads 4946.6512 as 4.9466512 MeV, and
// 12000000 as 12 u. The last field of each record ("first", "second", "third") is what JSON and
// CSV echo as "input".
std::vector<Record> TestRecords() {
    Measure tabulated = KnownMeasure(4946.6512, 0.0123);
    tabulated.source = "tabulated S(n)";
    // Only the first record gets a quadrature sigma, so the second one's JSON sigma_masses is null
    // and its CSV field is empty.
    tabulated.quadratureSigma = 0.42;
    // The third argument marks the value as estimated. The table appends '#' to it, and JSON and
    // CSV write estimated as true.
    Measure estimated = KnownMeasure(-12345.6, 424.3, true);
    estimated.source = "quadrature";
    // This unknown value gets a '*' in the third table row, and a JSON q object whose value is
    // null.
    const Measure unknown = UnknownMeasure();
    // A std::monostate leaves a cell empty: an empty CSV field, or a whole null JSON field as for
    // mass. The first note holds a comma and quotes so that CSV quoting is exercised.
    return {
        {&TestSheet(),
         {std::string("first"), tabulated, KnownMeasure(12000000.0, 0.0), Real{100.0}, true,
          std::string("a, \"quoted\" note")},
         "first"},
        {&TestSheet(),
         {std::string("second"), estimated, KnownMeasure(1008664.9159, 0.00049), Real{0.3}, false,
          std::monostate{}},
         "second"},
        {&TestSheet(),
         {std::string("third"), unknown, std::monostate{}, std::monostate{}, false,
          std::monostate{}},
         "third"},
    };
}

// Records are written before error records, and a fixed note comes last. The tests show the note
// only in the table: the JSON and CSV line counts leave no room for it.
std::string Written(const WriterOptions& options, const std::vector<Record>& records,
                    const std::vector<ErrorRecord>& errors = {}) {
    std::ostringstream out;
    // The writer is given every sheet that may appear when it is made. The CSV header in the tests
    // below reflects the whole sheet.
    auto writer = MakeWriter(out, options, {&TestSheet()});
    for (const auto& record : records) {
        writer->Write(record);
    }
    for (const auto& error : errors) {
        writer->Write(error);
    }
    writer->Note("Data: test");
    // The table lines up its columns over all rows, so its text cannot be complete until Finish
    // has run.
    writer->Finish();
    return out.str();
}

// std::getline splits on '\n' and drops a final newline without adding an empty line. That keeps
// lines.back() the last line of text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The table starts with a header line and then has one line per record, in the order they were
// written.
TEST(TableWriter, RoundsFlagsAndAlignsOnThePoint) {
    const auto lines = Lines(Written({OutputFormat::Table, EnergyUnit::keV}, TestRecords()));
    // The header plus three record rows gives at least four lines.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("Name", 0), 0u);
    EXPECT_NE(lines[0].find("Q (keV)"), std::string::npos);
    EXPECT_NE(lines[0].find("Mass (u)"), std::string::npos);
    EXPECT_NE(lines[0].find("Share (%)"), std::string::npos);
    // This column exists only because q is Sourced in TestSheet.
    EXPECT_NE(lines[0].find("σ from"), std::string::npos);
    // The note column is ForProgramsOnly, so the table leaves it out.
    EXPECT_EQ(lines[0].find("Note"), std::string::npos) << "a column for programs only";
    // Sigma to two digits, the value to its place; '#' after an estimated value.
    EXPECT_NE(lines[1].find("4946.651 "), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("0.012"), std::string::npos) << lines[1];
    // A short source is shown as it is; the masses' sigma has its own column.
    EXPECT_NE(lines[0].find("σ masses"), std::string::npos);
    EXPECT_NE(lines[1].find("0.42  tabulated S(n)"), std::string::npos) << lines[1];
    // Trace: the sigma 424.3 rounds to 420, with its last digit in the tens, so -12345.6 becomes
    // -12350. Because the value is estimated, '#' follows.
    EXPECT_NE(lines[2].find("-12350#"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("420"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find('*'), std::string::npos) << lines[3];
    // The decimal points of one column line up.
    const auto point1 = lines[1].find("4946.") + 4;
    const auto minus = lines[2].find("-12350#");
    // minus + 6 is the index of the '#' after "-12350". The '#' therefore sits in the column of
    // the first row's decimal point.
    EXPECT_EQ(minus + 6, point1) << "the integer parts end in the same column";
    // The note from Written comes after the rows and any legend, as the final line.
    EXPECT_EQ(lines.back(), "Data: test");
}

// The fifth option flag is the wide setting.
TEST(TableWriter, WideShowsTheMassesSigmaWithTheSource) {
    const auto lines =
        Lines(Written({OutputFormat::Table, EnergyUnit::keV, false, false, true}, TestRecords()));
    ASSERT_GE(lines.size(), 2u);
    // In wide mode the masses' sigma has no column of its own and is written into the source text
    // instead.
    EXPECT_EQ(lines[0].find("σ masses"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("tabulated S(n) (masses alone ±0.42)"), std::string::npos) << lines[1];
}

// Records of one sourced column, each with the source, tag and named tag given.
std::string WrittenSources(const std::vector<std::array<std::string, 3>>& sources,
                           bool wide = false) {
    // Each record fills only name and q. Every other cell is empty, so only the source columns
    // differ from row to row.
    std::vector<Record> records;
    for (const auto& [source, tag, named] : sources) {
        // Every row has the same value and sigma, so the rows differ only in their source fields.
        Measure measure = KnownMeasure(1000.0, 1.0);
        measure.source = source;
        measure.sourceTag = tag;
        // The named tag is the one shown when a single short tag stands for more than one source,
        // as in the second case.
        measure.sourceTagNamed = named;
        records.push_back({&TestSheet(),
                           {std::string("row"), measure, std::monostate{}, std::monostate{}, false,
                            std::monostate{}},
                           "row"});
    }
    return Written({OutputFormat::Table, EnergyUnit::keV, false, false, wide}, records);
}

// In the second case, two sources share the tag "rct2 S(n)", so each row shows its named tag.
// "masses" is unique and stays as it is. Legend lines after the first are indented to line up
// under the tag after "σ from:".
TEST(TableWriter, SourcesAreTagsExplainedUnderTheTable) {
    struct Case {
        const char* name;
        std::vector<std::array<std::string, 3>> sources;
        std::vector<std::string> cells;   // the "σ from" column, row by row
        std::vector<std::string> legend;  // the lines under the table
    };
    // In the fourth case no tag is given: "short words" is shown as it is, while the longer texts
    // are numbered [1] and [2] in order of first appearance, and a repeated text reuses its
    // number.
    const Case cases[] = {
        {"one source a tag",
         {{"reaction-energy table: S(n) of 14C", "rct2 S(n)", "rct2 S(n) 14C"}},
         {"rct2 S(n)"},
         {"σ from:  rct2 S(n)  reaction-energy table: S(n) of 14C"}},
        {"a tag of two sources names each",
         {{"reaction-energy table: S(n) of 14C", "rct2 S(n)", "rct2 S(n) 14C"},
          {"reaction-energy table: S(n) of t", "rct2 S(n)", "rct2 S(n) t"},
          {"mass uncertainties in quadrature", "masses", "masses"}},
         {"rct2 S(n) 14C", "rct2 S(n) t", "masses"},
         {"σ from:  rct2 S(n) 14C  reaction-energy table: S(n) of 14C",
          "         rct2 S(n) t    reaction-energy table: S(n) of t",
          "         masses         mass uncertainties in quadrature"}},
        {"the same source once in the legend",
         {{"exact (the masses cancel)", "exact", "exact"},
          {"exact (the masses cancel)", "exact", "exact"}},
         {"exact", "exact"},
         {"σ from:  exact  exact (the masses cancel)"}},
        {"long words without a tag are numbered",
         {{"a source described at some length", "", ""},
          {"short words", "", ""},
          {"another source described at length", "", ""},
          {"a source described at some length", "", ""}},
         {"[1]", "short words", "[2]", "[1]"},
         {"σ from:  [1]  a source described at some length",
          "         [2]  another source described at length"}},
    };
    for (const Case& c : cases) {
        const auto lines = Lines(WrittenSources(c.sources));
        ASSERT_NE(lines.at(0).find("σ from"), std::string::npos) << c.name;
        for (std::size_t r = 0; r < c.cells.size(); ++r) {
            // Adding two spaces to the line and searching with two spaces on each side matches the
            // whole cell, including one at the end of the line. A cell that only contains the tag
            // does not match.
            EXPECT_NE((lines.at(r + 1) + "  ").find("  " + c.cells[r] + "  "), std::string::npos)
                << c.name << ": " << lines.at(r + 1);
        }
        // The legend is everything after the header and the rows, apart from the final two lines,
        // the last of which is the note from Written.
        const std::vector<std::string> legend(lines.begin() + 1 + c.cells.size(), lines.end() - 2);
        EXPECT_EQ(legend, c.legend) << c.name;
        // In wide mode each row carries its full source text, so there is no legend and no "σ
        // from:" line.
        const std::string wide = WrittenSources(c.sources, true);
        EXPECT_EQ(wide.find("σ from:"), std::string::npos) << c.name;
        for (const auto& source : c.sources) {
            EXPECT_NE(wide.find(source[0]), std::string::npos) << c.name;
        }
    }
}

// Counts terminal columns, taking each UTF-8 code point as one column.
std::size_t Columns(const std::string& line) {
    std::size_t columns = 0;
    for (const char c : line) {
        // A byte of the form 10xxxxxx continues a UTF-8 sequence, so it is skipped. "σ" and "α"
        // are two bytes each but count as one column.
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return columns;
}

// The words of `text` in order, whatever the lines and blanks between them.
std::vector<std::string> Words(const std::string& text) {
    // operator>> skips all whitespace, so wrapping and padding have no effect on the result.
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// A text column and a note too long for a terminal wrap at words within 120
// columns, words and order kept; --wide keeps each on one line.
TEST(TableWriter, LongTextsWrapAtWordsWithinATerminal) {
    // Forty words of the form "α-word<n>" come to well over 120 columns.
    std::string text;
    // Each word starts with "α-word", so every wrapped line of the name cell also starts with it.
    // The loop below relies on that.
    for (int i = 0; i < 40; ++i) {
        text += (i == 0 ? "" : " ") + std::string("α-word") + std::to_string(i);
    }
    const Record record{
        &TestSheet(),
        {text, KnownMeasure(1.0, 0.5), std::monostate{}, std::monostate{}, true, std::monostate{}},
        "long"};
    std::ostringstream out;
    auto writer = MakeWriter(out, {OutputFormat::Table, EnergyUnit::keV}, {&TestSheet()});
    writer->Write(record);
    writer->Note("Note: " + text);
    writer->Finish();
    const auto lines = Lines(out.str());
    std::string column;
    std::string note;
    bool inNote = false;
    for (const auto& line : lines) {
        EXPECT_LE(Columns(line), 120u) << line;
        // The note is written after the record, so once a line starts with "Note: " every later
        // line is part of the note, including wrapped lines that do not repeat the prefix.
        inNote = inNote || line.rfind("Note: ", 0) == 0;
        if (inNote) {
            note += line + " ";
        } else if (line.rfind("α-word", 0) == 0) {
            column += line.substr(0, line.find("  ")) + " ";
        }
    }
    // Same words in the same order means wrapping neither lost, duplicated nor reordered a word.
    EXPECT_EQ(Words(column), Words(text)) << out.str();
    EXPECT_EQ(Words(note), Words("Note: " + text)) << out.str();
    // More than four lines proves that wrapping happened. The wide run below produces exactly
    // four.
    EXPECT_GT(lines.size(), 4u) << "wrapped: " << out.str();

    std::ostringstream whole;
    // Assigning a new writer destroys the previous one, which was already finished.
    writer = MakeWriter(whole, {OutputFormat::Table, EnergyUnit::keV, false, false, true}, {&TestSheet()});
    writer->Write(record);
    writer->Note("Note: " + text);
    writer->Finish();
    // With no wrapping, header, row, note and the one remaining line make exactly four lines.
    EXPECT_EQ(Lines(whole.str()).size(), 4u) << whole.str();
}

TEST(TableWriter, MeVShiftsTheDecimalPointExactly) {
    const auto text = Written({OutputFormat::Table, EnergyUnit::MeV}, TestRecords());
    EXPECT_NE(text.find("Q (MeV)"), std::string::npos);
    // The shift works on the decimal digits rather than on a double division, so no binary noise
    // gets into the text.
    EXPECT_NE(text.find("4.946651"), std::string::npos) << text;
    EXPECT_NE(text.find("0.000012"), std::string::npos) << text;
}

// The error record is {line, input, message, position}, and the third option flag adds the "line
// N:" prefix.
TEST(TableWriter, ErrorRecordsEchoTheTextWithACaret) {
    const auto text = Written({OutputFormat::Table, EnergyUnit::MeV, true}, TestRecords(),
                              {{7, "12C(a,x)", "unknown particle \"x\"", 6}});
    // The input is indented by two spaces, and position 6 is the 'x' in "12C(a,x)". That puts the
    // caret after 2 + 6 = 8 spaces.
    EXPECT_NE(text.find("line 7: error: unknown particle \"x\"\n  12C(a,x)\n        ^\n"),
              std::string::npos)
        << text;
}

// JSON writes one object per line for each record, with no header and no note.
TEST(JsonWriter, OneObjectPerResultWithEveryDigit) {
    const auto lines = Lines(Written({OutputFormat::Json, EnergyUnit::MeV}, TestRecords()));
    ASSERT_EQ(lines.size(), 3u) << "one line per record and nothing else";
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["kind"], "test");
    EXPECT_EQ(first["input"], "first");
    // Exact double equality holds because JSON keeps the full value, not the rounded one the table
    // shows.
    EXPECT_EQ(first["q"]["value"].get<double>(), 4.9466512);
    EXPECT_EQ(first["q"]["sigma"].get<double>(), 0.0000123);
    EXPECT_EQ(first["q"]["unit"], "MeV");
    EXPECT_EQ(first["q"]["estimated"], false);
    EXPECT_EQ(first["q"]["sigma_source"], "tabulated S(n)");
    // The masses' sigma of 0.42 keV becomes 0.00042 MeV, and it is not rounded either.
    EXPECT_EQ(first["q"]["sigma_masses"].get<double>(), 0.00042);
    EXPECT_EQ(first["mass"]["value"].get<double>(), 12.0);
    EXPECT_EQ(first["mass"]["unit"], "u");
    EXPECT_EQ(first["share_percent"].get<double>(), 100.0);
    EXPECT_EQ(first["seen"], true);
    EXPECT_EQ(first["note"], "a, \"quoted\" note");
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["q"]["estimated"], true);
    // No quadrature sigma was set for the second record.
    EXPECT_TRUE(second["q"]["sigma_masses"].is_null());
    EXPECT_EQ(second["mass"]["value"].get<double>(), 1.0086649159);
    const auto third = nlohmann::json::parse(lines[2]);
    // An unknown measure still gives a q object, with a null value. An empty (monostate) cell
    // makes the whole field null.
    EXPECT_TRUE(third["q"]["value"].is_null());
    EXPECT_TRUE(third["mass"].is_null());
}

TEST(JsonWriter, ErrorRecordsCarryLineAndPosition) {
    const auto lines = Lines(Written({OutputFormat::Json, EnergyUnit::MeV, true}, {},
                                     {{3, "12C(a,x)", "unknown particle", 6}}));
    ASSERT_EQ(lines.size(), 1u);
    const auto error = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(error["kind"], "error");
    EXPECT_EQ(error["line"], 3);
    EXPECT_EQ(error["input"], "12C(a,x)");
    EXPECT_EQ(error["error"], "unknown particle");
    EXPECT_EQ(error["position"], 6);
}

// Each measure is spread over value, sigma and estimated fields whose names carry the unit. A
// Sourced column also gets a source field and a masses' sigma field.
TEST(CsvWriter, HeaderThenOneQuotedRowPerResult) {
    const auto lines = Lines(Written({OutputFormat::Csv, EnergyUnit::keV}, TestRecords()));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              "kind,input,name,q_keV,q_sigma_keV,q_estimated,q_sigma_source,q_sigma_masses_keV,"
              "mass_u,mass_sigma_u,mass_estimated,share_percent,seen,note");
    // The note holds a comma and quotes, so it is wrapped in quotes and each inner quote is
    // doubled. The mass sigma 0 is written as "0".
    EXPECT_EQ(lines[1],
              "test,first,first,4946.6512,0.0123,false,tabulated S(n),0.42,12,0,false,100,true,"
              "\"a, \"\"quoted\"\" note\"");
    EXPECT_EQ(lines[2],
              "test,second,second,-12345.6,424.3,true,quadrature,,1.0086649159,0.00000000049,"
              "false,0.3,false,");
    // Empty cells and unknown values give empty fields, while the flag fields still read false.
    EXPECT_EQ(lines[3], "test,third,third,,,false,,,,,,,false,");
}

// With the third option flag, a "line" column comes first and error columns are added at the end.
TEST(CsvWriter, BatchRowsCarryLineAndErrors) {
    const auto lines = Lines(Written({OutputFormat::Csv, EnergyUnit::MeV, true}, {TestRecords()[0]},
                                     {{9, "x,y", "bad", std::nullopt}}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("line,kind,input,name,", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(",error,error_position"), std::string::npos) << lines[0];
    // The record was not read from an input line, so its line field is 0.
    EXPECT_EQ(lines[1].rfind("0,test,first,first,4.9466512,", 0), 0u) << lines[1];
    // The error's input contains a comma, so it is quoted.
    EXPECT_EQ(lines[2].rfind("9,error,\"x,y\",", 0), 0u) << lines[2];
    // A std::nullopt position leaves the last field empty, which is why the row ends in ",bad,".
    EXPECT_EQ(lines[2].substr(lines[2].size() - 5), ",bad,") << lines[2];
}

// JSON and CSV carry the shortest text that reads back to each double: not
// the longer one a fast printer may give (39.750757397099314), nor the digits
// of a value in keV shifted to MeV (0.000000025300000000000002 for the
// double of 2.53e-8 MeV). A table shows the place its column asks for.
TEST(Writers, ShortestTextThatReadsBackAndRoundingForThePerson) {
    // ShownTo(-3, ...) sets the table's rounding place to thousandths. JSON and CSV are expected
    // not to use it.
    static const Sheet sheet{"test",
                             {ShownTo(-3, RealColumn("ratio", "Ratio", "")),
                              ShownTo(-3, EnergyColumn("energy", "Energy"))},
                             SheetLayout::Rows};
    const Record record{
        &sheet, {Real{39.750757397099314}, KnownMeasure(2.53e-8 * 1000.0, 0.0)}, "shortest"};
    auto written = [&](OutputFormat format) {
        std::ostringstream out;
        auto writer = MakeWriter(out, {format, EnergyUnit::MeV}, {&sheet});
        writer->Write(record);
        writer->Finish();
        return Lines(out.str());
    };
    const auto json = written(OutputFormat::Json);
    ASSERT_EQ(json.size(), 1u);
    // JSON uses the shortest text that reads back to the double.
    EXPECT_NE(json[0].find("\"ratio\":39.75075739709931,"), std::string::npos) << json[0];
    EXPECT_NE(json[0].find("\"value\":2.53e-08,"), std::string::npos) << json[0];
    const auto csv = written(OutputFormat::Csv);
    ASSERT_EQ(csv.size(), 2u);
    // CSV writes the same shortest digits, with the energy in positional form where JSON used an
    // exponent.
    EXPECT_EQ(csv[1], "test,shortest,39.75075739709931,0.0000000253,0,false") << csv[1];
    const auto table = written(OutputFormat::Table);
    ASSERT_GE(table.size(), 2u);
    // The table rounds to the thousandths asked for by ShownTo. The next check confirms that no
    // longer text appears.
    EXPECT_NE(table[1].find("39.751"), std::string::npos) << table[1];
    EXPECT_EQ(table[1].find("39.7507"), std::string::npos) << table[1];
}

// Numbers are written the same whatever the user's locale.
TEST(Writers, IgnoreTheLocale) {
    const auto table = Written({OutputFormat::Table, EnergyUnit::MeV}, TestRecords());
    const auto json = Written({OutputFormat::Json, EnergyUnit::MeV}, TestRecords());
    const auto csv = Written({OutputFormat::Csv, EnergyUnit::MeV}, TestRecords());
    // Reference outputs are taken under the starting locale, before the guard switches to a locale
    // with a decimal comma.
    test::LocaleGuard locale;
    // If no such locale can be set, the comparison would prove nothing, so the test is skipped.
    if (!locale.UseDecimalComma()) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(Written({OutputFormat::Table, EnergyUnit::MeV}, TestRecords()), table);
    EXPECT_EQ(Written({OutputFormat::Json, EnergyUnit::MeV}, TestRecords()), json);
    EXPECT_EQ(Written({OutputFormat::Csv, EnergyUnit::MeV}, TestRecords()), csv);
}

}  // namespace
}  // namespace nuk::cli

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/output/Writer.h"
#include "format/LocaleGuard.h"

namespace nuk::cli {
namespace {

const Sheet& TestSheet() {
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

std::vector<Record> TestRecords() {
    Measure tabulated = KnownMeasure(4946.6512, 0.0123);
    tabulated.source = "tabulated S(n)";
    tabulated.quadratureSigma = 0.42;
    Measure estimated = KnownMeasure(-12345.6, 424.3, true);
    estimated.source = "quadrature";
    const Measure unknown = UnknownMeasure();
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

std::string Written(const WriterOptions& options, const std::vector<Record>& records,
                    const std::vector<ErrorRecord>& errors = {}) {
    std::ostringstream out;
    auto writer = MakeWriter(out, options, {&TestSheet()});
    for (const auto& record : records) {
        writer->Write(record);
    }
    for (const auto& error : errors) {
        writer->Write(error);
    }
    writer->Note("Data: test");
    writer->Finish();
    return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(TableWriter, RoundsFlagsAndAlignsOnThePoint) {
    const auto lines = Lines(Written({OutputFormat::Table, EnergyUnit::keV}, TestRecords()));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("Name", 0), 0u);
    EXPECT_NE(lines[0].find("Q (keV)"), std::string::npos);
    EXPECT_NE(lines[0].find("Mass (u)"), std::string::npos);
    EXPECT_NE(lines[0].find("Share (%)"), std::string::npos);
    EXPECT_NE(lines[0].find("σ from"), std::string::npos);
    EXPECT_EQ(lines[0].find("Note"), std::string::npos) << "a column for programs only";
    // Sigma to two digits, the value to its place; '#' after an estimated value.
    EXPECT_NE(lines[1].find("4946.651 "), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("0.012"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("tabulated S(n) (masses alone ±0.42)"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("-12350#"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("420"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find('*'), std::string::npos) << lines[3];
    // The decimal points of one column line up.
    const auto point1 = lines[1].find("4946.") + 4;
    const auto minus = lines[2].find("-12350#");
    EXPECT_EQ(minus + 6, point1) << "the integer parts end in the same column";
    EXPECT_EQ(lines.back(), "Data: test");
}

TEST(TableWriter, MeVShiftsTheDecimalPointExactly) {
    const auto text = Written({OutputFormat::Table, EnergyUnit::MeV}, TestRecords());
    EXPECT_NE(text.find("Q (MeV)"), std::string::npos);
    EXPECT_NE(text.find("4.946651"), std::string::npos) << text;
    EXPECT_NE(text.find("0.000012"), std::string::npos) << text;
}

TEST(TableWriter, ErrorRecordsEchoTheTextWithACaret) {
    const auto text = Written({OutputFormat::Table, EnergyUnit::MeV, true}, TestRecords(),
                              {{7, "12C(a,x)", "unknown particle \"x\"", 6}});
    EXPECT_NE(text.find("line 7: error: unknown particle \"x\"\n  12C(a,x)\n        ^\n"),
              std::string::npos)
        << text;
}

TEST(JsonWriter, OneObjectPerResultWithEveryDigit) {
    const auto lines = Lines(Written({OutputFormat::Json, EnergyUnit::MeV}, TestRecords()));
    ASSERT_EQ(lines.size(), 3u) << "one line per record and nothing else";
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["kind"], "test");
    EXPECT_EQ(first["input"], "first");
    EXPECT_EQ(first["q"]["value"].get<double>(), 4.9466512);
    EXPECT_EQ(first["q"]["sigma"].get<double>(), 0.0000123);
    EXPECT_EQ(first["q"]["unit"], "MeV");
    EXPECT_EQ(first["q"]["estimated"], false);
    EXPECT_EQ(first["q"]["sigma_source"], "tabulated S(n)");
    EXPECT_EQ(first["q"]["sigma_masses"].get<double>(), 0.00042);
    EXPECT_EQ(first["mass"]["value"].get<double>(), 12.0);
    EXPECT_EQ(first["mass"]["unit"], "u");
    EXPECT_EQ(first["share_percent"].get<double>(), 100.0);
    EXPECT_EQ(first["seen"], true);
    EXPECT_EQ(first["note"], "a, \"quoted\" note");
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["q"]["estimated"], true);
    EXPECT_TRUE(second["q"]["sigma_masses"].is_null());
    EXPECT_EQ(second["mass"]["value"].get<double>(), 1.0086649159);
    const auto third = nlohmann::json::parse(lines[2]);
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

TEST(CsvWriter, HeaderThenOneQuotedRowPerResult) {
    const auto lines = Lines(Written({OutputFormat::Csv, EnergyUnit::keV}, TestRecords()));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              "kind,input,name,q_keV,q_sigma_keV,q_estimated,q_sigma_source,q_sigma_masses_keV,"
              "mass_u,mass_sigma_u,mass_estimated,share_percent,seen,note");
    EXPECT_EQ(lines[1],
              "test,first,first,4946.6512,0.0123,false,tabulated S(n),0.42,12,0,false,100,true,"
              "\"a, \"\"quoted\"\" note\"");
    EXPECT_EQ(lines[2],
              "test,second,second,-12345.6,424.3,true,quadrature,,1.0086649159,0.00000000049,"
              "false,0.3,false,");
    EXPECT_EQ(lines[3], "test,third,third,,,false,,,,,,,false,");
}

TEST(CsvWriter, BatchRowsCarryLineAndErrors) {
    const auto lines = Lines(Written({OutputFormat::Csv, EnergyUnit::MeV, true}, {TestRecords()[0]},
                                     {{9, "x,y", "bad", std::nullopt}}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("line,kind,input,name,", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(",error,error_position"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("0,test,first,first,4.9466512,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("9,error,\"x,y\",", 0), 0u) << lines[2];
    EXPECT_EQ(lines[2].substr(lines[2].size() - 5), ",bad,") << lines[2];
}

// JSON and CSV carry the shortest text that reads back to each double: not
// the longer one a fast printer may give (39.750757397099314), nor the digits
// of a value in keV shifted to MeV (0.000000025300000000000002 for the
// double of 2.53e-8 MeV). A table shows the place its column asks for.
TEST(Writers, ShortestTextThatReadsBackAndRoundingForThePerson) {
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
    EXPECT_NE(json[0].find("\"ratio\":39.75075739709931,"), std::string::npos) << json[0];
    EXPECT_NE(json[0].find("\"value\":2.53e-08,"), std::string::npos) << json[0];
    const auto csv = written(OutputFormat::Csv);
    ASSERT_EQ(csv.size(), 2u);
    EXPECT_EQ(csv[1], "test,shortest,39.75075739709931,0.0000000253,0,false") << csv[1];
    const auto table = written(OutputFormat::Table);
    ASSERT_GE(table.size(), 2u);
    EXPECT_NE(table[1].find("39.751"), std::string::npos) << table[1];
    EXPECT_EQ(table[1].find("39.7507"), std::string::npos) << table[1];
}

// Numbers are written the same whatever the user's locale.
TEST(Writers, IgnoreTheLocale) {
    const auto table = Written({OutputFormat::Table, EnergyUnit::MeV}, TestRecords());
    const auto json = Written({OutputFormat::Json, EnergyUnit::MeV}, TestRecords());
    const auto csv = Written({OutputFormat::Csv, EnergyUnit::MeV}, TestRecords());
    test::LocaleGuard locale;
    if (!locale.UseDecimalComma()) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(Written({OutputFormat::Table, EnergyUnit::MeV}, TestRecords()), table);
    EXPECT_EQ(Written({OutputFormat::Json, EnergyUnit::MeV}, TestRecords()), json);
    EXPECT_EQ(Written({OutputFormat::Csv, EnergyUnit::MeV}, TestRecords()), csv);
}

}  // namespace
}  // namespace nuk::cli

/*
 * Checks that LoadErrorText turns a load error (path, line, message) into one line of text.
 * PathShown chooses between the whole path and just the file name, a line of 0 leaves out the line
 * part, and an empty path leaves only the message. Each case is checked by one parameterized test.
 */
#include <gtest/gtest.h>

#include "dataservice/LoadErrorText.h"
#include "support/RowName.h"

namespace nuk::data {
namespace {

// name becomes the instantiated test's name through the lambda at the end of
// INSTANTIATE_TEST_SUITE_P.
struct TextCase {
    const char* name;
    ame::LoadError error;
    PathShown shown;
    const char* text;
};

using nuk::test::rows::PrintTo;

class LoadErrorTextCase : public testing::TestWithParam<TextCase> {};

TEST_P(LoadErrorTextCase, NamesTheFileAndLineAsAsked) {
    EXPECT_EQ(LoadErrorText(GetParam().error, GetParam().shown), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Errors, LoadErrorTextCase,
                         testing::Values(TextCase{"LineOfAGivenFile",
                                                  {"/data/my.mas20", 12, "No value."},
                                                  PathShown::Whole,
                                                  "/data/my.mas20, line 12: No value."},
                                         TextCase{"WholeFile",
                                                  {"/data/my.mas20", 0, "The file is empty."},
                                                  PathShown::Whole,
                                                  "/data/my.mas20: The file is empty."},
                                         TextCase{"FileBesideTheWindow",
                                                  {"/opt/n/MassTable.dat", 3, "No value."},
                                                  PathShown::FileName,
                                                  "MassTable.dat, line 3: No value."},
                                         TextCase{"TiedToNoFile",
                                                  {{}, 0, "the shipped data cannot be found"},
                                                  PathShown::Whole,
                                                  "the shipped data cannot be found"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nuk::data

#include "nuclide/LineReader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/ScriptedSource.h"
#include "support/TableLines.h"

namespace nuk {
namespace {

using namespace test::lines;
using Status = LineReader::Status;
constexpr std::size_t kKept = 123;

// A line longer than the buffer between two table lines; the third read
// fails while the long line is being read.
TEST(LineReaderTest, FailedReadAfterALongLineLeavesNoViewIntoTheBuffer) {
    test::ScriptedSource source(
        kProton + "\r\n" + std::string(200'000, 'x') + "\r\n" + kCarbon12 + "\r\n", 3, EIO);
    LineReader reader(source, kKept);
    std::string_view line;
    ASSERT_EQ(reader.Next(line), Status::Line);
    EXPECT_EQ(line, kProton);
    EXPECT_EQ(reader.Next(line), Status::Error);
    EXPECT_EQ(reader.errorNumber(), EIO);
    // Reading what the line shows must not touch memory a refill moved.
    EXPECT_EQ(std::string(line), "");
}

std::vector<std::string> AllLines(LineReader& reader) {
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.Next(line) == Status::Line) {
        lines.emplace_back(line);
    }
    return lines;
}

// However short the reads, the lines come out whole: CR LF or bare LF ends,
// a blank line, a last line without terminator, each cut to the kept width.
TEST(LineReaderTest, ShortReadsGiveTheSameLines) {
    const std::string text = "first\r\n\nsecond\n" + std::string(130, 'y') + "\r\nlast\r";
    const std::vector<std::string> expected = {"first", "", "second", std::string(kKept, 'y'),
                                               "last"};
    for (const std::size_t chunk : {1u, 2u, 7u, 1000u}) {
        SCOPED_TRACE(chunk);
        test::ScriptedSource source(text, 0, 0, chunk);
        LineReader reader(source, kKept);
        EXPECT_EQ(AllLines(reader), expected);
    }
}

// A line of many megabytes without an end is skipped, not held: the reader
// keeps its first columns and never holds more than its one buffer.
TEST(LineReaderTest, LongLinesKeepMemoryBounded) {
    const std::string huge = kCarbon12 + std::string(5'000'000, '7');
    for (const bool terminated : {true, false}) {
        SCOPED_TRACE(terminated);
        test::ScriptedSource source(kProton + "\r\n" + huge + (terminated ? "\r\n" + kHelium4 : ""),
                                    0, 0, 100'000);
        LineReader reader(source, kKept);
        std::vector<std::string> expected = {kProton, huge.substr(0, kKept)};
        if (terminated) {
            expected.push_back(kHelium4);
        }
        EXPECT_EQ(AllLines(reader), expected);
        EXPECT_LE(reader.capacity(), LineReader::kBufferSize + kKept + 64);
        EXPECT_LE(source.largestRequest, LineReader::kBufferSize);
    }
}

TEST(LineReaderTest, TellsWhetherAnyReadSucceeded) {
    test::ScriptedSource failsAtOnce("text\n", 1, EACCES);
    LineReader first(failsAtOnce, kKept);
    std::string_view line;
    EXPECT_EQ(first.Next(line), Status::Error);
    EXPECT_EQ(first.errorNumber(), EACCES);
    EXPECT_FALSE(first.hasRead());

    test::ScriptedSource failsLater("text\nmore", 2, EIO, 5);
    LineReader later(failsLater, kKept);
    EXPECT_EQ(later.Next(line), Status::Line);
    EXPECT_EQ(later.Next(line), Status::Error);
    EXPECT_TRUE(later.hasRead());
}

}  // namespace
}  // namespace nuk

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RowName.h"
#include "support/TestSupport.h"

#include "ame/TextFile.h"

namespace nuk::ame {
namespace {

// Published XXH64 digests (seed 0): the provenance of results written
// before keeps naming the same files.
TEST(TextFile, HashIsXxh64) {
    EXPECT_EQ(FullHash(""), "ef46db3751d8e999");
    EXPECT_EQ(FullHash("a"), "d24ec4f1a98c6e5b");
    EXPECT_EQ(FullHash("abc"), "44bc2cf5ad770999");
    EXPECT_EQ(FullHash("Nobody inspects the spammish repetition"), "fbcea83c8a378bf1");
    EXPECT_EQ(ShortHash("abc"), "44bc2cf5ad77");
}

TEST(TextFile, LinesLoseTheirLineEnds) {
    LineCursor cursor("one\r\ntwo\n\nthree");
    std::string_view line;
    std::vector<std::string> lines;
    while (cursor.Next(line)) {
        lines.emplace_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "three"}));
    EXPECT_EQ(cursor.lineNumber(), 4u);
}

// The hash a checked file carries is the hash of its bytes, on each side of
// the 32-byte stripes that the check shares with the hash.
TEST(TextFile, CheckedFileCarriesTheShortHash) {
    for (const std::size_t size : {1, 31, 32, 39, 64, 100, 1000}) {
        std::string text;
        for (std::size_t i = 0; i < size; ++i) {
            text += i % 17 == 16 ? '\n' : static_cast<char>('a' + i % 26);
        }
        const auto file = TextFileFromBytes("t.txt", text);
        ASSERT_TRUE(file) << size;
        EXPECT_EQ(file->source.shortHash, ShortHash(text)) << size;
    }
}

// Files read one after another into one buffer all land in the room made
// for the largest, each with its own bytes and hash (none of a longer file
// read before it left at its end); a file that cannot be read leaves the
// room to the next.
TEST(TextFile, ReadBufferKeepsOneRoomForFilesReadInTurn) {
    const test::TempFolder folder;
    auto text = [](std::size_t size, char letter) {
        std::string text(size, letter);
        for (std::size_t i = 79; i < size; i += 80) {
            text[i] = '\n';
        }
        return text;
    };
    const std::string large = text(300000, 'a');
    const std::string small = text(1000, 'b');
    const std::string middle = text(200000, 'c');
    const auto largePath = folder.Write("large.txt", large);
    const auto smallPath = folder.Write("small.txt", small);
    const auto middlePath = folder.Write("middle.txt", middle);
    const auto missing = folder.path() / "missing.txt";

    ReadBuffer buffer;
    buffer.ReserveFor({smallPath, missing, largePath, middlePath});
    ASSERT_GE(buffer.capacity(), large.size());
    const char* room = nullptr;
    for (const auto& [path, contents] :
         {std::pair{largePath, large}, std::pair{smallPath, small},
          std::pair{missing, std::string()}, std::pair{middlePath, middle}}) {
        auto file = ReadTextFile(path, buffer);
        if (contents.empty()) {
            ASSERT_FALSE(file);
            EXPECT_EQ(file.error().message, "The file does not exist.");
            continue;
        }
        ASSERT_TRUE(file) << file.error().message;
        EXPECT_EQ(file->bytes, contents) << path;
        EXPECT_EQ(file->source.shortHash, ShortHash(contents)) << path;
        if (room == nullptr) {
            room = file->bytes.data();
        }
        EXPECT_EQ(file->bytes.data(), room) << path;
        buffer.GiveBack(std::move(*file));
    }
}

using nuk::test::rows::PrintTo;

struct BinaryCase {
    const char* name;
    std::size_t size;  // of a text of "x" and a line feed every 10th byte
    std::size_t at;    // where byte goes
    char byte;
    std::size_t line;  // of the error; 0: the text is accepted
};

class TextFileBinary : public testing::TestWithParam<BinaryCase> {};

// A control character is found wherever it stands in a whole file's check,
// its line counted: at the start, in the middle, at the end, in a short
// text; tab, CR, LF and bytes above 0x7F are text.
TEST_P(TextFileBinary, FoundWhereverItStands) {
    const BinaryCase& c = GetParam();
    std::string text;
    for (std::size_t i = 0; i < c.size; ++i) {
        text += i % 10 == 9 ? '\n' : 'x';
    }
    text[c.at] = c.byte;
    const auto file = TextFileFromBytes("t.txt", text);
    if (c.line == 0) {
        EXPECT_TRUE(file) << file.error().message;
        return;
    }
    ASSERT_FALSE(file);
    EXPECT_EQ(file.error().lineNumber, c.line);
    EXPECT_NE(file.error().message.find("binary"), std::string::npos) << file.error().message;
}

INSTANTIATE_TEST_SUITE_P(Bytes, TextFileBinary,
                         testing::Values(BinaryCase{"NulInFirstStep", 100, 5, '\0', 1},
                                         BinaryCase{"DelInALaterStep", 100, 53, '\x7f', 6},
                                         BinaryCase{"UnitSeparatorInTail", 100, 97, '\x1f', 10},
                                         BinaryCase{"VerticalTabShortText", 20, 12, '\v', 2},
                                         BinaryCase{"FormFeedLastByte", 64, 63, '\f', 7},
                                         BinaryCase{"TabIsText", 100, 40, '\t', 0},
                                         BinaryCase{"CarriageReturnIsText", 100, 40, '\r', 0},
                                         BinaryCase{"HighByteIsText", 100, 40, '\xc3', 0},
                                         BinaryCase{"TopByteIsText", 100, 40, '\xff', 0}));

// Every byte value: the control characters but tab, line feed and carriage
// return, and DEL, are binary; all others are text.
TEST(TextFile, BinaryBytesAreTheControlCharactersButLineText) {
    for (int value = 0; value < 256; ++value) {
        const std::string text = "ab" + std::string(1, static_cast<char>(value)) + "cd";
        const bool binary =
            (value < 0x20 && value != '\t' && value != '\n' && value != '\r') || value == 0x7F;
        EXPECT_EQ(HoldsBinary(text), binary) << "byte " << value;
    }
}

}  // namespace
}  // namespace nuk::ame

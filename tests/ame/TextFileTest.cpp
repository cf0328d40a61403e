#include <gtest/gtest.h>

#include <string>

#include "ame/TextFile.h"

namespace nuk::ame {
namespace {

// Published XXH64 digests (seed 0); the 39-byte text passes through the
// four-lane stripes and every tail.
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

}  // namespace
}  // namespace nuk::ame

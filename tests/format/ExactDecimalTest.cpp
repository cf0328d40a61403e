/*
 * Checks ExactDecimal, which turns a digit string's value and a power of ten into a double or
 * declines, against the double that std::from_chars reads from the same text. The first test runs
 * named edge cases around 2^53, 2^54 and the full 64-bit word, then 200000 seeded random pairs
 * with powers from -27 to 19. The second test shows that powers just outside that span are
 * declined, while a zero digit value still returns 0.0.
 */
#include "format/ExactDecimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace nuk {
namespace {

// The reference value: text such as "8071318060e-6" parsed by from_chars, which rounds correctly,
// with ties to even.
double ReadBack(std::uint64_t digits, int power) {
    const std::string text = std::to_string(digits) + "e" + std::to_string(power);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void ExpectReadBack(std::uint64_t digits, int power) {
    const std::optional<double> exact = ExactDecimal(digits, power);
    ASSERT_TRUE(exact.has_value()) << digits << "e" << power;
    // Comparing bit patterns rather than values makes a difference of one unit in the last place,
    // or of the sign of zero, a failure.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*exact),
              std::bit_cast<std::uint64_t>(ReadBack(digits, power)))
        << digits << "e" << power;
}

// Both ways, the few digits of a table and the 16 to 19 of a double's
// shortest text or more, must land on the double the text reads as.
TEST(ExactDecimal, IsTheDoubleItsTextReadsAs) {
    struct Case {
        const char* name;
        std::uint64_t digits;
        int power;
    };
    const Case cases[] = {
        {"table value", 8071318060, -6},
        {"largest exact integer", (std::uint64_t{1} << 53) - 1, -3},
        {"first integer past 2^53", (std::uint64_t{1} << 53) + 1, -3},
        {"seventeen digits", 12345678901234567, -20},
        {"largest word", UINT64_MAX, -27},
        {"tie past 2^54, to even", (std::uint64_t{1} << 54) + 2, 0},
        {"tie past 2^53, to even", 9007199254740993, 0},
        {"wide product", 98765432109876543, 19},
        {"smallest digits, deepest power", 1, -27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectReadBack(c.digits, c.power);
    }
    std::mt19937_64 random(2026);  // the same values at every run
    for (int i = 0; i < 200000; ++i) {
        // A right shift of 0 to 63 bits spreads the sizes from full 64-bit words down to a single
        // bit, so short table-like digit values and long ones both occur.
        const std::uint64_t digits = random() >> (random() % 64);
        // random() % 47 gives 0..46, so powers run from -27 to 19, the span the next test marks as
        // the edge.
        const int power = static_cast<int>(random() % 47) - 27;
        // Zero is skipped here; the last test checks that zero gives 0.0 with any power.
        if (digits != 0) {
            ExpectReadBack(digits, power);
        }
    }
}

TEST(ExactDecimal, LeavesPowersOutOfReachToText) {
    // Powers -28 and 20 lie one step outside the span that the random loop covers.
    EXPECT_FALSE(ExactDecimal(std::uint64_t{1} << 60, -28).has_value());
    EXPECT_FALSE(ExactDecimal(std::uint64_t{1} << 60, 20).has_value());
    EXPECT_EQ(ExactDecimal(0, 300), 0.0);
}

}  // namespace
}  // namespace nuk

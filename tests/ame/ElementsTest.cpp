/*
 * Checks that ElementZ turns each symbol from ElementSymbol(1) to ElementSymbol(kElementCount)
 * into its Z in any letter case, and gives nullopt for any other text.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "ame/Elements.h"

namespace nuk::ame {
namespace {

TEST(ElementZ, EverySymbolInAnyCaseGivesItsZ) {
    for (int Z = 1; Z <= kElementCount; ++Z) {
        const std::string symbol(ElementSymbol(Z));
        std::string upper = symbol;
        std::string lower = symbol;
        for (std::size_t i = 0; i < symbol.size(); ++i) {
            // The unsigned char cast keeps toupper and tolower defined for every byte value.
            upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(symbol[i])));
            lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(symbol[i])));
        }
        EXPECT_EQ(ElementZ(symbol), Z) << symbol;
        EXPECT_EQ(ElementZ(upper), Z) << upper;
        EXPECT_EQ(ElementZ(lower), Z) << lower;
    }
}

TEST(ElementZ, AnythingElseIsNoElement) {
    struct Case {
        const char* name;
        std::string_view text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"a letter of no symbol", "J"},
        {"two letters of no symbol", "Xx"},
        {"three letters", "Uue"},
        {"a symbol and more", "Fee"},
        {"a digit", "C1"},
        {"a space", " C"},
        {"a letter beyond ASCII", "\xc3\xa9"},
        {"a byte between the cases", "["},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ElementZ(c.text), std::nullopt) << c.name;
    }
}

}  // namespace
}  // namespace nuk::ame

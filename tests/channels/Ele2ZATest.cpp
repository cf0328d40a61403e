/*
 * Checks Ele2ZA, which turns typed text into Z and A, against a table of cases. Each case records
 * messages afresh and compares the three result fields. It expects either no message or one "**
 * Not Found **" exclamation quoting the unmatched text, and never a request to end the program.
 */
#include <gtest/gtest.h>

#include <string>

#include "channels/Lookups.h"
#include "support/RowName.h"
#include "support/TestSupport.h"

namespace nuk {
namespace {

using nuk::test::rows::PrintTo;

struct Ele2ZACase {
    const char* name;
    const char* text;
    Ele2ZAResult expected;
    // The exact text of the single message expected, or nullptr to demand that nothing is shown.
    const char* message;  // nullptr when nothing is shown
};

class Ele2ZATest : public ::testing::TestWithParam<Ele2ZACase> {};

TEST_P(Ele2ZATest, GivesZAndAOrSaysWhichTextIsNotFound) {
    test::RecordingMessages messages;
    const Ele2ZAResult result = Ele2ZA(GetParam().text, messages);
    EXPECT_EQ(result.blFound, GetParam().expected.blFound);
    EXPECT_EQ(result.nz, GetParam().expected.nz);
    EXPECT_EQ(result.ma, GetParam().expected.ma);
    if (GetParam().message == nullptr) {
        EXPECT_TRUE(messages.shown.empty());
    } else {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0], (test::ShownMessage{GetParam().message, "** Not Found **",
                                                         MessageIcon::Exclamation}));
    }
    EXPECT_EQ(messages.endRequests, 0);
}

// Blanks around a particle name are accepted, and an element gives Z with A left kNotSet. A
// failure quotes two characters: " d" for "D", "on" for "Carbon".
INSTANTIATE_TEST_SUITE_P(
    Table, Ele2ZATest,
    ::testing::Values(
        Ele2ZACase{"particle", " alpha ", {2, 4, true}, nullptr},
        Ele2ZACase{"element", "Fe", {26, kNotSet, true}, nullptr},
        Ele2ZACase{"capitalD", "D", {kNotSet, kNotSet, false}, "Nucleus ( d) is NOT Found !!"},
        Ele2ZACase{
            "carbonWord", "Carbon", {kNotSet, kNotSet, false}, "Nucleus (on) is NOT Found !!"},
        Ele2ZACase{"blanksOnly", "   ", {kNotSet, kNotSet, false}, "Nucleus ( ) is NOT Found !!"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nuk

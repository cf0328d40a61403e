// A set command reads Z, A and (in the final channel) the number of particles
// and rounds each to 16 bits before anything else: a box out of range is
// said at once, and the command leaves every box, caption, colour and sum as
// it found them, whether it would have committed or reset the row.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ChannelsHarness.h"
#include "support/RowName.h"

namespace nuk::test {
namespace {

using nuk::test::rows::PrintTo;

struct OverflowCase {
    const char* name;
    std::vector<std::string> before;  // brings the window to where the click happens
    std::vector<std::string> typed;   // what the user types just before the click
    const char* click;
    const char* outOfRange;  // what the message names
};

class InputOverflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(InputOverflow, IsSaidBeforeAnythingChanges) {
    ChannelsHarness h;
    for (const auto& action : GetParam().before) {
        h.Do(action);
    }
    ASSERT_TRUE(h.messages.shown.empty());
    for (const auto& action : GetParam().typed) {
        h.Do(action);
    }
    const FakeMainWindow window = h.window;
    const Totals initial = h.channels.totals(Channel::Initial);
    const Totals final = h.channels.totals(Channel::Final);

    h.Do(std::string("click ") + GetParam().click);

    const std::vector<ShownMessage> expected = {
        {std::string(GetParam().outOfRange) + " is out of the range -32768..32767 !!",
         "** Input Error **", MessageIcon::Exclamation}};
    EXPECT_EQ(h.messages.shown, expected);
    EXPECT_TRUE(h.window == window) << "the click changed the window";
    EXPECT_EQ(h.channels.totals(Channel::Initial), initial);
    EXPECT_EQ(h.channels.totals(Channel::Final), final);
}

const std::vector<std::string> kCarbon12 = {"txtZinit(0)=C", "txtAinit(0)=12",
                                            "click cmdSetinit(0)"};
const std::vector<std::string> kCarbon12AndProton = {"txtZinit(0)=C", "txtAinit(0)=12",
                                                     "click cmdSetinit(0)", "txtZfinal(0)=p",
                                                     "click cmdSetfinal(0)"};

const OverflowCase kOverflows[] = {
    // The Z box must not be rewritten to " 6" first.
    {"symbolThenOverflowingA", {}, {"txtZinit(0)=C", "txtAinit(0)=99999"}, "cmdSetinit(0)", "A"},
    // The particle supplies A, but the A box is still read and rounded.
    {"particleThenOverflowingA",
     {},
     {"txtZinit(0)=alpha", "txtAinit(0)=99999"},
     "cmdSetinit(0)",
     "A"},
    // The number reading of "99999Fe" is 99999, whatever the notation says.
    {"overflowingNumberBeforeSymbol",
     {},
     {"txtZinit(0)=99999Fe", "txtAinit(0)=56"},
     "cmdSetinit(0)",
     "Z"},
    {"overflowingZAndA", {}, {"txtZinit(0)=99999", "txtAinit(0)=99999"}, "cmdSetinit(0)", "Z"},
    {"emptyZWithOverflowingA", {}, {"txtZinit(0)=", "txtAinit(0)=99999"}, "cmdSetinit(0)", "A"},
    {"finalSymbolThenOverflowingA",
     kCarbon12,
     {"txtZfinal(1)=B", "txtAfinal(1)=-40000"},
     "cmdSetfinal(1)",
     "A"},
    // The number of particles is read third, before the notation step.
    {"particleThenOverflowingMultiplicity",
     kCarbon12,
     {"txtZfinal(0)=p", "txtNum(0)=40000"},
     "cmdSetfinal(0)",
     "Number of particles"},
    {"emptyZWithOverflowingMultiplicity",
     kCarbon12,
     {"txtZfinal(0)=", "txtNum(0)=1e9"},
     "cmdSetfinal(0)",
     "Number of particles"},
    {"resetWithOverflowingMultiplicity",
     kCarbon12AndProton,
     {"txtNum(0)=99999"},
     "cmdSetfinal(0)",
     "Number of particles"},
    {"resetWithNumericZAndOverflowingA",
     kCarbon12,
     {"txtZinit(0)=6", "txtAinit(0)=99999"},
     "cmdSetinit(0)",
     "A"},
    {"resetWithParticleZAndOverflowingA",
     {"txtZinit(1)=alpha", "click cmdSetinit(1)"},
     {"txtZinit(1)=alpha", "txtAinit(1)=99999"},
     "cmdSetinit(1)",
     "A"},
    {"resetOfTheResidualRowWithOverflowingZ",
     {"txtZinit(0)=C", "txtAinit(0)=12", "click cmdSetinit(0)", "click cmdSetfinal(4)"},
     {"txtZfinal(4)=32768"},
     "cmdSetfinal(4)",
     "Z"},
};

INSTANTIATE_TEST_SUITE_P(Table, InputOverflow, ::testing::ValuesIn(kOverflows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nuk::test

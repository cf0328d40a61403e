// The test doubles refuse what the real window has not, so that a misspelt
// control name in a test fails instead of reading an empty text.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "ChannelsHarness.h"
#include "support/RowName.h"

namespace nuk::test {
namespace {

using nuk::test::rows::PrintTo;

// One attempt that a strict double must refuse, named for the generated test.
struct Refusal {
    const char* name;
    std::function<void(ChannelsHarness&)> attempt;
};

class StrictDoubles : public ::testing::TestWithParam<Refusal> {};

// EXPECT_ANY_THROW is used because refusals come from different places: ControlName, the map
// lookup, or the harness's own std::invalid_argument.
TEST_P(StrictDoubles, RefuseWhatTheWindowHasNot) {
    ChannelsHarness h;
    EXPECT_ANY_THROW(GetParam().attempt(h));
}

// These cases expect the initial channel to end at row 2 and the final channel at row 4. "cmdEnd"
// is unknown because the harness dispatches only the calculator's buttons.
const Refusal kRefusals[] = {
    {"misspeltField", [](ChannelsHarness& h) { h.window.Get("txtZnit(0)"); }},
    {"rowBeyondTheChannel", [](ChannelsHarness& h) { h.window.Get("txtZinit(3)"); }},
    {"numberInTheInitialChannel", [](ChannelsHarness& h) { h.window.Get("txtNuminit(0)"); }},
    {"typingIntoAButton", [](ChannelsHarness& h) { h.window.Type("cmdSetinit(0)", "x"); }},
    {"typingIntoALabel", [](ChannelsHarness& h) { h.window.Type("lblNamefinal(0)", "x"); }},
    {"typingBeyondTheRows", [](ChannelsHarness& h) { h.Do("txtNum(5)=2"); }},
    {"backgroundOfATextField", [](ChannelsHarness& h) { h.window.Background("txtZinit(0)"); }},
    {"enabledOfALabel", [](ChannelsHarness& h) { h.window.Enabled("lblNameinit(0)"); }},
    {"colourOfAButton", [](ChannelsHarness& h) { h.window.TextColor("cmdDetinit(0)"); }},
    {"misspeltButton", [](ChannelsHarness& h) { h.Do("click cmdSetInit(0)"); }},
    {"setButtonBeyondTheRows", [](ChannelsHarness& h) { h.Do("click cmdSetinit(3)"); }},
    {"finalSetButtonBeyondTheRows", [](ChannelsHarness& h) { h.Do("click cmdSetfinal(5)"); }},
    {"buttonOfTheWindowNotTheCalculator", [](ChannelsHarness& h) { h.Do("click cmdEnd"); }},
    {"actionWithoutText", [](ChannelsHarness& h) { h.Do("txtZinit(0)"); }},
    {"cellWithoutNumberOfParticles",
     [](ChannelsHarness& h) {
         // The number of particles exists in the final channel only, so ControlName throws before
         // any write.
         h.window.SetText({Channel::Initial, Column::Num, 0}, "1");
     }},
    {"captionOfATextField",
     [](ChannelsHarness& h) {
         h.window.SetCaption({Channel::Final, Column::Z, 0}, "x");
     }},
    {"backgroundOfALabel",
     [](ChannelsHarness& h) {
         // The Name column passes no button check, so background_ has no entry for it.
         h.window.SetBackground({Channel::Final, Column::Name, 0}, kBlack);
     }},
    {"textOfAButton",
     [](ChannelsHarness& h) {
         // Buttons have no entry in color_, which Text checks.
         h.window.Text({Channel::Final, Column::Set, 0});
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, StrictDoubles, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Every control that the window has is known, under its own name.
TEST(StrictDoubles, KnowEveryControlOfTheWindow) {
    ChannelsHarness h;
    // The difference boxes are listed with the row fields, since Type accepts any name that color_
    // holds.
    for (const char* field :
         {"txtZinit(2)", "txtAinit(0)", "txtAvalinit(1)", "txtZfinal(4)", "txtAfinal(3)",
          "txtNum(4)", "txtAvalfinal(0)", "txtAdiff", "txtEdiff"}) {
        EXPECT_NO_THROW(h.window.TextColor(field)) << field;
        EXPECT_NO_THROW(h.Do(std::string(field) + "=1")) << field;
    }
    for (const char* button :
         {"cmdSetinit(2)", "cmdDetinit(0)", "cmdSetfinal(4)", "cmdDetfinal(4)"}) {
        EXPECT_NO_THROW(h.window.Background(button)) << button;
        EXPECT_NO_THROW(h.window.Enabled(button)) << button;
    }
    EXPECT_NO_THROW(h.window.Get("lblNamefinal(4)"));
    // This click runs the calculator's handler against the shipped table, not just the name check.
    EXPECT_NO_THROW(h.Do("click cmdSetfinal(4)"));
}

}  // namespace
}  // namespace nuk::test

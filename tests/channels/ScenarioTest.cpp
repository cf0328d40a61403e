// Edge cases of the channel commands as scenarios: what the user types and
// clicks, and what the window, the sums and the message boxes show after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChannelsHarness.h"
#include "support/RowName.h"

namespace nuk::test {
namespace {

using nuk::test::rows::PrintTo;

// One scenario: actions fed to the harness in order, then expectations checked key by key, then
// every message box compared in order.
struct Scenario {
    const char* name;
    std::vector<std::string> actions;
    // "txtZfinal(4)=6" (text or caption), "color txtAvalinit(0)=red",
    // "back cmdSetinit(0)=orange", "enabled cmdDetinit(0)=1",
    // "focus=txtZinit(0)", "SumZinit=6" ... "SumAfinal=0", "nDecimal=7".
    std::vector<std::string> expected;
    // "title: text" of every message box, in order.
    std::vector<std::string> messages;
};

// Turns an expectation key into the text to compare. "color", "back" and "enabled" prefixes
// address a control's state; focus, the sums and nDecimal read harness state; any other key is a
// control's text or caption.
std::string Actual(const ChannelsHarness& h, const std::string& what) {
    const Totals& initial = h.channels.totals(Channel::Initial);
    const Totals& final = h.channels.totals(Channel::Final);
    // Strips the prefix; rfind(prefix, 0) == 0 below is a starts-with test.
    auto after = [&](const char* prefix) { return what.substr(std::string(prefix).size()); };
    if (what.rfind("color ", 0) == 0)
        return ColorName(h.window.TextColor(after("color ")));
    if (what.rfind("back ", 0) == 0)
        return ColorName(h.window.Background(after("back ")));
    if (what.rfind("enabled ", 0) == 0)
        return h.window.Enabled(after("enabled ")) ? "1" : "0";
    if (what == "focus")
        return h.window.focus();
    if (what == "SumZinit")
        return std::to_string(initial.Z);
    if (what == "SumAinit")
        return std::to_string(initial.A);
    if (what == "SumZfinal")
        return std::to_string(final.Z);
    if (what == "SumAfinal")
        return std::to_string(final.A);
    if (what == "nDecimal")
        return std::to_string(h.channels.nDecimal());
    return h.window.Get(what);
}

class ChannelScenario : public ::testing::TestWithParam<Scenario> {};

// Each expectation splits at its first '=', so a value may itself hold '=' but a key may not.
TEST_P(ChannelScenario, LeavesTheWindowAsExpected) {
    ChannelsHarness h;
    for (const auto& action : GetParam().actions) {
        h.Do(action);
    }
    for (const auto& expectation : GetParam().expected) {
        const auto eq = expectation.find('=');
        const std::string what = expectation.substr(0, eq);
        EXPECT_EQ(Actual(h, what), expectation.substr(eq + 1)) << what;
    }
    std::vector<std::string> shown;
    for (const auto& m : h.messages.shown) {
        // Every message box must carry the exclamation icon and is compared as "title: text" in
        // the order shown.
        EXPECT_EQ(m.icon, MessageIcon::Exclamation) << m.text;
        shown.push_back(m.title + ": " + m.text);
    }
    EXPECT_EQ(shown, GetParam().messages);
    // No scenario may ask the program to end.
    EXPECT_EQ(h.messages.endRequests, 0);
}

// Message texts already joined as "title: text", as the test builds them.
const std::string kNull = "** Input Error **: Z is NULL value !!";
const std::string kNegative = "** Input Error **: Z is NEGATIVE ?? / A is ZERO or NEGATIVE ??";
const std::string kNoParticles = "** Input Error **: Number of particles is ZERO or Negative !!";
const std::string kResidual = "** Input Error **: residual Z or A being Negative !!";
std::string Range(const char* what) {
    return std::string("** Input Error **: ") + what + " is out of the range -32768..32767 !!";
}

const std::vector<std::string> kCarbon12 = {"txtZinit(0)=C", "txtAinit(0)=12",
                                            "click cmdSetinit(0)"};

// first is taken by value, so shared lists like kCarbon12 stay unchanged.
std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// The scenarios, each named by its first field.
const Scenario kScenarios[] = {
    {"startUp",
     {},
     {"txtZinit(0)=", "txtNum(0)=1", "txtNum(4)=1", "cmdSetinit(2)=set", "back cmdSetinit(2)=blue",
      "cmdSetfinal(4)=set", "enabled cmdDetinit(0)=0", "enabled cmdDetfinal(4)=0",
      "txtAdiff=", "txtEdiff=", "nDecimal=6"},
     {}},
    {"neutronIsAccepted",
     {"txtZinit(0)=0", "txtAinit(0)=1", "click cmdSetinit(0)"},
     {"cmdSetinit(0)=reset", "back cmdSetinit(0)=orange", "enabled cmdDetinit(0)=1",
      "lblNameinit(0)=n", "txtZfinal(4)=0", "txtAfinal(4)=1", "SumZinit=0", "SumAinit=1"},
     {}},
    {"firstCommitShowsTheResidualAndTheRowMass",
     kCarbon12,
     {"txtZinit(0)= 6", "txtAinit(0)=12", "lblNameinit(0)=C", "txtAvalinit(0)= 12.000000",
      "color txtAvalinit(0)=black", "txtZfinal(4)=6", "txtAfinal(4)=12", "txtAdiff=12.000000",
      // 12 u x 931.494013 MeV/u
      "txtEdiff=11177.928156"},
     {}},
    {"emptyZIsNull",
     {"txtAinit(0)=12", "click cmdSetinit(0)"},
     {"cmdSetinit(0)=set", "txtAinit(0)=12", "txtZfinal(4)=", "SumAinit=0"},
     {kNull}},
    {"blankZGoesToTheNotation",
     {"txtZinit(0)=  ", "txtAinit(0)=12", "click cmdSetinit(0)"},
     {"cmdSetinit(0)=set", "txtZinit(0)=  "},
     {"** Not Found **: Nucleus ( ) is NOT Found !!"}},
    {"symbolKeepsTheTypedA",
     {"txtZinit(0)=C", "txtAinit(0)=13", "click cmdSetinit(0)"},
     {"txtZinit(0)= 6", "txtAinit(0)=13", "SumZinit=6", "SumAinit=13", "lblNameinit(0)=C"},
     {}},
    {"particleSetsZAndA",
     {"txtZinit(1)=alpha", "txtAinit(1)=99", "click cmdSetinit(1)"},
     {"txtZinit(1)= 2", "txtAinit(1)= 4", "lblNameinit(1)=He", "SumAinit=4"},
     {}},
    {"halvesRoundToEven",
     {"txtZinit(0)=2.5", "txtAinit(0)=4", "click cmdSetinit(0)", "txtZinit(1)=3.5", "txtAinit(1)=7",
      "click cmdSetinit(1)"},
     {"lblNameinit(0)=He", "lblNameinit(1)=Be", "SumZinit=6", "SumAinit=11"},
     {}},
    {"halfARoundsToZero",
     {"txtZinit(0)=1", "txtAinit(0)=0.5", "click cmdSetinit(0)"},
     {"cmdSetinit(0)=set"},
     {kNegative}},
    {"emptyAIsZero", {"txtZinit(0)=6", "click cmdSetinit(0)"}, {"cmdSetinit(0)=set"}, {kNegative}},
    {"negativeAfterNotationKeepsRewrittenBoxes",
     {"txtZinit(0)=C", "txtAinit(0)=-3", "click cmdSetinit(0)"},
     {"txtZinit(0)= 6", "txtAinit(0)=-3", "cmdSetinit(0)=set"},
     {kNegative}},
    {"failedLookupLeavesTheRowOpenWithZRewritten",
     {"txtZinit(0)=Og", "txtAinit(0)=12", "click cmdSetinit(0)"},
     {"txtZinit(0)= 118", "cmdSetinit(0)=set", "enabled cmdDetinit(0)=0", "SumZinit=0"},
     {"** Not Found **: Such Nucleus is NOT Found !!\r\n   Z= 118  A= 12"}},
    {"resetOfAnEmptiedZBoxIsRefused",
     Then(kCarbon12, {"txtZinit(0)=", "click cmdSetinit(0)"}),
     {"cmdSetinit(0)=reset", "SumZinit=6", "SumAinit=12", "lblNameinit(0)=C"},
     {kNull}},
    {"resetSubtractsTheCommittedNucleusNotTheEditedBoxes",
     Then(kCarbon12, {"txtZinit(0)=50", "txtAinit(0)=120", "click cmdSetinit(0)"}),
     {"cmdSetinit(0)=set", "back cmdSetinit(0)=blue", "enabled cmdDetinit(0)=0",
      "txtZinit(0)=", "txtAinit(0)=", "txtAvalinit(0)=", "lblNameinit(0)=", "SumZinit=0",
      "SumAinit=0", "txtZfinal(4)=0", "txtAfinal(4)=0", "txtAdiff=0.000000", "focus=txtZinit(0)"},
     {}},
    {"productsAddMultiplicityTimesZAndA",
     Then(kCarbon12, {"txtZinit(1)=alpha", "click cmdSetinit(1)", "txtNum(0)=2", "txtZfinal(0)=p",
                      "click cmdSetfinal(0)"}),
     {"txtZfinal(0)= 1", "txtAfinal(0)= 1", "lblNamefinal(0)=H(p)",
      // one particle's mass, whatever the multiplicity
      "txtAvalfinal(0)=  1.007825", "SumZfinal=2", "SumAfinal=2", "txtZfinal(4)=6",
      "txtAfinal(4)=14"},
     {}},
    {"deuteronPlusTritonOffersHelium",
     {"txtZinit(0)=d", "click cmdSetinit(0)", "txtZinit(1)=t", "click cmdSetinit(1)",
      "txtZfinal(0)=n", "click cmdSetfinal(0)"},
     {"txtZfinal(4)=2", "txtAfinal(4)=4", "cmdSetfinal(4)=set"},
     {}},
    {"productTakingExactlyTheRestIsAccepted",
     Then(kCarbon12, {"txtZfinal(0)=6", "txtAfinal(0)=12", "click cmdSetfinal(0)"}),
     {"cmdSetfinal(0)=reset", "txtZfinal(4)=0", "txtAfinal(4)=0", "txtAdiff=0.000000"},
     {}},
    {"emptyResidualCannotBeCommitted",
     Then(kCarbon12,
          {"txtZfinal(0)=6", "txtAfinal(0)=12", "click cmdSetfinal(0)", "click cmdSetfinal(4)"}),
     {"cmdSetfinal(4)=set"},
     {kNegative}},
    {"committedResidualBlocksFurtherProducts",
     Then(kCarbon12,
          {"txtZinit(1)=alpha", "click cmdSetinit(1)", "txtZfinal(0)=p", "click cmdSetfinal(0)",
           "click cmdSetfinal(4)", "txtZfinal(1)=n", "click cmdSetfinal(1)"}),
     {"cmdSetfinal(4)=reset", "lblNamefinal(4)=N", "txtZfinal(4)=7", "txtAfinal(4)=15",
      "enabled cmdDetfinal(4)=1", "SumZfinal=8", "SumAfinal=16", "cmdSetfinal(1)=set"},
     {kResidual}},
    {"residualCheckComesBeforeTheLookup",
     Then(kCarbon12, {"txtZfinal(0)=7", "txtAfinal(0)=12", "click cmdSetfinal(0)"}),
     {"cmdSetfinal(0)=set"},
     {kResidual}},
    {"multiplicityCheckComesBeforeTheResidualCheck",
     {"txtZfinal(0)=7", "txtAfinal(0)=12", "txtNum(0)=0", "click cmdSetfinal(0)",
      "txtNum(0)=", "click cmdSetfinal(0)", "txtNum(0)=-2", "click cmdSetfinal(0)"},
     {"cmdSetfinal(0)=set"},
     {kNoParticles, kNoParticles, kNoParticles}},
    {"zeroMultiplicityDoesNotStopAReset",
     Then(kCarbon12,
          {"txtZfinal(0)=p", "click cmdSetfinal(0)", "txtNum(0)=0", "click cmdSetfinal(0)"}),
     {"cmdSetfinal(0)=set", "txtNum(0)=1", "txtZfinal(0)=", "SumZfinal=0", "txtZfinal(4)=6",
      "focus=txtZfinal(0)"},
     {}},
    {"initialResetCanLeaveANegativeResidual",
     Then(kCarbon12, {"txtZfinal(0)=6", "txtAfinal(0)=12", "click cmdSetfinal(0)", "txtZinit(0)=C",
                      "txtAinit(0)=12", "click cmdSetinit(0)"}),
     {"txtZfinal(4)=-6", "txtAfinal(4)=-12", "cmdSetfinal(0)=reset"},
     {}},
    {"initialResetReopensACommittedResidual",
     Then(kCarbon12, {"txtZinit(1)=alpha", "click cmdSetinit(1)", "click cmdSetfinal(4)",
                      "click cmdSetinit(1)"}),
     {"cmdSetfinal(4)=set", "lblNamefinal(4)=", "txtAvalfinal(4)=", "SumZfinal=0", "txtZfinal(4)=6",
      "txtAfinal(4)=12"},
     {}},
    {"initialCommitKeepsACommittedResidualButRewritesItsBoxes",
     Then(kCarbon12, {"click cmdSetfinal(4)", "txtZinit(1)=n", "click cmdSetinit(1)"}),
     {"cmdSetfinal(4)=reset", "lblNamefinal(4)=C", "txtZfinal(4)=0", "txtAfinal(4)=1"},
     {}},
    {"recountUsesTheCommittedMultiplicityAndNucleus",
     // 1.5 deuterons commit as 2 (halves to even); a later recount must
     // still count 2 x A = 4, not 1.5 x 2 = 3, and ignore the edited Z box.
     {"txtZinit(0)=C", "txtAinit(0)=12", "click cmdSetinit(0)", "txtNum(0)=1.5", "txtZfinal(0)=d",
      "click cmdSetfinal(0)", "txtZfinal(1)=n", "click cmdSetfinal(1)", "txtZfinal(0)=5",
      "txtNum(0)=7", "txtZfinal(1)=n", "click cmdSetfinal(1)"},
     {"SumZfinal=2", "SumAfinal=4", "txtZfinal(4)=4", "txtAfinal(4)=8"},
     {}},
    {"residualRowResetReopensItAndOffersTheResidual",
     Then(kCarbon12, {"click cmdSetfinal(4)", "click cmdSetfinal(4)"}),
     {"cmdSetfinal(4)=set", "txtZfinal(4)=6", "txtAfinal(4)=12", "txtNum(4)=1",
      "focus=txtZfinal(4)", "SumZfinal=0", "txtAdiff=12.000000"},
     {}},
    {"upAfterStartShowsSevenDecimalsOfNothing",
     {"click cmdUp"},
     {"txtAdiff=0.0000000", "txtEdiff=0.0000000", "txtZfinal(4)=", "nDecimal=7"},
     {}},
    {"upLeavesTheResidualBoxesAlone",
     Then(kCarbon12, {"txtZfinal(4)=99", "click cmdUp"}),
     {"txtZfinal(4)=99", "txtAdiff=12.0000000"},
     {}},
    {"downStopsAtZeroDecimals",
     Then(kCarbon12, {"click cmdDown", "click cmdDown", "click cmdDown", "click cmdDown",
                      "click cmdDown", "click cmdDown", "click cmdDown"}),
     {"nDecimal=0", "txtAdiff=12.", "txtEdiff=11178."},
     {}},
    {"clearKeepsTheDecimals",
     Then(kCarbon12, {"click cmdUp", "txtNum(2)=5", "click cmdClear"}),
     {"txtZinit(0)=", "lblNameinit(0)=", "txtAvalinit(0)=", "cmdSetinit(0)=set",
      "enabled cmdDetinit(0)=0", "txtNum(2)=1", "txtZfinal(4)=", "txtAdiff=", "SumZinit=0",
      "SumAinit=0", "nDecimal=7"},
     {}},
    {"estimatedMassIsRed",
     {"txtZinit(0)=Og", "txtAinit(0)=295", "click cmdSetinit(0)"},
     {"color txtAvalinit(0)=red", "txtAvalinit(0)=295.216178"},
     {}},
    {"numberOutOfRangeIsRefused",
     {"txtZinit(0)=99999", "txtAinit(0)=1", "click cmdSetinit(0)", "txtZinit(0)=1",
      "txtAinit(0)=-1e9", "click cmdSetinit(0)", "txtZfinal(0)=1", "txtAfinal(0)=1",
      "txtNum(0)=32767.5", "click cmdSetfinal(0)"},
     {"cmdSetinit(0)=set", "cmdSetfinal(0)=set", "SumZinit=0"},
     {Range("Z"), Range("A"), Range("Number of particles")}},
    {"productOutOfRangeIsRefused",
     {"txtZinit(0)=U", "txtAinit(0)=238", "click cmdSetinit(0)", "txtNum(0)=1000", "txtZfinal(0)=U",
      "txtAfinal(0)=238", "click cmdSetfinal(0)", "txtNum(0)=400", "txtZfinal(0)=0",
      "txtAfinal(0)=100", "click cmdSetfinal(0)"},
     {"cmdSetfinal(0)=set", "SumZfinal=0", "SumAfinal=0", "txtZfinal(4)=92", "txtAfinal(4)=238"},
     {Range("Number of particles times Z"), Range("Number of particles times A")}},
};

// Each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(Table, ChannelScenario, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// The order of the writes of a commit is the order the window relies on:
// the mass box turns black before its text changes and red after it.
TEST(ChannelOrder, CommitWritesInOrder) {
    // Row 1 is used so that its writes can be told apart from the residual row's.
    ChannelsHarness h;
    h.Do("txtZinit(1)=Og");
    h.Do("txtAinit(1)=295");
    // The log is cleared after typing, so only the click's writes are compared.
    h.window.writes.clear();
    h.Do("click cmdSetinit(1)");
    // Only the Z box is rewritten (" 118"); the typed A of 295 stays, and the residual boxes and
    // differences follow the row's own writes.
    const std::vector<std::string> expected = {
        "SetText txtZinit(1)= 118",           "SetCaption lblNameinit(1)=Og",
        "SetTextColor txtAvalinit(1)=black",  "SetText txtAvalinit(1)=295.216178",
        "SetTextColor txtAvalinit(1)=red",    "SetCaption cmdSetinit(1)=reset",
        "SetBackground cmdSetinit(1)=orange", "SetEnabled cmdDetinit(1)=1",
        "SetText txtZfinal(4)=118",           "SetText txtAfinal(4)=295",
        "SetText txtAdiff=295.216178",        "SetText txtEdiff=274992.102348",
    };
    EXPECT_EQ(h.window.writes, expected);
}

TEST(ChannelOrder, ResetWritesInOrder) {
    ChannelsHarness h;
    for (const auto& a : kCarbon12)
        h.Do(a);
    h.window.writes.clear();
    // Resets carbon-12 from row 0.
    h.Do("click cmdSetinit(0)");
    // A reset empties the row and reopens it, reopens the residual row, writes a residual of 0 and
    // 0 and zero differences, and moves the focus to the row's Z box last.
    const std::vector<std::string> expected = {
        "SetText txtZinit(0)=",
        "SetText txtAinit(0)=",
        "SetText txtAvalinit(0)=",
        "SetCaption lblNameinit(0)=",
        "SetCaption cmdSetinit(0)=set",
        "SetBackground cmdSetinit(0)=blue",
        "SetEnabled cmdDetinit(0)=0",
        "SetText txtAvalfinal(4)=",
        "SetCaption lblNamefinal(4)=",
        "SetCaption cmdSetfinal(4)=set",
        "SetBackground cmdSetfinal(4)=blue",
        "SetEnabled cmdDetfinal(4)=0",
        "SetText txtZfinal(4)=0",
        "SetText txtAfinal(4)=0",
        "SetText txtAdiff=0.000000",
        "SetText txtEdiff=0.000000",
        "SetFocus txtZinit(0)",
    };
    EXPECT_EQ(h.window.writes, expected);
}

// Pressing up as long as it goes never makes a field that cannot be shown.
TEST(ChannelDecimals, UpStopsBeforeTheFieldWidthOverflows) {
    ChannelsHarness h;
    h.window.logWrites = false;  // fields of 32k characters
    // 40000 clicks, more than the limit needs.
    for (int i = 0; i < 40000; ++i) {
        h.channels.cmdUp_Click();
    }
    // The limit traced: 32767 - 7 - 1 = 32759 decimals.
    EXPECT_EQ(h.channels.nDecimal(), 32767 - 7 - 1);
    const std::string energy = h.window.Get("txtEdiff");
    // "0." plus 32759 decimals is 32761 characters.
    EXPECT_EQ(energy.size(), 2u + 32759u);
    // With nothing committed the energy difference is zero.
    EXPECT_EQ(energy.substr(0, 4), "0.00");
}

}  // namespace
}  // namespace nuk::test

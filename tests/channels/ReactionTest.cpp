// Whole reactions on the shipped table. The expected differences are worked
// out by hand from the atomic masses of the table's lines (u):
//   n 1.00866491590     H-1 1.007825031898  H-2 2.014101777844
//   H-3 3.01604928132   He-4 4.00260325413  Li-6 6.01512288742
//   C-12 12             N-15 15.00010889827 Kr-92 91.926173092
//   Ba-141 140.914403653                    U-235 235.043928117
// and 931.494013 MeV per u.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChannelsHarness.h"
#include "support/RowName.h"

namespace nuk::test {
namespace {

using nuk::test::rows::PrintTo;

// One whole reaction: the actions commit the initial nuclei and every product but the residual,
// then give what row 4 offers, its name once committed, and both differences as displayed text.
struct Reaction {
    const char* name;
    std::vector<std::string> actions;
    const char* residualZ;  // what row 4 offered before it was committed
    const char* residualA;
    const char* residualName;
    const char* massDifference;
    const char* energyDifference;
};

class WholeReaction : public ::testing::TestWithParam<Reaction> {};

// Checks the residual row's offer before its set is clicked, then commits it, which must bring the
// final sums level with the initial ones.
TEST_P(WholeReaction, GivesTheQValue) {
    ChannelsHarness h;
    for (const auto& action : GetParam().actions) {
        h.Do(action);
    }
    // The offer is initial minus committed products: carbon-12 plus alpha minus proton gives Z 7,
    // A 15.
    EXPECT_EQ(h.window.Get("txtZfinal(4)"), GetParam().residualZ);
    EXPECT_EQ(h.window.Get("txtAfinal(4)"), GetParam().residualA);
    h.Do("click cmdSetfinal(4)");
    EXPECT_EQ(h.window.Get("lblNamefinal(4)"), GetParam().residualName);
    EXPECT_EQ(h.window.Get("cmdSetfinal(4)"), "reset");
    // Compared as text at the default six decimals (startUp expects nDecimal 6), so the
    // hand-worked values above are rounded to six places.
    EXPECT_EQ(h.window.Get("txtAdiff"), GetParam().massDifference);
    EXPECT_EQ(h.window.Get("txtEdiff"), GetParam().energyDifference);
    // Charge and nucleons are used up.
    EXPECT_EQ(h.channels.totals(Channel::Initial).Z, h.channels.totals(Channel::Final).Z);
    EXPECT_EQ(h.channels.totals(Channel::Initial).A, h.channels.totals(Channel::Final).A);
    // No step of a valid reaction may raise a message box.
    EXPECT_TRUE(h.messages.shown.empty());
}

const Reaction kReactions[] = {
    // (12 + 4.00260325413) - (1.007825031898 + 15.00010889827) = -0.005330676038 u
    // x 931.494013 = -4.96549281...
    {"carbon12AlphaProton",
     {"txtZinit(0)=C", "txtAinit(0)=12", "click cmdSetinit(0)", "txtZinit(1)=alpha",
      "click cmdSetinit(1)", "txtZfinal(0)=p", "click cmdSetfinal(0)"},
     "7",
     "15",
     "N",
     "-0.005331",
     "-4.965493"},
    // (2.014101777844 + 3.01604928132) - (1.00866491590 + 4.00260325413)
    // = 0.018882889134 u; x 931.494013 = 17.58929817...
    {"deuteronTriton",
     {"txtZinit(0)=d", "click cmdSetinit(0)", "txtZinit(1)=t", "click cmdSetinit(1)",
      "txtZfinal(0)=n", "click cmdSetfinal(0)"},
     "2",
     "4",
     "He",
     "0.018883",
     "17.589298"},
    // (6.01512288742 + 1.00866491590) - (3.01604928132 + 4.00260325413)
    // = 0.00513526787 u; x 931.494013 = 4.78347127...
    {"lithium6NeutronTriton",
     {"txtZinit(0)=Li", "txtAinit(0)=6", "click cmdSetinit(0)", "txtZinit(1)=n",
      "click cmdSetinit(1)", "txtZfinal(0)=t", "click cmdSetfinal(0)"},
     "2",
     "4",
     "He",
     "0.005135",
     "4.783471"},
    // (235.043928117 + 1.00866491590)
    //   - (140.914403653 + 3 x 1.00866491590 + 91.926173092) = 0.18602154020 u;
    // x 931.494013 = 173.27795098...
    {"uranium235Fission",
     {"txtZinit(0)=U", "txtAinit(0)=235", "click cmdSetinit(0)", "txtZinit(1)=n",
      "click cmdSetinit(1)", "txtZfinal(0)=Ba", "txtAfinal(0)=141", "click cmdSetfinal(0)",
      "txtNum(1)=3", "txtZfinal(1)=n", "click cmdSetfinal(1)"},
     "36",
     "92",
     "Kr",
     "0.186022",
     "173.277951"},
};

// Each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(Table, WholeReaction, ::testing::ValuesIn(kReactions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nuk::test

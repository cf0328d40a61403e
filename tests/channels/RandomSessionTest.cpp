// Long random sessions of typing and clicking, checked after every step
// against a small model of what must always hold: the sums are the sums of
// the committed rows, the residual row and the difference boxes show what
// the sums give, and a command that said something changed nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ChannelsHarness.h"
#include "channels/Lookups.h"
#include "format/TextConversions.h"

namespace nuk::test {
namespace {

// Besides numbers and symbols, the Z texts hold blanks, junk, a fraction and four texts beyond 16
// bits ("99999", "-40000", "1e9", "99999Fe"). A random session therefore reaches the out-of-range
// refusal, the notation step and failed lookups as well as commits.
const std::vector<std::string> kZTexts = {
    "0",   "1",     "2",  "6",   "8",  "26",  "92",    "118",    "C",   "c",
    "He",  "alpha", "a",  "n",   "p",  "d",   "t",     "U",      "Og",  "Fe",
    "xyz", "",      "  ", "12C", "-1", "2.5", "99999", "-40000", "1e9", "99999Fe"};
// Next to real mass numbers sit texts that read or round to zero or less ("0", "", "-5", "0.5"),
// one beyond 16 bits ("40000") and one that is not a number, so the non-positive A and range
// checks get exercised.
const std::vector<std::string> kATexts = {"1",  "2",  "3",   "4",     "12",  "13",  "14",
                                          "16", "56", "235", "238",   "295", "300", "0",
                                          "",   "-5", "0.5", "40000", "abc"};
// Pairs that name nuclei of the table, so that commits are frequent.
const std::vector<std::pair<std::string, std::string>> kNuclei = {
    {"6", "12"}, {"C", "13"},  {"alpha", ""}, {"n", ""},    {"p", ""},   {"d", "7"},
    {"t", ""},   {"U", "235"}, {"92", "238"}, {"Fe", "56"}, {"8", "16"}, {"Og", "295"},
    {"2", "4"},  {"1", "1"},   {"0", "1"},    {"He", "3"}};
// "1" appears three times so most products are single. "0", "" and "-1" trip the multiplicity
// check, "1.5" and "2.5" round half to even (both to 2), and "1000" and "40000" push a product
// past the residual or past 16 bits.
const std::vector<std::string> kNumTexts = {"1", "1",   "1",   "2",  "3",    "0",
                                            "",  "1.5", "2.5", "-1", "1000", "40000"};

// The model's copy of one row: whether it is committed, and the Z, A, multiplicity and mass it was
// committed with. The defaults stand for an open row, so `row = {}` reopens it, and every sum
// skips uncommitted rows whatever else they hold.
struct ModelRow {
    bool committed = false;
    int Z = 0;
    int A = 0;
    int N = 1;
    double mass = 0.0;
};

// Drives a ChannelsHarness with a seeded engine and mirrors each accepted change in initial_ and
// final_. It then compares harness and model after every step, so one seed always replays the same
// session.
class RandomSession {
public:
    // The log of every write would only grow here, and the window is copied
    // before every click.
    explicit RandomSession(unsigned seed) : random_(seed) { h_.window.logWrites = false; }

    // Pick(100) gives 0..99, so about 40% of steps type, 54% click a set button, 3% click up or
    // down and 3% clear.
    void Step() {
        const int kind = Pick(100);
        if (kind < 40) {
            TypeSomething();
        } else if (kind < 94) {
            ClickSet(Pick(2) == 0, 0);
        } else if (kind < 97) {
            h_.Do(Pick(2) == 0 ? "click cmdUp" : "click cmdDown");
            // Up and down write the difference boxes even before any commit (scenario
            // upAfterStartShowsSevenDecimalsOfNothing), so they must be checked from now on.
            diffShown_ = true;
        } else {
            h_.Do("click cmdClear");
            // Clear reopens every row, so the model forgets every commit. The difference boxes go
            // empty again, as startUp and clearKeepsTheDecimals expect.
            for (auto& row : initial_)
                row = {};
            for (auto& row : final_)
                row = {};
            diffShown_ = false;
        }
        // Also runs after a typing step, which must leave every sum, caption and colour untouched.
        CheckInvariants();
    }

    // Read by the test afterwards to prove the session really committed, reset and refused often
    // enough.
    int commits = 0;
    int resets = 0;
    int refused = 0;

private:
    // Uniform in 0..n-1 inclusive, so n must be at least 1. Every draw comes from the one engine,
    // so the whole session depends only on the seed and the order of the calls.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // Returns a reference into v, which must not be empty.
    const std::string& PickOf(const std::vector<std::string>& v) { return v[Pick(v.size())]; }

    // Only writes box texts and never clicks, so the model stays as it is. Half the time it types
    // a whole pair from kNuclei, otherwise a single box.
    void TypeSomething() {
        const bool initial = Pick(2) == 0;
        const int row = Pick(initial ? kInitialRows : kFinalRows);
        const std::string suffix = "(" + std::to_string(row) + ")";
        if (Pick(2) == 0) {
            const auto& [z, a] = kNuclei[Pick(kNuclei.size())];
            h_.window.Type((initial ? "txtZinit" : "txtZfinal") + suffix, z);
            h_.window.Type((initial ? "txtAinit" : "txtAfinal") + suffix, a);
            return;
        }
        // Initial rows draw from two cases, so only final rows ever get their txtNum box typed
        // into.
        switch (Pick(initial ? 2 : 3)) {
            case 0:
                h_.window.Type((initial ? "txtZinit" : "txtZfinal") + suffix, PickOf(kZTexts));
                break;
            case 1:
                h_.window.Type((initial ? "txtAinit" : "txtAfinal") + suffix, PickOf(kATexts));
                break;
            default:
                h_.window.Type("txtNum" + suffix, PickOf(kNumTexts));
                break;
        }
    }

    // What the first box out of 16 bits is called in its message, in the
    // order a set command reads them: Z, A, then the number of particles.
    static std::optional<std::string> FirstOutOfRange(const std::string& zText,
                                                      const std::string& aText,
                                                      const std::optional<std::string>& numText) {
        // The order decides the message when several boxes overflow: with "99999" in both Z and A
        // it names Z. An empty optional from RoundToInt16 means the rounded value does not fit in
        // 16 bits.
        if (!RoundToInt16(ReadNumber(zText)))
            return "Z";
        if (!RoundToInt16(ReadNumber(aText)))
            return "A";
        if (numText && !RoundToInt16(ReadNumber(*numText)))
            return "Number of particles";
        return std::nullopt;
    }

    // What the row's boxes name, found independently of the calculator.
    bool Expected(const std::string& zText, const std::string& aText, ModelRow& row) {
        // The lookups' messages go to this throwaway recorder, so h_.messages, whose size tells a
        // refusal, is not touched.
        RecordingMessages quiet;
        // Relies on FirstOutOfRange having passed these texts; an out-of-range text would make
        // value() throw here.
        row.A = RoundToInt16(ReadNumber(aText)).value();
        // A numeric Z text is taken as Z. Otherwise the notation decides Z, and an A it supplies
        // (ma > 0) replaces the typed one, so "alpha" with A "99" commits as A 4.
        if (IsNumeric(zText)) {
            row.Z = RoundToInt16(ReadNumber(zText)).value();
        } else {
            const Ele2ZAResult notation = Ele2ZA(zText, quiet);
            row.Z = notation.nz;
            if (notation.ma > 0)
                row.A = notation.ma;
        }
        NuclideRecord record;
        const MassTable table(ExecutableFolder());
        // FindNucleus takes A before Z. False means the pair is not in the table, which fails the
        // commit assertion in ClickSet.
        if (!FindNucleus(table, static_cast<std::int16_t>(row.A), static_cast<std::int16_t>(row.Z),
                         record, quiet)) {
            return false;
        }
        // The model sums this entry of the values, and ClickSet compares it with the same entry of
        // the harness's stored row.
        row.mass = record.values[4];
        return true;
    }

    // Reads the boxes and snapshots window, sums and message count before the click. It then sorts
    // the outcome as out of range, other refusal, reset of a committed row, or commit. The unnamed
    // int is not used.
    void ClickSet(bool initial, int) {
        const int index = Pick(initial ? kInitialRows : kFinalRows);
        const std::string suffix = "(" + std::to_string(index) + ")";
        const std::string button = (initial ? "cmdSetinit" : "cmdSetfinal") + suffix;
        const std::string zBox = (initial ? "txtZinit" : "txtZfinal") + suffix;
        const std::string aBox = (initial ? "txtAinit" : "txtAfinal") + suffix;
        const std::string zText = h_.window.Get(zBox);
        const std::string aText = h_.window.Get(aBox);
        const std::optional<std::string> numText =
            initial ? std::nullopt : std::optional(h_.window.Get("txtNum" + suffix));
        const auto outOfRange = FirstOutOfRange(zText, aText, numText);
        const FakeMainWindow before = h_.window;
        const Totals initialBefore = h_.channels.totals(Channel::Initial);
        const Totals finalBefore = h_.channels.totals(Channel::Final);
        const std::size_t shownBefore = h_.messages.shown.size();
        // The residual before the click, taken from the model, bounds what a product commit may
        // take.
        const int residualZ = SumZ(initial_) - SumZ(final_);
        const int residualA = SumA(initial_) - SumA(final_);

        h_.Do("click " + button);

        ModelRow& row = initial ? initial_[index] : final_[index];
        if (outOfRange) {
            // Said first, and not even the notation step has run.
            ++refused;
            // Exactly one new message, with the text built from the first overflowing box.
            ASSERT_EQ(h_.messages.shown.size(), shownBefore + 1) << button;
            ASSERT_EQ(h_.messages.shown.back().text,
                      *outOfRange + " is out of the range -32768..32767 !!")
                << button;
            ASSERT_TRUE(h_.window == before)
                << "an out-of-range box changed the window: " << button;
            ASSERT_EQ(h_.channels.totals(Channel::Initial), initialBefore) << button;
            ASSERT_EQ(h_.channels.totals(Channel::Final), finalBefore) << button;
            return;
        }
        // Any other message is a refusal by a later check (null Z, non-positive A, multiplicity,
        // residual or lookup).
        if (h_.messages.shown.size() != shownBefore) {
            ++refused;
            // Only the notation step may have rewritten the row's Z and A.
            FakeMainWindow expected = before;
            // Copies the harness's current Z and A texts into the snapshot, so the comparison
            // allows a rewrite of those two boxes and of nothing else.
            expected.Type(zBox, h_.window.Get(zBox));
            expected.Type(aBox, h_.window.Get(aBox));
            ASSERT_TRUE(h_.window == expected) << "a refused click changed the window: " << button;
            ASSERT_EQ(h_.channels.totals(Channel::Initial), initialBefore) << button;
            ASSERT_EQ(h_.channels.totals(Channel::Final), finalBefore) << button;
            return;
        }
        diffShown_ = true;
        // Each successful click rewrites the residual boxes except the commit of the residual row
        // itself, which is exactly a final click on kResidualRow while the model still has it
        // open.
        residualBoxesShown_ = !(initial == false && index == kResidualRow && !row.committed);
        // The model expects every reset, of any row, to reopen the residual row too.
        // CheckRowStates then fails if the harness kept it committed.
        if (row.committed) {
            ++resets;
            row = {};
            final_[kResidualRow] = {};
            return;
        }
        ++commits;
        ModelRow expected;
        ASSERT_TRUE(Expected(zText, aText, expected))
            << button << " committed " << zText << "/" << aText;
        expected.committed = true;
        // Initial rows always count once. A product takes the rounded txtNum, so "1.5" and "2.5"
        // both give 2.
        expected.N = initial ? 1 : RoundToInt16(ReadNumber(*numText)).value();
        ASSERT_GE(expected.N, 1);
        if (!initial) {
            // A product must fit in what the initial side leaves. After carbon-12 alone the
            // residual is Z 6, A 12, so 3 alphas (6, 12) fit and 4 do not.
            ASSERT_LE(expected.N * expected.Z, residualZ) << button;
            ASSERT_LE(expected.N * expected.A, residualA) << button;
        }
        row = expected;
        const auto& committed = h_.channels.Row(initial ? Channel::Initial : Channel::Final, index);
        ASSERT_TRUE(committed.has_value()) << button;
        const CommittedRow& stored = *committed;
        EXPECT_EQ(stored.nucleus.Z, row.Z);
        EXPECT_EQ(stored.nucleus.A, row.A);
        EXPECT_EQ(stored.multiplicity, row.N);
        // Exact equality holds because both sides come from the same table entry.
        EXPECT_EQ(stored.nucleus.values[4], row.mass);
    }

    // Sums are weighted by multiplicity and skip open rows. Carbon-12 initial with 2 protons final
    // gives SumZ 6 and 2.
    template <std::size_t N>
    static int SumZ(const std::array<ModelRow, N>& rows) {
        int sum = 0;
        for (const auto& r : rows)
            sum += r.committed ? r.N * r.Z : 0;
        return sum;
    }
    template <std::size_t N>
    static int SumA(const std::array<ModelRow, N>& rows) {
        int sum = 0;
        for (const auto& r : rows)
            sum += r.committed ? r.N * r.A : 0;
        return sum;
    }
    template <std::size_t N>
    static double SumMass(const std::array<ModelRow, N>& rows) {
        double sum = 0;
        for (const auto& r : rows)
            sum += r.committed ? r.N * r.mass : 0.0;
        return sum;
    }

    // rows must hold RowCount(channel) entries. A committed row shows "reset", an orange button
    // and an enabled detail button; an open row shows "set", blue and disabled.
    void CheckRowStates(Channel channel, const char* set, const char* detail,
                        const ModelRow* rows) {
        for (int i = 0; i < RowCount(channel); ++i) {
            const std::string suffix = "(" + std::to_string(i) + ")";
            const bool committed = rows[i].committed;
            // An open row keeps no record.
            EXPECT_EQ(h_.channels.Row(channel, i).has_value(), committed) << set << suffix;
            EXPECT_EQ(h_.window.Get(set + suffix), committed ? "reset" : "set") << set << suffix;
            EXPECT_EQ(h_.window.Background(set + suffix),
                      committed ? kCommittedRowOrange : kOpenRowBlue);
            EXPECT_EQ(h_.window.Enabled(detail + suffix), committed);
        }
    }

    void CheckInvariants() {
        const Totals& initial = h_.channels.totals(Channel::Initial);
        const Totals& final = h_.channels.totals(Channel::Final);
        ASSERT_EQ(initial.Z, SumZ(initial_));
        ASSERT_EQ(initial.A, SumA(initial_));
        ASSERT_EQ(final.Z, SumZ(final_));
        ASSERT_EQ(final.A, SumA(final_));
        // Masses are compared within 1e-9 because model and harness add them up separately.
        ASSERT_NEAR(initial.mass, SumMass(initial_), 1e-9);
        ASSERT_NEAR(final.mass, SumMass(final_), 1e-9);
        CheckRowStates(Channel::Initial, "cmdSetinit", "cmdDetinit", initial_.data());
        CheckRowStates(Channel::Final, "cmdSetfinal", "cmdDetfinal", final_.data());

        // Before any successful set, up or down, and after a clear, the difference box must stay
        // empty.
        if (!diffShown_) {
            EXPECT_EQ(h_.window.Get("txtAdiff"), "");
            return;
        }
        const double difference = SumMass(initial_) - SumMass(final_);
        // Half a unit of the last shown decimal, plus slack: with 6 decimals that is 0.5e-6 +
        // 1e-9. The energy box gets a further 1e-6.
        const double half = 0.5 * std::pow(10.0, -h_.channels.nDecimal()) + 1e-9;
        EXPECT_NEAR(ReadNumber(h_.window.Get("txtAdiff")), difference, half);
        EXPECT_NEAR(ReadNumber(h_.window.Get("txtEdiff")), difference * kMevPerU, half + 1e-6);
        if (residualBoxesShown_) {
            // The residual boxes show initial minus final sums as plain integers, e.g. "6" and
            // "12" after carbon-12 alone.
            EXPECT_EQ(h_.window.Get("txtZfinal(4)"), PlainIntText(SumZ(initial_) - SumZ(final_)));
            EXPECT_EQ(h_.window.Get("txtAfinal(4)"), PlainIntText(SumA(initial_) - SumA(final_)));
            residualBoxesShown_ = false;  // the user may type into them next
        }
    }

    std::mt19937 random_;
    ChannelsHarness h_;
    // Sized to the harness's row counts; final_[kResidualRow] mirrors the residual row.
    std::array<ModelRow, kInitialRows> initial_{};
    std::array<ModelRow, kFinalRows> final_{};
    // Whether the difference boxes have been written since start or the last clear.
    bool diffShown_ = false;
    // Set by a successful set click and cleared after one check.
    bool residualBoxesShown_ = false;
};

// Steps of each session: short for every build, NUK_RANDOM_SESSION_STEPS=1000000
// for a long run by hand (under the sanitizers, say).
long StepsOfEachSession() {
    // Both the default and the smallest count accepted.
    constexpr long kDefaultSteps = 3000;
    const char* text = std::getenv("NUK_RANDOM_SESSION_STEPS");
    if (text == nullptr || *text == '\0') {
        return kDefaultSteps;
    }
    char* end = nullptr;
    // Base 10. end stops at the first unread character, so "12abc" is refused below.
    const long steps = std::strtol(text, &end, 10);
    // A figure that is not one would silently run the default: refuse it.
    if (*end != '\0' || steps < kDefaultSteps) {
        ADD_FAILURE() << "NUK_RANDOM_SESSION_STEPS must be a whole number of at least "
                      << kDefaultSteps << ", not \"" << text << "\"";
        // Zero makes the test's ASSERT_GT stop before any step.
        return 0;
    }
    return steps;
}

class RandomSessions : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomSessions, KeepEverySumTrueToTheCommittedRows) {
    const long steps = StepsOfEachSession();
    ASSERT_GT(steps, 0);
    RandomSession session(GetParam());
    // An ASSERT inside Step only leaves that helper, so HasFatalFailure is what ends the loop.
    // SCOPED_TRACE tags each failure with the seed and step to replay it.
    for (long step = 0; step < steps && !HasFatalFailure(); ++step) {
        SCOPED_TRACE("seed " + std::to_string(GetParam()) + ", step " + std::to_string(step));
        session.Step();
    }
    // The session really went through both kinds of change and refusals.
    EXPECT_GT(session.commits, 100);
    EXPECT_GT(session.resets, 20);
    EXPECT_GT(session.refused, 100);
    RecordProperty("steps", std::to_string(steps));
    RecordProperty("commits", session.commits);
    RecordProperty("resets", session.resets);
}

// Each seed runs as its own test.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSessions, ::testing::Values(1u, 2u, 3u, 20261212u));

}  // namespace
}  // namespace nuk::test

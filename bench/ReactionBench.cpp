// A whole reaction entered from an empty window: three initial commits, four
// product commits and the commit of the residual nucleus.
//   235U + n + 4He -> 141Ba + 92Kr + 3 n + p + (residual 3H)
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "BenchSupport.h"
#include "channels/Channels.h"

namespace nuk::bench {
namespace {

// The fields in plain arrays: the cheapest window there can be.
class ArrayFields : public MainWindowFields {
public:
    // Text reads the same slot that SetText and SetCaption write, so a caption set on a cell
    // replaces that cell's text.
    std::string Text(Cell cell) const override { return text_[Slot(cell)]; }
    void SetText(Cell cell, const std::string& text) override { text_[Slot(cell)] = text; }
    void SetTextColor(Cell, Rgb) override {}
    void SetFocus(Cell) override {}
    void SetCaption(Cell cell, const std::string& caption) override { text_[Slot(cell)] = caption; }
    void SetBackground(Cell, Rgb) override {}
    void SetEnabled(Cell, bool) override {}
    void SetDifference(Difference box, const std::string& text) override {
        differences_[static_cast<std::size_t>(box)] = text;
    }
    const std::string& Shown(Difference box) const {
        return differences_[static_cast<std::size_t>(box)];
    }

private:
    // Flattens channel, column and row into one index, channel outermost and row innermost:
    // channel index c, column index k and row r land at (c * kColumnCount + k) * kMostRows + r, so
    // row must stay below kMostRows.
    static std::size_t Slot(Cell cell) {
        return (IndexOf(cell.channel) * kColumnCount + IndexOf(cell.column)) * kMostRows +
               static_cast<std::size_t>(cell.row);
    }
    std::array<std::string, kChannelCount * kColumnCount * kMostRows> text_;
    std::array<std::string, 2> differences_;
};

void WholeReaction(benchmark::State& state) {
    SilentMessages messages;
    const MassTable table(ProgramFolder());
    ArrayFields fields;
    Channels channels(fields, table, messages);
    // The table is loaded once, before the timing, so the rounds time only the commits.
    channels.Load();

    const std::array<std::pair<const char*, const char*>, 3> initial = {
        {{"U", "235"}, {"n", ""}, {"alpha", ""}}};
    const std::array<std::array<const char*, 3>, 4> products = {
        {{"Ba", "141", "1"}, {"Kr", "92", "1"}, {"n", "", "3"}, {"p", "", "1"}}};

    for (auto _ : state) {
        // Each round starts from an empty window, so every round enters the same reaction from
        // scratch.
        channels.ClearAll();
        for (int i = 0; i < 3; ++i) {
            fields.SetText({Channel::Initial, Column::Z, i}, initial[i].first);
            fields.SetText({Channel::Initial, Column::A, i}, initial[i].second);
            channels.cmdSetinit_Click(i);
        }
        for (int i = 0; i < 4; ++i) {
            fields.SetText({Channel::Final, Column::Z, i}, products[i][0]);
            fields.SetText({Channel::Final, Column::A, i}, products[i][1]);
            fields.SetText({Channel::Final, Column::Num, i}, products[i][2]);
            channels.cmdSetfinal_Click(i);
        }
        // The residual row gets no fields of its own before its commit.
        channels.cmdSetfinal_Click(kResidualRow);
        // Reading the shown energy difference keeps the commits from being optimised away.
        benchmark::DoNotOptimize(fields.Shown(Difference::Energy));
    }
    // Checked once, after the timing: any message SilentMessages counted, or an empty residual
    // row, means the reaction did not go through and the figure is meaningless.
    if (messages.shown != 0 || !channels.Row(Channel::Final, kResidualRow)) {
        state.SkipWithError("the reaction did not go through");
    }
}
BENCHMARK(WholeReaction)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nuk::bench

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
    std::string Text(TextField field, int index) const override {
        return text_[Slot(field, index)];
    }
    void SetText(TextField field, int index, const std::string& text) override {
        text_[Slot(field, index)] = text;
    }
    void SetTextColor(TextField, int, Rgb) override {}
    void SetFocus(TextField, int) override {}
    void SetCaption(NameLabel, int, const std::string&) override {}
    std::string Caption(RowButton button, int index) const override {
        return captions_[static_cast<int>(button) * kFinalRows + index];
    }
    void SetCaption(RowButton button, int index, const std::string& caption) override {
        captions_[static_cast<int>(button) * kFinalRows + index] = caption;
    }
    void SetBackground(RowButton, int, Rgb) override {}
    void SetEnabled(RowButton, int, bool) override {}

private:
    static int Slot(TextField field, int index) {
        return static_cast<int>(field) * kFinalRows + index;
    }
    std::array<std::string, 9 * kFinalRows> text_;
    std::array<std::string, 4 * kFinalRows> captions_;
};

void WholeReaction(benchmark::State& state) {
    SilentMessages messages;
    const MassTable table(ProgramFolder());
    ArrayFields fields;
    Channels channels(fields, table, messages);
    channels.Load();

    const std::array<std::pair<const char*, const char*>, 3> initial = {
        {{"U", "235"}, {"n", ""}, {"alpha", ""}}};
    const std::array<std::array<const char*, 3>, 4> products = {
        {{"Ba", "141", "1"}, {"Kr", "92", "1"}, {"n", "", "3"}, {"p", "", "1"}}};

    for (auto _ : state) {
        channels.ClearAll();
        for (int i = 0; i < 3; ++i) {
            fields.SetText(TextField::Zinit, i, initial[i].first);
            fields.SetText(TextField::Ainit, i, initial[i].second);
            channels.cmdSetinit_Click(i);
        }
        for (int i = 0; i < 4; ++i) {
            fields.SetText(TextField::Zfinal, i, products[i][0]);
            fields.SetText(TextField::Afinal, i, products[i][1]);
            fields.SetText(TextField::Num, i, products[i][2]);
            channels.cmdSetfinal_Click(i);
        }
        channels.cmdSetfinal_Click(kResidualRow);
        benchmark::DoNotOptimize(fields.Text(TextField::Ediff, 0));
    }
    if (messages.shown != 0 || fields.Caption(RowButton::Setfinal, kResidualRow) != "reset") {
        state.SkipWithError("the reaction did not go through");
    }
}
BENCHMARK(WholeReaction)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nuk::bench

// The reaction engine over the shipped AME2020 edition: reading the
// notation, one Q evaluation (value, sigma and its source) of a parsed
// reaction, and the whole question (notation, Q and threshold).
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "reaction/Engine.h"

namespace nuk::bench {
namespace {

constexpr const char* kReactions[] = {
    "12C(a,p)15N",                    // compact: Q(p,a) of 15N, turned
    "n + 235U -> 141Ba + 92Kr + 3n",  // arrow, four nuclides: quadrature
    "238U(a)",                        // decay, Q(a) of 238U
    "27Al(a,np)",                     // two ejectiles written together, derived residual
};

void ParseNotationOnly(benchmark::State& state) {
    const char* text = kReactions[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(reaction::ParseNotation(text));
    }
    state.SetLabel(text);
}
BENCHMARK(ParseNotationOnly)->DenseRange(0, 3);

void ParseAgainstTable(benchmark::State& state) {
    const reaction::Engine engine(ShippedAme2020());
    const char* text = kReactions[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.Parse(text));
    }
    state.SetLabel(text);
}
BENCHMARK(ParseAgainstTable)->DenseRange(0, 3);

void QOfParsedReaction(benchmark::State& state) {
    const reaction::Engine engine(ShippedAme2020());
    const char* text = kReactions[state.range(0)];
    const reaction::Reaction reaction = engine.Parse(text).value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.Q(reaction));
    }
    state.SetLabel(text);
}
BENCHMARK(QOfParsedReaction)->DenseRange(0, 3);

// What one Q question asks of the engine, as `nuk q` and the Python module's
// nuk.q ask it: the notation read against the table, Q and the threshold.
// The yardstick of what a caller adds to the engine.
void QuestionOfOneReaction(benchmark::State& state) {
    const reaction::Engine engine(ShippedAme2020());
    const char* text = kReactions[state.range(0)];
    for (auto _ : state) {
        auto reaction = engine.Parse(text);
        auto q = engine.Q(*reaction);
        benchmark::DoNotOptimize(engine.Threshold(*reaction, *q));
    }
    state.SetLabel(text);
}
BENCHMARK(QuestionOfOneReaction)->DenseRange(0, 3);

void PropertiesOfOneNuclide(benchmark::State& state) {
    const reaction::Engine engine(ShippedAme2020());
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.Properties(92, 238));
    }
    state.SetLabel("238U");
}
BENCHMARK(PropertiesOfOneNuclide);

}  // namespace
}  // namespace nuk::bench

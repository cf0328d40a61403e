// Every exit channel of a + 238U with up to four ejectiles from n p d t h a
// (C(10, 4) - 1 = 209 multisets and the fused system), through the engine,
// at a beam energy; and the two-body kinematics of one reaction over 0..180
// degrees in steps of 5.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "ame/Table.h"
#include "reaction/Engine.h"
#include "reaction/ExitChannels.h"
#include "reaction/ReactionKinematics.h"

namespace nuk::bench {
namespace {

void ExitChannelsAlphaOnUranium(benchmark::State& state) {
    const reaction::Engine engine(ShippedAme2020());
    reaction::SurveyOptions options;
    options.maxEjectiles = static_cast<int>(state.range(0));
    options.beamKeV = 40000.0;
    std::size_t channels = 0;
    for (auto _ : state) {
        const auto entrance = reaction::ParseEntrance(engine, "a + 238U");
        auto survey = reaction::SurveyChannels(engine, entrance.value(), options);
        channels = survey->channels.size() + survey->skipped;
        benchmark::DoNotOptimize(survey);
    }
    state.counters["channels"] = static_cast<double>(channels);
}
BENCHMARK(ExitChannelsAlphaOnUranium)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

void KinematicsOverAngles(benchmark::State& state) {
    const reaction::Engine engine(ShippedAme2020());
    const auto reaction = engine.Parse("7Li(p,n)7Be");
    const auto q = engine.Q(reaction.value());
    const auto twoBody = reaction::TwoBodyOf(engine, reaction.value(), q.value());
    for (auto _ : state) {
        const reaction::TwoBodyKinematics kinematics(twoBody->masses, 2500.0);
        for (int angle = 0; angle <= 180; angle += 5) {
            benchmark::DoNotOptimize(kinematics.At(angle));
        }
        benchmark::DoNotOptimize(reaction::DoubleValuedWindow(twoBody->masses));
    }
}
BENCHMARK(KinematicsOverAngles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nuk::bench

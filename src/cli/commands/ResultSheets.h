#pragma once
// The kinds of result the commands write, shared by every command that
// writes them (q and batch write reactions; info and batch write nuclides).

#include <string>
#include <string_view>

#include "cli/output/Record.h"
#include "reaction/Engine.h"

namespace nuk::cli {

const Sheet& ReactionSheet();
const Sheet& NuclideSheet();
const Sheet& DecaySheet();

// A Q-value as a measure: sigma with its source, and the sigma of the masses
// alone beside a tabulated one.
Measure QMeasure(const reaction::QValue& q);

// `input` is the text as the user wrote it; `provenance` names the data.
Record ReactionRecord(std::string_view input, const reaction::Reaction& reaction,
                      const reaction::QValue& q,
                      const std::optional<reaction::ThresholdEnergy>& threshold,
                      const std::string& provenance);
Record NuclideRecord(const reaction::NuclideProperties& properties, const std::string& provenance);
Record DecayRecord(std::string_view parent, const reaction::Decay& decay,
                   const std::string& provenance);

// A parsed reaction with its numbers, or why there are none.
struct ReactionResult {
    reaction::Reaction reaction;
    reaction::QValue q;
    std::optional<reaction::ThresholdEnergy> threshold;
};
Result<ReactionResult, reaction::Error> EvaluateReaction(const reaction::Engine& engine,
                                                         std::string_view text);

}  // namespace nuk::cli

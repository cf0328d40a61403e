#include "cli/commands/QCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "cli/Session.h"
#include "cli/commands/ChargeStateText.h"
#include "cli/commands/EditionComparison.h"
#include "cli/commands/HelpTexts.h"
#include "cli/commands/ResultSheets.h"

namespace nuk::cli {

CLI::App* QCommand::Add(CLI::App& program) {
    CLI::App* command = program.add_subcommand(
        "q", "Q-value of reactions and decays, with sigma, its source and the threshold");
    command->add_option("REACTION", reactions_, "A reaction or decay, e.g. '12C(a,p)15N'")
        ->required();
    command->footer(std::string(kNotationHelp) + "\n\n" + std::string(kQHelp) + "\n\n" +
                    std::string(kEditionAllHelp) + "\n\n" + std::string(kCommonOptionsHelp));
    return command;
}

int QCommand::Run(Session& session) {
    if (session.settings().allEditions) {
        return CompareEditions(session, reactions_, ComparedQuantity::QValue);
    }
    const reaction::Engine* engine = session.Engine();
    if (engine == nullptr) {
        return kExitBadInput;
    }
    std::vector<ReactionResult> results;
    bool failed = false;
    for (const auto& text : reactions_) {
        auto result = EvaluateReaction(*engine, text);
        if (!result) {
            session.ReportError(result.error().message, text, result.error().position);
            failed = true;
            continue;
        }
        results.push_back(std::move(result).value());
    }
    if (failed) {
        return kExitBadInput;
    }
    const std::string provenance = session.ProvenanceText();
    auto writer = session.MakeWriter({&ReactionSheet()});
    for (std::size_t i = 0; i < results.size(); ++i) {
        writer->Write(ReactionRecord(reactions_[i], results[i].reaction, results[i].q,
                                     results[i].threshold, provenance));
    }
    if (std::any_of(results.begin(), results.end(),
                    [](const ReactionResult& r) { return r.threshold.has_value(); })) {
        writer->Note(ThresholdConventionNote(engine->charges()));
    }
    writer->Note("Data: " + provenance);
    writer->Finish();
    return kExitOk;
}

}  // namespace nuk::cli

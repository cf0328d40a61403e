/*
 * Registers the info subcommand and runs it over one or more nuclide texts. When every edition is
 * asked for, it hands the raw texts to the edition comparison. Otherwise it looks each text up in
 * the session's engine and passes one record or one error per text, in input order, to the shared
 * answer writer.
 */
#include "cli/commands/InfoCommand.h"

#include <CLI/CLI.hpp>

#include "cli/Session.h"
#include "cli/commands/Answers.h"
#include "cli/commands/EditionComparison.h"
#include "cli/commands/HelpTexts.h"
#include "cli/commands/ResultSheets.h"
#include "reaction/NuclideLookup.h"

namespace nuk::cli {

CLI::App* InfoCommand::Add(CLI::App& program) {
    CLI::App* command = program.add_subcommand(
        "info", "Mass excess, binding, separation and decay energies, half-life of nuclides");
    command->add_option("NUCLIDE", nuclides_, "A nuclide or isomer, e.g. 12C, C-12, 242mAm")
        ->required();
    command->footer(std::string(kNotationHelp) + "\n\n" + std::string(kInfoHelp) + "\n\n" +
                    std::string(kNubaseMarksHelp) + "\n\n" + std::string(kEditionAllHelp) + "\n\n" +
                    std::string(kSeveralArgumentsHelp) + "\n\n" + std::string(kCommonOptionsHelp));
    return command;
}

int InfoCommand::Run(Session& session) {
    // The comparison branch comes before the single-engine lookup and never reaches it.
    if (session.settings().allEditions) {
        return CompareEditions(session, nuclides_, ComparedQuantity::MassExcess);
    }
    const reaction::Engine* engine = session.Engine();
    // With no engine, Run returns at once and writes no answer.
    if (engine == nullptr) {
        return kExitBadInput;
    }
    const std::string provenance = session.ProvenanceText();
    std::vector<Answer> answers;
    for (const auto& text : nuclides_) {
        auto properties = LookUpProperties(*engine, text);
        // One failed text does not stop the rest; its error keeps its position among the answers.
        if (!properties) {
            answers.push_back({text, properties.error()});
            continue;
        }
        Record record = NuclideRecord(*properties, provenance);
        // The record keeps the text as the user typed it, such as "C-12", so each answer can be
        // matched to its argument.
        record.input = text;
        answers.push_back({text, std::vector<Record>{std::move(record)}});
    }
    return WriteAnswers(session, answers, {&NuclideSheet()}, {"Data: " + provenance});
}

}  // namespace nuk::cli

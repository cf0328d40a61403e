#include "cli/commands/InfoCommand.h"

#include <CLI/CLI.hpp>

#include "cli/Session.h"
#include "cli/commands/EditionComparison.h"
#include "cli/commands/HelpTexts.h"
#include "cli/commands/NuclideLookup.h"
#include "cli/commands/ResultSheets.h"

namespace nuk::cli {

CLI::App* InfoCommand::Add(CLI::App& program) {
    CLI::App* command = program.add_subcommand(
        "info", "Mass excess, binding, separation and decay energies, half-life of nuclides");
    command->add_option("NUCLIDE", nuclides_, "A nuclide or isomer, e.g. 12C, C-12, 242mAm")
        ->required();
    command->footer(std::string(kNotationHelp) + "\n\n" + std::string(kInfoHelp) + "\n\n" +
                    std::string(kNubaseMarksHelp) + "\n\n" + std::string(kEditionAllHelp) + "\n\n" +
                    std::string(kCommonOptionsHelp));
    return command;
}

int InfoCommand::Run(Session& session) {
    if (session.settings().allEditions) {
        return CompareEditions(session, nuclides_, ComparedQuantity::MassExcess);
    }
    const reaction::Engine* engine = session.Engine();
    if (engine == nullptr) {
        return kExitBadInput;
    }
    std::vector<reaction::NuclideProperties> found;
    bool failed = false;
    for (const auto& text : nuclides_) {
        auto properties = LookUpProperties(*engine, text);
        if (!properties) {
            session.ReportError(properties.error().message, text, properties.error().position);
            failed = true;
            continue;
        }
        found.push_back(std::move(properties).value());
    }
    if (failed) {
        return kExitBadInput;
    }
    const std::string provenance = session.ProvenanceText();
    auto writer = session.MakeWriter({&NuclideSheet()});
    for (std::size_t i = 0; i < found.size(); ++i) {
        Record record = NuclideRecord(found[i], provenance);
        record.input = nuclides_[i];
        writer->Write(record);
    }
    writer->Note("Data: " + provenance);
    writer->Finish();
    return kExitOk;
}

}  // namespace nuk::cli

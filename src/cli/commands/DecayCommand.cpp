/*
 * Registers the `decay` subcommand with one required nuclide argument. Run loads the engine,
 * resolves the text to a species and asks the engine for its decays. It writes one DecaySheet
 * record per mode, then the closing notes; any failure ends the run before the writer is made.
 */
#include "cli/commands/DecayCommand.h"

#include <CLI/CLI.hpp>

#include "cli/Session.h"
#include "cli/commands/HelpTexts.h"
#include "cli/commands/ResultSheets.h"
#include "reaction/NuclideLookup.h"

namespace nuk::cli {

CLI::App* DecayCommand::Add(CLI::App& program) {
    CLI::App* command = program.add_subcommand(
        "decay", "Every decay mode of a nuclide with Q > 0, and whether NUBASE2020 lists it");
    command->add_option("NUCLIDE", nuclide_, "A nuclide or isomer, e.g. 60Co, 242mAm")->required();
    command->footer(std::string(kNotationHelp) + "\n\n" + std::string(kDecayHelp) + "\n\n" +
                    std::string(kNubaseMarksHelp) + "\n\n" + std::string(kCommonOptionsHelp));
    return command;
}

int DecayCommand::Run(Session& session) {
    const reaction::Engine* engine = session.Engine();
    if (engine == nullptr) {
        return kExitBadInput;
    }
    // A lookup failure is reported against the user's text at the position it gives, as is a
    // failure of Decays below.
    auto species = LookUpNuclide(*engine, nuclide_);
    if (!species) {
        session.ReportError(species.error().message, nuclide_, species.error().position);
        return kExitBadInput;
    }
    // The isomer is passed along, so 242mAm asks for the isomer's modes rather than the ground
    // state's.
    auto decays = engine->Decays(species->Z, species->A, species->isomer);
    if (!decays) {
        session.ReportError(decays.error().message, nuclide_, decays.error().position);
        return kExitBadInput;
    }
    const std::string parent = reaction::Name(*species);
    const std::string provenance = session.ProvenanceText();
    auto writer = session.MakeWriter({&DecaySheet()});
    for (const auto& decay : *decays) {
        Record record = DecayRecord(parent, decay, provenance);
        record.input = nuclide_;
        writer->Write(record);
    }
    // An empty list still writes the sheet with no rows, plus this note saying so.
    if (decays->empty()) {
        writer->Note("No decay mode of " + parent + " has Q > 0.");
    }
    writer->Note("Data: " + provenance);
    writer->Finish();
    return kExitOk;
}

}  // namespace nuk::cli

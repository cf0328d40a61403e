/*
 * Implements `nuk q`. Each reaction is evaluated into a reaction record. With --energy, four cells
 * derived from the beam energy are added and the record is moved to a sheet with matching columns.
 * A failure is stored as that reaction's answer, so one bad reaction does not stop the rest. With
 * --edition all, the work goes to the edition comparison instead, and --energy is refused there.
 */
#include "cli/commands/QCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "cli/Session.h"
#include "cli/commands/Answers.h"
#include "cli/commands/BeamEnergyArgument.h"
#include "cli/commands/ChargeStateText.h"
#include "cli/commands/EditionComparison.h"
#include "cli/commands/EnergyText.h"
#include "cli/commands/HelpTexts.h"
#include "cli/commands/ResultSheets.h"
#include "reaction/BeamEnergy.h"

namespace nuk::cli {

namespace {

// The reaction's columns and, before the data, what the beam energy brings.
const Sheet& ReactionAtEnergySheet() {
    // Built once on the first call. Records point at it, so it has to outlive them.
    static const Sheet sheet = [] {
        Sheet atEnergy = ReactionSheet();
        auto& columns = atEnergy.columns;
        // The four columns go before the last column, the data column, so provenance stays last.
        // AtEnergyRecord inserts its four cells at that same position and in the same order.
        columns.insert(
            columns.end() - 1,
            // The beam as typed and E_cm from it carry no sigma of their own.
            {SigmaForProgramsOnly(EnergyColumn("beam_energy", "Beam")),
             SigmaForProgramsOnly(EnergyColumn("cm_energy", "E_cm")),
             EnergyColumn("compound_excitation", "E*"), EnergyColumn("available", "E_cm + Q")});
        return atEnergy;
    }();
    return sheet;
}

Result<Record, reaction::Error> AtEnergyRecord(const reaction::Engine& engine,
                                               const ReactionResult& result, Record record,
                                               const BeamEnergyArgument& energy) {
    const auto& reaction = result.reaction;
    const auto beam = reaction::BeamOf(reaction);
    if (!beam) {
        // Errors from each step are returned as they are, except that the beam-energy conversion's
        // message is wrapped as a syntax error.
        return beam.error();
    }
    // Converts the typed energy, in MeV or per nucleon as E/u, into lab keV for this beam.
    const auto beamKeV = BeamKeV(energy, *beam);
    if (!beamKeV) {
        return reaction::Error{reaction::ErrorKind::Syntax, 0, beamKeV.error()};
    }
    const auto at = reaction::AtBeamEnergy(engine, reaction, result.q, *beamKeV);
    if (!at) {
        return at.error();
    }
    const reaction::QValue& q = result.q;
    // The beam and E_cm follow from the typed energy alone, so their sigma is 0.
    std::vector<Cell> cells = {ComputedEnergy(at->collision.beamKeV, 0.0),
                               ComputedEnergy(at->collision.centreOfMassKeV, 0.0)};
    // E* exists only when there is a compound nucleus. Otherwise an empty cell keeps the columns
    // aligned.
    if (at->compoundExcitationKeV) {
        cells.emplace_back(ComputedEnergy(*at->compoundExcitationKeV, q.sigmaKeV, q.estimated));
    } else {
        cells.emplace_back();
    }
    // E_cm + Q takes Q's sigma and its estimated flag.
    cells.emplace_back(ComputedEnergy(at->availableKeV, q.sigmaKeV, q.estimated));
    record.sheet = &ReactionAtEnergySheet();
    // Inserting at end() - 1 keeps the provenance cell last, matching the sheet.
    record.cells.insert(record.cells.end() - 1, cells.begin(), cells.end());
    return record;
}

}  // namespace

CLI::App* QCommand::Add(CLI::App& program) {
    CLI::App* command = program.add_subcommand(
        "q", "Q-value of reactions and decays, with sigma, its source and the threshold");
    command->add_option("REACTION", reactions_, "A reaction or decay, e.g. '12C(a,p)15N'")
        ->required();
    command
        ->add_option("--energy", energy_,
                     "Beam kinetic energy in MeV (lab), or per nucleon as E/u: adds E_cm, "
                     "E_cm + Q and E* of a compound nucleus")
        ->check(BeamEnergyText())
        ->option_text("E|E/u");
    command->footer(std::string(kNotationHelp) + "\n\n" + std::string(kQHelp) + "\n\n" +
                    std::string(kQEnergyHelp) + "\n\n" + std::string(kEditionAllHelp) + "\n\n" +
                    std::string(kSeveralArgumentsHelp) + "\n\n" + std::string(kCommonOptionsHelp));
    return command;
}

int QCommand::Run(Session& session) {
    // Checked before the engine is fetched, because the edition comparison handles its own data.
    if (session.settings().allEditions) {
        if (energy_) {
            session.streams().err << "nuk: --energy is not for --edition all\nRun 'nuk --help' "
                                     "for the usage.\n";
            return kExitUsage;
        }
        return CompareEditions(session, reactions_, ComparedQuantity::QValue);
    }
    const reaction::Engine* engine = session.Engine();
    if (engine == nullptr) {
        return kExitBadInput;
    }
    const std::optional<BeamEnergyArgument> energy =
        energy_ ? ReadBeamEnergy(*energy_) : std::nullopt;
    const std::string provenance = session.ProvenanceText();
    std::vector<Answer> answers;
    bool anyThreshold = false;
    for (const auto& text : reactions_) {
        // Each answer starts with an empty error, which one of the branches below overwrites.
        Answer& answer = answers.emplace_back(Answer{text, reaction::Error{}});
        auto result = EvaluateReaction(*engine, text);
        if (!result) {
            answer.records = result.error();
            continue;
        }
        // The threshold convention note is written only if at least one reaction has a threshold.
        anyThreshold = anyThreshold || result->threshold.has_value();
        Record record =
            ReactionRecord(text, result->reaction, result->q, result->threshold, provenance);
        if (!energy) {
            answer.records = std::vector<Record>{std::move(record)};
            continue;
        }
        auto atEnergy = AtEnergyRecord(*engine, *result, std::move(record), *energy);
        if (!atEnergy) {
            answer.records = atEnergy.error();
            continue;
        }
        answer.records = std::vector<Record>{std::move(atEnergy).value()};
    }
    std::vector<std::string> notes;
    if (anyThreshold) {
        notes.push_back(ThresholdConventionNote(engine->charges()));
    }
    notes.push_back("Data: " + provenance);
    // The sheet given must match the records: every successful record uses the at-energy sheet
    // exactly when an energy was given.
    return WriteAnswers(session, answers, {energy ? &ReactionAtEnergySheet() : &ReactionSheet()},
                        notes);
}

}  // namespace nuk::cli

/*
 * Implements nuk channels. It parses the particle set and the entrance channel, optionally turns
 * --energy into a beam energy in keV, surveys the exit channels with the engine, sorts them and
 * writes one record per channel. ChannelSheet and ChannelRecord must agree column for column: the
 * record appends one cell per column in the same order, including the optional energy columns and
 * one barrier column per charged particle. The notes under the table sum up the entrance, the beam
 * energy, how many channels were shown or skipped, the barrier models and the threshold
 * convention.
 */
#include "cli/commands/ChannelsCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "cli/OptionChecks.h"
#include "cli/Session.h"
#include "cli/commands/BeamEnergyArgument.h"
#include "cli/commands/ChargeStateText.h"
#include "cli/commands/EnergyText.h"
#include "cli/commands/HelpTexts.h"
#include "cli/commands/ResultSheets.h"
#include "cli/output/ValueText.h"

namespace nuk::cli {

namespace {

using reaction::ChannelSurvey;
using reaction::ExitChannel;
using reaction::Species;

// The particles of the set that carry charge: one barrier column each.
std::vector<Species> Charged(const std::vector<Species>& particles) {
    // Charge is judged by Z > 0 alone, so a set n,p,a yields two barrier columns, for p and a.
    std::vector<Species> charged;
    std::copy_if(particles.begin(), particles.end(), std::back_inserter(charged),
                 [](const Species& s) { return s.Z > 0; });
    return charged;
}

// The order of the columns here is the order in which ChannelRecord appends cells, so adding,
// removing or moving a column needs the same change there. withEnergy adds three columns after the
// thresholds and three after the compound nucleus.
Sheet ChannelSheet(const std::vector<Species>& charged, bool withEnergy, EnergyUnit unit) {
    Sheet sheet{"channel", {}, SheetLayout::Rows};
    auto& columns = sheet.columns;
    columns.push_back(TextColumn("channel", "Channel"));
    columns.push_back(ForProgramsOnly(TextColumn("ejectiles", "Ejectiles")));
    columns.push_back(ForProgramsOnly(TextColumn("residual", "Residual")));
    columns.push_back(ForProgramsOnly(IntegerColumn("emitted", "Particles emitted")));
    columns.push_back(Sourced(EnergyColumn("q", "Q")));
    columns.push_back(EnergyColumn("threshold", "Threshold"));
    columns.push_back(
        ForProgramsOnly(EnergyColumn("threshold_nonrelativistic", "Threshold, non-relativistic")));
    if (withEnergy) {
        columns.push_back(FlagColumn("open", "Open"));
        // Its sigma is Q's (E_cm is exact): the table shows it once, in Q's column.
        columns.push_back(SigmaForProgramsOnly(
            ShownTo(kElectronvoltPlace, EnergyColumn("available", "E_cm + Q"))));
        columns.push_back(ForProgramsOnly(EnergyColumn("above_threshold", "E - threshold")));
    }
    columns.push_back(
        TextColumn("coulomb_barriers", fmt::format("Coulomb barriers, c.m. ({})", UnitName(unit))));
    // One column for each charged particle keeps every row the same width, whether or not a
    // channel emits that particle. The ids are built from reaction::Name of the particle.
    for (const Species& particle : charged) {
        const std::string name = reaction::Name(particle, true);
        columns.push_back(ForProgramsOnly(
            EnergyColumn("coulomb_barrier_" + name, "Coulomb barrier of " + name + ", c.m.")));
    }
    columns.push_back(ForProgramsOnly(TextColumn("entrance", "Entrance")));
    columns.push_back(ForProgramsOnly(TextColumn("compound", "Compound nucleus")));
    if (withEnergy) {
        columns.push_back(ForProgramsOnly(EnergyColumn("beam_energy", "Beam energy")));
        columns.push_back(ForProgramsOnly(EnergyColumn("cm_energy", "E_cm")));
        columns.push_back(
            ForProgramsOnly(EnergyColumn("compound_excitation", "Compound excitation")));
    }
    columns.push_back(ForProgramsOnly(IntegerColumn("skipped", "Channels skipped")));
    columns.push_back(ForProgramsOnly(TextColumn("data", "Data")));
    return sheet;
}

// "p 6.3, a 11.2": an estimate, to a tenth of an MeV (or a keV).
std::string BarrierText(const ExitChannel& channel, EnergyUnit unit) {
    std::string text;
    // Only ejectiles that have a barrier in this channel appear, in the channel's own order and
    // joined by ", ".
    for (const reaction::Barrier& barrier : channel.barriers) {
        if (!text.empty()) {
            text += ", ";
        }
        text += reaction::Name(barrier.ejectile, true) + " " + RoundedEnergyText(barrier.keV, unit);
    }
    return text;
}

Record ChannelRecord(const Sheet& sheet, const ChannelSurvey& survey, const ExitChannel& channel,
                     const std::vector<Species>& charged, const std::string& entrance,
                     const std::string& provenance, EnergyUnit unit) {
    Record record{&sheet, {}, entrance};
    auto& cells = record.cells;
    // Cells follow ChannelSheet's column order exactly.
    cells.emplace_back(channel.notation());
    cells.emplace_back(channel.label());
    cells.emplace_back(reaction::Name(channel.residual));
    cells.emplace_back(static_cast<long long>(channel.ejectileCount()));
    cells.emplace_back(QMeasure(channel.q));
    // When the channel has no threshold, both threshold cells stay empty so the later cells keep
    // their columns.
    if (channel.threshold) {
        cells.emplace_back(KnownMeasure(channel.threshold->relativisticKeV,
                                        channel.threshold->sigmaKeV, channel.q.estimated));
        cells.emplace_back(KnownMeasure(channel.threshold->nonRelativisticKeV,
                                        channel.threshold->sigmaKeV, channel.q.estimated));
    } else {
        cells.emplace_back();
        cells.emplace_back();
    }
    // These three cells fill the Open, E_cm + Q and E - threshold columns, so they must appear
    // exactly when the sheet was built with energy.
    if (survey.beamKeV) {
        cells.emplace_back(channel.open());
        cells.emplace_back(
            ComputedEnergy(*channel.availableKeV, channel.q.sigmaKeV, channel.q.estimated));
        // A channel with no threshold counts as threshold 0 with sigma 0. E - threshold is then
        // the beam energy itself, for example 10000 keV for a 10000 keV beam.
        const double threshold = channel.threshold ? channel.threshold->relativisticKeV : 0.0;
        const double sigma = channel.threshold ? channel.threshold->sigmaKeV : 0.0;
        cells.emplace_back(ComputedEnergy(*survey.beamKeV - threshold, sigma, channel.q.estimated));
    }
    cells.emplace_back(BarrierText(channel, unit));
    // Every charged particle gets a cell: its barrier in this channel with sigma 0, or an empty
    // cell when the channel does not emit it.
    for (const Species& particle : charged) {
        const auto barrier =
            std::find_if(channel.barriers.begin(), channel.barriers.end(),
                         [&](const reaction::Barrier& b) { return b.ejectile == particle; });
        if (barrier == channel.barriers.end()) {
            cells.emplace_back();
        } else {
            cells.emplace_back(KnownMeasure(barrier->keV, 0.0));
        }
    }
    cells.emplace_back(reaction::Name(survey.entrance.projectile, true) + " + " +
                       reaction::Name(survey.entrance.target));
    cells.emplace_back(reaction::Name(survey.compound));
    if (survey.beamKeV) {
        cells.emplace_back(KnownMeasure(*survey.beamKeV, 0.0));
        cells.emplace_back(KnownMeasure(*survey.centreOfMassKeV, 0.0));
        // The excitation takes its sigma from the fusion Q. Without an excitation the cell is an
        // unknown measure rather than an empty one.
        if (survey.compoundExcitationKeV) {
            cells.emplace_back(KnownMeasure(*survey.compoundExcitationKeV, survey.fusionQ->sigmaKeV,
                                            survey.fusionQ->estimated));
        } else {
            cells.emplace_back(UnknownMeasure());
        }
    }
    // The skipped count and the provenance are the same on every row, so each row carries them on
    // its own.
    cells.emplace_back(static_cast<long long>(survey.skipped));
    cells.emplace_back(provenance);
    return record;
}

std::string Names(const std::vector<Species>& particles) {
    std::string text;
    for (const Species& particle : particles) {
        // Names are joined by single spaces, with no leading space.
        text += (text.empty() ? "" : " ") + reaction::Name(particle, true);
    }
    return text;
}

// The lines under the table: the entrance channel, what the energy opens,
// what was left out, the barriers' models and the thresholds' charge states.
void WriteNotes(Writer& writer, const ChannelSurvey& survey, std::size_t shown,
                const reaction::SurveyOptions& options, bool openOnly, const std::string& edition,
                EnergyUnit unit, const reaction::ChargeStates& charges) {
    const std::string unitName = UnitName(unit);
    const std::string entrance = reaction::Name(survey.entrance.projectile, true) + " + " +
                                 reaction::Name(survey.entrance.target);
    const std::string compound = reaction::Name(survey.compound);
    std::string line = fmt::format("{}: compound nucleus {}", entrance, compound);
    if (survey.fusionQ) {
        line += fmt::format(", Q(fusion) {} {}", MeasureText(QMeasure(*survey.fusionQ), unit),
                            unitName);
    }
    // The barrier is added to the note only when it is positive. The model named is the one
    // BarrierModelOf picks for the beam's and target's Z and A.
    if (survey.entranceBarrierKeV > 0.0) {
        const reaction::Species& beam = survey.entrance.projectile;
        const reaction::Species& target = survey.entrance.target;
        line += fmt::format("; Coulomb barrier {} {} (c.m., {})",
                            RoundedEnergyText(survey.entranceBarrierKeV, unit), unitName,
                            reaction::BarrierModelName(
                                reaction::BarrierModelOf(beam.Z, beam.A, target.Z, target.A)));
    }
    writer.Note(line);
    if (survey.beamKeV) {
        // The beam energy is printed in full at the unit's shown precision, and E_cm is printed as
        // exact, with no sigma.
        line = fmt::format("Beam {} {} (lab): E_cm = {} {}",
                           FullText(*survey.beamKeV, ShownPower(ColumnKind::Energy, unit)),
                           unitName, ExactEnergyText(*survey.centreOfMassKeV, unit), unitName);
        if (survey.compoundExcitationKeV) {
            line += fmt::format(
                ", E*({}) = {} {}", compound,
                MeasureText(KnownMeasure(*survey.compoundExcitationKeV, survey.fusionQ->sigmaKeV,
                                         survey.fusionQ->estimated),
                            unit),
                unitName);
        }
        // open counts every surveyed channel, including those hidden by --open, so the note reads
        // like "12 of 40 channels open".
        const auto open = std::count_if(survey.channels.begin(), survey.channels.end(),
                                        [](const ExitChannel& c) { return c.open(); });
        line += fmt::format("; {} of {} channels open", open, survey.channels.size());
        writer.Note(line);
    }
    // shown counts the rows actually written. The word is "open" under --open and "listed"
    // otherwise, for example "1 channel listed".
    line = fmt::format("{} channel{}{} (up to {} of {}, and the fused system)", shown,
                       shown == 1 ? "" : "s", openOnly ? " open" : " listed", options.maxEjectiles,
                       Names(options.particles));
    if (survey.skipped > 0) {
        // The skipped residuals' names are joined by ", " after the edition the residuals were
        // missing from.
        std::vector<std::string> residuals = survey.skippedResiduals;
        line += fmt::format("; {} skipped, residual not in {}: ", survey.skipped, edition);
        for (std::size_t i = 0; i < residuals.size(); ++i) {
            line += (i == 0 ? "" : ", ") + residuals[i];
        }
    }
    writer.Note(line);
    // The note on the barrier models is written only when some channel has a barrier to show.
    if (std::any_of(survey.channels.begin(), survey.channels.end(),
                    [](const ExitChannel& c) { return !c.barriers.empty(); })) {
        writer.Note(
            "Coulomb barriers in the centre of mass, each charged ejectile against its residual: "
            "p d t h a the top of Coulomb plus a global optical potential (p and t, h "
            "Becchetti-Greenlees, d Lohr-Haeberli, a McFadden-Satchler), heavier ones the Bass "
            "1980 potential (formulas in nuk channels --help)");
    }
    // The charge-state convention is noted only when some channel has a threshold.
    if (std::any_of(survey.channels.begin(), survey.channels.end(),
                    [](const ExitChannel& c) { return c.threshold.has_value(); })) {
        writer.Note(ThresholdConventionNote(charges));
    }
}

}  // namespace

CLI::App* ChannelsCommand::Add(CLI::App& program) {
    CLI::App* command = program.add_subcommand(
        "channels",
        "Every exit channel of a beam on a target: Q, threshold, open at a beam energy");
    command->add_option("ENTRANCE", entrance_, "Beam and target, e.g. 'p + 58Ni' or '58Ni(p,*)'")
        ->required();
    // WholeNumber restricts --max to whole numbers from 0 to 10.
    command->add_option("--max", maxEjectiles_, "Most particles emitted, 0 to 10 (default 3)")
        ->check(WholeNumber(0, 10))
        ->option_text("K");
    command
        ->add_option("--particles", particles_,
                     "The particles to emit, e.g. n,p,a (default n,p,d,t,h,a)")
        ->option_text("LIST");
    CLI::Option* energy =
        command
            ->add_option("--energy", energy_,
                         "Beam kinetic energy in MeV (lab), or per nucleon as E/u")
            ->check(BeamEnergyText())
            ->option_text("E|E/u");
    // --sort takes one of the three names given here, mapped to its ChannelOrder.
    TakesNamedChoice<reaction::ChannelOrder>(
        command->add_option("--sort", order_, "Order of the channels (default q: highest Q first)"),
        {{"q", reaction::ChannelOrder::Q},
         {"threshold", reaction::ChannelOrder::Threshold},
         {"residual", reaction::ChannelOrder::Residual}});
    // needs() makes CLI11 refuse --open without --energy, so each channel's open state is known
    // when Run filters on it.
    command->add_flag("--open", openOnly_, "Only the channels open at --energy")->needs(energy);
    command->footer(std::string(kChannelsHelp) + "\n\n" + std::string(kCommonOptionsHelp));
    return command;
}

int ChannelsCommand::Run(Session& session) {
    const reaction::Engine* engine = session.Engine();
    if (engine == nullptr) {
        return kExitBadInput;
    }
    reaction::SurveyOptions options;
    // The particle set is parsed before the entrance, so a bad --particles is reported first, with
    // the caret in the --particles text.
    const auto particles = reaction::ParseParticleSet(particles_);
    if (!particles) {
        session.ReportError(particles.error().message, particles_, particles.error().position);
        return kExitBadInput;
    }
    options.particles = particles.value();
    options.maxEjectiles = maxEjectiles_;
    const auto entrance = reaction::ParseEntrance(*engine, entrance_);
    if (!entrance) {
        session.ReportError(entrance.error().message, entrance_, entrance.error().position);
        return kExitBadInput;
    }
    if (energy_) {
        // The option's validator already accepted this text through ReadBeamEnergy, so it parses
        // again here. The conversion can still fail, for example for a photon or electron beam.
        const auto beamKeV = BeamKeV(ReadBeamEnergy(*energy_).value(), entrance->projectile);
        if (!beamKeV) {
            session.ReportError(beamKeV.error());
            return kExitBadInput;
        }
        options.beamKeV = beamKeV.value();
    }
    auto survey = reaction::SurveyChannels(*engine, entrance.value(), options);
    if (!survey) {
        session.ReportError(survey.error().message);
        return kExitBadInput;
    }
    // Sorted before writing, so both the rows and the --open filter follow --sort.
    reaction::SortChannels(survey->channels, order_);

    const EnergyUnit unit = session.settings().unit;
    const std::vector<Species> charged = Charged(options.particles);
    // The sheet's energy columns depend on options.beamKeV, which is set here only when --energy
    // converted.
    const Sheet sheet = ChannelSheet(charged, options.beamKeV.has_value(), unit);
    const std::string provenance = session.ProvenanceText();
    auto writer = session.MakeWriter({&sheet});
    // shown counts only the rows written, for the summary note.
    std::size_t shown = 0;
    for (const ExitChannel& channel : survey->channels) {
        if (openOnly_ && !channel.open()) {
            continue;
        }
        writer->Write(
            ChannelRecord(sheet, survey.value(), channel, charged, entrance_, provenance, unit));
        ++shown;
    }
    // An empty edition name becomes "the table" in the note on skipped channels.
    const std::string& edition = engine->table().provenance().edition;
    WriteNotes(*writer, survey.value(), shown, options, openOnly_,
               edition.empty() ? "the table" : edition, unit, engine->charges());
    writer->Note("Data: " + provenance);
    writer->Finish();
    // Returns 0 even when --open leaves no channel to show.
    return kExitOk;
}

}  // namespace nuk::cli

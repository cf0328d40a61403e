/*
 * Implements the kin subcommand. Add registers the reaction, the required beam energy, the angle
 * range and a plot file, each with a check. Run then evaluates the reaction, reduces it to a
 * two-body one, turns the energy into keV for that beam and builds a kinematics table over the
 * angles. It may draw the table, and it writes one record per solution followed by notes. Each
 * record carries kSolutionCells per-solution cells and then the summary cells, which are the same
 * for every row and are shown to programs only. Run calls value() on the parsed energy and angles,
 * so it depends on Add's checks having accepted them.
 */
#include "cli/commands/KinCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "cli/OptionChecks.h"
#include "cli/Session.h"
#include "cli/commands/BeamEnergyArgument.h"
#include "cli/commands/ChargeStateText.h"
#include "cli/commands/EnergyText.h"
#include "cli/commands/HelpTexts.h"
#include "cli/commands/KinematicsPlot.h"
#include "cli/commands/PictureFailure.h"
#include "cli/commands/ResultSheets.h"
#include "cli/output/ValueText.h"
#include "reaction/KinematicsTable.h"
#include "reaction/ReactionKinematics.h"

namespace nuk::cli {

namespace {

using reaction::Branch;
using reaction::BranchName;
using reaction::KinematicsRow;
using reaction::TwoBodyReaction;
using Kinematics = reaction::KinematicsTable;

// Derived angles to a thousandth of a degree, far finer than any detector;
// the solid-angle ratios to four decimals.
constexpr int kAnglePlace = -3;
// Gives four decimals for the dΩcm/dΩlab ratios.
constexpr int kRatioPlace = -4;

// The cells of one solution before the summary's: angle, branch, the two
// energies, the residual's angle, the c.m. angle, the two solid-angle ratios
// and the ejectile's energy per degree.
constexpr std::size_t kSolutionCells = 9;

// The first nine columns are the ones people read, and they must stay kSolutionCells in number and
// in SolutionRecord's order. The program-only columns must follow SummaryCells one for one,
// fourteen each. dE/dθ is placed at the electronvolt shifted by the unit's power, so that it
// rounds like the energy columns.
Sheet KinematicsSheet(const TwoBodyReaction& r, EnergyUnit unit) {
    const std::string ejectile = reaction::Name(r.ejectile, true);
    const std::string residual = reaction::Name(r.residual);
    const std::string u = UnitName(unit);
    return Sheet{
        "kinematics",
        {
            RealColumn("angle_deg", "θ " + ejectile, "°"),
            TextColumn("branch", "Branch"),
            ShownTo(kElectronvoltPlace, EnergyColumn("ejectile_energy", "E " + ejectile)),
            ShownTo(kElectronvoltPlace, EnergyColumn("residual_energy", "E " + residual)),
            ShownTo(kAnglePlace, RealColumn("residual_angle_deg", "θ " + residual, "°")),
            ShownTo(kAnglePlace, RealColumn("cm_angle_deg", "θcm", "°")),
            ShownTo(kRatioPlace,
                    RealColumn("ejectile_dOmega_cm_per_dOmega_lab", "J " + ejectile, "")),
            ShownTo(kRatioPlace,
                    RealColumn("residual_dOmega_cm_per_dOmega_lab", "J " + residual, "")),
            // To the electronvolt per degree, as the energies.
            ShownTo(kElectronvoltPlace + ShownPower(ColumnKind::Energy, unit),
                    RealColumn("ejectile_dE_dtheta_" + u + "_per_deg", "dE/dθ", u + "/°")),
            ForProgramsOnly(TextColumn("reaction", "Reaction")),
            ForProgramsOnly(TextColumn("ejectile", "Ejectile")),
            ForProgramsOnly(TextColumn("residual", "Residual")),
            ForProgramsOnly(FlagColumn("open", "Open")),
            ForProgramsOnly(EnergyColumn("beam_energy", "Beam energy")),
            ForProgramsOnly(Sourced(EnergyColumn("q", "Q"))),
            ForProgramsOnly(EnergyColumn("threshold", "Threshold")),
            ForProgramsOnly(EnergyColumn("cm_energy", "E_cm")),
            ForProgramsOnly(EnergyColumn("available", "E_cm + Q")),
            ForProgramsOnly(FlagColumn("double_valued", "Double-valued")),
            ForProgramsOnly(RealColumn("max_angle_deg", "Largest angle", "deg")),
            ForProgramsOnly(EnergyColumn("double_valued_from", "Double-valued from beam energy")),
            ForProgramsOnly(EnergyColumn("double_valued_to", "Double-valued up to beam energy")),
            ForProgramsOnly(TextColumn("data", "Data")),
        },
        SheetLayout::Rows};
}

// The beam energy as the user gave it, in the unit shown: the shortest text
// that reads back to the same number ("2.53e-08", "14").
std::string BeamText(double beamKeV, EnergyUnit unit) {
    return ShortRealText(FullValue(beamKeV, ShownPower(ColumnKind::Energy, unit)));
}

// An absent value becomes an empty cell, not 0. For example, the residual has no lab angle where
// it is left at rest.
Cell RealOrNone(const std::optional<double>& value) {
    return value ? Cell{Real{*value}} : Cell{};
}

// Every row gets the same cells, built once here. An optional value that is missing still takes
// its place as an empty cell, so later columns do not shift.
std::vector<Cell> SummaryCells(const Kinematics& k, const std::string& provenance) {
    std::vector<Cell> cells;
    cells.emplace_back(
        reaction::Name(k.reaction.target) + "(" + reaction::Name(k.reaction.beam, true) + "," +
        reaction::Name(k.reaction.ejectile, true) + ")" + reaction::Name(k.reaction.residual));
    cells.emplace_back(reaction::Name(k.reaction.ejectile, true));
    cells.emplace_back(reaction::Name(k.reaction.residual));
    cells.emplace_back(k.at.open());
    cells.emplace_back(KnownMeasure(k.at.beamKeV(), 0.0));
    cells.emplace_back(QMeasure(k.q));
    // With no threshold in the table, the threshold cell is left empty.
    if (k.threshold) {
        cells.emplace_back(
            KnownMeasure(k.threshold->relativisticKeV, k.threshold->sigmaKeV, k.q.estimated));
    } else {
        cells.emplace_back();
    }
    // The beam and E_cm carry sigma 0, while E_cm + Q takes Q's sigma and estimate flag.
    cells.emplace_back(KnownMeasure(k.at.centreOfMassKeV(), 0.0));
    cells.emplace_back(KnownMeasure(k.at.availableKeV(), k.q.sigmaKeV, k.q.estimated));
    cells.emplace_back(k.at.doubleValued());
    cells.push_back(RealOrNone(k.at.maxAngleDeg()));
    // The window's lower end is always set when the window exists. A missing upper end means the
    // reaction stays double-valued at every higher beam energy, and both cells are pushed either
    // way.
    if (k.window) {
        cells.emplace_back(KnownMeasure(k.window->lowerKeV, 0.0));
        if (k.window->upperKeV) {
            cells.emplace_back(KnownMeasure(*k.window->upperKeV, 0.0));
        } else {
            cells.emplace_back();
        }
    } else {
        cells.emplace_back();
        cells.emplace_back();
    }
    // Provenance comes last, matching the "data" column.
    cells.emplace_back(provenance);
    return cells;
}

// Pushes exactly kSolutionCells cells before appending the summary.
Record SolutionRecord(const Sheet& sheet, const Kinematics& k, const KinematicsRow& row,
                      EnergyUnit unit, const std::vector<Cell>& summary, const std::string& input) {
    const reaction::KinematicSolution& s = row.solution;
    Record record{&sheet, {}, input};
    auto& cells = record.cells;
    cells.emplace_back(Real{row.angleDeg});
    cells.emplace_back(std::string(BranchName(row.branch)));
    // ComputedEnergy leaves a zero-sigma energy unbounded for programs; the column's ShownTo
    // rounds it to the eV for people.
    cells.emplace_back(ComputedEnergy(s.ejectileKeV, row.ejectileSigmaKeV, k.q.estimated));
    cells.emplace_back(ComputedEnergy(s.residualKeV, row.residualSigmaKeV, k.q.estimated));
    cells.push_back(RealOrNone(s.residualAngleDeg));
    cells.emplace_back(Real{s.cmAngleDeg});
    cells.emplace_back(Real{s.ejectileCmPerLabSolidAngle});
    cells.push_back(RealOrNone(s.residualCmPerLabSolidAngle));
    // The table gives keV per degree. FullValue converts this to the shown unit, so the value
    // matches the column header's unit per degree.
    cells.emplace_back(
        Real{FullValue(s.ejectileKeVPerDegree, ShownPower(ColumnKind::Energy, unit))});
    cells.insert(cells.end(), summary.begin(), summary.end());
    return record;
}

// Notes, in this order: Q with its source and any threshold; the beam with E_cm and E_cm + Q; the
// double-valued angle; the beam-energy window; where the residual is at rest; and the meaning of
// J.
void WriteNotes(Writer& writer, const Kinematics& k, const std::string& spelledOut,
                EnergyUnit unit) {
    const std::string u = UnitName(unit);
    std::string line = fmt::format("{}: Q = {} {} ({})", spelledOut,
                                   MeasureText(QMeasure(k.q), unit), u, reaction::SourceText(k.q));
    // The threshold clause is added only when the table has one.
    if (k.threshold) {
        line += fmt::format(", threshold {} {} (lab)",
                            MeasureText(KnownMeasure(k.threshold->relativisticKeV,
                                                     k.threshold->sigmaKeV, k.q.estimated),
                                        unit),
                            u);
    }
    writer.Note(line);
    line = fmt::format("Beam {} {} (lab): E_cm = {} {}", BeamText(k.at.beamKeV(), unit), u,
                       ExactEnergyText(k.at.centreOfMassKeV(), unit), u);
    const Measure available = ComputedEnergy(k.at.availableKeV(), k.q.sigmaKeV, k.q.estimated);
    // E_cm + Q below zero marks a closed reaction. It is shown to the eV because MeasureText
    // rounds a zero-sigma value at the given place.
    if (!k.at.open()) {
        writer.Note(line + fmt::format("; closed, below the threshold: E_cm + Q = {} {}",
                                       MeasureText(available, unit, kElectronvoltPlace), u));
    } else {
        writer.Note(line + fmt::format(", E_cm + Q = {} {}",
                                       MeasureText(available, unit, kElectronvoltPlace), u));
    }
    const std::string ejectile = reaction::Name(k.reaction.ejectile, true);
    const std::string residual = reaction::Name(k.reaction.residual);
    // Dereferences maxAngleDeg without a check, so the table must set it whenever doubleValued is
    // true.
    if (k.at.doubleValued()) {
        writer.Note(fmt::format(
            "Double-valued: {} reaches at most {}° in the lab; below it each angle has two {} "
            "energies, branch {} and branch {}",
            ejectile, ShownRealText(*k.at.maxAngleDeg(), kAnglePlace), ejectile,
            BranchName(Branch::Higher), BranchName(Branch::Lower)));
    }
    // When there is no window, a negative Q adds "above the threshold", because an endoergic
    // reaction has no solutions below it.
    if (k.window) {
        const std::string from = ExactEnergyText(k.window->lowerKeV, unit);
        writer.Note(
            k.window->upperKeV
                ? fmt::format("Double-valued for beam energies from {} to {} {} (lab)", from,
                              ExactEnergyText(*k.window->upperKeV, unit), u)
                : fmt::format("Double-valued for every beam energy from {} {} (lab) on", from, u));
    } else {
        writer.Note(k.q.keV < 0.0 ? "Single-valued at every beam energy above the threshold"
                                  : "Single-valued at every beam energy");
    }
    // Angles are joined with ", " in the order the table lists them.
    if (!k.residualAtRest.empty()) {
        std::string angles;
        for (const double angle : k.residualAtRest) {
            angles += (angles.empty() ? "" : ", ") + ShortRealText(angle) + "°";
        }
        writer.Note(
            fmt::format("{} is left at rest at {}: it has no direction there", residual, angles));
    }
    // The J and dE/dθ explanation is written only for an open reaction.
    if (k.at.open()) {
        writer.Note(fmt::format(
            "J = dΩcm/dΩlab of each body about its own lab direction (relativistic); dE/dθ: "
            "{}'s lab energy per degree of its lab angle",
            ejectile));
    }
}

}  // namespace

// CLI11 accepts an option when its check returns an empty string and uses any other text as the
// error message. The checks here are what make the later value() calls in Run hold.
CLI::App* KinCommand::Add(CLI::App& program) {
    CLI::App* command = program.add_subcommand(
        "kin", "Two-body kinematics: lab energies of ejectile and residual against the angle");
    command->add_option("REACTION", reaction_, "A two-body reaction, e.g. '7Li(p,n)7Be'")
        ->required();
    command
        ->add_option("--energy", energy_, "Beam kinetic energy in MeV (lab), or per nucleon as E/u")
        ->required()
        ->check(BeamEnergyText())
        ->option_text("E|E/u");
    command
        ->add_option("--angles", angles_,
                     "Ejectile lab angles in degrees, FROM:TO:STEP or one ANGLE (default 0:180:5)")
        ->check(
            [](const std::string& text) {
                return reaction::ReadAngles(text) ? std::string()
                                                  : "the angles must be FROM:TO:STEP or one ANGLE, "
                                                    "within 0 to 180 degrees, FROM <= TO, STEP > 0";
            },
            "FROM:TO:STEP")
        ->option_text("FROM:TO:STEP");
    command
        ->add_option("--plot", plot_,
                     "Draw the energies against the angle: SVG, or PNG for a name ending in .png")
        ->option_text("FILE");
    command->footer(std::string(kKinHelp) + "\n\n" + std::string(kCommonOptionsHelp));
    return command;
}

int KinCommand::Run(Session& session) {
    const reaction::Engine* engine = session.Engine();
    if (engine == nullptr) {
        return kExitBadInput;
    }
    // Parse and evaluation errors carry a position, which ReportError uses to point into the
    // reaction text.
    auto evaluated = EvaluateReaction(*engine, reaction_);
    if (!evaluated) {
        session.ReportError(evaluated.error().message, reaction_, evaluated.error().position);
        return kExitBadInput;
    }
    // Reactions that do not reduce to beam, target, ejectile and residual are rejected here with
    // their own message.
    const auto twoBody = reaction::TwoBodyOf(*engine, evaluated->reaction, evaluated->q);
    if (!twoBody) {
        session.ReportError(twoBody.error().message, reaction_, twoBody.error().position);
        return kExitBadInput;
    }
    // BeamKeV takes the beam because an E/u energy is multiplied by the beam's mass number.
    const auto beamKeVOrWhy = BeamKeV(ReadBeamEnergy(energy_).value(), twoBody->beam);
    if (!beamKeVOrWhy) {
        session.ReportError(beamKeVOrWhy.error());
        return kExitBadInput;
    }
    const double beamKeV = beamKeVOrWhy.value();
    // This relies on the --angles check having accepted the same text.
    const AngleRange range = reaction::ReadAngles(angles_).value();
    const Kinematics k = reaction::KinematicsTableOf(
        twoBody.value(), evaluated->q, evaluated->threshold, beamKeV, reaction::AnglesOf(range));
    const EnergyUnit unit = session.settings().unit;

    // The picture is drawn before anything is written. A closed reaction or a failed picture
    // returns kExitBadInput with no records.
    if (!plot_.empty()) {
        if (!k.at.open()) {
            session.ReportError(
                fmt::format("nothing to draw: {} is closed at {} MeV, below its "
                            "threshold",
                            reaction_, energy_));
            return kExitBadInput;
        }
        const plot::PictureEntries* const pictures = session.Pictures();
        if (pictures == nullptr) {
            return kExitBadInput;
        }
        std::string title =
            fmt::format("{} at {} {} (lab)", reaction_, BeamText(beamKeV, unit), UnitName(unit));
        const auto written =
            pictures->writeLinePlot(KinematicsPlot(k.reaction, k.at, range, unit, std::move(title)),
                                    plot_, plot::FormatForPath(plot_));
        if (!written) {
            // A build without drawing support gets a fixed message, and any other failure gets the
            // write-failure text.
            session.ReportError(written.error().failure == plot::PlotFailure::NoGui
                                    ? std::string("pictures cannot be drawn in this program")
                                    : CannotWritePictureText(written.error()));
            return kExitBadInput;
        }
    }

    const Sheet sheet = KinematicsSheet(k.reaction, unit);
    const std::string provenance = session.ProvenanceText();
    const std::vector<Cell> summary = SummaryCells(k, provenance);
    auto writer = session.MakeWriter({&sheet});
    // A closed reaction has no solution rows. Programs still get one record of kSolutionCells
    // empty cells plus the summary, which shows open = false and the threshold, while a table
    // shows only the notes.
    if (!k.at.open() && session.settings().format != OutputFormat::Table) {
        // Programs still get one record: closed, with the threshold.
        Record record{&sheet, std::vector<Cell>(kSolutionCells), reaction_};
        record.cells.insert(record.cells.end(), summary.begin(), summary.end());
        writer->Write(record);
    }
    for (const KinematicsRow& row : k.rows) {
        writer->Write(SolutionRecord(sheet, k, row, unit, summary, reaction_));
    }
    // Notes follow every record, and Finish comes last after the threshold convention and data
    // notes.
    WriteNotes(*writer, k, reaction::Format(evaluated->reaction), unit);
    writer->Note(ThresholdConventionNote(engine->charges()));
    if (!plot_.empty()) {
        writer->Note("Picture: " + plot_);
    }
    writer->Note("Data: " + provenance);
    writer->Finish();
    return kExitOk;
}

}  // namespace nuk::cli

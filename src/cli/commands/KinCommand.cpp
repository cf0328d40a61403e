#include "cli/commands/KinCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "cli/OptionChecks.h"
#include "cli/Session.h"
#include "cli/commands/ChargeStateText.h"
#include "cli/commands/EnergyText.h"
#include "cli/commands/HelpTexts.h"
#include "cli/commands/PictureFailure.h"
#include "cli/commands/ResultSheets.h"
#include "cli/output/ValueText.h"
#include "plot/LinePlot.h"
#include "reaction/ReactionKinematics.h"

namespace nuk::cli {

namespace {

using reaction::KinematicSolution;
using reaction::TwoBodyKinematics;
using reaction::TwoBodyReaction;

// More rows than anyone reads; a step of 0.001 degrees over 0..180 fits.
constexpr double kMostAngles = 200000.0;

std::optional<double> ReadNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Derived angles to a thousandth of a degree: far finer than any detector.
double RoundedAngle(double degrees) {
    return std::round(degrees * 1000.0) / 1000.0;
}

Sheet KinematicsSheet(const TwoBodyReaction& r) {
    const std::string ejectile = reaction::Name(r.ejectile, true);
    const std::string residual = reaction::Name(r.residual);
    return Sheet{
        "kinematics",
        {
            RealColumn("angle_deg", "Angle", "deg"),
            IntegerColumn("branch", "Branch"),
            EnergyColumn("ejectile_energy", ejectile + " energy"),
            EnergyColumn("residual_energy", residual + " energy"),
            RealColumn("residual_angle_deg", residual + " angle", "deg"),
            RealColumn("cm_angle_deg", "CM angle", "deg"),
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

// What one run computed: the kinematics at Q and at Q +- sigma.
struct Kinematics {
    TwoBodyReaction reaction;
    reaction::QValue q;
    std::optional<reaction::ThresholdEnergy> threshold;
    TwoBodyKinematics at;
    TwoBodyKinematics above;  // Q + sigma
    TwoBodyKinematics below;  // Q - sigma
    std::optional<reaction::EnergyWindow> window;
};

// The same branch with Q moved by +-sigma: half the spread of the energy.
double SpreadOf(const std::optional<KinematicSolution>& up,
                const std::optional<KinematicSolution>& down, const KinematicSolution& at,
                double KinematicSolution::*energy) {
    if (up && down) {
        return std::abs((*up).*energy - (*down).*energy) / 2.0;
    }
    if (up || down) {
        return std::abs((up ? *up : *down).*energy - at.*energy);
    }
    return 0.0;
}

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
    if (k.threshold) {
        cells.emplace_back(
            KnownMeasure(k.threshold->relativisticKeV, k.threshold->sigmaKeV, k.q.estimated));
    } else {
        cells.emplace_back();
    }
    cells.emplace_back(KnownMeasure(k.at.centreOfMassKeV(), 0.0));
    cells.emplace_back(KnownMeasure(k.at.availableKeV(), k.q.sigmaKeV, k.q.estimated));
    cells.emplace_back(k.at.doubleValued());
    if (const auto angle = k.at.maxAngleDeg()) {
        cells.emplace_back(Real{*angle});
    } else {
        cells.emplace_back();
    }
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
    cells.emplace_back(provenance);
    return cells;
}

Record SolutionRecord(const Sheet& sheet, const Kinematics& k, double angle, int branch,
                      const KinematicSolution& s, const std::optional<KinematicSolution>& up,
                      const std::optional<KinematicSolution>& down,
                      const std::vector<Cell>& summary, const std::string& input) {
    Record record{&sheet, {}, input};
    auto& cells = record.cells;
    cells.emplace_back(Real{angle});
    cells.emplace_back(static_cast<long long>(branch));
    cells.emplace_back(ComputedEnergy(
        s.ejectileKeV, SpreadOf(up, down, s, &KinematicSolution::ejectileKeV), k.q.estimated));
    cells.emplace_back(ComputedEnergy(
        s.residualKeV, SpreadOf(up, down, s, &KinematicSolution::residualKeV), k.q.estimated));
    cells.emplace_back(Real{RoundedAngle(s.residualAngleDeg)});
    cells.emplace_back(Real{RoundedAngle(s.cmAngleDeg)});
    cells.insert(cells.end(), summary.begin(), summary.end());
    return record;
}

// Every angle of the range; the last one is `to` itself even when the step
// does not land on it.
std::vector<double> AnglesOf(const AngleRange& range) {
    std::vector<double> angles;
    const auto steps =
        static_cast<long long>(std::floor((range.to - range.from) / range.step + 1e-9));
    for (long long i = 0; i <= steps; ++i) {
        angles.push_back(range.from + static_cast<double>(i) * range.step);
    }
    if (angles.empty() || range.to - angles.back() > 1e-9 * range.step) {
        angles.push_back(range.to);
    }
    return angles;
}

// Energy against angle over the range, finely enough for smooth curves and
// with the largest angle itself where the branches meet.
plot::LinePlotRequest PlotRequest(const Kinematics& k, const AngleRange& range, EnergyUnit unit,
                                  const std::string& reactionText) {
    const double scale = unit == EnergyUnit::MeV ? 1e-3 : 1.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> angles = AnglesOf({range.from, range.to, std::min(range.step, 0.25)});
    if (const auto max = k.at.maxAngleDeg(); max && *max >= range.from && *max <= range.to) {
        angles.push_back(*max);
        std::sort(angles.begin(), angles.end());
    }
    const std::string ejectile = reaction::Name(k.reaction.ejectile, true);
    const std::string residual = reaction::Name(k.reaction.residual);
    plot::Series fastEjectile{ejectile, {}}, slowEjectile{ejectile + ", slower branch", {}};
    plot::Series fastResidual{residual, {}}, slowResidual{residual + ", slower branch", {}};
    const bool twoBranches = k.at.doubleValued();
    for (const double angle : angles) {
        // The largest angle itself is taken just inside, where both branches
        // still exist; beyond it there is no ejectile (a gap in the curves).
        const std::optional<double> max = k.at.maxAngleDeg();
        const auto at = k.at.At(max && angle == *max ? *max - 1e-9 : angle);
        auto add = [&](plot::Series& series, const std::optional<KinematicSolution>& s,
                       double KinematicSolution::*energy) {
            series.points.push_back({angle, s ? (*s).*energy * scale : nan});
        };
        add(fastEjectile, at.first, &KinematicSolution::ejectileKeV);
        add(fastResidual, at.first, &KinematicSolution::residualKeV);
        if (twoBranches) {
            add(slowEjectile, at.second, &KinematicSolution::ejectileKeV);
            add(slowResidual, at.second, &KinematicSolution::residualKeV);
        }
    }
    plot::LinePlotRequest request;
    request.title =
        fmt::format("{} at {} {} (lab)", reactionText,
                    FullText(k.at.beamKeV(), ShownPower(ColumnKind::Energy, unit)), UnitName(unit));
    request.xLabel = fmt::format("Lab angle of {} (degrees)", ejectile);
    request.yLabel = fmt::format("Kinetic energy in the lab ({})", UnitName(unit));
    request.series.push_back(std::move(fastEjectile));
    if (twoBranches) {
        request.series.push_back(std::move(slowEjectile));
    }
    request.series.push_back(std::move(fastResidual));
    if (twoBranches) {
        request.series.push_back(std::move(slowResidual));
    }
    return request;
}

void WriteNotes(Writer& writer, const Kinematics& k, const std::string& spelledOut,
                EnergyUnit unit) {
    const std::string u = UnitName(unit);
    const int power = ShownPower(ColumnKind::Energy, unit);
    std::string line = fmt::format("{}: Q = {} {} ({})", spelledOut,
                                   MeasureText(QMeasure(k.q), unit), u, reaction::SourceText(k.q));
    if (k.threshold) {
        line += fmt::format(", threshold {} {} (lab)",
                            MeasureText(KnownMeasure(k.threshold->relativisticKeV,
                                                     k.threshold->sigmaKeV, k.q.estimated),
                                        unit),
                            u);
    }
    writer.Note(line);
    line = fmt::format("Beam {} {} (lab): E_cm = {} {}", FullText(k.at.beamKeV(), power), u,
                       ExactEnergyText(k.at.centreOfMassKeV(), unit), u);
    if (!k.at.open()) {
        writer.Note(line + fmt::format("; closed, below the threshold: E_cm + Q = {} {}",
                                       MeasureText(KnownMeasure(k.at.availableKeV(), k.q.sigmaKeV,
                                                                k.q.estimated),
                                                   unit),
                                       u));
    } else {
        writer.Note(line + fmt::format(", E_cm + Q = {} {}",
                                       MeasureText(ComputedEnergy(k.at.availableKeV(), k.q.sigmaKeV,
                                                                  k.q.estimated),
                                                   unit),
                                       u));
    }
    const std::string ejectile = reaction::Name(k.reaction.ejectile, true);
    if (k.at.doubleValued()) {
        writer.Note(fmt::format(
            "Double-valued: {} reaches at most {}° in the lab; below it branch 1 is the faster, "
            "branch 2 the slower",
            ejectile, ShortRealText(RoundedAngle(*k.at.maxAngleDeg()))));
    }
    if (k.window) {
        const std::string from = ExactEnergyText(k.window->lowerKeV, unit);
        writer.Note(
            k.window->upperKeV
                ? fmt::format("Double-valued for beam energies from {} to {} {} (lab)", from,
                              ExactEnergyText(*k.window->upperKeV, unit), u)
                : fmt::format("Double-valued for every beam energy from {} {} (lab) on", from, u));
    } else {
        writer.Note("Single-valued just above the threshold");
    }
}

}  // namespace

std::optional<AngleRange> ReadAngles(const std::string& text) {
    std::vector<double> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text.find(':', start);
        const auto number = ReadNumber(std::string_view(text).substr(
            start, colon == std::string::npos ? std::string::npos : colon - start));
        if (!number) {
            return std::nullopt;
        }
        parts.push_back(*number);
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    AngleRange range;
    if (parts.size() == 1) {
        range = {parts[0], parts[0], 1.0};
    } else if (parts.size() == 3) {
        range = {parts[0], parts[1], parts[2]};
    } else {
        return std::nullopt;
    }
    if (range.from < 0.0 || range.to > 180.0 || range.from > range.to || !(range.step > 0.0) ||
        (range.to - range.from) / range.step > kMostAngles) {
        return std::nullopt;
    }
    return range;
}

CLI::App* KinCommand::Add(CLI::App& program) {
    CLI::App* command = program.add_subcommand(
        "kin", "Two-body kinematics: lab energies of ejectile and residual against the angle");
    command->add_option("REACTION", reaction_, "A two-body reaction, e.g. '7Li(p,n)7Be'")
        ->required();
    command->add_option("--energy", energyMeV_, "Beam kinetic energy in MeV (lab)")
        ->required()
        ->check(NonNegativeNumber())
        ->option_text("E");
    command
        ->add_option("--angles", angles_,
                     "Ejectile lab angles in degrees, FROM:TO:STEP or one ANGLE (default 0:180:5)")
        ->check(
            [](const std::string& text) {
                return ReadAngles(text) ? std::string()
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
    auto evaluated = EvaluateReaction(*engine, reaction_);
    if (!evaluated) {
        session.ReportError(evaluated.error().message, reaction_, evaluated.error().position);
        return kExitBadInput;
    }
    const auto twoBody = reaction::TwoBodyOf(*engine, evaluated->reaction, evaluated->q);
    if (!twoBody) {
        session.ReportError(twoBody.error().message, reaction_, twoBody.error().position);
        return kExitBadInput;
    }
    const double beamKeV = energyMeV_ * 1000.0;
    const double sigma = evaluated->q.sigmaKeV;
    const reaction::TwoBodyMasses& masses = twoBody->masses;
    const Kinematics k{twoBody.value(),
                       evaluated->q,
                       evaluated->threshold,
                       TwoBodyKinematics(masses, beamKeV),
                       TwoBodyKinematics(reaction::WithQShifted(masses, sigma), beamKeV),
                       TwoBodyKinematics(reaction::WithQShifted(masses, -sigma), beamKeV),
                       reaction::DoubleValuedWindow(masses)};
    const AngleRange range = ReadAngles(angles_).value();
    const EnergyUnit unit = session.settings().unit;

    if (!plot_.empty()) {
        if (!k.at.open()) {
            session.ReportError(
                fmt::format("nothing to draw: {} is closed at {} MeV, below its "
                            "threshold",
                            reaction_, FullText(beamKeV, -3)));
            return kExitBadInput;
        }
        const plot::PictureEntries* const pictures = session.Pictures();
        if (pictures == nullptr) {
            return kExitBadInput;
        }
        const auto written = pictures->writeLinePlot(PlotRequest(k, range, unit, reaction_), plot_,
                                                     plot::FormatForPath(plot_));
        if (!written) {
            session.ReportError(written.error().failure == plot::PlotFailure::NoGui
                                    ? std::string("pictures cannot be drawn in this program")
                                    : CannotWritePictureText(written.error()));
            return kExitBadInput;
        }
    }

    const Sheet sheet = KinematicsSheet(k.reaction);
    const std::string provenance = session.ProvenanceText();
    const std::vector<Cell> summary = SummaryCells(k, provenance);
    auto writer = session.MakeWriter({&sheet});
    if (!k.at.open() && session.settings().format != OutputFormat::Table) {
        // Programs still get one record: closed, with the threshold.
        Record record{&sheet, std::vector<Cell>(6), reaction_};
        record.cells.insert(record.cells.end(), summary.begin(), summary.end());
        writer->Write(record);
    }
    for (const double angle : AnglesOf(range)) {
        const auto at = k.at.At(angle);
        const auto up = k.above.At(angle);
        const auto down = k.below.At(angle);
        if (at.first) {
            writer->Write(SolutionRecord(sheet, k, angle, 1, *at.first, up.first, down.first,
                                         summary, reaction_));
        }
        if (at.second) {
            writer->Write(SolutionRecord(sheet, k, angle, 2, *at.second, up.second, down.second,
                                         summary, reaction_));
        }
    }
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

/*
 * Answers a two-body kinematics question as columns plus attributes. KinColumns releases the GIL,
 * parses the text, computes Q, reduces the reaction to two bodies, turns the beam energy into keV
 * and builds a KinematicsTable over the angles from AnglesOf. Fill writes one row per table row
 * and repeats the reaction-wide facts on every row. With the GIL back, ToDict and Attributes make
 * the Python objects. Faults in the text raise NotationError; faults in the energy or angles raise
 * ValueError.
 */
#include "python/KinFrame.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

#include <pybind11/stl.h>

#include "python/ColumnSet.h"
#include "python/Energies.h"
#include "python/Errors.h"
#include "python/ResultBindings.h"
#include "reaction/AngleRange.h"
#include "reaction/BeamEnergy.h"
#include "reaction/KinematicsTable.h"
#include "reaction/ProvenanceText.h"

namespace nuk::python {

namespace py = pybind11;

namespace {

// An explicit list of angles wins over angle text. The negated test also refuses NaN, because
// every comparison with NaN is false.
std::vector<double> AnglesOf(const KinRequest& request) {
    if (request.angles) {
        for (const double angle : *request.angles) {
            if (!(angle >= 0.0 && angle <= 180.0)) {
                std::array<char, 32> text{};
                // Writes the offending angle in its shortest form, for example 180.5 as "180.5";
                // 32 characters hold any double written that way.
                const auto written = std::to_chars(text.data(), text.data() + text.size(), angle);
                throw std::invalid_argument("each angle must lie within 0 to 180 degrees, not " +
                                            std::string(text.data(), written.ptr));
            }
        }
        return *request.angles;
    }
    // With neither a list nor text, the default AngleRange gives the angles.
    if (!request.angleText) {
        return reaction::AnglesOf(reaction::AngleRange{});
    }
    // ReadAngles returns nothing for text it cannot read, and the message then names the forms it
    // accepts.
    const auto range = reaction::ReadAngles(*request.angleText);
    if (!range) {
        throw std::invalid_argument(
            "the angles must be FROM:TO:STEP or one ANGLE, within 0 to "
            "180 degrees, FROM <= TO, STEP > 0, not '" +
            *request.angleText + "'");
    }
    return reaction::AnglesOf(*range);
}

// Writes target(beam,ejectile)residual, naming the beam and ejectile with Name's true flag, as the
// channel columns do.
std::string NotationOf(const reaction::TwoBodyReaction& r) {
    return reaction::Name(r.target) + "(" + reaction::Name(r.beam, true) + "," +
           reaction::Name(r.ejectile, true) + ")" + reaction::Name(r.residual);
}

// The threshold takes its own sigma but the Q-value's estimated flag.
std::optional<Value> ThresholdOf(const reaction::KinematicsTable& k) {
    if (!k.threshold) {
        return std::nullopt;
    }
    return MeasuredEnergy(k.threshold->relativisticKeV, k.threshold->sigmaKeV, k.q.estimated);
}

// Used for the beam energy, the centre-of-mass energy and the window edges, which are written with
// sigma 0 and never marked as estimated.
Value Exact(double keV) {
    return MeasuredEnergy(keV, 0.0, false);
}

// The columns of nuk kin --csv after its kind and input: the solution's,
// then the facts of the reaction repeated on every row.
void Fill(const reaction::KinematicsTable& k, std::string provenance, ColumnSet& columns) {
    // The columns are made in output order: first the solution's, then the reaction-wide ones.
    auto& angle = columns.Numbers("angle_deg");
    auto& branch = columns.TextColumn("branch");
    ColumnSet::Measure ejectileEnergy(columns, "ejectile_energy", "MeV", false);
    ColumnSet::Measure residualEnergy(columns, "residual_energy", "MeV", false);
    auto& residualAngle = columns.Numbers("residual_angle_deg");
    auto& cmAngle = columns.Numbers("cm_angle_deg");
    auto& ejectileJacobian = columns.Numbers("ejectile_dOmega_cm_per_dOmega_lab");
    auto& residualJacobian = columns.Numbers("residual_dOmega_cm_per_dOmega_lab");
    auto& perDegree = columns.Numbers("ejectile_dE_dtheta_MeV_per_deg");
    auto& notation = columns.TextColumn("reaction");
    auto& ejectile = columns.TextColumn("ejectile");
    auto& residual = columns.TextColumn("residual");
    auto& open = columns.Flags("open");
    ColumnSet::Measure beam(columns, "beam_energy", "MeV", false);
    ColumnSet::Measure q(columns, "q", "MeV", true);
    ColumnSet::Measure threshold(columns, "threshold", "MeV", false);
    ColumnSet::Measure cm(columns, "cm_energy", "MeV", false);
    ColumnSet::Measure available(columns, "available", "MeV", false);
    auto& doubleValued = columns.Flags("double_valued");
    auto& maxAngle = columns.Numbers("max_angle_deg");
    ColumnSet::Measure from(columns, "double_valued_from", "MeV", false);
    ColumnSet::Measure to(columns, "double_valued_to", "MeV", false);
    // Every row is marked below, so each one shows the provenance text through a single shared
    // str.
    auto& data = columns.SameText("data", std::move(provenance));

    // An estimated Q-value marks every energy derived from it as estimated.
    const bool estimated = k.q.estimated;
    for (std::size_t row = 0; row < k.rows.size(); ++row) {
        const reaction::KinematicsRow& r = k.rows[row];
        const reaction::KinematicSolution& s = r.solution;
        angle[row] = r.angleDeg;
        branch[row] = std::string(reaction::BranchName(r.branch));
        ejectileEnergy.Put(row, MeasuredEnergy(s.ejectileKeV, r.ejectileSigmaKeV, estimated));
        residualEnergy.Put(row, MeasuredEnergy(s.residualKeV, r.residualSigmaKeV, estimated));
        // When the solution has no residual angle or residual Jacobian, those cells stay NaN.
        if (s.residualAngleDeg) {
            residualAngle[row] = *s.residualAngleDeg;
        }
        cmAngle[row] = s.cmAngleDeg;
        ejectileJacobian[row] = s.ejectileCmPerLabSolidAngle;
        if (s.residualCmPerLabSolidAngle) {
            residualJacobian[row] = *s.residualCmPerLabSolidAngle;
        }
        // The slope comes in keV per degree and is written in MeV per degree.
        perDegree[row] = MeV(s.ejectileKeVPerDegree);
        notation[row] = NotationOf(k.reaction);
        ejectile[row] = reaction::Name(k.reaction.ejectile, true);
        residual[row] = reaction::Name(k.reaction.residual);
        open[row] = k.at.open() ? 1 : 0;
        beam.Put(row, Exact(k.at.beamKeV()));
        q.Put(row, QValueOf(k.q));
        threshold.Put(row, ThresholdOf(k));
        cm.Put(row, Exact(k.at.centreOfMassKeV()));
        available.Put(row, MeasuredEnergy(k.at.availableKeV(), k.q.sigmaKeV, estimated));
        doubleValued[row] = k.at.doubleValued() ? 1 : 0;
        if (const auto max = k.at.maxAngleDeg()) {
            maxAngle[row] = *max;
        }
        // With no window, both window columns stay NaN. A window with no upper edge leaves only
        // the "to" column NaN.
        if (k.window) {
            from.Put(row, Exact(k.window->lowerKeV));
            if (k.window->upperKeV) {
                to.Put(row, Exact(*k.window->upperKeV));
            }
        }
        data[row] = 1;
    }
}

py::object MeVOrNone(const std::optional<double>& keV) {
    return keV ? py::cast(MeV(*keV)) : py::none();
}

// Holds the facts of the whole table, written once. e_cm_plus_q is the same quantity as the
// available column, with the Q-value's sigma and flag.
py::dict Attributes(const DataFacts& facts, const reaction::KinematicsTable& k,
                    const std::string& input, const std::string& spelledOut) {
    py::dict attrs;
    attrs["input"] = input;
    attrs["reaction"] = NotationOf(k.reaction);
    attrs["spelled_out"] = spelledOut;
    attrs["ejectile"] = reaction::Name(k.reaction.ejectile, true);
    attrs["residual"] = reaction::Name(k.reaction.residual);
    attrs["open"] = k.at.open();
    attrs["beam_energy"] = MeV(k.at.beamKeV());
    attrs["q"] = QValueOf(k.q);
    const auto threshold = ThresholdOf(k);
    attrs["threshold"] = threshold ? py::cast(*threshold) : py::none();
    attrs["e_cm"] = MeV(k.at.centreOfMassKeV());
    attrs["e_cm_plus_q"] = MeasuredEnergy(k.at.availableKeV(), k.q.sigmaKeV, k.q.estimated);
    attrs["double_valued"] = k.at.doubleValued();
    const auto max = k.at.maxAngleDeg();
    attrs["max_angle"] = max ? py::cast(*max) : py::none();
    attrs["double_valued_from"] =
        MeVOrNone(k.window ? std::optional(k.window->lowerKeV) : std::nullopt);
    attrs["double_valued_to"] = MeVOrNone(k.window ? k.window->upperKeV : std::nullopt);
    attrs["residual_at_rest"] = k.residualAtRest;
    attrs["data"] = DataDict(facts);
    return attrs;
}

}  // namespace

// The steps depend on one another: Q needs the parsed reaction, and TwoBodyOf needs both. Each
// failure is reported against the caller's original text.
py::dict KinColumns(const reaction::Engine& engine, const DataFacts& facts,
                    const KinRequest& request) {
    std::optional<reaction::KinematicsTable> table;
    std::optional<ColumnSet> columns;
    std::string spelledOut;
    {
        py::gil_scoped_release released;
        const auto parsed = engine.Parse(request.reaction);
        if (!parsed) {
            ThrowNotation(request.reaction, parsed.error());
        }
        const auto q = engine.Q(*parsed);
        if (!q) {
            ThrowNotation(request.reaction, q.error());
        }
        const auto twoBody = reaction::TwoBodyOf(engine, *parsed, *q);
        if (!twoBody) {
            ThrowNotation(request.reaction, twoBody.error());
        }
        // The energy and the angles are arguments beside the text: their
        // faults are no notation's.
        const auto beamKeV =
            reaction::BeamKeVOf(request.energy.MeV, request.energy.perNucleon, twoBody->beam);
        if (!beamKeV) {
            throw std::invalid_argument(beamKeV.error().message);
        }
        // AnglesOf can throw inside the block; unwinding through gil_scoped_release takes the GIL
        // back before the exception reaches pybind11.
        table = reaction::KinematicsTableOf(*twoBody, *q, engine.Threshold(*parsed, *q), *beamKeV,
                                            AnglesOf(request));
        spelledOut = reaction::Format(*parsed);
        columns.emplace(table->rows.size());
        Fill(*table, reaction::ProvenanceText(engine.provenance()), *columns);
    }
    // Python objects are made only after the block, once the GIL is held again.
    py::dict answer;
    answer["columns"] = columns->ToDict();
    answer["attrs"] = Attributes(facts, *table, request.reaction, spelledOut);
    return answer;
}

}  // namespace nuk::python

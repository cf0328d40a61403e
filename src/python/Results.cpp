/*
 * Turns the engine's answers into the plain structs of Results.h. keV become MeV, micro-u become
 * u, and NaN or empty strings become absent values. AnswerQ, AnswerInfo and AnswerDecays each
 * start from the user's text and let the engine parse or look it up. They throw through
 * ThrowNotation at the first failed step, then copy fields one by one. DataFactsOf's result is
 * passed in as a shared pointer and stored, not copied, in each QResult and NuclideInfo.
 */
#include "python/Results.h"

#include <cmath>
#include <stdexcept>

#include "python/Energies.h"
#include "python/Errors.h"
#include "reaction/BeamEnergy.h"
#include "reaction/NuclideLookup.h"

namespace nuk::python {

namespace {

// The engine marks a missing number with NaN, and Python gets None instead: NaN becomes nullopt,
// while 12.5 stays 12.5.
std::optional<double> Number(double value) {
    return std::isnan(value) ? std::nullopt : std::optional(value);
}

// An empty string means "not given", so it becomes None rather than ''.
std::optional<std::string> Text(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

// percent and sigma go through Number, so a mode listed without a figure has None for them. mode,
// relation and text are copied as they are, even when empty.
DecayModeEntry ModeOf(const ame::DecayMode& mode) {
    return DecayModeEntry{mode.mode, mode.relation, Number(mode.percent), Number(mode.sigma),
                          mode.text};
}

// The name uses the same formatting as other species, with the state's isomer letter included.
// excitation goes through MeasuredOf, so it is None when the table has no finite value.
IsomerState IsomerOf(const ame::NuclearState& state) {
    IsomerState isomer;
    isomer.name = reaction::Name(
        reaction::Species{reaction::Particle::Nuclide, state.Z, state.A, state.isomer});
    isomer.isomer = state.isomer;
    isomer.excitation = MeasuredOf(state.excitation);
    isomer.halfLife = state.halfLife;
    isomer.halfLifeSeconds = state.halfLifeSeconds;
    isomer.spinParity = state.spinParity;
    return isomer;
}

}  // namespace

std::string Value::Text() const {
    return RoundedText(value, sigma, estimated, unit);
}

std::string QResult::Text() const {
    return reaction + ": Q = " + q.Text();
}

// A nuclide whose mass excess the table lacks still gets a repr, with "unknown" in its place.
std::string NuclideInfo::Text() const {
    return name + ": mass excess " + (massExcess ? massExcess->Text() : "unknown");
}

std::string DecayResult::Text() const {
    return parent + " " + mode + ": Q = " + (q ? q->Text() : "not computed");
}

// Converts both value and sigma from keV, e.g. 1500 ± 2 keV becomes 1.5 ± 0.002 MeV. source and
// sigmaMasses stay empty; only QValueOf fills them.
Value MeasuredEnergy(double keV, double sigmaKeV, bool estimated) {
    return Value{MeV(keV), MeV(sigmaKeV), estimated, "MeV", std::nullopt, std::nullopt};
}

// edition falls back to "mass table" when the table's header gave none. Files keep only the file
// name and short hash, not the full path. nubase is set only when the engine's provenance has a
// NUBASE file.
DataFacts DataFactsOf(const reaction::Engine& engine) {
    const auto provenance = engine.provenance();
    DataFacts facts;
    facts.edition = provenance.table.edition.empty() ? "mass table" : provenance.table.edition;
    for (const auto& file : provenance.table.files) {
        facts.files.emplace_back(file.path.filename().string(), file.shortHash);
    }
    if (provenance.nubase) {
        facts.nubase.emplace(provenance.nubase->path.filename().string(),
                             provenance.nubase->shortHash);
    }
    facts.constants = provenance.constants;
    return facts;
}

// source is always set. sigmaMasses is filled only when sigma comes from the reaction table or the
// beta column, where a tabulated sigma stands beside the one from the masses in quadrature. For
// any other source it stays None.
Value QValueOf(const reaction::QValue& q) {
    Value value = MeasuredEnergy(q.keV, q.sigmaKeV, q.estimated);
    value.source = reaction::SourceText(q);
    if (q.source == reaction::SigmaSource::ReactionTable ||
        q.source == reaction::SigmaSource::BetaColumn) {
        value.sigmaMasses = MeV(q.quadratureSigmaKeV);
    }
    return value;
}

std::optional<Value> QValueOf(const std::optional<reaction::QValue>& q) {
    return q ? std::optional(QValueOf(*q)) : std::nullopt;
}

// Returns None when the table does not give the quantity, or gives a NaN or infinite value, so
// Python never sees a placeholder number. With atomicMass, value and sigma are converted to u and
// labelled "u". Otherwise the column is taken as keV.
std::optional<Value> MeasuredOf(const ame::Measured& measured, bool atomicMass) {
    if (!measured.known() || !std::isfinite(measured.value)) {
        return std::nullopt;
    }
    if (atomicMass) {
        return Value{AtomicMassUnits(measured.value),
                     AtomicMassUnits(measured.sigma),
                     measured.estimated(),
                     "u",
                     std::nullopt,
                     std::nullopt};
    }
    return MeasuredEnergy(measured.value, measured.sigma, measured.estimated());
}

// The steps run in a fixed order: parse, Q, threshold, then the energy-dependent parts. A failing
// Q therefore throws before any energy is examined. The two threshold values share one sigma and
// q's estimated flag. Without an energy the result returns early, with beamEnergy, centreOfMass,
// excitation and available left None.
QResult AnswerQ(const reaction::Engine& engine, std::shared_ptr<const DataFacts> facts,
                std::string_view text, std::optional<BeamEnergy> energy) {
    auto parsed = engine.Parse(text);
    if (!parsed) {
        ThrowNotation(text, parsed.error());
    }
    auto q = engine.Q(*parsed);
    if (!q) {
        ThrowNotation(text, q.error());
    }
    QResult result;
    result.input = std::string(text);
    result.reaction = reaction::Format(*parsed);
    result.q = QValueOf(*q);
    if (const auto threshold = engine.Threshold(*parsed, *q)) {
        result.threshold =
            MeasuredEnergy(threshold->relativisticKeV, threshold->sigmaKeV, q->estimated);
        result.thresholdNonRelativistic =
            MeasuredEnergy(threshold->nonRelativisticKeV, threshold->sigmaKeV, q->estimated);
    }
    result.data = std::move(facts);
    if (!energy) {
        return result;
    }
    // A reaction with no usable beam cannot take an energy. That fault lies in the text, so it
    // throws NotationFailure rather than invalid_argument.
    const auto beam = reaction::BeamOf(*parsed);
    if (!beam) {
        ThrowNotation(text, beam.error());
    }
    // The energy is an argument beside the text: its faults are no notation's.
    const auto beamKeV = reaction::BeamKeVOf(energy->MeV, energy->perNucleon, *beam);
    if (!beamKeV) {
        throw std::invalid_argument(beamKeV.error().message);
    }
    const auto at = reaction::AtBeamEnergy(engine, *parsed, *q, *beamKeV);
    if (!at) {
        ThrowNotation(text, at.error());
    }
    result.beamEnergy = MeV(at->collision.beamKeV);
    result.centreOfMass = MeV(at->collision.centreOfMassKeV);
    // excitation exists only when the engine reports a compound excitation. It and available carry
    // q's sigma alone; no beam-energy uncertainty enters.
    if (at->compoundExcitationKeV) {
        result.excitation = MeasuredEnergy(*at->compoundExcitationKeV, q->sigmaKeV, q->estimated);
    }
    result.available = MeasuredEnergy(at->availableKeV, q->sigmaKeV, q->estimated);
    return result;
}

// N is derived as A - Z, e.g. 12 - 6 = 6 for 12C. Masses, binding energies and separation energies
// pass through MeasuredOf and QValueOf, so each missing one is None. The NUBASE fields are filled
// only when the lookup found a state.
NuclideInfo AnswerInfo(const reaction::Engine& engine, std::shared_ptr<const DataFacts> facts,
                       std::string_view text) {
    auto found = reaction::LookUpProperties(engine, text);
    if (!found) {
        ThrowNotation(text, found.error());
    }
    const reaction::NuclideProperties& p = *found;
    NuclideInfo info;
    info.input = std::string(text);
    info.name = p.name;
    info.Z = p.Z;
    info.A = p.A;
    info.N = p.A - p.Z;
    info.massExcess = MeasuredOf(p.massExcess);
    info.bindingPerNucleon = MeasuredOf(p.bindingPerNucleon);
    info.binding = MeasuredOf(p.bindingTotal);
    info.betaDecay = MeasuredOf(p.betaDecay);
    info.atomicMass = MeasuredOf(p.atomicMass, true);
    info.massEnergy = MeasuredOf(p.atomicMassKeV);
    info.Sn = QValueOf(p.Sn);
    info.Sp = QValueOf(p.Sp);
    info.S2n = QValueOf(p.S2n);
    info.S2p = QValueOf(p.S2p);
    info.Qalpha = QValueOf(p.Qalpha);
    info.QbetaMinus = QValueOf(p.QbetaMinus);
    info.QEC = QValueOf(p.QEC);
    if (p.state) {
        info.halfLife = p.state->halfLife;
        info.halfLifeSeconds = p.state->halfLifeSeconds;
        info.spinParity = p.state->spinParity;
        for (const auto& mode : p.state->decays) {
            info.decayModes.push_back(ModeOf(mode));
        }
    }
    // Lists every other state of (Z, A), skipping the one looked up by comparing isomer letters.
    // For 242mAm the ground state appears, but 242mAm itself does not.
    for (const auto& state : p.states) {
        if (state.isomer != p.isomer) {
            info.isomers.push_back(IsomerOf(state));
        }
    }
    info.data = std::move(facts);
    return info;
}

// Makes one row per decay the engine lists, in the engine's order, all with the same parent name.
// It takes no DataFacts because DecayResult holds none.
std::vector<DecayResult> AnswerDecays(const reaction::Engine& engine, std::string_view text) {
    auto species = reaction::LookUpNuclide(engine, text);
    if (!species) {
        ThrowNotation(text, species.error());
    }
    auto decays = engine.Decays(species->Z, species->A, species->isomer);
    if (!decays) {
        ThrowNotation(text, decays.error());
    }
    const std::string parent = reaction::Name(*species);
    std::vector<DecayResult> results;
    for (const auto& decay : *decays) {
        DecayResult& row = results.emplace_back();
        row.parent = parent;
        row.mode = decay.code;
        if (decay.reaction) {
            row.decay = reaction::Format(*decay.reaction);
        }
        row.q = QValueOf(decay.q);
        // Emitted and recoil energies are marked estimated only when a Q exists and is estimated;
        // with no Q they count as measured.
        if (decay.energies) {
            const bool estimated = decay.q && decay.q->estimated;
            row.emitted = MeasuredEnergy(decay.energies->emittedKeV,
                                         decay.energies->emittedSigmaKeV, estimated);
            row.recoil = MeasuredEnergy(decay.energies->recoilKeV, decay.energies->recoilSigmaKeV,
                                        estimated);
        }
        row.observed = decay.observed;
        // Branching figures come only from a NUBASE entry, with NaN figures and empty texts
        // becoming None.
        if (decay.nubase) {
            row.branchingPercent = Number(decay.nubase->percent);
            row.branchingSigma = Number(decay.nubase->sigma);
            row.branchingRelation = Text(decay.nubase->relation);
            row.nubaseEntry = Text(decay.nubase->text);
        }
        // An empty basis name means no basis, so the field stays None.
        if (const std::string_view basis = reaction::BasisName(decay.basis); !basis.empty()) {
            row.branchingBasis = std::string(basis);
        }
    }
    return results;
}

}  // namespace nuk::python

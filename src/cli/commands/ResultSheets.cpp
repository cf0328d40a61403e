#include "cli/commands/ResultSheets.h"

#include <cmath>

#include "cli/output/ValueText.h"

namespace nuk::cli {

namespace {

// Where the numbers come from, for programs; a person reads it once below the table.
Column DataColumn() {
    return ForProgramsOnly(TextColumn("data", "Data"));
}

Measure FromMeasured(const ame::Measured& measured) {
    Measure measure;
    measure.value = measured.value;
    measure.sigma = measured.sigma;
    measure.known = measured.known();
    measure.estimated = measured.estimated();
    return measure;
}

Cell OptionalQ(const std::optional<reaction::QValue>& q) {
    if (!q) {
        return UnknownMeasure();
    }
    return QMeasure(*q);
}

std::string StateText(const ame::NuclearState& state) {
    std::string text(1, state.isomer);
    text += ": " + ShortRealText(state.excitation.value);
    if (state.excitation.estimated()) {
        text += '#';
    }
    text += " keV";
    if (!state.halfLife.empty()) {
        text += ", " + state.halfLife;
    }
    return text;
}

template <class T, class F>
std::string Joined(const std::vector<T>& items, F text) {
    std::string joined;
    for (const auto& item : items) {
        std::string part = text(item);
        if (part.empty()) {
            continue;
        }
        if (!joined.empty()) {
            joined += "; ";
        }
        joined += part;
    }
    return joined;
}

}  // namespace

const Sheet& ReactionSheet() {
    static const Sheet sheet{"reaction",
                             {
                                 TextColumn("reaction", "Reaction"),
                                 Sourced(EnergyColumn("q", "Q")),
                                 EnergyColumn("threshold", "Threshold"),
                                 ForProgramsOnly(EnergyColumn("threshold_nonrelativistic",
                                                              "Threshold, non-relativistic")),
                                 DataColumn(),
                             },
                             SheetLayout::Rows};
    return sheet;
}

const Sheet& NuclideSheet() {
    static const Sheet sheet{"nuclide",
                             {
                                 TextColumn("nuclide", "Nuclide"),
                                 IntegerColumn("z", "Z"),
                                 IntegerColumn("a", "A"),
                                 IntegerColumn("n", "N"),
                                 TextColumn("half_life", "Half-life"),
                                 ForProgramsOnly(RealColumn("half_life_seconds", "Half-life", "s")),
                                 TextColumn("spin_parity", "Spin and parity"),
                                 EnergyColumn("mass_excess", "Mass excess"),
                                 EnergyColumn("binding_per_nucleon", "Binding energy per nucleon"),
                                 EnergyColumn("binding", "Binding energy"),
                                 EnergyColumn("beta_decay", "Beta-decay energy"),
                                 AtomicMassColumn("atomic_mass", "Atomic mass"),
                                 EnergyColumn("mass_energy", "Atomic mass energy"),
                                 Sourced(EnergyColumn("sn", "S(n)")),
                                 Sourced(EnergyColumn("sp", "S(p)")),
                                 Sourced(EnergyColumn("s2n", "S(2n)")),
                                 Sourced(EnergyColumn("s2p", "S(2p)")),
                                 Sourced(EnergyColumn("q_alpha", "Q(α)")),
                                 Sourced(EnergyColumn("q_beta_minus", "Q(β−)")),
                                 Sourced(EnergyColumn("q_ec", "Q(EC)")),
                                 TextColumn("decay_modes", "Decay modes"),
                                 TextColumn("isomers", "Isomers"),
                                 DataColumn(),
                             },
                             SheetLayout::Blocks};
    return sheet;
}

const Sheet& DecaySheet() {
    static const Sheet sheet{"decay",
                             {
                                 TextColumn("nuclide", "Nuclide"),
                                 TextColumn("mode", "Mode"),
                                 TextColumn("decay", "Decay"),
                                 Sourced(EnergyColumn("q", "Q")),
                                 FlagColumn("observed", "Observed"),
                                 TextColumn("branching", "Branching (%)"),
                                 ForProgramsOnly(RealColumn("branching_percent", "Branching", "%")),
                                 DataColumn(),
                             },
                             SheetLayout::Rows};
    return sheet;
}

Measure QMeasure(const reaction::QValue& q) {
    Measure measure;
    measure.value = q.keV;
    measure.sigma = q.sigmaKeV;
    measure.estimated = q.estimated;
    measure.source = reaction::SourceText(q);
    auto tag = reaction::ShortSourceText(q);
    measure.sourceTag = std::move(tag.bare);
    measure.sourceTagNamed = std::move(tag.named);
    if (q.source == reaction::SigmaSource::ReactionTable ||
        q.source == reaction::SigmaSource::BetaColumn) {
        measure.quadratureSigma = q.quadratureSigmaKeV;
    }
    return measure;
}

Record ReactionRecord(std::string_view input, const reaction::Reaction& reaction,
                      const reaction::QValue& q,
                      const std::optional<reaction::ThresholdEnergy>& threshold,
                      const std::string& provenance) {
    Record record{&ReactionSheet(), {}, std::string(input)};
    record.cells.reserve(5);
    record.cells.emplace_back(reaction::Format(reaction));
    record.cells.emplace_back(QMeasure(q));
    if (threshold) {
        record.cells.emplace_back(
            KnownMeasure(threshold->relativisticKeV, threshold->sigmaKeV, q.estimated));
        record.cells.emplace_back(
            KnownMeasure(threshold->nonRelativisticKeV, threshold->sigmaKeV, q.estimated));
    } else {
        record.cells.emplace_back();
        record.cells.emplace_back();
    }
    record.cells.emplace_back(provenance);
    return record;
}

Record NuclideRecord(const reaction::NuclideProperties& p, const std::string& provenance) {
    Record record{&NuclideSheet(), {}, p.name};
    auto& cells = record.cells;
    cells.emplace_back(p.name);
    cells.emplace_back(static_cast<long long>(p.Z));
    cells.emplace_back(static_cast<long long>(p.A));
    cells.emplace_back(static_cast<long long>(p.A - p.Z));
    if (p.state) {
        cells.emplace_back(p.state->halfLife);
        cells.emplace_back(Real{p.state->halfLifeSeconds});
        cells.emplace_back(p.state->spinParity);
    } else {
        cells.emplace_back();
        cells.emplace_back();
        cells.emplace_back();
    }
    cells.emplace_back(FromMeasured(p.massExcess));
    cells.emplace_back(FromMeasured(p.bindingPerNucleon));
    cells.emplace_back(FromMeasured(p.bindingTotal));
    cells.emplace_back(FromMeasured(p.betaDecay));
    cells.emplace_back(FromMeasured(p.atomicMass));
    cells.emplace_back(FromMeasured(p.atomicMassKeV));
    cells.emplace_back(OptionalQ(p.Sn));
    cells.emplace_back(OptionalQ(p.Sp));
    cells.emplace_back(OptionalQ(p.S2n));
    cells.emplace_back(OptionalQ(p.S2p));
    cells.emplace_back(OptionalQ(p.Qalpha));
    cells.emplace_back(OptionalQ(p.QbetaMinus));
    cells.emplace_back(OptionalQ(p.QEC));
    if (p.state) {
        cells.emplace_back(
            Joined(p.state->decays, [](const ame::DecayMode& mode) { return mode.text; }));
    } else {
        cells.emplace_back();
    }
    const std::string isomers = Joined(p.states, [](const ame::NuclearState& state) {
        return state.isomer == ' ' ? std::string() : StateText(state);
    });
    if (isomers.empty()) {
        cells.emplace_back();
    } else {
        cells.emplace_back(isomers);
    }
    cells.emplace_back(provenance);
    return record;
}

Record DecayRecord(std::string_view parent, const reaction::Decay& decay,
                   const std::string& provenance) {
    Record record{&DecaySheet(), {}, std::string(parent)};
    auto& cells = record.cells;
    cells.emplace_back(std::string(parent));
    cells.emplace_back(decay.code);
    cells.emplace_back(reaction::Format(decay.reaction));
    cells.emplace_back(QMeasure(decay.q));
    cells.emplace_back(decay.observed);
    if (decay.nubase) {
        const auto& mode = *decay.nubase;
        // NUBASE writes "=100", "~0.3", "<0.1", or "?" where it gives no number.
        std::string branching = mode.relation == "=" ? std::string() : mode.relation;
        if (!std::isnan(mode.percent)) {
            branching += ShortRealText(mode.percent);
        }
        cells.emplace_back(branching);
        cells.emplace_back(Real{mode.percent});
    } else {
        cells.emplace_back();
        cells.emplace_back();
    }
    cells.emplace_back(provenance);
    return record;
}

Result<ReactionResult, reaction::Error> EvaluateReaction(const reaction::Engine& engine,
                                                         std::string_view text) {
    auto parsed = engine.Parse(text);
    if (!parsed) {
        return parsed.error();
    }
    auto q = engine.Q(*parsed);
    if (!q) {
        return q.error();
    }
    auto threshold = engine.Threshold(*parsed, *q);
    return ReactionResult{std::move(parsed).value(), std::move(q).value(), threshold};
}

}  // namespace nuk::cli

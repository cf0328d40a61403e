/*
 * Defines the reaction, nuclide and decay sheets as fixed column lists and builds their records.
 * Each builder pushes one cell per column in the sheet's order, with empty cells where a value is
 * missing. EvaluateReaction parses a reaction and computes its Q and threshold for ReactionRecord.
 * The helpers convert mass-table values and Q values into measures and put isomers and decays into
 * words.
 */
#include "cli/commands/ResultSheets.h"

#include <cmath>

#include "cli/commands/NubaseText.h"
#include "cli/output/ValueText.h"

namespace nuk::cli {

namespace {

// Where the numbers come from, for programs; a person reads it once below the table.
Column DataColumn() {
    return ForProgramsOnly(TextColumn("data", "Data"));
}

// Copies the value and sigma, and takes the known and estimated flags from the measurement.
Measure FromMeasured(const ame::Measured& measured) {
    Measure measure;
    measure.value = measured.value;
    measure.sigma = measured.sigma;
    measure.known = measured.known();
    measure.estimated = measured.estimated();
    return measure;
}

// An absent Q becomes an unknown measure, not an empty cell.
Cell OptionalQ(const std::optional<reaction::QValue>& q) {
    if (!q) {
        return UnknownMeasure();
    }
    return QMeasure(*q);
}

// The isomer letter, its excitation, then the half-life when NUBASE gives one.
std::string StateText(const ame::NuclearState& state) {
    std::string text(1, state.isomer);
    text += ": " + ExcitationText(state);
    if (!state.halfLife.empty()) {
        text += ", " + HalfLifeText(state);
    }
    return text;
}

// The decay as a reaction, or in words where it has no single one.
std::string DecayText(const reaction::Decay& decay) {
    using reaction::DecayKind;
    // A decay with a single reaction is shown as that reaction, and the switch covers only those
    // without one.
    if (decay.reaction) {
        return reaction::Format(*decay.reaction);
    }
    switch (decay.kind) {
        case DecayKind::CaptureAndPositronSum:
            return "EC and e+ together";
        case DecayKind::DoubleCaptureAndPositronSum:
            return "2EC, EC e+ and 2e+ together";
        case DecayKind::SpontaneousFission:
            // Code "SF" is direct fission. Any other code of this kind is fission after beta
            // decay.
            return decay.code == "SF" ? "fission: Q needs fragments"
                                      : "fission after beta: Q needs fragments";
        case DecayKind::Cluster:
            return "emits " + decay.code + ": no mass for Q";
        default:
            return "Q not computed for this mode";
    }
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

// Five columns, matching ReactionRecord's reserve(5) and its cell order. The data column must stay
// last, because ReactionAtEnergySheet inserts before it.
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

// NuclideRecord pushes one cell for each of these 23 columns, in this order.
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

// DecayRecord pushes one cell for each of these 14 columns, in this order.
const Sheet& DecaySheet() {
    static const Sheet sheet{
        "decay",
        {
            TextColumn("nuclide", "Nuclide"),
            TextColumn("mode", "Mode"),
            TextColumn("decay", "Decay"),
            Sourced(EnergyColumn("q", "Q")),
            // Q's sigma carried through: in the table, Q's sigma says it.
            SigmaForProgramsOnly(EnergyColumn("t_emitted", "T emitted")),
            SigmaForProgramsOnly(EnergyColumn("t_recoil", "T recoil")),
            FlagColumn("observed", "Observed"),
            TextColumn("branching", "Branching (%)"),
            ForProgramsOnly(RealColumn("branching_percent", "Branching", "%")),
            ForProgramsOnly(RealColumn("branching_sigma", "Branching σ", "%")),
            ForProgramsOnly(TextColumn("branching_relation", "Branching relation")),
            ForProgramsOnly(TextColumn("branching_basis", "Branching basis")),
            ForProgramsOnly(TextColumn("nubase_entry", "NUBASE entry")),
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
    // The quadrature sigma is set only for the ReactionTable and BetaColumn sources; for all
    // others it keeps Measure's default.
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
    // The user's text is stored with the record alongside the cells.
    Record record{&ReactionSheet(), {}, std::string(input)};
    record.cells.reserve(5);
    record.cells.emplace_back(reaction::Format(reaction));
    record.cells.emplace_back(QMeasure(q));
    // Both thresholds share one sigma and take Q's estimated flag, since they follow from Q. With
    // no threshold, two empty cells keep the columns aligned.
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
    // The casts to long long make these integer cells. N is taken as A - Z.
    cells.emplace_back(static_cast<long long>(p.Z));
    cells.emplace_back(static_cast<long long>(p.A));
    cells.emplace_back(static_cast<long long>(p.A - p.Z));
    // Without a NUBASE state, the half-life, seconds and spin-parity cells stay empty.
    if (p.state) {
        cells.emplace_back(HalfLifeText(*p.state));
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
        cells.emplace_back(DecayModesText(*p.state));
    } else {
        cells.emplace_back();
    }
    // Ground states, whose isomer letter is ' ', give an empty part and are skipped. States ' '
    // and 'm' give just the 'm' entry.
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
    cells.emplace_back(DecayText(decay));
    if (decay.q) {
        cells.emplace_back(QMeasure(*decay.q));
    } else {
        cells.emplace_back();
    }
    if (decay.energies) {
        // The emitted and recoil energies are marked estimated only when Q exists and is itself
        // estimated.
        const bool estimated = decay.q && decay.q->estimated;
        cells.emplace_back(
            KnownMeasure(decay.energies->emittedKeV, decay.energies->emittedSigmaKeV, estimated));
        cells.emplace_back(
            KnownMeasure(decay.energies->recoilKeV, decay.energies->recoilSigmaKeV, estimated));
    } else {
        cells.emplace_back();
        cells.emplace_back();
    }
    cells.emplace_back(decay.observed);
    const std::string branching = RowBranchingText(decay);
    // An empty branching becomes an empty cell, not an empty string.
    cells.emplace_back(branching.empty() ? Cell{} : Cell{branching});
    // The numbers of a part in a sum are the sum's row's: never given twice.
    if (decay.nubase) {
        const auto& mode = *decay.nubase;
        cells.emplace_back(Real{mode.percent});
        cells.emplace_back(Real{mode.sigma});
        cells.emplace_back(mode.relation);
    } else {
        cells.emplace_back();
        cells.emplace_back();
        cells.emplace_back();
    }
    const std::string_view basis = reaction::BasisName(decay.basis);
    // A basis without a name gives an empty cell.
    cells.emplace_back(basis.empty() ? Cell{} : Cell{std::string(basis)});
    cells.emplace_back(decay.nubase ? Cell{decay.nubase->text} : Cell{});
    cells.emplace_back(provenance);
    return record;
}

Result<ReactionResult, reaction::Error> EvaluateReaction(const reaction::Engine& engine,
                                                         std::string_view text) {
    // Stops at the first failing step. A missing threshold is not a failure and stays empty in the
    // result.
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

/*
 * Builds the hover text of the MeV difference by turning the committed rows into the engine's
 * reaction and asking an engine over the freshly loaded table for Q with its sigma. Empty rows, a
 * failed load or a failed Q each give a one-line answer instead. Balanced rows get Q, the source
 * of its sigma and, where endoergic, threshold lines; unbalanced rows get the mass difference with
 * whole atomic mass units added. The field's difference is then formatted at each conversion step,
 * and every step that changes the shown digits adds a reason before the closing data line.
 */
#include "ui/DifferenceTip.h"

#include <string>
#include <vector>

#include "format/NumberFormat.h"
#include "reaction/Engine.h"
#include "ui/TipNumbers.h"

namespace nuk {

namespace {

using reaction::Particle;
using reaction::QValue;
using reaction::SigmaSource;

// The engine reports keV; the tip shows MeV.
constexpr double kKeVPerMeV = 1000.0;

// Each committed row becomes one nuclide term counted by its multiplicity.
reaction::Term TermOf(const CommittedRow& row) {
    reaction::Term term;
    term.count = row.multiplicity;
    term.species = reaction::Species{Particle::Nuclide, row.nucleus.Z, row.nucleus.A};
    return term;
}

// The committed rows as the engine's reaction, initial rows first to last.
reaction::Reaction ReactionOf(const Channels& channels) {
    reaction::Reaction reaction;
    // Empty rows are skipped, so a side's indices count committed rows only; ThresholdLines relies
    // on initial[0] and initial[1] being the two committed initial rows.
    for (const Channel channel : {Channel::Initial, Channel::Final}) {
        auto& side = channel == Channel::Initial ? reaction.initial : reaction.final;
        for (int row = 0; row < RowCount(channel); ++row) {
            if (const auto& committed = channels.Row(channel, row)) {
                side.push_back(TermOf(*committed));
            }
        }
    }
    return reaction;
}

// Whether a committed row's record is no longer what the table holds.
bool TableChangedSince(const Channels& channels, const ame::Table& table) {
    for (const Channel channel : {Channel::Initial, Channel::Final}) {
        for (int row = 0; row < RowCount(channel); ++row) {
            const auto& committed = channels.Row(channel, row);
            if (!committed) {
                continue;
            }
            // A nuclide the table no longer holds counts as a change, and the first mismatch ends
            // the search.
            const ame::MassEntry* entry = table.Find(committed->nucleus.Z, committed->nucleus.A);
            if (entry == nullptr || !SameAsTable(committed->nucleus.values, *entry)) {
                return true;
            }
        }
    }
    return false;
}

// The two sources whose sigma does not come from the masses in quadrature, so the tip adds the
// quadrature sigma beside them.
bool Tabulated(const QValue& q) {
    return q.source == SigmaSource::ReactionTable || q.source == SigmaSource::BetaColumn;
}

std::string TabulatedReason(const QValue& q) {
    const std::string nuclide =
        reaction::Name(reaction::Species{Particle::Nuclide, q.quantityZ, q.quantityA});
    // The nuclide named is the one whose tabulated quantity the engine took; quantity is read only
    // when the source is not the beta column.
    if (q.source == SigmaSource::BetaColumn) {
        return "the engine takes the mass table's beta-decay energy of " + nuclide;
    }
    return "the engine takes the tabulated " + std::string(reaction::QuantityName(*q.quantity)) +
           " of " + nuclide + " (reaction-energy table)";
}

// The threshold lines of an endoergic reaction of two nuclei: each in turn
// the projectile, the other the target at rest, the lighter projectile
// first; one line for two alike. The engine's charge states: a fully
// stripped beam on a neutral target atom.
std::vector<std::string> ThresholdLines(const reaction::Engine& engine, reaction::Reaction reaction,
                                        const QValue& q, int decimals) {
    std::vector<std::string> lines;
    // Exactly two initial nuclei and a negative Q; Q of zero or above gives no line.
    if (reaction.initial.size() != 2 || q.keV >= 0.0) {
        return lines;
    }
    const reaction::Species& first = reaction.initial[0].species;
    const reaction::Species& second = reaction.initial[1].species;
    // The bool becomes index 1 when the second nucleus is lighter by A, or by Z at equal A: an
    // alpha first and a proton second gives 1, so the proton is tried first.
    const std::size_t lighter = second.A < first.A || (second.A == first.A && second.Z < first.Z);
    const bool alike = first == second;
    // reaction is a copy, so setting projectile and target here leaves the caller's untouched.
    for (const std::size_t projectile : {lighter, 1 - lighter}) {
        reaction.projectile = projectile;
        reaction.target = 1 - projectile;
        // Where the engine gives no threshold for a projectile, that projectile gets no line.
        if (const auto threshold = engine.Threshold(reaction, q)) {
            lines.push_back("Threshold of bare " +
                            reaction::Name(reaction.initial[projectile].species) + " on a " +
                            reaction::Name(reaction.initial[1 - projectile].species) +
                            " atom at rest: " +
                            ValueWithSigma(threshold->relativisticKeV / kKeVPerMeV,
                                           threshold->sigmaKeV / kKeVPerMeV, decimals) +
                            " MeV");
        }
        // The second pass would repeat the first line word for word.
        if (alike) {
            break;
        }
    }
    return lines;
}

// The MeV difference as the field shows it, and to the same digits at each
// step from the field's value to the engine's.
struct Shown {
    std::string field;         // the atomic masses' difference, 1 u = kMevPerU MeV
    std::string newConstant;   // the same difference with the engine's constant
    std::string fromExcesses;  // the table's mass excesses summed
    std::string engine;        // the engine's value (a tabulated energy where one applies)
};

// Each step that changes the digits shown is a reason.
std::vector<std::string> WhyTheFieldDiffers(const Shown& shown, const QValue& q, bool changed) {
    std::vector<std::string> lines;
    // Only the end points are compared: steps whose changes cancel in the shown digits give no
    // reasons.
    if (shown.engine == shown.field) {
        return lines;
    }
    lines.push_back("The field's " + shown.field + " differs from " + shown.engine + " because:");
    // Each adjacent pair of steps is compared; an unchanged pair adds nothing.
    if (shown.newConstant != shown.field) {
        lines.push_back("· the field converts with 1 u = " + Num2Text(kMevPerU) +
                        " MeV, the engine with " +
                        Num2Text(reaction::kAtomicMassUnitKeV / kKeVPerMeV) + " MeV (" +
                        reaction::kConstantsName + ")");
    }
    if (shown.fromExcesses != shown.newConstant) {
        // Masses read before the table changed, or the table's two columns rounded apart, are the
        // two accounts of the same step.
        lines.push_back(changed ? "· the rows hold masses from before MassTable.dat changed"
                                : "· the table rounds its mass excesses and atomic masses apart");
    }
    if (shown.engine != shown.fromExcesses) {
        lines.push_back("· " + TabulatedReason(q));
    }
    return lines;
}

// Lines are separated by newlines with none after the last; no lines give an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}

}  // namespace

std::string DifferenceTip(const Channels& channels,
                          const Result<TipTable, ame::LoadError>& loaded) {
    const reaction::Reaction reaction = ReactionOf(channels);
    // Neither side has a committed row.
    if (reaction.initial.empty() && reaction.final.empty()) {
        return "Q ± σ shows here once rows are set.";
    }
    if (!loaded) {
        return "No Q ± σ: " + LoadErrorText(loaded.error());
    }
    const ame::Table& table = loaded->table;
    const reaction::Engine engine(table);
    const auto q = engine.Q(reaction);
    // The engine's failure is shown with the note that the table changed since the rows were set.
    if (!q) {
        return "No Q ± σ: " + q.error().message +
               "; MassTable.dat has changed since the rows were set.";
    }

    const Totals& initial = channels.totals(Channel::Initial);
    const Totals& final = channels.totals(Channel::Final);
    // Initial minus final totals; only both zero make a reaction.
    const int residualZ = initial.Z - final.Z;
    const int residualA = initial.A - final.A;
    const double massDifference = initial.mass - final.mass;
    const bool balanced = residualZ == 0 && residualA == 0;
    const std::int16_t decimals = channels.nDecimal();

    // Unbalanced rows are no reaction yet: their difference holds whole
    // atomic mass units, converted with the engine's constant, and no
    // tabulated energy stands for it.
    const double wholeUnitsKeV = residualA * reaction::kAtomicMassUnitKeV;
    // The quadrature Q plus whole units: residualA = 1 adds one atomic mass unit in keV.
    const double quadratureKeV = q->quadratureKeV + wholeUnitsKeV;
    // Balanced rows take the engine's Q, which may be a tabulated energy; unbalanced ones take the
    // quadrature sum.
    const double valueKeV = balanced ? q->keV : quadratureKeV;
    const double sigmaKeV = balanced ? q->sigmaKeV : q->quadratureSigmaKeV;
    const bool estimated = balanced ? q->estimated : q->quadratureEstimated;

    std::vector<std::string> lines;
    lines.push_back((balanced ? "Q = " : "Mass difference = ") +
                    ValueWithSigma(valueKeV / kKeVPerMeV, sigmaKeV / kKeVPerMeV, decimals) +
                    " MeV" + (estimated ? ", estimated (#)" : ""));
    if (balanced) {
        std::string source = "σ: " + reaction::SourceText(*q);
        if (Tabulated(*q)) {
            source += "; masses in quadrature ± " + SigmaText(q->quadratureSigmaKeV / kKeVPerMeV) +
                      " MeV";
        }
        lines.push_back(source);
        for (std::string& line : ThresholdLines(engine, reaction, *q, decimals)) {
            lines.push_back(std::move(line));
        }
    } else {
        // A QValue whose source alone is set, so SourceText describes the masses in quadrature.
        QValue masses;
        masses.source = SigmaSource::Quadrature;
        lines.push_back("σ: " + reaction::SourceText(masses));
        lines.push_back("Not a reaction yet: initial minus final is Z = " +
                        std::to_string(residualZ) + ", A = " + std::to_string(residualA) + ".");
    }

    // Worked out once; it picks a reason below and adds the closing note.
    const bool changed = TableChangedSince(channels, table);
    // All four use the field's decimals, so the comparisons are of shown digits; for unbalanced
    // rows the last two are equal, so no tabulated reason appears.
    const Shown shown{
        DifferenceText(Difference::Energy, massDifference * kMevPerU, decimals),
        DifferenceText(Difference::Energy,
                       massDifference * reaction::kAtomicMassUnitKeV / kKeVPerMeV, decimals),
        DifferenceText(Difference::Energy, quadratureKeV / kKeVPerMeV, decimals),
        DifferenceText(Difference::Energy, valueKeV / kKeVPerMeV, decimals)};
    for (std::string& line : WhyTheFieldDiffers(shown, *q, changed)) {
        lines.push_back(std::move(line));
    }
    if (changed) {
        lines.push_back("MassTable.dat has changed since the rows were set.");
    }
    // The table loaded, but its reaction-energy files did not.
    if (!loaded->energiesProblem.empty()) {
        lines.push_back("Reaction-energy files not read: " + loaded->energiesProblem);
    }
    lines.push_back(DataLine(table.provenance()) + "; " + reaction::kConstantsName);
    return Joined(lines);
}

}  // namespace nuk

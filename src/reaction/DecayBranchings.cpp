/*
 * Shares NUBASE's summed branchings ("B+" for electron capture with positron emission, and "2B+")
 * out over the capture and positron rows of a nuclide's computed decays. EntryOf finds a state's
 * entry under any of several mode names. DerivedPart subtracts a given part from the sum, carrying
 * the relation, decimals and sigma. ShareOutSum chooses among leaving the sum out, deriving the
 * missing part, giving the whole sum to the capture row, or inserting a sum row after its parts.
 * It expects the rows to already hold their own listed NUBASE entries, since it reads which rows
 * are filled.
 */
#include "reaction/DecayBranchings.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace nuk::reaction {

namespace {

// A relation of "?" marks a mode NUBASE predicts but has not seen; rows built from such an entry
// are not marked observed.
bool Predicted(const ame::DecayMode& mode) {
    return mode.relation == "?";
}

// The decimals of a number as written, for the difference of two of them.
int DecimalsOf(const ame::DecayMode& mode) {
    // Decimal places from the size of the last written digit: a unit of 0.01 gives -log10 = 2. A
    // unit of 1 or more gives 0 or less, which is held at 0.
    const double unit = ame::LastDigitUnit(mode.percentText);
    return std::max(0, static_cast<int>(std::lround(-std::log10(unit))));
}

// The relation of sum - part: a part below a limit leaves more than the rest.
std::optional<std::string> DifferenceRelation(const std::string& sum, const std::string& part) {
    // Only a sum given as "=" or "~" can be split. "=" less "<" leaves ">", so "B+=100" less
    // "e+<5" gives "EC>95". Any other pair, such as a sum that is itself a limit, yields nullopt
    // and no derived row.
    if (sum == "=") {
        if (part == "=" || part == "~") {
            return part;
        }
        if (part == "<") {
            return ">";
        }
        if (part == ">") {
            return "<";
        }
    }
    if (sum == "~" && (part == "=" || part == "~")) {
        return "~";
    }
    return std::nullopt;
}

// The first row of the kind, or nullptr. The pointer lives only until the vector is resized, which
// is why ShareOutSum inserts its row last.
Decay* RowOf(std::vector<Decay>& decays, DecayKind kind) {
    const auto found = std::find_if(decays.begin(), decays.end(),
                                    [kind](const Decay& d) { return d.kind == kind; });
    return found == decays.end() ? nullptr : &*found;
}

}  // namespace

const ame::DecayMode* EntryOf(const ame::NuclearState& state,
                              std::initializer_list<std::string_view> modes) {
    for (const ame::DecayMode& entry : state.decays) {
        if (std::find(modes.begin(), modes.end(), entry.mode) != modes.end()) {
            return &entry;
        }
    }
    return nullptr;
}

std::optional<ame::DecayMode> DerivedPart(const ame::DecayMode& sum, const ame::DecayMode& part,
                                          std::string_view mode) {
    if (std::isnan(sum.percent) || std::isnan(part.percent)) {
        return std::nullopt;
    }
    const std::optional<std::string> relation = DifferenceRelation(sum.relation, part.relation);
    const double rest = sum.percent - part.percent;
    // A part larger than the sum gives no row rather than a negative branching.
    if (!relation || rest < 0.0) {
        return std::nullopt;
    }
    // The finer of the two precisions: "100" and "90.57" give 2 decimals, so the rest prints as
    // "9.43".
    const int decimals = std::max(DecimalsOf(sum), DecimalsOf(part));
    ame::DecayMode derived;
    derived.mode = std::string(mode);
    derived.relation = *relation;
    derived.percent = rest;
    derived.percentText = fmt::format("{:.{}f}", rest, decimals);
    derived.estimated = sum.estimated || part.estimated;
    // A sum without an uncertainty ("B+=100": every decay) is taken as exact.
    const double sumSigma = sum.sigmaText.empty() ? 0.0 : sum.sigma;
    derived.sigma = std::hypot(sumSigma, part.sigma);
    // The sigma is written in units of the last decimal: 0.08 at 2 decimals gives "8". Without the
    // part's sigma text, or with a NaN sigma, the derived sigma is NaN.
    if (!std::isnan(derived.sigma) && !part.sigmaText.empty()) {
        derived.sigmaText =
            fmt::format("{}", std::llround(derived.sigma * std::pow(10.0, decimals)));
    } else {
        derived.sigma = std::numeric_limits<double>::quiet_NaN();
    }
    derived.text = sum.text + " - " + part.text;
    return derived;
}

void ShareOutSum(std::vector<Decay>& decays, const ame::NuclearState& state,
                 const SummedModes& modes) {
    const ame::DecayMode* sum = EntryOf(state, modes.sumModes);
    if (sum == nullptr) {
        return;
    }
    // Skipped for an empty name so that no entry with an empty mode is taken for the part.
    const ame::DecayMode* capture =
        modes.captureMode.empty() ? nullptr : EntryOf(state, {modes.captureMode});
    const ame::DecayMode* positron =
        modes.positronMode.empty() ? nullptr : EntryOf(state, {modes.positronMode});
    Decay* captureRow = RowOf(decays, modes.capture);
    Decay* positronRow = RowOf(decays, modes.positron);
    if (capture != nullptr && positron != nullptr) {
        return;  // the parts are given: the sum adds nothing
    }
    if (capture != nullptr || positron != nullptr) {
        const ame::DecayMode& given = capture != nullptr ? *capture : *positron;
        Decay* rest = capture != nullptr ? positronRow : captureRow;
        // A rest row that already holds its own NUBASE entry keeps it.
        if (rest == nullptr || rest->nubase) {
            return;  // the rest is closed: the part is the sum
        }
        if (auto derived = DerivedPart(
                *sum, given, capture != nullptr ? modes.positronMode : modes.captureMode)) {
            rest->nubase = std::move(derived);
            rest->basis = BranchingBasis::Derived;
            // The derived row is observed exactly when the sum is.
            rest->observed = !Predicted(*sum);
        }
        return;
    }
    if (captureRow != nullptr && positronRow == nullptr) {
        // The positron emission is closed: the capture is all of the sum.
        ame::DecayMode all = *sum;
        all.mode = std::string(DecayCode(modes.capture));
        // The text records that the whole sum was taken because the positron row is missing.
        all.text = sum->text + ", " + std::string(DecayCode(modes.positron)) + " closed";
        captureRow->nubase = std::move(all);
        captureRow->basis = BranchingBasis::Derived;
        captureRow->observed = !Predicted(*sum);
        return;
    }
    // Both parts are open without a given entry, or there is no capture row: the sum keeps a row
    // of its own.
    Decay row;
    row.kind = modes.sumKind;
    row.code = std::string(modes.sumCode);
    row.observed = !Predicted(*sum);
    row.nubase = *sum;
    row.basis = BranchingBasis::Sum;
    auto after = decays.end();
    // Parts without an entry of their own point to the sum row and take its observed flag.
    for (Decay* part : {captureRow, positronRow}) {
        if (part != nullptr && !part->nubase) {
            part->basis = BranchingBasis::InSum;
            part->observed = row.observed;
        }
    }
    // The sum row goes after the last capture or positron row; with neither present, after stays
    // at end and the row is appended.
    for (auto at = decays.begin(); at != decays.end(); ++at) {
        if (at->kind == modes.capture || at->kind == modes.positron) {
            after = at + 1;
        }
    }
    decays.insert(after, std::move(row));
}

}  // namespace nuk::reaction

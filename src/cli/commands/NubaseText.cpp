/*
 * Turns NUBASE fields into display text. WithUncertainty places a sigma in parentheses ahead of
 * any exponent. BranchingText is the common piece that RowBranchingText and DecayModesText both
 * build on. HalfLifeText and ExcitationText map NUBASE's codes and estimate marks to words and
 * units.
 */
#include "cli/commands/NubaseText.h"

#include <cmath>
#include <string_view>

#include "cli/output/ValueText.h"

namespace nuk::cli {

namespace {

// "90.57" and "8" -> "90.57(8)"; the parentheses go before an exponent:
// "2.2e-10" and "3" -> "2.2(3)e-10".
std::string WithUncertainty(std::string_view number, std::string_view sigma) {
    if (sigma.empty()) {
        return std::string(number);
    }
    // With no exponent, find_first_of gives npos, and substr(0, npos) keeps the whole number, so
    // "90.57" with "8" becomes "90.57(8)".
    const std::size_t exponent = number.find_first_of("eE");
    std::string text(number.substr(0, exponent));
    text += "(" + std::string(sigma) + ")";
    if (exponent != std::string_view::npos) {
        text += number.substr(exponent);
    }
    return text;
}

// Strips one trailing '#' so the digits can be measured. ExcitationText adds the mark back before
// " keV".
std::string_view WithoutHash(std::string_view text) {
    if (text.ends_with('#')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string BranchingText(const ame::DecayMode& mode) {
    // "?" is tested before the percentage, so a predicted mode reads "predicted" even if it
    // carries a value.
    if (mode.relation == "?") {
        return "predicted";
    }
    if (mode.percentText.empty()) {
        return "seen, no value";
    }
    // "=" is dropped because the number alone says it. Other relations stay as a prefix: "<" with
    // "5" gives "<5".
    std::string text = mode.relation == "=" ? std::string() : mode.relation;
    text += WithUncertainty(mode.percentText, mode.sigmaText);
    if (mode.estimated) {
        text += '#';
    }
    return text;
}

std::string RowBranchingText(const reaction::Decay& decay) {
    switch (decay.basis) {
        case reaction::BranchingBasis::None:
            return {};
        // A part of a sum gets no number of its own, only the name of its sum. Double capture and
        // double beta-plus belong to the 2EC+2B+ sum, and every other part belongs to EC+B+.
        case reaction::BranchingBasis::InSum:
            return decay.kind == reaction::DecayKind::DoubleElectronCapture ||
                           decay.kind == reaction::DecayKind::DoubleBetaPlus
                       ? "in 2EC+2B+"
                       : "in EC+B+";
        // The Derived, Listed and Sum cases dereference decay.nubase, so such decays must carry
        // their NUBASE entry.
        case reaction::BranchingBasis::Derived:
            return decay.nubase->relation == "?" ? "predicted"
                                                 : BranchingText(*decay.nubase) + " derived";
        case reaction::BranchingBasis::Listed:
        case reaction::BranchingBasis::Sum:
            return BranchingText(*decay.nubase);
    }
    return {};
}

std::string DecayModesText(const ame::NuclearState& state) {
    std::string text;
    for (const ame::DecayMode& mode : state.decays) {
        if (!text.empty()) {
            text += "; ";
        }
        const std::string branching = BranchingText(mode);
        const bool inWords = mode.relation == "?" || mode.percentText.empty();
        // The joiner depends on the text. Words take a space ("B+ predicted"), and an "=" relation
        // takes "=" ("B+=100"). Any other relation is already at the front of the branching, so
        // "B-" with "<5" gives "B-<5".
        text += mode.mode + (inWords ? " " : mode.relation.starts_with('=') ? "=" : "") + branching;
    }
    return text;
}

std::string HalfLifeText(const ame::NuclearState& state) {
    if (state.halfLife == "stbl") {
        // For an observed-stable state NUBASE gives the lower limit beside it.
        return state.halfLifeSigma.starts_with('>') ? "stable (" + state.halfLifeSigma + ")"
                                                    : "stable";
    }
    if (state.halfLife == "p-unst") {
        return "particle-unstable";
    }
    return state.halfLife;
}

std::string ExcitationText(const ame::NuclearState& state) {
    // Without NUBASE's own text, the value is formatted from the number and no sigma is shown.
    if (state.excitationText.empty()) {
        std::string text = ShortRealText(state.excitation.value);
        return text + (state.excitation.estimated() ? "# keV" : " keV");
    }
    const std::string_view value = WithoutHash(state.excitationText);
    const std::string_view sigma = WithoutHash(state.excitationSigmaText);
    std::string text(value);
    if (!sigma.empty()) {
        // NUBASE writes the uncertainty in keV; in units of the value's last
        // digit where it is a whole number of them.
        const double unit = ame::LastDigitUnit(value);
        // Example: value "48.60" with a sigma of 0.05 keV gives 5 last-digit units and "48.60(5)
        // keV". A sigma of 0.015 gives 1.5 units, which is not whole, so it falls back to " ± "
        // with NUBASE's sigma text. The relative tolerance absorbs floating-point error in the
        // division.
        const double digits = state.excitation.sigma / unit;
        if (std::abs(digits - std::round(digits)) < 1e-6 * std::max(1.0, digits)) {
            text += "(" + std::to_string(std::llround(digits)) + ")";
        } else {
            text += " ± " + std::string(sigma);
        }
    }
    return text + (state.excitation.estimated() ? "# keV" : " keV");
}

}  // namespace nuk::cli

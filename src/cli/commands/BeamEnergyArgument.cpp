/*
 * Reads the --energy text into an energy and a per-nucleon flag, serves as the CLI11 validator for
 * it, and converts it to keV for a given beam through reaction::BeamKeVOf.
 */
#include "cli/commands/BeamEnergyArgument.h"

#include <cmath>

#include "cli/output/ValueText.h"
#include "format/TypedNumber.h"
#include "reaction/BeamEnergy.h"

namespace nuk::cli {

namespace {

std::string_view WithoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<BeamEnergyArgument> ReadBeamEnergy(std::string_view text) {
    BeamEnergyArgument energy;
    text = WithoutBlanks(text);
    const auto slash = text.find('/');
    // Only the text after the first '/' is checked, and it must be "u" or "U". So "4.5 / u" gives
    // 4.5 per nucleon, while "4.5/MeV", "4.5/" or "4.5/u/u" are refused.
    if (slash != std::string_view::npos) {
        const std::string_view per = WithoutBlanks(text.substr(slash + 1));
        if (per != "u" && per != "U") {
            return std::nullopt;
        }
        energy.perNucleon = true;
        text = WithoutBlanks(text.substr(0, slash));
    }
    const std::optional<double> number = ReadTypedNumber(text);
    // A negative number is refused here; zero is accepted.
    if (!number || *number < 0.0) {
        return std::nullopt;
    }
    energy.MeV = *number;
    return energy;
}

CLI::Validator BeamEnergyText() {
    return CLI::Validator(
        [](std::string& input) -> std::string {
            // Returning a non-empty string makes CLI11 reject the option with this message.
            if (!ReadBeamEnergy(input)) {
                return input + " is not an energy of at least 0 in MeV (E, or E/u per nucleon)";
            }
            return {};
        },
        "");
}

Result<double, std::string> BeamKeV(const BeamEnergyArgument& energy,
                                    const reaction::Species& beam) {
    auto keV = reaction::BeamKeVOf(energy.MeV, energy.perNucleon, beam);
    if (!keV) {
        // Only the engine error's message is kept, for the caller to report on its own.
        return keV.error().message;
    }
    return *keV;
}

}  // namespace nuk::cli

/*
 * Reads nuclide text through the engine and turns any species that is not a nuclide into a syntax
 * error naming the text. LookUpProperties builds on this check to fetch properties by Z, A and
 * isomer.
 */
#include "cli/commands/NuclideLookup.h"

#include <string>

namespace nuk::cli {

Result<reaction::Species, reaction::Error> LookUpNuclide(const reaction::Engine& engine,
                                                         std::string_view text) {
    auto species = engine.ParseNuclide(text);
    // The engine's parse errors are passed on unchanged.
    if (!species) {
        return species.error();
    }
    if (!species->IsNuclide()) {
        return reaction::Error{reaction::ErrorKind::Syntax, 0,
                               "\"" + std::string(text) + "\" is not a nuclide"};
    }
    return species;
}

Result<reaction::NuclideProperties, reaction::Error> LookUpProperties(
    const reaction::Engine& engine, std::string_view text) {
    auto species = LookUpNuclide(engine, text);
    if (!species) {
        return species.error();
    }
    return engine.Properties(species->Z, species->A, species->isomer);
}

}  // namespace nuk::cli

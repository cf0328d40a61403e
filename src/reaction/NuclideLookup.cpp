#include "reaction/NuclideLookup.h"

#include <string>

namespace nuk::reaction {

Result<Species, Error> LookUpNuclide(const Engine& engine, std::string_view text) {
    auto species = engine.ParseNuclide(text);
    if (!species) {
        return species.error();
    }
    if (!species->IsNuclide()) {
        return Error{ErrorKind::Syntax, 0, "\"" + std::string(text) + "\" is not a nuclide"};
    }
    if (species->isomer == '*') {
        // The tables hold ground states and NUBASE's isomers; of a state
        // given only by its energy they know nothing more.
        const auto star = text.find('*');
        return Error{ErrorKind::Syntax, star == std::string_view::npos ? 0 : star,
                     "an excited state given by its energy has no tabulated "
                     "properties; name a ground state or a NUBASE isomer (242mAm)"};
    }
    return species;
}

Result<NuclideProperties, Error> LookUpProperties(const Engine& engine, std::string_view text) {
    auto species = LookUpNuclide(engine, text);
    if (!species) {
        return species.error();
    }
    return engine.Properties(species->Z, species->A, species->isomer);
}

}  // namespace nuk::reaction

#include "reaction/Species.h"

#include <string_view>

#include <fmt/format.h>

#include "ame/Elements.h"
#include "format/DecimalText.h"

namespace nuk::reaction {

namespace {

// An excitation energy held in keV as MeV, in the shortest text that reads
// back (as the notation reads it, by moving the point) as the same keV:
// 5174.3 keV is "5.1743", where 5174.3 / 1000 would give 5.174300000000001.
std::string MeVText(double keV) {
    return PlainText(Scaled(ToDecimal(keV), -3));
}

std::string_view LightName(int Z, int A, bool lightNames) {
    if (Z == 0 && A == 1) {
        return "n";
    }
    if (Z == 1 && A == 1) {
        return "p";
    }
    if (Z == 1 && A == 2) {
        return "d";
    }
    if (Z == 1 && A == 3) {
        return "t";
    }
    if (Z == 2 && A == 3) {
        return lightNames ? "h" : "3He";
    }
    if (Z == 2 && A == 4) {
        return lightNames ? "a" : "4He";
    }
    return {};
}

}  // namespace

std::string Name(const Species& species, bool lightNames) {
    switch (species.kind) {
        case Particle::Gamma:
            return "g";
        case Particle::Electron:
            return "e-";
        case Particle::Positron:
            return "e+";
        case Particle::Nuclide:
            break;
    }
    const bool ground = species.isomer == ' ';
    if (ground) {
        if (const std::string_view light = LightName(species.Z, species.A, lightNames);
            !light.empty()) {
            return std::string(light);
        }
    }
    const std::string_view symbol = ame::ElementSymbol(species.Z);
    if (symbol.empty()) {
        return fmt::format("{}(Z={})", species.A, species.Z);
    }
    // Names are made for every answer of a batch: appended, not formatted.
    std::string name = std::to_string(species.A);
    if (species.isomer != ' ' && species.isomer != '*') {
        name += species.isomer;
    }
    name += symbol;
    if (species.isomer == '*') {
        name += '*';
        name += MeVText(species.excitationKeV);
    }
    return name;
}

}  // namespace nuk::reaction

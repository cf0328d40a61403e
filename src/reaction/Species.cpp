#include "reaction/Species.h"

#include <charconv>
#include <string_view>

#include <fmt/format.h>

#include "ame/Elements.h"

namespace nuk::reaction {

namespace {

// The shortest text that reads back as the same number: "5.2702".
std::string ShortestNumber(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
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
    std::string name = symbol.empty() ? fmt::format("{}(Z={})", species.A, species.Z)
                       : species.isomer == ' ' || species.isomer == '*'
                           ? fmt::format("{}{}", species.A, symbol)
                           : fmt::format("{}{}{}", species.A, species.isomer, symbol);
    if (species.isomer == '*') {
        name += '*';
        name += ShortestNumber(species.excitationKeV / 1000.0);
    }
    return name;
}

}  // namespace nuk::reaction

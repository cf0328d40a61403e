#include "reaction/Species.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include <fmt/format.h>

#include "ame/Elements.h"

namespace nuk::reaction {

namespace {

// An excitation energy held in keV as MeV, in the shortest text that reads
// back (as the notation reads it, by moving the point) as the same keV:
// 5174.3 keV is "5.1743", where 5174.3 / 1000 would give 5.174300000000001.
std::string MeVText(double keV) {
    char buffer[512];  // the longest shortest fixed text of a double is 326 characters
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, keV, std::chars_format::fixed);
    const std::string_view text(buffer, result.ptr);
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string whole(text.substr(0, point));
    const std::string_view fraction = point < text.size() ? text.substr(point + 1) : "";
    whole.insert(0, whole.size() < 4 ? 4 - whole.size() : 0, '0');
    std::string mev = whole.substr(0, whole.size() - 3);
    std::string decimals = whole.substr(whole.size() - 3) + std::string(fraction);
    decimals.erase(decimals.find_last_not_of('0') + 1);
    mev.erase(0, std::min(mev.find_first_not_of('0'), mev.size() - 1));
    return decimals.empty() ? mev : mev + "." + decimals;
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
        name += MeVText(species.excitationKeV);
    }
    return name;
}

}  // namespace nuk::reaction

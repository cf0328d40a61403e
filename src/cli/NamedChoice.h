#pragma once
// An option that takes one of a few names, in any case, and stores the value
// the name stands for. Only the names are accepted, and a wrong one is told
// as "eV not in {keV,MeV}", as CLI11 tells a wrong member of a set; its own
// mapping validator would also take the values' numbers and word its error
// with them.

#include <CLI/CLI.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace nuk::cli {

template <typename Enum>
requires std::is_enum_v<Enum> CLI::Validator NamedChoice(
    std::vector<std::pair<std::string, Enum>> choices) {
    std::string names = "{";
    for (const auto& choice : choices) {
        names += (names.size() > 1 ? "," : "") + choice.first;
    }
    names += "}";
    return CLI::Validator(
        [choices = std::move(choices), names](std::string& input) -> std::string {
            const std::string asked = CLI::detail::to_lower(input);
            for (const auto& [name, value] : choices) {
                if (asked == CLI::detail::to_lower(name)) {
                    // The option converts the enum from its number.
                    input = std::to_string(+static_cast<std::underlying_type_t<Enum>>(value));
                    return {};
                }
            }
            return input + " not in " + names;
        },
        "");
}

}  // namespace nuk::cli

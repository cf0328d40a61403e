#pragma once
// Checks of option values whose errors a user can read: CLI11's own mapping
// validator would also take an enum's numbers and word its error with them,
// and its range of non-negative numbers prints the largest double in full.

#include <CLI/CLI.hpp>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "format/TypedNumber.h"

namespace nuk::cli {

// The names of choices joined by separator: "keV|MeV".
template <typename Enum>
std::string JoinedNames(const std::vector<std::pair<std::string, Enum>>& choices,
                        const char* separator) {
    std::string names;
    for (const auto& choice : choices) {
        names += (names.empty() ? "" : separator) + choice.first;
    }
    return names;
}

// One of a few names, in any case, stored as the value the name stands for;
// a wrong one is told as "eV not in {keV,MeV}", as CLI11 tells a wrong
// member of a set.
template <typename Enum>
CLI::Validator NamedChoice(std::vector<std::pair<std::string, Enum>> choices) {
    static_assert(std::is_enum_v<Enum>, "the option stores the enum's number");
    const std::string names = "{" + JoinedNames(choices, ",") + "}";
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

// option takes one of choices (NamedChoice); its usage line and its help
// name them all, "keV|MeV".
template <typename Enum>
CLI::Option* TakesNamedChoice(CLI::Option* option,
                              std::vector<std::pair<std::string, Enum>> choices) {
    const std::string names = JoinedNames(choices, "|");
    return option->transform(NamedChoice(std::move(choices)))->type_name(names)->option_text(names);
}

// A whole number of at least `least` (and at most `most` where given), in
// decimal digits: CLI11 alone would also read "0x10" as 16.
// "0x10 is not a whole number from 0 to 10", "-1 is not a whole number of at least 0".
inline CLI::Validator WholeNumber(int least, std::optional<int> most = std::nullopt) {
    const std::string range = most
                                  ? "from " + std::to_string(least) + " to " + std::to_string(*most)
                                  : "of at least " + std::to_string(least);
    return CLI::Validator(
        [least, most, range](std::string& input) -> std::string {
            const std::optional<long long> value = ReadTypedInteger(input);
            if (!value || *value < least || (most && *value > *most) ||
                *value > std::numeric_limits<int>::max()) {
                return input + " is not a whole number " + range;
            }
            return {};
        },
        "");
}

}  // namespace nuk::cli

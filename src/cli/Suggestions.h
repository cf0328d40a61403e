#pragma once
// What a person most likely meant by a word the program does not know: a
// mistyped command or option, or another word for a command.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuk::cli {

// The edits between two words: letters put in, left out, changed, or two
// neighbours swapped.
std::size_t EditDistance(std::string_view a, std::string_view b);

// The one of `known` that `typed` was meant to be: the only one it begins,
// else the one fewest edits away, where those are few for its length (one
// for up to five letters, two beyond; none for one or two letters); the
// first in `known` on a tie. Case is ignored.
std::optional<std::string> NearestWord(std::string_view typed,
                                       const std::vector<std::string>& known);

// The command a physicist may mean by another word: threshold and qvalue
// mean q, mass and nuclide mean info, kinematics means kin, ... Case, '-'
// and '_' are ignored ("Q-value").
std::optional<std::string> CommandForSynonym(std::string_view word);

// The command `word` was meant to be: by its synonym, else the nearest of
// `commands` or of the synonyms.
std::optional<std::string> SuggestedCommand(std::string_view word,
                                            const std::vector<std::string>& commands);

}  // namespace nuk::cli

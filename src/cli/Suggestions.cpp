/*
 * Guesses which command or known word was meant by a word the program does not know.
 * SuggestedCommand tries three things in order: an exact synonym after case, '-' and '_' are
 * folded away; then NearestWord against the commands; then NearestWord against the synonyms,
 * mapping the synonym found back to its command. NearestWord takes a unique case-insensitive
 * prefix match first. Otherwise it takes the word the fewest optimal-string-alignment edits away,
 * within a bound that grows with the length of what was typed.
 */
#include "cli/Suggestions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace nuk::cli {

namespace {

// Words a physicist tries for a command, each spelled without '-' and '_'.
constexpr std::array<std::pair<std::string_view, std::string_view>, 34> kSynonyms = {{
    {"threshold", "q"},
    {"thresholds", "q"},
    {"qvalue", "q"},
    {"qvalues", "q"},
    {"reaction", "q"},
    {"reactions", "q"},
    {"massbalance", "q"},
    {"mass", "info"},
    {"masses", "info"},
    {"massexcess", "info"},
    {"nuclide", "info"},
    {"nucleus", "info"},
    {"isotope", "info"},
    {"properties", "info"},
    {"binding", "info"},
    {"separation", "info"},
    {"halflife", "info"},
    {"lifetime", "info"},
    {"modes", "decay"},
    {"decaymodes", "decay"},
    {"betadecay", "decay"},
    {"kinematics", "kin"},
    {"kinematic", "kin"},
    {"angles", "kin"},
    {"exitchannels", "channels"},
    {"compound", "channels"},
    {"fusion", "channels"},
    {"file", "batch"},
    {"list", "batch"},
    {"map", "chart"},
    {"nuclidechart", "chart"},
    {"segre", "chart"},
    {"plot", "chart"},
    {"picture", "chart"},
}};

// Drops every '-' and '_' and lowers the rest, so "Q-Value" and "q_value" both become "qvalue",
// the form the synonyms are stored in.
std::string Folded(std::string_view word) {
    std::string folded;
    for (const char c : word) {
        if (c != '-' && c != '_') {
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return folded;
}

std::string Lower(std::string_view word) {
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Edits tolerated for a typed word of this length: 0 for up to 2 letters, 1 for 3 to 5, and 2 from
// 6 on. For example, "chanels" (7 letters) may lie 2 edits from its word.
std::size_t AllowedEdits(std::size_t length) {
    if (length <= 2) {
        return 0;
    }
    return length <= 5 ? 1 : 2;
}

}  // namespace

std::size_t EditDistance(std::string_view a, std::string_view b) {
    // Three rows of the table of the optimal string alignment distance.
    std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
    // First row: turning an empty prefix of a into the first j letters of b takes j insertions.
    for (std::size_t j = 0; j <= b.size(); ++j) {
        last[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
            // Two neighbouring letters swapped cost one edit, taken from two rows back, so "qi" to
            // "iq" is 1 rather than 2 substitutions.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                row[j] = std::min(row[j], before[j - 2] + 1);
            }
        }
        // The rows rotate: the old before becomes storage for the next row, and each of its
        // entries is rewritten before being read.
        std::swap(before, last);
        std::swap(last, row);
    }
    // After the swaps, last holds the final row. When a is empty it is still the first row, so the
    // distance is b.size().
    return last[b.size()];
}

std::optional<std::string> NearestWord(std::string_view typed,
                                       const std::vector<std::string>& known) {
    const std::string asked = Lower(typed);
    if (asked.empty()) {
        return std::nullopt;
    }
    std::vector<const std::string*> begun;
    for (const std::string& word : known) {
        // rfind at 0 tests whether the word begins with asked. Two or more such words are
        // ambiguous and fall through to the edit distance.
        if (Lower(word).rfind(asked, 0) == 0) {
            begun.push_back(&word);
        }
    }
    if (begun.size() == 1) {
        return *begun.front();
    }
    const std::string* nearest = nullptr;
    // fewest starts one past the bound, so only words within it can be taken, and the strict <
    // keeps the first of equal distances. For example, "bach" (4 letters, bound 1) reaches "batch"
    // with one insertion.
    std::size_t fewest = AllowedEdits(asked.size()) + 1;
    for (const std::string& word : known) {
        const std::size_t edits = EditDistance(asked, Lower(word));
        if (edits < fewest) {
            fewest = edits;
            nearest = &word;
        }
    }
    if (nearest == nullptr) {
        return std::nullopt;
    }
    return *nearest;
}

std::optional<std::string> CommandForSynonym(std::string_view word) {
    const std::string folded = Folded(word);
    for (const auto& [synonym, command] : kSynonyms) {
        if (folded == synonym) {
            return std::string(command);
        }
    }
    return std::nullopt;
}

std::optional<std::string> SuggestedCommand(std::string_view word,
                                            const std::vector<std::string>& commands) {
    if (auto command = CommandForSynonym(word)) {
        return command;
    }
    if (auto command = NearestWord(word, commands)) {
        return command;
    }
    std::vector<std::string> synonyms;
    for (const auto& entry : kSynonyms) {
        synonyms.emplace_back(entry.first);
    }
    // Folded first because the synonyms are stored without '-' and '_' and NearestWord only lowers
    // case.
    if (auto synonym = NearestWord(Folded(word), synonyms)) {
        return CommandForSynonym(*synonym);
    }
    return std::nullopt;
}

}  // namespace nuk::cli

#pragma once
// Real table lines spoilt one column at a time: the one-pass readers must
// take only what their careful readers take.

#include <cstddef>
#include <string>
#include <string_view>

namespace nuk::test {

// What may follow a line a one-pass reader reads in place: it must read the
// line the same whatever follows. A digit must not lengthen a value cut
// short (nor a "0", which is how a line's shape writes every digit), nor a
// point or "#" complete it.
inline constexpr std::string_view kAfterTheLine = "07.#";

// Each column of line changed to each character that means something in a
// field, then line cut short at each length, each handed to tryOne, which
// says whether its reader took the text; how many were taken.
template <typename TryOne>
std::size_t EditsTaken(const std::string& line, TryOne tryOne) {
    std::size_t taken = 0;
    for (std::size_t column = 0; column < line.size(); ++column) {
        for (const char replacement : std::string_view(" -.#*079x\t")) {
            std::string edited = line;
            edited[column] = replacement;
            taken += tryOne(std::string_view(edited)) ? 1 : 0;
        }
    }
    for (std::size_t length = 0; length < line.size(); ++length) {
        taken += tryOne(std::string_view(line).substr(0, length)) ? 1 : 0;
    }
    return taken;
}

}  // namespace nuk::test

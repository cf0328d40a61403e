#pragma once
// What people paste into the notation besides ASCII: the minus sign and
// dashes, non-breaking and thin spaces, arrows, the full-width plus and the
// primes of an inelastically scattered particle. Each is read as the ASCII
// the notation knows ("-", " ", "->", "+", "'"), and every byte of that
// plain text remembers where it stood in what was typed, so that an error
// still points at the character the user wrote.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nuk::reaction {

struct PlainText {
    std::string text;
    // origin[i]: the byte offset in the typed text of text[i]; one more
    // entry for the end, which is the typed text's end.
    std::vector<std::size_t> origin;

    std::size_t OriginOf(std::size_t position) const {
        return position < origin.size() ? origin[position] : origin.back();
    }
};

PlainText Plain(std::string_view typed);

}  // namespace nuk::reaction

/*
 * Lower-cases A..Z of a text byte by byte, into a copy.
 */
#include "format/TextHelpers.h"

namespace nuk {

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = AsciiLower(c);
    }
    return lower;
}

}  // namespace nuk

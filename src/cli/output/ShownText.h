#pragma once
// Text that came from outside (an argument, an input line) as the program
// shows it in a message or a CSV field. A control character, a character
// that turns the direction of the text (U+202E ...) or bytes that are no
// UTF-8 would move the cursor, reorder or hide what surrounds them, or
// command the terminal; each is written as an escape instead ("\x1B",
// "\u202E", "\xFF"). Every other character stays as it is.

#include <string>
#include <string_view>

namespace nuk::cli {

std::string Escaped(std::string_view text);

}  // namespace nuk::cli
